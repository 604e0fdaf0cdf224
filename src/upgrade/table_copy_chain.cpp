/*
 * Moves an old database file's tables into the register's own file, in a way that can stop at any
 * step and go on later. MovePreviousTables drives it: safety copy, clean-up of the old file, the
 * list from CopySteps through RunCopyStep, the card approvals, then translations. What ties the
 * runs together is a one-row progress mark in the register's file, written in the same transaction
 * as the rows it vouches for and dropped at the very end. Values that cannot travel as they are
 * (passwords, card secrets, sale line taxes) pass through a row change that ChangeFor picks by
 * table. UpgradeRefusal tries the old file beforehand without writing to it.
 */
#include "upgrade/table_copy_chain.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <functional>
#include <memory>

#include "cards/card_accounts.h"
#include "cards/card_secrets.h"
#include "db/database.h"
#include "db/file_check.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "mainscreen/passwords.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/whole_files.h"
#include "ui/phrases.h"
#include "upgrade/cross_taxes.h"
#include "upgrade/phrase_refresh.h"
#include "upgrade/repair_phases.h"

namespace qv {
namespace {

using schema::Quoted;
using RowChange = std::function<void(QVariantList& row)>;

// Used for the select and the insert alike, so each name must exist in the Setup table of both
// files. The order fixes a value's place in the row (Managerpass is at index 3), but ChangeFor
// looks the place up by name, so reordering the list does no harm.
const QStringList& SetupColumns() {
    // The settings the previous version shares with this one; the rest of
    // the new row takes the table's defaults.
    static const QStringList columns = {
        "CompanyName", "companyphone", "companyaddress", "Managerpass", "register", "location",
        "Printer", "custinfo", "barcode", "endmsg", "endmsg2", "endmsg3",
        "Curency", "printeroff", "logo", "drawer", "cashdrawerstring", "CustNum",
        "invnum", "barcodefont", "tax1", "tax2", "Language", "ver",
        "ReceiptPrinter", "ReportsPrinter", "BarcodePrinter", "backup", "bDayNote", "bDayNoteDays",
        "CCProcessing", "horizontalreceiptmargin", "decimals", "PolePORT", "PoleChars", "KitchenPrinter",
        "BarPrinter"};
    return columns;
}

QStringList ColumnsOf(Database& db, const QString& table) {
    const QStringList columns = TableColumns(db, table);
    // No columns means no such table. Going on would build a select with an empty column list and
    // fail with a message that names neither the table nor the file.
    if (columns.isEmpty())
        throw DbError(ErrTableNotFound, QStringLiteral("The table '%1' is missing from '%2'.").arg(table, db.Path()));
    return columns;
}

// SQLite ignores case in column names, so the old file may spell ItemID as "itemid". An absent
// column gives -1, which callers must test before they index a row with it.
int IndexOf(const QStringList& columns, const QString& name) {
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Selects the constant 1 rather than a column, so a row made of Nulls still counts as a row.
bool HasRows(Database& db, const QString& table) {
    return db.SelectValue(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Quoted(table))).isValid();
}

// A log-in password stored in the clear arrives hashed; hashes and the
// markers stay as they are. One hash for a password several rows share.
RowChange HashPlainPasswords(int column) {
    // Held by shared pointer because copying a std::function copies its captures: every copy of
    // the row change then looks into the same map, which lives as long as the last of them.
    auto hashes = std::make_shared<QHash<QString, QString>>();
    return [column, hashes](QVariantList& row) {
        QVariant& value = row[column];
        if (value.isNull()) return;
        const QString stored = value.toString();
        // Hashing a hash again would leave a value that the user's password no longer matches.
        if (IsPasswordHash(stored)) return;
        auto it = hashes->constFind(stored);
        if (it == hashes->constEnd()) it = hashes->insert(stored, HashPassword(stored));
        value = *it;
    };
}

// The lambda captures by value, since it outlives this call and the strings passed in. The two
// paths tell ResealCardSecret which file the secret comes from and which it goes to. A secret that
// cannot be resealed throws from inside the copy, so the step's rows are not committed.
RowChange ResealSecrets(int column, CardAccountTable table, const QString& from, const QString& to) {
    return [=](QVariantList& row) {
        QVariant& value = row[column];
        if (!value.isNull()) value = ResealCardSecret(table, value.toString(), from, to);
    };
}

// The rates come from the old file, so its Inventory and Markup must still be filled when Cross is
// copied. The CrossTaxes object is made once and shared by all rows.
RowChange ConvertCrossTaxes(Database& previous, const QStringList& columns) {
    const int tax = IndexOf(columns, QStringLiteral("tax")), tax2 = IndexOf(columns, QStringLiteral("tax2")),
              item = IndexOf(columns, QStringLiteral("ItemID")), line = IndexOf(columns, QStringLiteral("lineid"));
    auto rates = std::make_shared<CrossTaxes>(previous);
    const QVariant none;
    // A missing ItemID or lineid column is passed on as an invalid value, and a missing tax column
    // is skipped. The last argument tells the two taxes apart: false for tax, true for tax2.
    return [=](QVariantList& row) {
        const QVariant& itemId = item < 0 ? none : row.at(item);
        const QVariant& lineId = line < 0 ? none : row.at(line);
        if (tax >= 0) row[tax] = rates->Converted(row.at(tax), itemId, lineId, false);
        if (tax2 >= 0) row[tax2] = rates->Converted(row.at(tax2), itemId, lineId, true);
    };
}

// What a table's rows go through on the way; none for most.
RowChange ChangeFor(const QString& table, const QStringList& columns, Database& previous, Database& local) {
    // Places are looked up in the list of columns carried, which is also the order of the row's
    // values: for MerchantWARE, carried as SiteID and Key, Key is at index 1.
    const auto column = [&](const char* name) { return IndexOf(columns, QLatin1String(name)); };
    if (table == QLatin1String("Setup") && column("Managerpass") >= 0) return HashPlainPasswords(column("Managerpass"));
    if (table == QLatin1String("Employee") && column("EmpPass") >= 0) return HashPlainPasswords(column("EmpPass"));
    if (table == QLatin1String("XCharge") && column("Password") >= 0)
        return ResealSecrets(column("Password"), CardAccountTable::XCharge, previous.Path(), local.Path());
    if (table == QLatin1String("MerchantWARE") && column("Key") >= 0)
        return ResealSecrets(column("Key"), CardAccountTable::MerchantWARE, previous.Path(), local.Path());
    if (table == QLatin1String("Cross")) return ConvertCrossTaxes(previous, columns);
    // An empty function: the rows are copied unchanged.
    return {};
}

// A declared type brought to the kind the engine gives it, so that no text
// of the other file is pasted into a statement.
QString Affinity(const QString& declared) {
    // The order of the tests follows SQLite's own rules and decides mixed names: "FLOATING POINT"
    // contains INT and becomes INTEGER before FLOA is looked at. VARCHAR(50) gives TEXT, and
    // DATETIME matches nothing and ends as NUMERIC.
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT"))) return QStringLiteral("INTEGER");
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    // Without a declared type SQLite stores values as they come, so the column is made without one
    // as well.
    if (t.isEmpty() || t.contains(QLatin1String("BLOB"))) return QString();
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// A table of the previous version that this one keeps only to carry it:
// made in the register's file with the old table's columns.
void CreateLike(Database& previous, Database& local, const QString& table) {
    // Only names and types are taken over: keys, defaults and indexes of the old table are not. A
    // table that is already there keeps its own columns, and the insert must then fit those.
    QStringList columns;
    previous.ForEachRow(QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid"), {table},
                        [&](const QVariantList& row) {
                            // Trimming removes the blank left behind the name when Affinity
                            // returns no type.
                            columns << (Quoted(row.at(0).toString()) + QLatin1Char(' ') + Affinity(row.at(1).toString())).trimmed();
                        });
    local.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(Quoted(table), columns.join(QStringLiteral(", "))));
}

// Numbered from 1 to match the row's values in order: a count of 3 gives "?1, ?2, ?3".
QString Placeholders(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 1; i <= count; ++i) marks << QStringLiteral("?%1").arg(i);
    return marks.join(QStringLiteral(", "));
}

QString QuotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names) quoted << Quoted(name);
    return quoted.join(QStringLiteral(", "));
}

