#pragma once
// The end of a paid sale: the customer attached, the sale stored, the
// receipt printed, the drawer opened and the main screen cleared.

#include <QString>

namespace qv {

// Takes the next invoice number from the shared Setup row (read, add one,
// store) under the write lock, so that no two registers get the same number.
// The number is never given back.
long TakeNextInvoiceNumber();

// The customer that stands for a sale without customer data: the first
// Customer row whose last name is "None", added (with the next customer
// number from the shared Setup row) when there is none.
long WalkInCustomerNumber();

// Attaches the walk-in customer to the sale (SaleCustomerNumber), then
// finishes it.
void ResolveSaleCustomer();

// Stores the sale (the Invoice row, one Cross row per ticket line, the
// ticket emptied, all in one transaction), prints the receipt or the page
// invoice unless printing is off, opens the drawer with it, clears the main
// screen and puts the focus on "Item #".
void FinishSale();

}  // namespace qv
