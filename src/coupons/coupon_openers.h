#pragma once
// The main screen's menu entries into the coupon screens.

namespace qv {

void OpenCouponDesigner();
void OpenCouponRules();
void OpenCouponPrinting();

}  // namespace qv
