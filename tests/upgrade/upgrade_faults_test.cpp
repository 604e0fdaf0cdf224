// An upgrade killed at random moments loses nothing: the next run goes on
// where it stopped, without a new safety copy, and ends with the files an
// upgrade that was never stopped leaves.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "db/database.h"
#include "db/sample_inventory.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/sample_sales.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "support/query_rows.h"
#include "upgrade/table_copy_chain.h"

namespace qv {
namespace {

// The tables the chain moves that the sample shop fills, and the rest.
const char* const kFilled[] = {"Invoice", "Inventory", "Markup", "Customer", "Cross", "Employee", "Refunds", "Setup",
                               "Setup2", "CardApprovals"};
const char* const kOthers[] = {"Supplier", "WaitList", "Modifiers", "SubMenuButtons", "XCharge", "TimeClock", "Floor",
                               "Accounting", "CashBalance", "MainSubMenuButtons", "Setup3", "Setup4", "Setup5",
                               "Setup6", "MerchantWARE", "Appointments"};
// Where the helper's first line comes: before the safety copy, and before
// the steps of the largest tables.
const int kFrom[] = {0, 0, 0, 2, 3, 6, 7, 7, 8, 14, 21, 27, 28};

class UpgradeFaultsTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        previous_ = MapFixedPath(QString::fromLatin1(PreviousDatabaseFile));
        local_ = MapFixedPath(QString::fromLatin1(LocalDatabaseFile));
        safety_ = MapFixedPath(QString::fromLatin1(UpgradeSafetyCopyFile));
        CreateDatabaseFile(previous_, schema::MainTables(), schema::MainIndexes());
        DatabasePath = previous_;
        FillSampleInventory(800);
        FillSampleSales({.days = 20, .invoices = 3000, .lines = 12000, .refunds = 40, .customers = 200, .employees = 3,
                         .lastDay = QDate(2026, 3, 1)});
        {
            DbHandle h = OpenDatabase(previous_);
            h.db().Execute("UPDATE Setup SET CompanyName = 'Old Shop';"
                           "INSERT INTO Invoice SELECT * FROM Invoice WHERE rowid % 100 = 0;"
                           "INSERT INTO CardApprovals (invoiceid, Processor, Card) VALUES (5, 'X-Charge', '****1')");
        }
        DatabasePath = QString::fromLatin1(LocalDatabaseFile);
        CloseAllConnections();
        for (const QString& file : {previous_, local_}) {
            QFile::remove(file + ".start");
            ASSERT_TRUE(QFile::copy(file, file + ".start"));
        }
        original_ = Fingerprint(previous_, "previous");
        ASSERT_EQ(RunWhole(), 0);
        done_ = Fingerprint(local_, "local") + Fingerprint(previous_, "previous");
        ASSERT_EQ(Fingerprint(safety_, "previous"), original_);
    }

    void Restore() {
        CloseAllConnections();
        for (const QString& file : {previous_, local_, safety_}) {
            for (const char* end : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(end));
            if (file != safety_) {
                ASSERT_TRUE(QFile::copy(file + ".start", file));
            }
        }
    }

    int RunWhole() {
        CloseAllConnections();
        QProcess p;
        p.start(HELPER_upgrade_files, {Folder()});
        EXPECT_TRUE(p.waitForFinished(120000));
        const int status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (status != 3) {  // 3: refused, and told why
            EXPECT_EQ(p.readAllStandardError(), "");
        }
        return status;
    }

    // Each table of a file by its rows' numbers (the rows of a table are
    // written in one order, so a table moved whole has the same numbers).
    static QStringList Fingerprint(const QString& file, const char* which) {
        QStringList print;
        CloseAllConnections();
        DbHandle h = OpenDatabase(file);
        EXPECT_EQ(h.db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        const auto add = [&](const char* table) {
            print << QStringLiteral("%1 %2: ").arg(QLatin1String(which), QLatin1String(table)) +
                         test::RowTexts(h.db(), QStringLiteral("SELECT count(*), total(rowid), total(rowid * rowid % 1000003) "
                                                               "FROM \"%1\"")
                                                    .arg(QLatin1String(table)))
                             .join(' ');
        };
        for (const char* table : kFilled) add(table);
        for (const char* table : kOthers) add(table);
        print << test::RowTexts(h.db(), "SELECT total(length(tax)), total(length(tax2)) FROM \"Cross\"");
        print << test::RowTexts(h.db(), "SELECT CompanyName FROM Setup");
        return print;
    }

    QString previous_, local_, safety_;
    QStringList original_, done_;
};

TEST_F(UpgradeFaultsTest, AnUpgradeKilledAtRandomMomentsGoesOnWhereItStoppedAndLosesNothing) {
    int cutHalfWay = 0;
    for (const int from : kFrom) {
        SCOPED_TRACE(::testing::Message() << "from step " << from);
        Restore();
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_upgrade_files, {Folder(), QString::number(from)}));
        bool underWay = false, moved = false;
        {
            DbHandle local = OpenDatabase(local_);
            underWay = UpgradeStepDone(local.db()) != kNoUpgradeUnderWay;
            DbHandle previous = OpenDatabase(previous_);
            moved = !previous.db().SelectValue("SELECT 1 FROM Setup").isValid();
        }
        if (underWay) ++cutHalfWay;
        // A run that got to its end before the kill leaves the next one
        // nothing to do: it is refused.
        ASSERT_EQ(RunWhole(), !underWay && moved ? 3 : 0);
        EXPECT_EQ(Fingerprint(local_, "local") + Fingerprint(previous_, "previous"), done_);
        // The safety copy is the old file as it was before the first run.
        EXPECT_EQ(Fingerprint(safety_, "previous"), original_);
        // And a further run finds the old file moved.
        EXPECT_EQ(RunWhole(), 3);
    }
    std::printf("runs cut half-way: %d of %d\n", cutHalfWay, int(std::size(kFrom)));
}

}  // namespace
}  // namespace qv
