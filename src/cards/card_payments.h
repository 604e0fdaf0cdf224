#pragma once
// The way from a payment to the register's card processor.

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

}  // namespace qv
