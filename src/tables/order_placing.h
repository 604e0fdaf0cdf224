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

// What became of a placement.
struct Placement {
    bool placed = false;
    // Placed: the order's lines now (their own numbers), the new ones among
    // them. Not placed: the designations that hold the order's lines now;
    // none when they were paid.
    QList<qint64> orderLines;
    QStringList movedTo;
};

// For each line in order: the first Inventory row of the item that tracks its
// stock gives up the quantity, and the line is appended to TableGrid under
// the designation with the waiter (its quantity in the form a sale ticket
// stores it, "2" for " 2" or "2.0", so that paying the line finds it).
// `shownLines` are the order's lines the order screen showed: when none of
// them is on the designation any more (the order was moved to another table
// or paid meanwhile at another register), the guests are no longer there
// and nothing is placed. A failure throws and leaves the file as it was.
Placement StoreOrderLines(const QList<PlacedLine>& lines, const QString& designation, const QString& waiter,
                          const QList<qint64>& shownLines = {});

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