// Has a transaction of its own and must not run inside the copy's: the rows have to be committed
// in the register's file first. On a table that is already empty it changes nothing, so a resumed
// run can repeat it.
void EmptyTable(Database& db, const QString& table) {
    InOneTransaction(db, [&] { db.Execute(QStringLiteral("DELETE FROM %1").arg(Quoted(table))); });
}

const QString kProgress = QStringLiteral("UpgradeProgress");
// One past the last copy step, so a run that finds this mark skips the copying of all 28 tables
// and does not add the approvals a second time.
constexpr int kApprovalsStep = 29;

// In the caller's transaction of the register's file.
void MarkStepDone(Database& local, int step) {
    // Made on demand, since the first mark of an upgrade finds no table. The delete and insert
    // that follow keep it at one row, the latest step.
    local.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS UpgradeProgress (step INTEGER NOT NULL)"));
    local.Execute(QStringLiteral("DELETE FROM UpgradeProgress"));
    local.Execute(QStringLiteral("INSERT INTO UpgradeProgress (step) VALUES (?1)"), {step});
}

QString PreviousPath() { return MapFixedPath(QString::fromLatin1(PreviousDatabaseFile)); }
QString SafetyCopyPath() { return MapFixedPath(QString::fromLatin1(UpgradeSafetyCopyFile)); }

