#pragma once
// Which codes the register takes for a coupon at item entry.

#include <QString>

namespace qv {

// The number printed on sample packaging, "123456789012" (trimmed, in any
// letter case): the register never takes it for a coupon, whatever coupon
// has it as its code.
bool IsNeverACoupon(const QString& code);

}  // namespace qv
