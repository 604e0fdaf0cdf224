// A repair killed at random moments leaves whole files that the next run
// finishes, and two registers repairing one shared file at once do the work
// once.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/sample_sales.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "support/query_rows.h"

namespace qv {
namespace {

// The tables SetUp fills with duplicates. The kill test expects each to be wholly repaired or
// wholly untouched.
const char* const kKeyedTables[] = {"Inventory", "Markup", "Customer", "Cross", "Invoice"};
const char* const kPageTables[] = {"Setup2", "Setup3", "Setup4", "Setup5"};
// Must match the length of the phases array in repair_files.cpp: a smaller number leaves the last
// phases without a round, and with a larger one the helper never writes its first line.
constexpr int kPhases = 7;  // of the helper's run

// SetUp damages a shared and a local file, keeps copies of both, and runs one undisturbed repair.
// The tests start from those copies and compare what they end with to the fingerprints taken
// before and after that run.
class RepairFaultsTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        shared_ = FilePath("shared.mdb");
        CreateDatabaseFile(shared_, schema::MainTables(), schema::MainIndexes());
        // Set before the sample data is filled in, as those calls are not told which file to use.
        DatabasePath = shared_;
        FillSampleInventory(3000);
        FillSampleSales({.days = 20, .invoices = 4000, .lines = 16000, .refunds = 0, .customers = 300, .employees = 3,
                         .lastDay = QDate(2026, 3, 1)});
        DbHandle shared = OpenDatabase(shared_);
        Database& db = shared.db();
        DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        // One transaction a file, so the thousands of inserts below do not each cost a commit.
        db.BeginTrans();
        local.db().BeginTrans();
        // Every 25th row of each keyed table stored twice, some in other case.
        for (const char* table : kKeyedTables)
            db.Execute(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" WHERE rowid % 25 = 0").arg(table));
        // Row 50 goes to lower case while its copy, stored under a new number, keeps its case
        // unless that number also divides by 50. The repair thus meets twins that differ in case
        // alone.
        db.Execute("UPDATE Inventory SET ItemID = lower(ItemID) WHERE rowid % 50 = 0");
        // Twenty sub-menus of pages with gaps, pages of vanished sub-menus
        // and sub-menus without pages; the order menu alike.
        db.Execute("DELETE FROM Setup2; DELETE FROM Setup3; DELETE FROM Setup4; DELETE FROM Setup5");
        // Menu 0 gets pages 1 to 12, menu 1 the even pages 2 to 12, menu 2 pages 1, 4, 7 and 10:
        // some without gaps, some with, some not starting at 1.
        for (int menu = 0; menu < 30; ++menu)
            for (int page = 1; page <= 12; page += 1 + menu % 3)
                for (const char* table : kPageTables)
                    db.Execute(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, ?2)").arg(table),
                               {QStringLiteral("Menu %1").arg(menu), page + menu % 2});
        // Each arg() fills the lowest number left, wherever it stands, so %2 goes into both the
        // first and the last button.
        const QString tabs = "INSERT INTO %1 (button1, button2, button3, button4, button5, button6, button7, button8) "
                             "VALUES ('Menu %2', 'Menu %3', 'Menu %4', 'Menu %5', 'Menu %6', 'Menu %7', 'Sub Menu 7', "
                             "'New %2')";
        const std::pair<Database*, const char*> tabTables[] = {{&local.db(), "MainSubMenuButtons"},
                                                                {&db, "SubMenuButtons"}};
        // Four rows of six name Menu 0 to Menu 23 in both files. The pages of Menu 24 to 29 thus
        // belong to no button, and names such as "New 6" have no pages yet.
        for (const auto& [file, table] : tabTables) {
            file->Execute(QStringLiteral("DELETE FROM %1").arg(table));
            for (int row = 0; row < 4; ++row)
                file->Execute(tabs.arg(table).arg(row * 6).arg(row * 6 + 1).arg(row * 6 + 2).arg(row * 6 + 3)
                                  .arg(row * 6 + 4).arg(row * 6 + 5));
        }
        // Empty pictures for the phase that sets them to none.
        db.Execute("UPDATE Setup2 SET bp3 = '' WHERE rowid % 3 = 0; UPDATE Setup5 SET bp20 = '' WHERE rowid % 2 = 0");
        local.db().Execute("INSERT INTO SalesGrid (itemno, ItemID, qty) VALUES (1, 'ITEM000001', 1), (2, 'ITEM000002', 1)");
        db.CommitTrans();
        local.db().CommitTrans();
        shared.Close();
        local.Close();
        // Closing the last connection folds SQLite's write-ahead log into the main file, and the
        // main file is all that is copied below.
        CloseAllConnections();
        for (const QString& file : Files()) {
            // QFile::copy does not overwrite, so an older copy has to go first.
            QFile::remove(file + ".start");
            ASSERT_TRUE(QFile::copy(file, file + ".start"));
        }
        start_ = Fingerprint();
        ASSERT_EQ(RunWhole(Folder()), 0);
        done_ = Fingerprint();
        // If the repair had changed nothing, the comparisons in the tests would prove nothing.
        ASSERT_NE(start_, done_);
    }

    // The order matters: the second test takes the local file as at(1).
    QStringList Files() const { return {shared_, MapFixedPath(QString::fromLatin1(LocalDatabaseFile))}; }

    void Restore() {
        CloseAllConnections();
        for (const QString& file : Files()) {
            // A log left by a killed run belongs to the file being replaced and must not be met by
            // the fresh copy.
            for (const char* end : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(end));
            ASSERT_TRUE(QFile::copy(file + ".start", file));
        }
    }

    int RunWhole(const QString& folder) {
        // The test's own connections are closed so that they hold no lock against the helper.
        CloseAllConnections();
        QProcess p;
        p.start(HELPER_repair_files, {folder, shared_});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.readAllStandardError(), "");
        // After a crash the exit code means nothing, so -1 stands for it and fails the comparison
        // with 0.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // What the repair changes, a line a table: the keyed tables by their
    // rows' numbers, the page tables and the sale table whole.
    QMap<QString, QString> Fingerprint() {
        QMap<QString, QString> print;
        // Opening a file after a kill lets SQLite recover it first, so what is read is the last
        // committed state.
        DbHandle shared = OpenDatabase(shared_);
        DbHandle local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        for (DbHandle* h : {&shared, &local})
            EXPECT_EQ(h->db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        // The squares tell apart sets with equal count and sum: rows 1 and 4 or 2 and 3 both give
        // 2 and 5, but 17 against 13.
        for (const char* table : kKeyedTables)
            print.insert(table, test::RowTexts(shared.db(), QStringLiteral("SELECT count(*), total(rowid), "
                                                                            "total(rowid * rowid % 1000003) FROM \"%1\"")
                                                                 .arg(table))
                                    .join(' '));
        // Whole rows in order, since renumbering and filling in pictures change values and not
        // just which rows exist.
        for (const char* table : kPageTables)
            print.insert(table,
                         test::RowTexts(shared.db(), QStringLiteral("SELECT rowid, Menu, Page, * FROM %1 ORDER BY rowid").arg(table))
                             .join(' '));
        // The table's CREATE statement is included because the repair builds this table anew.
        print.insert("SalesGrid", test::RowTexts(local.db(), "SELECT count(*), (SELECT sql FROM sqlite_master WHERE "
                                                             "name = 'SalesGrid') FROM SalesGrid")
                                      .join(' '));
        return print;
    }

    QString shared_;
    QMap<QString, QString> start_, done_;
};

