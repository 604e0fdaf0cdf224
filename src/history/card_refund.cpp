/*
 * Settles how a refund's money goes back, in two steps joined by a RefundPaidBack value.
 * OfferCardRefund decides it, asking the cashier and trying the card where that applies, and
 * ShowRefundPaidBack turns it into the closing message. No state is kept between them, so the
 * caller carries the value and the amount across.
 */
#include "history/card_refund.h"

#include "cards/card_payments.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/phrases.h"
#include "history/history_messages.h"

namespace qv {

RefundPaidBack OfferCardRefund(const QString& payment, const CardRefund& refund) {
    // The prefix test is case-sensitive; any other payment text settles as cash without a
    // question.
    if (!payment.startsWith(QLatin1String("CC:"))) return RefundPaidBack::InCash;
    if (!AskCardRefund()) return RefundPaidBack::InCash;  // No: the money goes back in cash
    const CardRefundOutcome outcome = RefundByCard(refund.amount, QString::number(refund.invoiceNumber), refund.clerk);
    switch (outcome) {
        case CardRefundOutcome::Approved:
            return RefundPaidBack::ToTheCard;
        case CardRefundOutcome::Declined:
        case CardRefundOutcome::Cancelled:
            MsgBox(CardRefundNotDoneMessage(outcome) + QStringLiteral(" Please give the refund back in cash: ") +
                       FormatMoneyGrouped(refund.amount),
                   vbExclamation, QStringLiteral("Attention!"));
            return RefundPaidBack::NotToTheCard;
        case CardRefundOutcome::NoCardScreen:
            // No message here: this value makes ShowRefundPaidBack tell the cashier to credit the
            // card on the shop's terminal.
            return RefundPaidBack::ByTheShop;
        case CardRefundOutcome::NotSupported:  // MerchantWARE has said so itself
            break;
    }
    return RefundPaidBack::InCash;
}

void ShowRefundPaidBack(RefundPaidBack how, double amount) {
    QString where;
    switch (how) {
        case RefundPaidBack::InCash:
            return ShowRefundChange(amount);
        case RefundPaidBack::NotToTheCard:
            return;
        case RefundPaidBack::ToTheCard:
            where = QStringLiteral(" CREDITED TO THE CARD: ");
            break;
        case RefundPaidBack::ByTheShop:
            where = QStringLiteral(" CREDIT THE CARD ON THE SHOP'S CARD TERMINAL: ");
            break;
    }
    // Only the two card results get here; their text begins with a space because it is joined
    // straight onto the translated sentence.
    MsgBox(Tr(QStringLiteral("Transaction done!"), QStringLiteral("TitoT.TDone"), QStringLiteral("!")) + where +
               FormatMoneyGrouped(amount),
           vbInformation, Tr(QStringLiteral("Thank you!"), QStringLiteral("TtoTh.TY"), QStringLiteral("!")));
}

}  // namespace qv
