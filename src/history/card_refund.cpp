#include "history/card_refund.h"

#include "cards/card_payments.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/phrases.h"
#include "history/history_messages.h"

namespace qv {

RefundPaidBack OfferCardRefund(const QString& payment, const CardRefund& refund) {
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
        case CardRefundOutcome::NotSupported:  // MerchantWARE has said so itself
        case CardRefundOutcome::NoCardScreen:  // the shop's own processor
            break;
    }
    return RefundPaidBack::InCash;
}

void ShowRefundPaidBack(RefundPaidBack how, double amount) {
    switch (how) {
        case RefundPaidBack::InCash:
            ShowRefundChange(amount);
            break;
        case RefundPaidBack::ToTheCard:
            MsgBox(Tr(QStringLiteral("Transaction done!"), QStringLiteral("TitoT.TDone"), QStringLiteral("!")),
                   vbInformation, Tr(QStringLiteral("Thank you!"), QStringLiteral("TtoTh.TY"), QStringLiteral("!")));
            break;
        case RefundPaidBack::NotToTheCard:
            break;
    }
}

}  // namespace qv
