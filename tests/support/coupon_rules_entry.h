#pragma once
// Typing a time range into the coupon rules screen as a manager does: the
// from and to boxes filled, the AM boxes ticked or not, then Add.

#include <QString>

namespace qv {
class CouponRules;
}

namespace qv::test {

// `am1`/`am2` tick the from/to AM boxes (unticked is PM).
void AddTimeRange(CouponRules& rules, const QString& h1, const QString& m1, bool am1, const QString& h2,
                  const QString& m2, bool am2);

}  // namespace qv::test
