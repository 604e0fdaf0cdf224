#pragma once
// The end of a paid sale: the customer attached, the sale stored, the
// receipt printed, the drawer opened and the main screen cleared.

#include <QList>
#include <QString>

namespace qv {

class Database;

// A ticket line as it is stored and printed.
struct SoldLine {
    int number = 0;
    QString itemId;
    double quantity = 0, price = 0, rate1 = 0, rate2 = 0;
};

// Takes the next invoice number from the shared Setup row (read, add one,
// store) under the write lock, so that no two registers get the same number.
// The number is never given back.
long TakeNextInvoiceNumber();

// The customer that stands for a sale without customer data: the first
// Customer row whose last name is "None", added (with the next customer
// number from the shared Setup row) when there is none.
long WalkInCustomerNumber();

// Stores the sale under `invoiceNumber`: the Invoice row, one Cross row per
// ticket line, the paid table lines removed and the ticket emptied. Either
// all of it is stored or the ticket stays as it was. Returns the lines.
QList<SoldLine> StoreSale(long invoiceNumber);

// Settles a sale whose storing was cut short (the program stopped between
// the shared file and the register's file): when its invoice is stored the
// ticket is emptied, otherwise the ticket is kept. Returns the invoice
// number finished, minus the number of one undone, or 0 when there was none.
long FinishInterruptedSale();

// For a sale checked out from a table (SaleTableName): deletes from
// TableGrid one order line per paid ticket line with the same quantity and
// item, inside the caller's transaction of the shared file.
void RemovePaidTableLines(Database& shared, const QList<SoldLine>& lines);

// Called with the name of each step of storing a sale; tests stop there.
extern void (*CompletionStepHook)(const char* step);

// Attaches the walk-in customer to the sale (SaleCustomerNumber), then
// finishes it.
void ResolveSaleCustomer();

// Stores the sale (the Invoice row, one Cross row per ticket line, the
// ticket emptied, all in one transaction), prints the receipt or the page
// invoice unless printing is off, opens the drawer with it, clears the main
// screen and puts the focus on "Item #".
void FinishSale();

}  // namespace qv
