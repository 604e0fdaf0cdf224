#pragma once
// Discount and coupon lines come onto the ticket through item entry, from an
// Inventory row of their own: the row is armed with the amount, rung up by
// its number as if typed, and parked again at a price of 0 with a text that
// tells a cashier who rings it up by hand where discounts come from.

#include <QString>

namespace qv {

struct DiscountItem {
    QString itemId;  // the row's number, compared exactly
    QString cls;     // its class, untaxed
    QString description;
    double supplyPrice = 0;  // the amount of one, negative for a discount
    QString parkedDescription;
};

// Arms the row (made on first use) with its untaxed class, rings it up with
// the quantity in "Qty." and parks it, also when item entry refused the
// line. A number that is a real item of another class is refused before
// anything is written, and that item is left alone.
void RingUpDiscountItem(const DiscountItem& item);

// The numbers of the rows the sale's discounts and its coupons are rung up
// from, in the language in force ("DISCOUNT", "COUPON DISCOUNT" in English).
QString SaleDiscountItemId();
QString CouponItemId();
// A stored line of a discount or a coupon: its item is one of those rows, as
// the sale stored it in English or in the language in force.
bool IsDiscountOrCouponItem(const QString& itemId);

}  // namespace qv
