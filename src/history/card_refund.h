#pragma once
// A refund of an invoice paid by card: the offer to credit it back to the
// card through the register's card processor.

#include <QString>

namespace qv {

struct CardRefund {
    double amount = 0;  // the money refunded
    long invoiceNumber = 0;
    QString clerk;  // the invoice's salesperson
};

// How the money of a refund went back.
enum class RefundPaidBack {
    InCash,       // no card refund: the cashier hands the money back
    ToTheCard,    // the card processor refunded the card
    ByTheShop,    // the shop's own processor: the cashier credits the card outside the program
    NotToTheCard  // the card refund was declined or cancelled; told already
};

// When `payment` (the invoice's payment text) begins with "CC:", asks
// whether the refund goes back to the card; on Yes, the register's card
// processor takes it. A card that got nothing back (declined, cancelled) is
// told to the cashier with the amount to give back in cash: the refund
// itself is recorded either way.
RefundPaidBack OfferCardRefund(const QString& payment, const CardRefund& refund);

// The refund's closing message: the change to hand back for a cash refund,
// the amount credited (or to credit) to the card for a card refund, nothing
// more after a card refund that was not done (OfferCardRefund has said so).
void ShowRefundPaidBack(RefundPaidBack how, double amount);

}  // namespace qv
