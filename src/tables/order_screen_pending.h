#pragma once
// The order screen and the phone-order customer screen come with later work.
// Until they do, every way into them tells the user so and opens nothing.

namespace qv {

void TellOrderScreenNotAvailable();
void TellCustomerScreenNotAvailable();

}  // namespace qv
