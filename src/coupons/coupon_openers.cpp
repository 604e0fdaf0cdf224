// The main screen's entries into the coupon screens: no right is asked. A
// designer still loaded (coupon printing may hold it, hidden) is shown as it
// stands.

#include "coupons/coupon_openers.h"

#include "coupons/coupon_designer.h"
#include "coupons/coupon_printing.h"
#include "coupons/coupon_rules_screen.h"

namespace qv {

void OpenCouponDesigner() { screen<Form59>().Show(); }
void OpenCouponRules() { screen<CouponRules>().Show(); }
void OpenCouponPrinting() { screen<PrintCoupons>().Show(); }

}  // namespace qv
