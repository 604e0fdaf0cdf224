/*
 * Each function here shows one information message and does nothing else; no screen is opened or
 * changed.
 */
#include "tables/order_screen_pending.h"

#include "ui/msgbox.h"

namespace qv {

void TellOrderScreenNotAvailable() { MsgBox(QStringLiteral("The order screen is not available yet."), vbInformation); }

void TellCustomerScreenNotAvailable() {
    MsgBox(QStringLiteral("The phone-order customer screen is not available yet."), vbInformation);
}

}  // namespace qv
