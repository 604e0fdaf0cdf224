/*
 * Shows an information message in place of the phone-order customer screen.
 */
#include "tables/customer_screen_pending.h"

#include "ui/msgbox.h"

namespace qv {

void TellCustomerScreenNotAvailable() {
    MsgBox(QStringLiteral("The phone-order customer screen is not available yet."), vbInformation);
}

}  // namespace qv
