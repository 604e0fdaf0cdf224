#include "sale/ticket_changes.h"

#include <QUuid>

#include "db/database.h"
#include "db/table_rebuild.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kNotes = QStringLiteral("PendingStock");
const QString kRecords = QStringLiteral("StockMoves");

void Step(const char* name) {
    if (TicketStepHook) TicketStepHook(name);
}

QString LocalPath() { return QString::fromLatin1(LocalDatabaseFile); }

struct Note {
    QString itemId;
    double change = 0;
};

// The moves noted for the shared file `sharedFile` (the file on this
// machine), by move, each with its changes in the order they were made.
QList<std::pair<QString, QList<Note>>> NotedMoves(Database& local, const QString& sharedFile) {
    QList<std::pair<QString, QList<Note>>> moves;
    if (!TableExists(local, kNotes)) return moves;
    for (const QVariantList& row :
         local.SelectRows(QStringLiteral("SELECT move, databasepath, ItemID, \"change\" FROM PendingStock ORDER BY rowid"))) {
        if (!SameFile(row.value(1).toString(), sharedFile)) continue;  // waits for its own file
        const QString move = row.value(0).toString();
        if (moves.isEmpty() || moves.last().first != move) moves.append({move, {}});
        moves.last().second.append({row.value(2).toString(), row.value(3).toDouble()});
    }
    return moves;
}

bool Recorded(Database& shared, const QString& move) {
    return TableExists(shared, kRecords) &&
           shared.SelectValue(QStringLiteral("SELECT 1 FROM StockMoves WHERE move = ?1 COLLATE BINARY"), {move})
               .isValid();
}

void AddToStock(Database& shared, const QString& itemId, double change) {
    Recordset inventory = shared.OpenRecordset(QStringLiteral("Inventory"));
    if (!inventory.FindFirstKey(QStringLiteral("ItemID"), itemId)) return;
    if (inventory.YesNo(QStringLiteral("dtq"))) return;
    inventory.Edit();
    inventory.SetValue(QStringLiteral("stock"), RoundQuantity(inventory.Number(QStringLiteral("stock")) + change));
    inventory.Update();
}

void Record(Database& shared, const QString& move) {
    UpdateTableLayout(shared, kRecords);
    shared.Execute(QStringLiteral("INSERT INTO StockMoves (move) VALUES (?1)"), {move});
}

// Inside a transaction of each file: a noted move whose record the shared
// file holds is forgotten on both sides (the register's side commits first,
// so a record never goes before its note); one without its record is made
// now, and its note stays until the record is seen.
void Settle(Database& local, Database& shared) {
    for (const auto& [move, notes] : NotedMoves(local, shared.Path())) {
        if (Recorded(shared, move)) {
            local.Execute(QStringLiteral("DELETE FROM PendingStock WHERE move = ?1 COLLATE BINARY"), {move});
            shared.Execute(QStringLiteral("DELETE FROM StockMoves WHERE move = ?1 COLLATE BINARY"), {move});
        } else {
            for (const Note& note : notes) AddToStock(shared, note.itemId, note.change);
            Record(shared, move);
        }
    }
}

void RollBackQuietly(Database& db) {
    try {
        db.Rollback();
    } catch (const DbError&) {
        // Nothing of it was committed either way.
    }
}

}  // namespace

void (*TicketStepHook)(const char* step) = nullptr;

Database& TicketChange::Shared() {
    if (move_.isEmpty() || sharedBegun_) return shared_;
    // The shared file's write lock from here until the register's file has
    // committed; earlier moves it lacks go in first.
    shared_.BeginTrans();
    sharedBegun_ = true;
    Settle(local_, shared_);
    return shared_;
}

bool TicketChange::TakeStock(const QString& itemId, double quantity) {
    Recordset inventory = Shared().OpenRecordset(QStringLiteral("Inventory"));
    if (!inventory.FindFirstKey(QStringLiteral("ItemID"), itemId)) return true;
    if (inventory.YesNo(QStringLiteral("dtq"))) return true;
    if (inventory.Number(QStringLiteral("stock")) < quantity) return false;
    MoveStock(itemId, -quantity);
    return true;
}

void TicketChange::GiveBackStock(const QString& itemId, double quantity) { MoveStock(itemId, quantity); }

void TicketChange::MoveStock(const QString& itemId, double change) {
    AddToStock(Shared(), itemId, change);
    if (move_.isEmpty()) return;
    UpdateTableLayout(local_, kNotes);
    local_.Execute(QStringLiteral("INSERT INTO PendingStock (move, databasepath, ItemID, \"change\") "
                                  "VALUES (?1, ?2, ?3, ?4)"),
                   {move_, shared_.Path(), itemId, change});
    moved_ = true;
}

// Two files: the register's file in one transaction, and the shared file's
// from the change's first look at it (or at once when earlier moves wait to
// be settled) until after the register's file has committed, so that a
// move's record never commits before its note. A failure of the shared
// file's commit after the register's is left to the next settling.
void TicketChange::RunInBothFiles(const std::function<void(TicketChange&)>& work) {
    try {
        InOneTransaction(local_, [&] {
            if (!NotedMoves(local_, shared_.Path()).isEmpty()) Shared();
            work(*this);
            Step("ticket-written");
            if (moved_) Record(shared_, move_);
        });
    } catch (...) {
        if (sharedBegun_) RollBackQuietly(shared_);
        throw;
    }
    if (!sharedBegun_) return;
    Step("ticket-committed");
    try {
        shared_.CommitTrans();
    } catch (const DbError&) {
        RollBackQuietly(shared_);
    }
}

void ChangeTicket(const std::function<void(TicketChange&)>& work) {
    DbHandle localFile = OpenDatabase(LocalPath());
    DbHandle sharedFile = OpenDatabase(DatabasePath);
    Database& local = localFile.db();
    Database& shared = sharedFile.db();
    if (local.Path() == shared.Path()) {
        InOneTransaction(local, [&] {
            TicketChange change(local, local, QString());
            work(change);
            Step("ticket-written");
        });
        return;
    }
    TicketChange change(local, shared, QUuid::createUuid().toString(QUuid::WithoutBraces));
    change.RunInBothFiles(work);
}

void SettleStockMoves() {
    DbHandle localFile = OpenDatabase(LocalPath());
    Database& local = localFile.db();
    DbHandle sharedFile;
    try {
        sharedFile = OpenDatabase(DatabasePath);
    } catch (const DbError&) {
        return;  // the notes wait for their file
    }
    Database& shared = sharedFile.db();
    if (local.Path() == shared.Path()) return;
    // Twice: the first round makes the moves the file lacks, the second sees
    // their records and lets the notes go.
    for (int round = 0; round < 2 && !NotedMoves(local, shared.Path()).isEmpty(); ++round) {
        TicketChange change(local, shared, QUuid::createUuid().toString(QUuid::WithoutBraces));
        change.RunInBothFiles([](TicketChange&) {});
    }
}

}  // namespace qv