// The old file as it is, its card key beside it, before anything changes.
void MakeSafetyCopy() {
    BackupDatabaseFile(PreviousPath(), SafetyCopyPath());
    const QString key = CardKeyFileOf(PreviousPath());
    // An old file without a key file is accepted, but a key that exists and cannot be copied stops
    // the upgrade: the card secrets in the safety copy could not be opened without it.
    if (QFileInfo::exists(key) && !CopyPrivateFile(key, CardKeyFileOf(SafetyCopyPath())))
        throw DbError(ErrGeneral, QStringLiteral("The card key file \"%1\" could not be copied beside it.").arg(key));
}

// The old file cleaned with the repair's own phases.
void PreparePreviousFile(Database& previous) {
    // The old file is passed as both the tabs' file and the pages' file, so its Setup2 is judged
    // by its own tabs. SeedEmptyPageTables is not among these phases: a seeded row would make an
    // empty old table count as filled, and the replacing step would then delete the register's own
    // rows for it.
    SetEmptyPicturesToNone(previous);
    RemoveDuplicateKeys(previous);
    RemoveOrphanPages(previous, previous);
    RenumberPages(previous);
    AddMissingPages(previous, previous);
}

const QString kApprovals = QStringLiteral("CardApprovals");
const QString kKept = QStringLiteral("KeptCardPayment");

}  // namespace

// The numbers must rise in list order, because a resumed run compares them with the stored mark.
// Renumbering or moving a step changes what the mark of an upgrade already under way means.
// Inventory and Markup come before Cross and keep their rows for it.
const QList<CopyStep>& CopySteps() {
    static const QList<CopyStep> steps = [] {
        // With the defaults a step adds the old rows to the register's and empties the old table,
        // as for Invoice. The two flags and the column list are the exceptions to that.
        const auto step = [](int number, const char* table, bool replaces = false, bool keepsOld = false,
                             const QStringList& columns = {}) {
            return CopyStep{number, QLatin1String(table), replaces, keepsOld, columns};
        };
        return QList<CopyStep>{
            step(1, "Setup", true, false, SetupColumns()),
            step(2, "Invoice"),
            step(3, "Inventory", false, true),
            step(4, "Supplier"),
            step(5, "Markup", false, true),
            step(6, "Customer"),
            step(7, "Cross"),
            step(8, "Setup2", true),
            step(9, "WaitList"),
            step(10, "modifierbuttons"),
            step(11, "Modifiers"),
            step(12, "SubMenuButtons", true),
            step(13, "XCharge"),
            step(14, "Employee"),
            step(15, "TimeClock"),
            step(16, "Floor", true),
            step(17, "Accounting"),
            step(18, ""),
            step(19, "CashBalance", true),
            step(20, "MainSubMenuButtons", true),
            step(21, "Refunds"),
            step(22, "Setup3", true),
            step(23, "Setup4", true),
            step(24, "Setup5", true),
            step(25, "Setup6", true),
            step(26, "MerchantWARE", false, false, {QStringLiteral("SiteID"), QStringLiteral("Key")}),
            step(27, "PCCharge"),
            step(28, "Appointments"),
        };
    }();
    return steps;
}

