// The main screen's entries into the coupon screens: no right is asked. A
// designer still loaded (coupon printing may hold it, hidden) is shown as it
// stands.

#include "coupons/coupon_designer.h"
#include "coupons/coupon_printing.h"
#include "coupons/coupon_rules_screen.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::CD_Click() { screen<Form59>().Show(); }
void Form1::CR_Click() { screen<CouponRules>().Show(); }
void Form1::CPrnt_Click() { screen<PrintCoupons>().Show(); }

}  // namespace qv
