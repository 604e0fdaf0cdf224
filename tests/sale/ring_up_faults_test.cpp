// A line on the ticket and the stock it took are stored together: a register
// (a helper process running the real main screen) ringing items up, deleting
// lines and clearing its ticket is killed at the steps of a change and at
// random moments, on one file and on a shared file apart from the
// register's; after its restart every item's stock is short by exactly
// what the ticket holds of it.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "db/database.h"
#include "db/table_rebuild.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

namespace qv {
namespace {

constexpr double kStock = 5000;

class RingUpFaultsTest : public test::DataFolderTest {
protected:
    void MakeShop(const QString& name, bool twoFiles) {
        CloseAllConnections();
        for (const char* end : {"", "-wal", "-shm"}) QFile::remove(FilePath("shared.mdb") + QLatin1String(end));
        dir_ = MakeRegister(name);
        shared_ = twoFiles ? MakeSharedFile() : QStringLiteral("same");
        auto shop = ShopFile();
        shop.db().Execute("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq) "
                          "VALUES ('A', 'Apple pie', 3.5, 0, 'FOOD', ?1, 0), ('B', 'Bière', 4, 0, 'FOOD', ?1, 0)",
                          {kStock});
    }
    DbHandle ShopFile() {
        SetDataFolder(dir_);
        DatabasePath = shared_ == "same" ? QString::fromLatin1(LocalDatabaseFile) : shared_;
        return OpenDatabase(DatabasePath);
    }
    QProcess::ExitStatus Ring(const QStringList& args, int* code = nullptr) {
        CloseAllConnections();
        QProcess p;
        p.start(HELPER_ring_items, QStringList{dir_, shared_} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        if (code) *code = p.exitCode();
        return p.exitStatus();
    }
    // What a restart leaves: each item's stock short by what the ticket holds
    // of it, and no stock move waiting.
    void ExpectStockMatchesTicket() {
        int code = -1;
        ASSERT_EQ(Ring({"0"}, &code), QProcess::NormalExit);
        EXPECT_EQ(code, 0);
        auto shop = ShopFile();
        auto local = OpenLocalSalesGrid();
        EXPECT_EQ(local.db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        for (const char* item : {"A", "B"}) {
            SCOPED_TRACE(item);
            const double onTicket =
                local.db().SelectValue("SELECT coalesce(sum(qty), 0) FROM SalesGrid WHERE ItemID = ?1", {item}).toDouble();
            EXPECT_EQ(shop.db().SelectValue("SELECT stock FROM Inventory WHERE ItemID = ?1", {item}).toDouble(),
                      kStock - onTicket);
        }
        if (TableExists(local.db(), "PendingStock")) {
            EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM PendingStock").toInt(), 0) << "a move left waiting";
        }
        EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE itemno <> "
                                         "(SELECT count(*) FROM SalesGrid s WHERE s.rowid <= SalesGrid.rowid)")
                      .toInt(),
                  0)
            << "lines numbered 1, 2, ... in order";
        CloseAllConnections();
    }

    QString dir_, shared_;
};

TEST_F(RingUpFaultsTest, ARegisterKilledAtAnyStepOfAChangeKeepsStockAndTicketTogether) {
    const struct {
        const char* step;
        int hit;
        bool twoFilesOnly;
    } steps[] = {
        {"ticket-written", 1, false},  // a line rung up, before its commit
        {"ticket-written", 7, false},  // a line deleted
        {"ticket-written", 20, false},  // the ticket cleared
        {"ticket-committed", 1, true},  // in the register's file, not yet in the shared one
        {"ticket-committed", 7, true},
        {"ticket-committed", 20, true},
    };
    for (const bool twoFiles : {false, true}) {
        for (const auto& s : steps) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, " : "one file, ") << s.step << " " << s.hit);
            MakeShop(QStringLiteral("step-%1-%2-%3").arg(twoFiles).arg(s.step).arg(s.hit), twoFiles);
            const bool reached = twoFiles || !s.twoFilesOnly;
            ASSERT_EQ(Ring({"30", s.step, QString::number(s.hit)}),
                      reached ? QProcess::CrashExit : QProcess::NormalExit);
            ExpectStockMatchesTicket();
        }
    }
}

TEST_F(RingUpFaultsTest, ARegisterKilledAtRandomMomentsKeepsStockAndTicketTogether) {
    for (const bool twoFiles : {false, true}) {
        MakeShop(QStringLiteral("random-%1").arg(twoFiles), twoFiles);
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, round " : "one file, round ") << round);
            CloseAllConnections();
            ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_ring_items, {dir_, shared_, "100000"}));
            ExpectStockMatchesTicket();
        }
    }
}

}  // namespace
}  // namespace qv
