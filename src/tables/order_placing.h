#pragma once
// Storing a placement of the order screen: each new line's stock and its
// open order line, all in one transaction of the shared file, so that a
// line is never placed without its stock or its stock taken for a line that
// is not there.
//
//   StoreOrderLines({{"1", "2", "Burger", "BURGER"}}, "12", "7");

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

class Recordset;

struct PlacedLine {
    QString number, quantity, description, item;
};

// For each line in order: the first Inventory row of the item that tracks its
// stock gives up the quantity, and the line is appended to TableGrid under
// the designation with the waiter (its quantity in the form a sale ticket
// stores it, "2" for " 2" or "2.0", so that paying the line finds it).
// Returns the order's lines now (their own numbers), the new ones among
// them. The order screen places only through its check that the order it
// showed is still there. A failure throws and leaves the file as it was.
QList<qint64> StoreOrderLines(const QList<PlacedLine>& lines, const QString& designation, const QString& waiter);

// Adds `change` to the stock of the first Inventory row of the item (found
// trimmed and upper-cased) that tracks its stock; nothing when none does.
// Placing takes a line's stock this way.
void ChangeTrackedStock(Recordset& inventory, const QString& item, double change);

// The start of a sentence saying that the order of `designation` left it
// at another register after the order screen showed it: "moved to" the
// designations `movedTo`, or paid (or moved and paid) when there are none.
QString OrderLeftText(const QString& designation, const QStringList& movedTo);

// Called with "stock-taken" and "line-appended" as each line is stored (a
// seam for the tests that stop a register in the middle of a placement).
extern void (*PlacementStepHook)(const char* step);

}  // namespace qv
