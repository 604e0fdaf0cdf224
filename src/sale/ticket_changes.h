#pragma once
// A change of the register's ticket and the stock it moves, stored whole:
// a line rung up with the stock it takes, lines taken off with the stock
// they give back, a table's order put on the ticket with its mark.
//
// The ticket lives in the register's own file, the inventory in the file
// DatabasePath names. When both are one file, a change is one transaction.
// When they are two, the register's file takes the ticket's change together
// with a note of each stock move (PendingStock), and the shared file takes
// the stock together with a record of the move (StockMoves), under its
// write lock from before the register's commit to after it. A move whose
// note is there without its record (a register stopped between the two
// commits, or a shared file that failed to commit) is made at the next
// change or settling; a note goes only once its record is seen. So every
// move reaches the inventory exactly once, however the register stops.
//
//   ChangeTicket([&](TicketChange& change) {
//       if (!change.TakeStock(item, quantity)) return;  // short: nothing written
//       AppendTicketLine(change.Local(), line);
//   });

#include <QList>
#include <QString>
#include <functional>

namespace qv {

class Database;

class TicketChange {
public:
    // The register's file, inside the change's transaction.
    Database& Local() { return local_; }

    // Takes `quantity` off the stock of the item as item entry finds it (the
    // first whose number matches trimmed and upper-cased), when it tracks its
    // quantity; false, taking nothing, when it holds less. An item that does
    // not track its quantity, or is not there, takes nothing and gives true.
    bool TakeStock(const QString& itemId, double quantity);
    // Adds `quantity` to the stock of that item, unless it does not track it.
    void GiveBackStock(const QString& itemId, double quantity);

private:
    friend void ChangeTicket(const std::function<void(TicketChange&)>& work);
    friend void SettleStockMoves();
    TicketChange(Database& local, Database& shared, QString move)
        : local_(local), shared_(shared), move_(std::move(move)) {}
    // The shared file inside the change: with two files its transaction
    // begins at the first use, after the moves it lacks are made.
    Database& Shared();
    void MoveStock(const QString& itemId, double change);
    void RunInBothFiles(const std::function<void(TicketChange&)>& work);

    Database& local_;
    Database& shared_;
    QString move_;  // empty with one file
    bool moved_ = false;
    bool sharedBegun_ = false;
};

// Runs `work` as one change of the ticket (see above); a database error
// goes on to the caller with nothing stored. After the register's file has
// committed, a failure of the shared file is not one of the change: its
// stock follows at the next change or settling.
void ChangeTicket(const std::function<void(TicketChange&)>& work);

// Brings every stock move noted for the shared file into it (at start-up;
// each change does the same first): those it holds are forgotten, the
// others made. Moves noted for a file that cannot be reached stay noted.
// Throws DbError.
void SettleStockMoves();

// Steps of a change with two files, for the tests that stop a register there.
extern void (*TicketStepHook)(const char* step);

}  // namespace qv
