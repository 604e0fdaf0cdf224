#pragma once
// The open ticket as stored: the lines of the register's SalesGrid, in the
// order they were rung up. The table is the truth; the grid only shows it.

#include <QList>
#include <QString>
#include <functional>

#include "sale/ticket_taxes.h"
#include "ui/ticket_line.h"

namespace qv {

class Database;

// Appends `line` to the ticket as line number `number`, inside the caller's
// change of the register's file `local`.
void AppendTicketLine(Database& local, int number, const TicketLine& line);

// True while no line is rung up on the ticket.
bool TicketIsEmpty();

// Every line's amount and rates, in stored order: of the register's file,
// or of `local`, its file inside a change.
QList<TicketLineAmount> ReadTicketLines();
QList<TicketLineAmount> ReadTicketLines(Database& local);
// The amount and rates of a line about to be stored, as they read back.
TicketLineAmount AmountOf(const TicketLine& line);

// Gives the lines numbered `number` (as "Line Number:" names a line) the
// amount `reprice` makes of each one's amount, rounded to money. False, and
// nothing written, when a line or a total of the ticket would then reach
// kAmountLimit.
bool RepriceTicketLines(const QString& number, const std::function<double(double price)>& reprice);

// A ticket line as a printout of the ticket shows it: its number, its item,
// the description the ticket showed when it was rung up (a discount's and a
// coupon's own text), its quantity and amount.
struct PrintedTicketLine {
    int number = 0;
    QString itemId, description;
    double quantity = 0, price = 0;
};
// Every line as printed, in stored order.
QList<PrintedTicketLine> ReadPrintedTicketLines();

// The lines of the ticket by kind: those put there by a table's check-out
// (still placed: the sale that pays them takes them off the order) and
// those rung up at the register.
struct TicketLineKinds {
    int tableLines = 0;
    int ownLines = 0;
    QString designation;  // of the table's lines; empty when there are none
};
TicketLineKinds ReadTicketLineKinds();

// Takes every line off the ticket, in one change with the stock: a line
// rung up at the register gives its quantity back to the stock of its item;
// a table's line keeps the stock its placement took, for it stays placed.
void RemoveTicketLines();

}  // namespace qv
