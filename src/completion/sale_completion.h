#pragma once
// The end of a paid sale: the customer attached, the sale stored, the
// receipt printed, the drawer opened and the main screen cleared.

#include <QList>
#include <QString>

#include "db/db_error.h"

namespace qv {

class Database;

// A ticket line as it is stored and printed.
struct SoldLine {
    int number = 0;
    QString itemId{};
    QString description{};  // as the ticket showed it when the line was rung up
    double quantity = 0, price = 0, rate1 = 0, rate2 = 0;
    QString orderTable{};  // the open order a table's line belongs to; empty for the register's own
    qint64 orderLineId = 0;  // the order line it was checked out from; 0: none known
};

// Takes the next invoice number from the shared Setup row (read, add one,
// store) under the write lock, so that no two registers get the same number.
// The number is never given back.
long TakeNextInvoiceNumber();

// A sale that was not stored. Its text is the plain message for the
// cashier: which file (its path on this machine), why, and that the sale is
// still on the ticket.
class SaleNotStored : public DbError {
public:
    using DbError::DbError;
};

// A sale that was stored, but whose ticket could not be emptied after it.
class TicketNotEmptied : public SaleNotStored {
public:
    using SaleNotStored::SaleNotStored;
};

// A sale whose table's lines its open order no longer holds: another
// register paid the order or changed it since the check-out.
class TableOrderChanged : public SaleNotStored {
public:
    explicit TableOrderChanged(const QString& designation);
};

// A ticket that holds a table's lines an earlier version of the program
// checked out: they name no order line, and lines that merely look the same
// may be another party's, so they are never paid.
class TableLinesOfEarlierVersion : public SaleNotStored {
public:
    explicit TableLinesOfEarlierVersion(const QString& designation);
};

// A database file's path on this machine, for the cashier's messages.
QString FileOnThisMachine(const QString& path);

// The message of a sale that could not be stored because of `error` in the
// database file `file` (in the form the settings keep it).
SaleNotStored SaleNotStoredError(const DbError& error, const QString& file);

// Tells the cashier that the sale was not stored.
void TellSaleNotStored(const SaleNotStored& error);

// Stores the sale under `invoiceNumber`: the Invoice row, one Cross row per
// ticket line, the paid table lines removed and the ticket emptied; with
// `walkInCustomer` the walk-in customer (the first Customer row whose last
// name is "None", added when there is none) is found or added in the same
// transaction and becomes SaleCustomerNumber. Either all of it is stored or
// the ticket stays as it was (SaleNotStored). A sale that an earlier run left
// unsettled is never overwritten: storing is refused until it is settled.
// Returns the lines.
QList<SoldLine> StoreSale(long invoiceNumber, bool walkInCustomer = false);

// A sale whose storing was cut short (the program stopped between the shared
// file and the register's file), as the register's note of it says.
struct InterruptedSale {
    enum Outcome {
        kNone,      // no sale was left
        kFinished,  // its invoice is stored: its lines have left the ticket, lines
                    // rung up since stay (numbered from 1 again)
        kUndone,    // its invoice is not stored: the ticket stays for a new try
        kWaiting,   // its file cannot be reached: the note and the ticket stay
    };
    Outcome outcome = kNone;
    long invoiceNumber = 0;
    QString file;  // the shared file it was stored into, as the settings kept it
};

// The sale an earlier run left unsettled in the register's file `local`, as
// its note says (kWaiting, nothing looked up in its file), or none (kNone).
InterruptedSale UnsettledSale(Database& local);

// Settles a sale left by an earlier run, looking only in the file it was
// being stored into (never in the file the register uses now).
InterruptedSale FinishInterruptedSale();

// Tells the cashier that the sale an earlier run was storing is stored and
// taken off the ticket (FinishInterruptedSale found it so), and how to print
// its receipt, which that run never printed. `linesLeft`: lines rung up
// after it stay on the ticket.
void TellSaleStoredBeforeStop(const InterruptedSale& sale, bool linesLeft);

// The cashier's message for a sale that waits for its file.
QString WaitingSaleMessage(const InterruptedSale& sale);

// For each of the lines that came from a table's order (`orderTable`):
// deletes from TableGrid the very order line it was checked out from, still
// on that order with the same quantity and item, inside the caller's
// transaction of the shared file. A line that finds none (paid, moved to
// another table) throws TableOrderChanged, a line that names no order line
// (checked out by an earlier version) TableLinesOfEarlierVersion: the
// caller's transaction must not store a sale paying lines another sale took
// or another order holds.
void RemovePaidTableLines(Database& shared, const QList<SoldLine>& lines);

// Before a sale is paid: throws TableOrderChanged when the ticket holds a
// table's lines that its open order no longer holds (by the same rule as
// the sale's removal, nothing removed). Throws DbError.
void CheckTableLinesStillPlaced();

// Called with the name of each step of storing a sale; tests stop there.
extern void (*CompletionStepHook)(const char* step);

// Finishes a paid sale. When the register asks for customer data
// (custinfo), the checkout customer screen attaches a customer and finishes
// it, or leaves it open when the cashier cancels a name prompt of a cash or
// check sale; otherwise the walk-in customer is attached. True when the
// sale was stored.
bool ResolveSaleCustomer(const QString& doneMessage = {});

// Finishes the sale with the walk-in customer ("None"), found or added with
// the sale. True when the sale was stored.
bool FinishSaleWithWalkInCustomer(const QString& doneMessage);
// The walk-in customer's number, the customer added when there is none.
long WalkInCustomerNumber();

// Stores the sale (the Invoice row, one Cross row per ticket line, the
// ticket emptied, all in one transaction); once it is stored, shows
// `doneMessage` when one is given ("Transaction done!", title "Thank you!"),
// prints the receipt or the page invoice unless printing is off, opens the
// drawer with it, clears the main screen and puts the focus on "Item #".
// A sale that cannot be stored is told to the cashier and stays on the
// ticket: nothing is printed and the drawer stays shut (false).
bool FinishSale(const QString& doneMessage = {});

}  // namespace qv
