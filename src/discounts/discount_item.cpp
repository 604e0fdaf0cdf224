#include "discounts/discount_item.h"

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
    if (!RingUpSyntheticItem(synthetic)) return;

    auto inventory = OpenInventory();
    if (!inventory->FindFirst(QStringLiteral(R"("ItemID" = ?1 COLLATE BINARY)"), {item.itemId.toUpper()})) return;
    inventory->Edit();
    inventory->SetValue(QStringLiteral("supplyprice"), 0.0);
    inventory->SetValue(QStringLiteral("itemdescription"), item.parkedDescription);
    inventory->Update();
}

}  // namespace qv
