/*
 * Rings up a discount or coupon as a synthetic item, then resets its Inventory row. The functions
 * below it choose the row numbers by language and recognise them on stored lines.
 */
#include "discounts/discount_item.h"

#include "ui/phrases.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "synthetic/synthetic_items.h"

namespace qv {

void RingUpDiscountItem(const DiscountItem& item) {
    SyntheticItem synthetic;
    synthetic.number = synthetic.typed = item.itemId;
    synthetic.itemClass = item.cls;
    synthetic.description = item.description;
    synthetic.amount = RoundMoney(item.supplyPrice);
    // Found by its number exactly; a rewrite keeps the row's class and the rest.
    synthetic.match = SyntheticMatch::Exact;
    synthetic.rewrite = kSyntheticDescription | kSyntheticAmount | kSyntheticDate;
    // On false the row is not touched here.
    if (!RingUpSyntheticItem(synthetic)) return;

    auto inventory = OpenInventory();
    // The binary comparison is case-sensitive, so the number is raised to capitals to match the
    // stored one.
    if (!inventory->FindFirst(QStringLiteral(R"("ItemID" = ?1 COLLATE BINARY)"), {item.itemId.toUpper()})) return;
    inventory->Edit();
    inventory->SetValue(QStringLiteral("supplyprice"), 0.0);
    inventory->SetValue(QStringLiteral("itemdescription"), item.parkedDescription);
    inventory->Update();
}

QString SaleDiscountItemId() {
    if (LanguageIsEnglish()) return QStringLiteral("DISCOUNT");
    const QString phrase = Phrase(QStringLiteral("DtoE.YCA"));
    return phrase.isEmpty() ? QStringLiteral("DISCOUNT") : phrase;
}

QString CouponItemId() {
    return LanguageIsEnglish() ? QStringLiteral("COUPON DISCOUNT") : Phrase(QStringLiteral("C2.CDiscount"));
}

bool IsDiscountOrCouponItem(const QString& itemId) {
    // A phrase may be missing, and an empty coupon number would then match a line without an item.
    if (itemId.isEmpty()) return false;
    for (const QString& id : {QStringLiteral("DISCOUNT"), QStringLiteral("COUPON DISCOUNT"), SaleDiscountItemId(),
                              CouponItemId()})
        if (itemId == id.toUpper()) return true;
    return false;
}

}  // namespace qv
