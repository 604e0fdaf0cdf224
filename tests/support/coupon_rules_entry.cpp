/*
 * Fills the four time boxes, clicks an AM box only where its state differs from the one asked, so
 * ticks left by an earlier call do no harm, then adds.
 */
#include "support/coupon_rules_entry.h"

#include <QLineEdit>

#include "coupons/coupon_rules_screen.h"

namespace qv::test {

void AddTimeRange(CouponRules& rules, const QString& h1, const QString& m1, bool am1, const QString& h2,
                  const QString& m2, bool am2) {
    rules.Text2->setText(h1);
    rules.Text7->setText(m1);
    rules.Text9->setText(h2);
    rules.Text8->setText(m2);
    if (rules.Ticked(1) != am1) rules.TickBox_Click(1);
    if (rules.Ticked(3) != am2) rules.TickBox_Click(3);
    rules.Command2_Click();
}

}  // namespace qv::test
