#pragma once
// The upgrade's table copy chain: the tables of the previous version's
// database file moved one at a time into the register's own file, in 28
// numbered steps.
//
// A step reads the old table naming its columns (a file's columns are
// matched by name, never by position) and writes the register's file in
// one transaction, committed before the old table is emptied: a step cut
// short leaves its table whole in one file or the other. An old table
// without rows leaves the current one as it is, also where the old rows
// would replace the current ones. No secret arrives in the clear: plain
// log-in passwords are hashed on the way, card secrets sealed with the
// register's own card key.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "upgrade/phrase_refresh.h"

namespace qv {

class Database;

struct CopyStep {
    int number = 0;       // 1 to 28
    QString table;        // empty for step 18, which copies nothing
    bool replaces = false;  // the old rows replace the current ones (one-row settings, menus)
    bool keepsOld = false;  // the old rows stay: Inventory and Markup, which step 7 reads
    QStringList columns;    // the columns carried; empty for all of the old table's
};

// The 28 steps in the order they run.
const QList<CopyStep>& CopySteps();

// The previous version's file and the upgrade's safety copy of it, in the
// form the program names fixed files.
inline constexpr const char* PreviousDatabaseFile = "C:\\pos\\qv228.mdb";
inline constexpr const char* UpgradeSafetyCopyFile = "C:\\qv228upgrade.mdb";

// Runs one step from `previous` into `local`: returns the rows the old
// table held (0 for a table of the previous version that the old file
// lacks: modifierbuttons and PCCharge, which this version keeps only for
// the upgrade). Throws DbError, or CardSecretError for a card secret that
// cannot be carried.
qint64 RunCopyStep(const CopyStep& step, Database& previous, Database& local);

// What the chain does not carry but must not be lost: the card approvals
// to check and void are added to the register's, and a card payment kept
// with the old register's ticket (which is not carried) is recorded among
// them for voiding. Emptied in the old file afterwards. Returns the rows
// carried.
qint64 CarryCardApprovals(Database& previous, Database& local);

// How far an upgrade cut short got (a failing step, a register killed):
// the last step whose rows are in the register's file, kept there in that
// step's own transaction (0 once the safety copy is made, 29 once the card
// approvals are carried); none when no upgrade is under way. The next run
// goes on from the step after it, without a new safety copy.
inline constexpr int kNoUpgradeUnderWay = -1;
int UpgradeStepDone(Database& local);

// Why the previous file cannot be upgraded as it stands, looked at before
// anything changes: it is the register's own file, an earlier run has moved
// its tables (unless that run is to go on), a sale waits in it for its
// file, or its card secrets cannot be opened or sealed again. A sentence,
// or "" when it can be.
QString UpgradeRefusal(const QString& previousFile, const QString& localFile, bool goingOn);

// Where a run stands, for the message of a failure.
struct UpgradeStage {
    QString what;
    bool filesChanged = false;
};

// The upgrade's work on the files, from the safety copy (with the old
// file's card key beside it) through the clean-up of the old file, the 28
// steps, the card approvals and, in a language other than English, the
// translations; a run cut short before goes on after its last step. `stepDone` is told of every step as it ends, with the rows it
// copied. Returns the languages the translations brought (RefreshPhraseTables).
// Throws DbError or CardSecretError; `stage` then says where.
QList<BroughtLanguage> MovePreviousTables(const std::function<void(const CopyStep&, qint64 rows)>& stepDone,
                                          UpgradeStage& stage);

}  // namespace qv
