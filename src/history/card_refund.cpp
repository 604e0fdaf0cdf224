#include "history/card_refund.h"

#include "cards/card_payments.h"
#include "core/msgbox.h"
#include "history/history_messages.h"

namespace qv {

void OfferCardRefund(const QString& payment, const CardRefund& refund) {
    if (!payment.startsWith(QLatin1String("CC:"))) return;
    if (!AskCardRefund()) return;  // No: the money goes back in cash
    const CardRefundOutcome outcome = RefundByCard(refund.amount, QString::number(refund.invoiceNumber), refund.clerk);
    // MerchantWARE has said so itself already.
    if (outcome == CardRefundOutcome::NotSupported) return;
    const QString notDone = CardRefundNotDoneMessage(outcome);
    if (!notDone.isEmpty()) MsgBox(notDone, vbExclamation, QStringLiteral("Attention!"));
}

}  // namespace qv
