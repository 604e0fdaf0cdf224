#pragma once
// The open order lines of the restaurant: TableGrid of the shared file, one
// row per placed line and no order header. An order is the set of rows that
// carry one designation (a seat's caption, a free name, a guest's phone
// number); it is open while one row carries it.
//
// Every use of TableGrid goes through here, on the caller's connection, so
// that a sale and the table lines it pays are one transaction. Designations
// compare exactly: the same characters in the same case, nothing trimmed. A
// row without a designation (Null) belongs to no order. Rows are visited in
// stored order, the order in which they were placed. Each row has its own
// number (its rowid, never given twice in a file that has its placedid
// column), by which a ticket that checked it out pays exactly that row.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Database;

struct OrderLine {
    QString lineNumber;   // itemno: the line's number within its placement
    QString designation;  // table
    QString quantity;     // qty, as entered
    QString itemId;       // ItemID
    QString waiter;       // empty when none was written
    qint64 id = 0;        // the row's own number; 0 for a line not stored yet
};

// Appends a placed line as the order screen places it: the designation and
// the waiter trimmed, the item number trimmed and upper-cased; a blank waiter
// is left unwritten.
void AppendOrderLine(Database& shared, const OrderLine& line);

// Moves every line of the order `from` to the designation `to` (trimmed), in
// one statement; onto an open order the two become one. Returns the number of
// lines moved.
int MoveOrder(Database& shared, const QString& from, const QString& to);

// The lines of one order, in stored order.
QList<OrderLine> OrderLines(Database& shared, const QString& designation);

// Each designation that has lines, once, in the order of its first line.
QStringList DesignationsInUse(Database& shared);

// The waiter of the order's first line ("" when it has none); nothing when
// the designation has no line.
std::optional<QString> OrderWaiter(Database& shared, const QString& designation);

// Removes the order line `id` when it is still on the order `designation`
// with this quantity and item number, both as stored. True when it was
// removed.
bool RemoveOrderLine(Database& shared, qint64 id, const QString& designation, const QString& quantity,
                     const QString& itemId);

// Whether the order whose lines `shown` were read has left `designation`
// since: none of them is on it any more (moved to another table, or paid,
// the table perhaps seated again). Then the designations that hold them
// now, none when they were paid; nothing while the order is there, or
// when no line was read (the table was free).
std::optional<QStringList> OrderLeft(Database& shared, const QString& designation, const QList<qint64>& shown);

}  // namespace qv
