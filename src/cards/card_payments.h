#pragma once
// The way from a payment to the register's card processor (CardProcessor:
// "X-Charge", "MerchantWARE", or the shop's own processor for anything else).

#include <QString>

namespace qv {

// Charge selected at TENDER: the register's card processor takes the whole
// sale. PaymentText is "CC:" already; an approved charge ends in
// ResolveSaleCustomer, a cancelled one leaves the ticket open.
void ChargeSaleByCard();

// One card part of a split payment, `amount` formatted as the split screen
// shows it. An approved charge clears the first pending flag of the split
// (row 1, else row 2, else row 3) and calls DispatchCardPayments again; a
// cancelled one leaves the ticket open.
void ChargeSplitCardPart(const QString& amount);

// How a card refund ended.
enum class CardRefundOutcome {
    Approved,      // the processor refunded the card
    Declined,      // the processor refused it (and the cashier then closed the screen)
    Cancelled,     // the cashier closed the card screen without a refund
    NotSupported,  // the register's processor takes no refunds from here (MerchantWARE)
    NoCardScreen,  // the shop's own processor: the refund is made outside the program
};

// A refund of `amount` to the card that paid invoice `invoiceNumber`, sold by
// `salesperson`: the X-Charge screen in refund mode, MerchantWARE's refusal
// message, or nothing for the shop's own processor. Only Approved means the
// card got the money back.
CardRefundOutcome RefundByCard(double amount, const QString& invoiceNumber, const QString& salesperson);

// The message that tells the cashier a card refund was not made; empty for
// Approved and NoCardScreen.
QString CardRefundNotDoneMessage(CardRefundOutcome outcome);

}  // namespace qv
