#pragma once
// The phone-order customer screen comes with later work. Until it does,
// " Add New Order" of the pickup and delivery screen tells the user so and
// opens nothing.

namespace qv {

void TellCustomerScreenNotAvailable();

}  // namespace qv