qint64 RunCopyStep(const CopyStep& step, Database& previous, Database& local) {
    // A step without a table still moves the mark, so that the stored number keeps pace with the
    // list.
    if (step.table.isEmpty()) {
        InOneTransaction(local, [&] { MarkStepDone(local, step.number); });
        return 0;
    }
    const bool ours = schema::FindMainTable(step.table) != nullptr;
    // Only a table outside the current schema may be missing from the old file. A missing table
    // that the schema knows is an error, thrown by ColumnsOf or by the reading below.
    if (!ours && !TableExists(previous, step.table)) {
        InOneTransaction(local, [&] { MarkStepDone(local, step.number); });
        return 0;
    }
    const QStringList columns = step.columns.isEmpty() ? ColumnsOf(previous, step.table) : step.columns;
    const QString table = Quoted(step.table);
    // Reading by rowid hands the rows over in stored order. Select and insert are built from the
    // same list, so the nth value read is bound to the nth column written.
    const QString select = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(QuotedList(columns), table);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, QuotedList(columns), Placeholders(columns.size()));
    const RowChange change = ChangeFor(step.table, columns, previous, local);
    qint64 rows = 0;
    InOneTransaction(local, [&] {
        // Inside the transaction, so a copy that fails takes the newly made table back with it.
        if (!ours) CreateLike(previous, local, step.table);
        // Deleted in the same transaction as the copy: if the copy fails, the register's own
        // settings or menus come back.
        if (step.replaces && HasRows(previous, step.table))
            local.Execute(QStringLiteral("DELETE FROM %1").arg(table));
        rows = CopyRows(previous, select, local, insert, change);
        // Rows and mark are committed together, so a resumed run neither copies a table twice nor
        // skips one.
        MarkStepDone(local, step.number);
    });
    // Reached only after the commit. A stop right here in step 2 leaves the invoices in both files
    // with the mark at 2, and the next run empties the old table without copying it again.
    if (!step.keepsOld) EmptyTable(previous, step.table);
    return rows;
}

