// The main screen's entry into the coupon designer: no right is asked. A
// designer still loaded (coupon printing may hold it, hidden) is shown as it
// stands.

#include "coupons/coupon_designer.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::CD_Click() { screen<Form59>().Show(); }

}  // namespace qv
