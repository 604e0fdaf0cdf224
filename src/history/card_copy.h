#pragma once
// The second copy of a card sale, for the card holder to sign.

namespace qv {

// Prints the invoice just finished (SaleInvoiceNumber) again, unseen, in the
// layout the receipt printer's page gives; nothing when printing is off.
// Nothing either when a tip receipt was printed for signing before the
// payment (TipReceiptPrinted), which it clears in every case. Ends with the
// main screen shown.
void PrintCardCopy();

}  // namespace qv