qint64 CarryCardApprovals(Database& previous, Database& local) {
    // Either table may be absent from the old file, so each is looked for before it is queried.
    // The two answers are kept, as they also decide what is emptied at the end.
    const bool approvals = TableExists(previous, kApprovals) && HasRows(previous, kApprovals);
    const bool kept = TableExists(previous, kKept) && HasRows(previous, kKept);
    qint64 rows = 0;
    InOneTransaction(local, [&] {
        // Marked first, so that the early return below, which leaves only the lambda, still
        // commits the mark when there is nothing to carry.
        MarkStepDone(local, kApprovalsStep);
        if (!approvals && !kept) return;
        local.Execute(schema::CreateTableSql(*schema::FindMainTable(kApprovals), true));
        if (approvals) {
            // All columns of the old table are named, so any further columns of the register's
            // table take their defaults.
            const QStringList columns = ColumnsOf(previous, kApprovals);
            rows += CopyRows(previous, QStringLiteral("SELECT %1 FROM CardApprovals ORDER BY rowid").arg(QuotedList(columns)),
                             local,
                             QStringLiteral("INSERT INTO CardApprovals (%1) VALUES (%2)")
                                 .arg(QuotedList(columns), Placeholders(columns.size())));
        }
        if (kept) {
            // The old register's ticket stays behind: its kept payment can
            // pay no sale any more, and is set aside for voiding.
            const QVariant registerName =
                local.SelectValue(QStringLiteral("SELECT register FROM Setup ORDER BY rowid LIMIT 1"));
            // Read once, so every kept payment of this run carries the same date and time.
            const QDateTime now = Now();
            rows += CopyRows(
                previous,
                QStringLiteral("SELECT invoiceid, Processor, Card, Approval, Reference, Amount FROM KeptCardPayment "
                               "ORDER BY rowid"),
                local,
                QStringLiteral("INSERT INTO CardApprovals (invoiceid, Processor, Card, Approval, Reference, Amount, "
                               "Date, Time, register, Note) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
                [&](QVariantList& row) {
                    // The six values read are followed by four appended ones, which makes the ten
                    // that the insert binds. A Null invoice number appears as "?" in the note,
                    // while the invoiceid column stays Null.
                    const QString invoice = row.at(0).isNull() ? QStringLiteral("?") : row.at(0).toString();
                    row << now.date() << now.time() << registerName
                        << QStringLiteral("Approved for invoice %1, whose sale could not be stored; kept with the "
                                          "ticket of the upgraded database, which the upgrade does not carry: void "
                                          "it with the card processor.")
                               .arg(invoice);
                });
        }
    });
    // A second transaction, because this is the other file. After a stop between the two the mark
    // already reads 29, and the next run empties these tables instead of adding their rows again.
    InOneTransaction(previous, [&] {
        if (approvals) previous.Execute(QStringLiteral("DELETE FROM CardApprovals"));
        if (kept) previous.Execute(QStringLiteral("DELETE FROM KeptCardPayment"));
    });
    return rows;
}

int UpgradeStepDone(Database& local) {
    if (!TableExists(local, kProgress)) return kNoUpgradeUnderWay;
    // max() over an empty table yields one Null, so a progress table without a row also means that
    // no upgrade is under way. A mark of 0 is different: the safety copy is made, but no step is
    // done.
    const QVariant step = local.SelectValue(QStringLiteral("SELECT max(step) FROM UpgradeProgress"));
    return step.isNull() ? kNoUpgradeUnderWay : step.toInt();
}

QList<BroughtLanguage> MovePreviousTables(const std::function<void(const CopyStep&, qint64 rows)>& stepDone,
                                          UpgradeStage& stage) {
    DbHandle localFile = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    Database& local = localFile.db();
    const int done = UpgradeStepDone(local);
    if (done == kNoUpgradeUnderWay) {
        // The stage is set before the work it names, so that a failure inside finds it already in
        // place.
        stage = {QStringLiteral("the safety copy \"%1\"").arg(SafetyCopyPath()), false};
        MakeSafetyCopy();
        // Marked only after the copy succeeded: a run cut short while copying makes the copy anew.
        // While a mark stands the copy is not made again, so a partly moved file cannot overwrite
        // it.
        InOneTransaction(local, [&] { MarkStepDone(local, 0); });
    }
    stage = {QStringLiteral("the clean-up of the old database"), true};
    DbHandle previousFile = OpenDatabase(PreviousPath());
    Database& previous = previousFile.db();
    // Repeated only while no step is done. Later it would destroy rows: once step 12 has emptied
    // SubMenuButtons, RemoveOrphanPages would find no tab for the Setup3, Setup4 and Setup5 rows
    // still waiting and delete them.
    if (done < 1) PreparePreviousFile(previous);
    for (const CopyStep& step : CopySteps()) {
        stage.what = step.table.isEmpty()
                         ? QStringLiteral("step %1 of 28").arg(step.number)
                         : QStringLiteral("step %1 of 28 (table %2)").arg(step.number).arg(step.table);
        // With the mark at 7, steps 1 to 6 are passed over, step 7 only has its old table emptied,
        // and copying resumes at 8. stepDone hears nothing of the steps passed over.
        if (step.number < done) continue;
        if (step.number == done) {
            // Its rows are in the register's file: the run may have stopped
            // before the old table was emptied.
            if (!step.table.isEmpty() && !step.keepsOld && TableExists(previous, step.table))
                EmptyTable(previous, step.table);
            continue;
        }
        // The argument is evaluated first, so the callback runs when the step is committed and its
        // old table emptied. An exception from the step skips the callback.
        stepDone(step, RunCopyStep(step, previous, local));
    }
    stage.what = QStringLiteral("the card approvals");
    // `done` is the mark as this run found it, not the one the steps have since written. At 28 or
    // below the approvals are still to be carried; at 29 they are in the register's file and only
    // the old tables need emptying.
    if (done < kApprovalsStep) {
        CarryCardApprovals(previous, local);
    } else {
        for (const QString& table : {kApprovals, kKept})
            if (TableExists(previous, table)) EmptyTable(previous, table);
    }
    // The language the register works in from now on is the one the
    // upgraded settings name, not the one it ran in before.
    const QVariant language = local.SelectValue(QStringLiteral("SELECT Language FROM Setup ORDER BY rowid LIMIT 1"));
    QList<BroughtLanguage> brought;
    if (!IsEnglishName(language.toString())) {
        stage.what = QStringLiteral("the translations");
        brought = RefreshPhraseTables();
    }
    // Dropped last: if the translations fail, the mark stays at 29 and the next run tries them
    // again without copying anything. Once the table is gone, a further run counts as a new
    // upgrade with a new safety copy.
    InOneTransaction(local, [&] { local.Execute(QStringLiteral("DROP TABLE IF EXISTS UpgradeProgress")); });
    return brought;
}

QString UpgradeRefusal(const QString& previousFile, const QString& localFile, bool goingOn) {
    const QString name = QLatin1Char('"') + previousFile + QLatin1Char('"');
    // Tested first, since copying a file into itself would end with its own tables emptied.
    if (SameFile(previousFile, localFile))
        return QStringLiteral("The old database %1 is this register's own database file: it cannot be upgraded into "
                              "itself.")
            .arg(name);
    if (const QString problem = DatabaseFileProblem(previousFile, {MainDatabaseTables(), QString(), true});
        !problem.isEmpty())
        return problem;
    try {
        DbHandle file = OpenDatabase(previousFile);
        Database& previous = file.db();
        // Setup is emptied by step 1, so a Setup without rows shows that the tables have moved. A
        // run that goes on finds it empty for the same reason and must not be refused for it.
        if (!goingOn && !HasRows(previous, QStringLiteral("Setup")))
            return QStringLiteral("The old database %1 holds no settings: an earlier upgrade has already moved its "
                                  "tables into this register's database.")
                .arg(name);
        if (TableExists(previous, QStringLiteral("CompletingInvoice"))) {
            const QVariant waiting =
                previous.SelectValue(QStringLiteral("SELECT invoiceid FROM CompletingInvoice ORDER BY rowid LIMIT 1"));
            if (waiting.isValid())
                return QStringLiteral("The old database %1 holds the sale of invoice %2, which its register was "
                                      "storing into its shared database when it stopped. Let a register that uses "
                                      "the old database as its own file start once: it finishes that sale. Then "
                                      "upgrade.")
                    .arg(name, waiting.toString());
        }
        // Every card secret must open with the old file's key and seal with
        // the register's: found out now, not half-way.
        for (const auto& [table, field] : {std::pair{CardAccountTable::XCharge, QStringLiteral("Password")},
                                           std::pair{CardAccountTable::MerchantWARE, QStringLiteral("Key")}}) {
            const QString tableName = table == CardAccountTable::XCharge ? QStringLiteral("XCharge")
                                                                         : QStringLiteral("MerchantWARE");
            // The secrets are collected first and tried after the query has ended.
            QStringList secrets;
            previous.ForEachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(Quoted(field), Quoted(tableName)),
                                {}, [&](const QVariantList& row) { secrets << row.at(0).toString(); });
            // The resealed text is thrown away: the call is made for its exception, which becomes
            // the refusal below. In a run that goes on, tables already moved have no rows left to
            // try.
            for (const QString& secret : secrets) ResealCardSecret(table, secret, previousFile, localFile);
        }
    } catch (const CardSecretError& e) {
        return QString::fromStdString(e.what());
    } catch (const DbError& e) {
        return e.text();
    }
    return {};
}

}  // namespace qv
