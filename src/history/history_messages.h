#pragma once
// The messages and the question of the invoice history screen, in the
// register's language.

#include <QString>

namespace qv {

// No invoice of that number (or none found yet to act on).
void ShowInvoiceNotFound();
// Refund All of an invoice that has lines refunded one by one.
void ShowRefundedIndividually();
// Refund Selected of a line that is refunded already (or is a refund itself).
void ShowItemAlreadyRefunded();
// Refund Selected before a line of the grid was picked.
void ShowSelectLineFirst();
// Refund Selected of a discount or coupon line of the sale: it comes back
// with the lines it was taken off.
void ShowDiscountNotRefundedAlone();
// Refund Selected that would give a negative amount back (a line that took
// money off the sale).
void ShowNegativeRefund();
// A refund of a sale that paid money out (its returns or discounts came to
// more than its items): it would give a negative amount back.
void ShowSalePaidOut();
// The money to hand back: "Transaction done! CHANGE: " and the amount.
void ShowRefundChange(double amount);
void ShowTransactionCompleted();

// The question whether a refund of a card payment goes back to the card:
// true for "Yes".
bool AskCardRefund();

}  // namespace qv
