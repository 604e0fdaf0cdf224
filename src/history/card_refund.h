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

// When `payment` (the invoice's payment text) begins with "CC:", asks
// whether the refund goes back to the card; on Yes, the register's card
// processor takes it. A card that got nothing back (declined, cancelled) is
// told to the cashier, who then gives the money back in cash: the refund
// itself is recorded either way.
void OfferCardRefund(const QString& payment, const CardRefund& refund);

}  // namespace qv
