// Coupons at the register: a coupon's code is typed or scanned into
// "Item #" like an item number. When no item has that number and a coupon
// has that code, the coupon's rules are tested against the ticket and the
// clock, and a coupon that passes them becomes one untaxed "COUPON DISCOUNT"
// line. A coupon that fails is refused with the first rule that failed.

#include <QLineEdit>
#include <cmath>

#include "coupons/coupon_ranges.h"
#include "platform/clock.h"
#include "ui/decimal.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "discounts/coupon_codes.h"
#include "discounts/coupon_rules.h"
#include "discounts/discount_item.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "sale/ticket_lines.h"

namespace qv {
namespace {

// The number printed on sample packaging: never taken for a coupon.
const QString kNeverACoupon = QStringLiteral("123456789012");

struct Coupon {
    QString name, code;
    double priceDiscount = 0, percentage = 0;
};

}  // namespace

bool IsNeverACoupon(const QString& code) { return KeyOf(code) == kNeverACoupon; }

namespace {

// A discount as stored: Null or text that is no number is 0, as the register
// has always read it; an infinity SQLite made of "1e999" stays one, so that
// it is refused rather than taken for 0.
double StoredDiscount(const Recordset& coupon, const QString& field) {
    const QVariant v = coupon.Value(field);
    if (v.typeId() == QMetaType::Double && std::isinf(v.toDouble())) return v.toDouble();
    return coupon.Number(field);
}

std::optional<Coupon> FindCoupon(const QString& typed) {
    if (IsNeverACoupon(typed)) return std::nullopt;
    auto coupons = OpenCoupons();
    if (!coupons->FindFirstKey(QStringLiteral("cpncode"), typed)) return std::nullopt;
    return Coupon{coupons->Text(QStringLiteral("cpnname")), coupons->Text(QStringLiteral("cpncode")),
                  StoredDiscount(coupons.rs(), QStringLiteral("pricedscnt")),
                  StoredDiscount(coupons.rs(), QStringLiteral("percentagedscnt"))};
}

// Each rule kind: its table and column, and the refusal when it is not met.
struct RuleTable {
    DbHandle (*open)();
    const char* column;
    const char* refusal;
    const char* phrase;
};
const RuleTable kRuleTables[Form1::CouponRuleKinds] = {
    {OpenCouponClass, "Class",
     "This coupon cannot be used in this instance. The coupon requires certain item(s) that belong to certain "
     "class(es) to be rung up in order to use it!",
     "T2.TCC4"},
    {OpenCouponDate, "CpnDate", "This coupon cannot be used in this instance because of date restrictions!", "T2.TCC2"},
    {OpenCouponDay, "CpnDay", "This coupon cannot be used in this instance because of \"day of week\" restrictions!",
     "T2.TCC1"},
    {OpenCouponItem, "Item",
     "This coupon cannot be used in this instance. The coupon requires certain item(s) to be rung up in order to "
     "use it!",
     "T2.TCC5"},
    {OpenCouponTime, "cpntime", "This coupon cannot be used in this instance because of time restrictions!", "T2.TCC3"},
};

void ShowError(const QString& text) {
    MsgBox(text, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

// True when one text of `values` is one of `wanted`, both trimmed and upper-cased.
bool AnyKeyIn(const QStringList& values, const QStringList& wanted) {
    QStringList keys;
    for (const QString& w : wanted) keys << KeyOf(w);
    for (const QString& v : values)
        if (keys.contains(KeyOf(v))) return true;
    return false;
}

double BoxNumber(QLineEdit* box) { return ParseNumber(box->text()).value_or(0); }

// The refusal of a coupon whose discount, the one it would ring, lies
// outside what the designer takes; empty for a coupon that may ring.
QString OutOfRangeDiscount(const Coupon& coupon) {
    // In English in every language, like the other messages no phrase was made for.
    const QString text = QStringLiteral("The coupon \"%1\" holds a %2 of %3, which no sale can take (%4): please "
                                        "correct it in the coupon designer!");
    if (coupon.priceDiscount != 0) {
        if (PriceDiscountInRange(coupon.priceDiscount)) return {};
        return text.arg(coupon.name, QStringLiteral("price discount"), NumberText(coupon.priceDiscount),
                        QStringLiteral("it must be below %1 either way").arg(AmountLimitText()));
    }
    if (PercentageInRange(coupon.percentage)) return {};
    return text.arg(coupon.name, QStringLiteral("percentage discount"), NumberText(coupon.percentage),
                    QStringLiteral("it must be from 0 to %1").arg(NumberText(kLargestPercentage)));
}

}  // namespace

bool Form1::RingUpCoupon(const QString& typed) {
    const std::optional<Coupon> coupon = FindCoupon(typed);
    if (!coupon) return false;

    for (int kind = 0; kind < CouponRuleKinds; ++kind) {
        CouponHasRule[kind] = CouponRuleMet[kind] = false;
        CouponRuleValues[kind].clear();
    }
    TicketItemIds.clear();
    TicketItemClasses.clear();
    LoadCouponRules(coupon->name);
    CheckCouponRules();
    for (int kind = 0; kind < CouponRuleKinds; ++kind) {
        if (CouponHasRule[kind] && !CouponRuleMet[kind]) {
            ShowError(Tr(QLatin1String(kRuleTables[kind].refusal), QLatin1String(kRuleTables[kind].phrase),
                         QStringLiteral("!")));
            return true;
        }
    }

    DiscountItem item;
    const bool english = LanguageIsEnglish();
    item.itemId = CouponItemId();
    item.cls = english ? QStringLiteral("COUPONS") : Phrase(QStringLiteral("C2.COUPONS"));
    item.parkedDescription =
        Tr(QStringLiteral("Coupon needs to be Scanned!"), QStringLiteral("C2.CNT"), QStringLiteral("!"));
    // A coupon row another tool or an older file wrote may hold a discount
    // no sale can take: it rings nothing.
    if (const QString refusal = OutOfRangeDiscount(*coupon); !refusal.isEmpty()) {
        ShowError(refusal);
        return true;
    }
    if (coupon->priceDiscount != 0) {
        // Stored either way round, it always comes off.
        item.supplyPrice = coupon->priceDiscount > 0 ? -coupon->priceDiscount : coupon->priceDiscount;
        item.description = QStringLiteral("Coupon#: ") + coupon->code;
    } else {
        if (TicketIsEmpty()) {
            const QString number = TrimSpaces(typed);
            ShowError(english ? number + QStringLiteral(" is a coupon number. The sales ticket is empty, there are no "
                                                        "products/services entered to discount!")
                              : number + QLatin1Char(' ') + Phrase(QStringLiteral("I.IACN")) + QLatin1Char('!'));
            return true;
        }
        // The ticket's amount before taxes, in either tax mode; earlier
        // discount and coupon lines are part of it.
        const Decimal base = Decimal(BoxNumber(Text5)) - Decimal(BoxNumber(Text8)) - Decimal(BoxNumber(Text2));
        item.supplyPrice = -base.Percent(coupon->percentage).Money();
        item.description = QStringLiteral("-") + FormatMoney(coupon->percentage) +
                           QStringLiteral("% Discount, Coupon#: ") + coupon->code;
    }
    RingUpDiscountItem(item);
    return true;
}

void Form1::LoadCouponRules(const QString& couponName) {
    for (int kind = 0; kind < CouponRuleKinds; ++kind) {
        const RuleTable& table = kRuleTables[kind];
        auto rules = table.open();
        const QString sql =
            QStringLiteral(R"(SELECT "%1" FROM "%2" WHERE qv_key("cpncode") = qv_key(?1) ORDER BY rowid)")
                .arg(QLatin1String(table.column), rules->TableName());
        for (const QVariantList& row : rules.db().SelectRows(sql, {couponName})) {
            CouponRuleValues[kind] << row.value(0).toString();
            CouponHasRule[kind] = true;
        }
    }
}

void Form1::CheckCouponRules() {
    LoadSaleItemClasses();
    const QDateTime now = Now();
    const auto anyHolds = [this](CouponRuleKind kind, auto holds) {
        for (const QString& rule : CouponRuleValues[kind])
            if (holds(rule)) return true;
        return false;
    };
    bool met[CouponRuleKinds] = {};
    met[ClassRule] = AnyKeyIn(CouponRuleValues[ClassRule], TicketItemClasses);
    met[DateRule] = anyHolds(DateRule, [&](const QString& r) { return DateRuleHolds(r, now.date()); });
    met[DayRule] = anyHolds(DayRule, [&](const QString& r) { return DayRuleHolds(r, now.date()); });
    met[ItemRule] = AnyKeyIn(CouponRuleValues[ItemRule], TicketItemIds);
    met[TimeRule] = anyHolds(TimeRule, [&](const QString& r) { return TimeRuleHolds(r, now.time()); });
    for (int kind = 0; kind < CouponRuleKinds; ++kind)
        if (CouponHasRule[kind] && met[kind]) CouponRuleMet[kind] = true;
}

void Form1::LoadSaleItemClasses() {
    TicketItemIds.clear();
    TicketItemClasses.clear();
    for (auto lines = OpenLocalSalesGrid(); !lines->Eof(); lines->MoveNext())
        TicketItemIds << lines->Text(QStringLiteral("ItemID"));
    if (TicketItemIds.isEmpty()) return;
    auto inventory = OpenInventory();
    const QString sql =
        QStringLiteral(R"(SELECT "Class" FROM "Inventory" WHERE %1 ORDER BY rowid)")
            .arg(KeyMatchSql(QStringLiteral("Inventory"), QStringLiteral("ItemID"), QStringLiteral("?1")));
    for (const QString& id : TicketItemIds)
        for (const QVariantList& row : inventory.db().SelectRows(sql, {id}))
            TicketItemClasses << row.value(0).toString();
}

}  // namespace qv