TEST_F(RepairFaultsTest, ARepairKilledAtRandomMomentsLeavesWholeTablesThatTheNextRunFinishes) {
    int cutHalfWay = 0;
    // Each round kills the register soon after it begins a phase: in that
    // phase or a later one.
    for (int phase = 0; phase < kPhases; ++phase) {
        SCOPED_TRACE(::testing::Message() << "from phase " << phase);
        Restore();
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_repair_files, {Folder(), shared_, QString::number(phase)}));
        const QMap<QString, QString> killed = Fingerprint();
        // A keyed table is touched by one transaction: as before or as after.
        for (const char* table : kKeyedTables)
            EXPECT_TRUE(killed.value(table) == start_.value(table) || killed.value(table) == done_.value(table)) << table;
        // Only counted and printed: where the kill lands is chance, so a round that changed
        // nothing or finished is no failure.
        if (killed != start_ && killed != done_) ++cutHalfWay;
        // Run without FROM over the half-done files, it goes through all phases again, so each
        // must cope with work already done.
        ASSERT_EQ(RunWhole(Folder()), 0);
        EXPECT_EQ(Fingerprint(), done_);
    }
    std::printf("runs cut half-way: %d of %d\n", cutHalfWay, kPhases);
}

TEST_F(RepairFaultsTest, TwoRegistersRepairingOneSharedFileAtOnceDoTheWorkOnce) {
    // The second register has its own folder and its own copy of the local file; the shared file
    // is all the two have in common.
    QTemporaryDir other;
    const QString otherLocal = other.path() + "/qv229.mdb";
    // Several rounds, because how the two processes interleave differs from run to run.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        Restore();
        QFile::remove(otherLocal);
        ASSERT_TRUE(QFile::copy(Files().at(1) + ".start", otherLocal));
        QProcess a, b;
        a.start(HELPER_repair_files, {Folder(), shared_});
        // Started before either is waited for, so that they overlap.
        b.start(HELPER_repair_files, {other.path(), shared_});
        for (QProcess* p : {&a, &b}) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
        }
        // The same result as a single run: pages added or renumbered twice would show here.
        EXPECT_EQ(Fingerprint(), done_);
    }
}

}  // namespace
}  // namespace qv
