#pragma once
// Stored invoices as the invoice history reads them: the header of one
// invoice, its lines, and the result sets its grid shows (the lines of one
// invoice, or every line of a customer's invoices).
//
// Every stored line of an invoice is listed, also when its item or its
// customer has been deleted since the sale: a past invoice stays findable,
// reprints with the total that was charged, and its refund lines are
// numbered after all of its lines.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QTableView;

namespace qv {

class Database;

// The header of an invoice, from its Invoice row and its first line (the
// lowest line number) with that line's customer.
struct InvoiceHeader {
    long number = 0;
    QString date, time;  // as the screens show them
    QString salesperson, registerName, location, payment;
    long customerNumber = 0;  // the line's customerid
    bool customerFound = false;
    QString lastName, firstName, home, email;  // of the Customer row, when there is one
};
// None when the invoice has no Invoice row or no line.
std::optional<InvoiceHeader> ReadInvoiceHeader(long number);

// The description of a stored line's item, as an SQL expression over the
// line's item number `itemColumn` (such as c.ItemID): of the first Inventory
// row with that item number (compared as item numbers always are); Null when
// the item is gone.
QString ItemDescriptionSql(const QString& itemColumn);

// What a stored line of `Cross` (named c) prints as its description, as an
// SQL expression for the file `db`: the description kept with the line when
// it was stored, which is what the ticket showed when the line was rung up
// (a discount's "-10.00% Discount", a coupon's "Coupon#: ..."); for a line
// stored before descriptions were kept with the lines (Null, or a file whose
// lines have no such column), its item's description (ItemDescriptionSql).
// Null when neither is there.
QString LineDescriptionSql(Database& db);

// One stored line of an invoice.
struct InvoiceLine {
    int lineId = 0;
    QString itemId;
    double quantity = 0, price = 0;
    QString tax, tax2;  // the rates as stored
    QString description;  // as LineDescriptionSql gives it; a null string for Null
    // On a refund line of this version, the line number of the sold line it
    // gives back; none on the sale's own lines and on the refund lines of
    // earlier versions.
    std::optional<int> refundedLine;
};
// The invoice's lines in line order, read through `db` (so that a
// transaction on it sees them under its lock).
QList<InvoiceLine> ListInvoiceLines(Database& db, long number);

// What the grid of the history screen shows.
enum class CustomerMatch { LastName, HomePhone, CustomerNumber };
// The lines of one invoice: LineID, ItemID, Description, Qty, Price, Tax, Tax2.
void ShowInvoiceLines(QTableView* grid, long number);
// Every line of every invoice of the customers that match, by invoice and
// line number, in twenty columns: the invoice's header fields, then the
// line's.
void ShowCustomerLines(QTableView* grid, CustomerMatch match, const QVariant& value);
// Money columns ("Price", "Tax", "Tax2") with DecimalPlaces decimals, when
// DecimalPlaces is 2 or 3.
void FormatMoneyColumns(QTableView* grid);

// The customer whose e-mail list holds the typed address: the first in
// table order; 0 when none does.
long CustomerByEmail(const QString& typed);

}  // namespace qv
