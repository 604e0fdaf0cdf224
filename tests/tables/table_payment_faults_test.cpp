// A table's order is paid once, whatever stops a register and whichever
// register pays: registers (helper processes running the real screens)
// killed at every step and at random moments between Check Out and a
// stored TENDER, on one file and on a shared file apart from the
// register's, then started again to pay what is open; and two registers
// checking out one table.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>

#include "db/database.h"
#include "db/table_rebuild.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "tables/order_placing.h"

namespace qv {
namespace {

constexpr double kStock = 1000;

struct Outcome {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

class TablePaymentFaultsTest : public test::DataFolderTest {
protected:
    // The register `name` on one file ("same") or on a shared file of its
    // own, its shop's items in the file it works on.
    void MakeShop(const QString& name, bool twoFiles) {
        shop_.Close();
        CloseAllConnections();
        for (const char* end : {"", "-wal", "-shm"}) QFile::remove(FilePath("shared.mdb") + QLatin1String(end));
        dir_ = MakeRegister(name);
        shared_ = twoFiles ? MakeSharedFile() : QStringLiteral("same");
        placed_.clear();
        Shop().Execute(
            "INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq) VALUES "
            "('BURGER', 'Burger', 9.5, 0, 'FOOD', ?1, 0), ('PIE', 'Pie', 4.25, 0, 'FOOD', ?1, 0), "
            "('COLA', 'Cola', 2, 0, 'FOOD', ?1, 1)",
            {kStock});
    }
    // Opens the file the shop's orders and stock are in.
    DbHandle ShopFile() {
        SetDataFolder(dir_);
        DatabasePath = shared_ == "same" ? QString::fromLatin1(LocalDatabaseFile) : shared_;
        return OpenDatabase(DatabasePath);
    }
    Database& Shop() {
        shop_ = ShopFile();
        return shop_.db();
    }
    // Places an order of `lines` lines for `designation`, cycling through
    // the items with quantities 1 and 2, as the order screen stores it.
    void Place(const QString& designation, int lines) {
        static const char* items[] = {"BURGER", "PIE", "COLA"};
        QList<PlacedLine> order;
        for (int n = 1; n <= lines; ++n) {
            const QString item = QLatin1String(items[n % 3]), qty = QString::number(1 + n % 2);
            order.append({QString::number(n), qty, QString(), item});
            placed_[item].count += 1;
            placed_[item].quantity += 1 + n % 2;
        }
        shop_.Close();
        ShopFile();
        StoreOrderLines(order, designation, QStringLiteral("W1"));
    }

    Outcome Register(const QString& dir, const QStringList& args) {
        QProcess p;
        p.start(HELPER_table_register, QStringList{dir, shared_} + args);
        Outcome run;
        EXPECT_TRUE(p.waitForFinished(120000));
        run.status = p.exitStatus();
        run.code = p.exitCode();
        run.errors = QString::fromLocal8Bit(p.readAllStandardError());
        return run;
    }
    Outcome Register(const QStringList& args) { return Register(dir_, args); }

    // Every placed line paid exactly once: no order left open, one sold line
    // per placed line with its quantity, the stock as the placements left
    // it, and the register's ticket and notes empty.
    void ExpectEveryLinePaidOnce() {
        Database& shop = Shop();
        EXPECT_EQ(shop.SelectValue("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(shop.SelectValue("SELECT count(*) FROM TableGrid").toInt(), 0) << "an order is still open";
        for (auto it = placed_.cbegin(); it != placed_.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QList<QVariantList> sold = shop.SelectRows(
                "SELECT count(*), coalesce(sum(qty), 0) FROM \"Cross\" WHERE ItemID = ?1", {it.key()});
            EXPECT_EQ(sold.at(0).at(0).toInt(), it->count) << "lines sold";
            EXPECT_EQ(sold.at(0).at(1).toDouble(), it->quantity) << "quantity sold";
            EXPECT_EQ(shop.SelectValue("SELECT stock FROM Inventory WHERE ItemID = ?1", {it.key()}).toDouble(),
                      it.key() == "COLA" ? kStock : kStock - it->quantity);
        }
        EXPECT_EQ(shop.SelectValue("SELECT count(*) FROM \"Cross\" WHERE invoiceid NOT IN "
                                   "(SELECT invoiceid FROM Invoice)")
                      .toInt(),
                  0);
        auto local = OpenLocalSalesGrid();
        EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM SalesGrid").toInt(), 0) << "lines left on the ticket";
        if (TableExists(local.db(), "PendingStock"))
            EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM PendingStock").toInt(), 0);
    }
    // The register started again pays what is open, and every line is paid once.
    void ExpectARestartPaysEveryLineOnce() {
        const Outcome restarted = Register({"pay"});
        ASSERT_EQ(restarted.status, QProcess::NormalExit);
        EXPECT_EQ(restarted.code, 0) << restarted.errors.toStdString();
        ExpectEveryLinePaidOnce();
        shop_.Close();
        CloseAllConnections();
    }
    // Registers "one" and "two" on one shared file, and an order of `lines`
    // lines for table 12; the test's register is "one".
    QString TwoRegistersAndATable(int lines) {
        MakeShop("one", true);
        const QString two = MakeRegister("two");
        Place("12", lines);
        shop_.Close();
        CloseAllConnections();
        return two;
    }
    void TearDown() override {
        shop_.Close();
        DataFolderTest::TearDown();
    }

    struct Sold {
        int count = 0;
        double quantity = 0;
    };
    QString dir_, shared_;
    QMap<QString, Sold> placed_;
    DbHandle shop_;
};

TEST_F(TablePaymentFaultsTest, ARegisterKilledAtAnyStepPaysEveryPlacedLineOnceAfterItsRestart) {
    const struct {
        const char* step;
        int hit;  // counted over the run: every Clear All is a change of the ticket too
        bool twoFilesOnly;
    } steps[] = {
        {"ticket-written", 2, false},    // the first order's lines, before they are committed
        {"invoice-written", 1, false},   // its sale
        {"line-written", 3, false},
        {"marker-written", 1, true},
        {"invoice-committed", 1, true},  // stored, the ticket not yet emptied
        {"stored", 1, false},
        {"ticket-written", 5, false},    // the second order's lines
    };
    for (const bool twoFiles : {false, true}) {
        for (const auto& s : steps) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, " : "one file, ") << s.step << " " << s.hit);
            MakeShop(QStringLiteral("step-%1-%2-%3").arg(twoFiles).arg(s.step).arg(s.hit), twoFiles);
            Place("12", 4);
            Place("Bar 3", 3);
            Place("12", 2);  // a second placement for the same table
            const bool reached = twoFiles || !s.twoFilesOnly;
            const Outcome killed = Register({"pay", s.step, QString::number(s.hit)});
            ASSERT_EQ(killed.status, reached ? QProcess::CrashExit : QProcess::NormalExit) << killed.errors.toStdString();
            ExpectARestartPaysEveryLineOnce();
        }
    }
}

// A large order (a banquet of 300 lines) among small ones: the register is
// killed somewhere between its start and the stored sales, often in the
// middle of the banquet's check-out, then started again.
TEST_F(TablePaymentFaultsTest, ARegisterKilledAtRandomMomentsPaysEveryPlacedLineOnceAfterItsRestart) {
    for (const bool twoFiles : {false, true}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, round " : "one file, round ") << round);
            MakeShop(QStringLiteral("random-%1-%2").arg(twoFiles).arg(round), twoFiles);
            Place("Banquet", 300);
            Place("12", 4);
            Place("555-0101", 2);
            shop_.Close();
            CloseAllConnections();
            ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_table_register, {dir_, shared_, "pay"}));
            ExpectARestartPaysEveryLineOnce();
        }
    }
}

// Two registers on one shared file check the same table out before either
// is paid: the first TENDER stores the sale, the second is told and stores
// nothing; its ticket stays as it was until it is cleared, the stock exact.
TEST_F(TablePaymentFaultsTest, TwoRegistersCheckingOutOneTableStoreOneSale) {
    const QString two = TwoRegistersAndATable(4), one = dir_;
    for (const QString& reg : {one, two}) {
        const Outcome checkedOut = Register(reg, {"checkout", "12"});
        ASSERT_EQ(checkedOut.code, 0) << checkedOut.errors.toStdString();
    }
    EXPECT_EQ(Register(one, {"pay"}).code, 0);
    const Outcome refused = Register(two, {"pay"});
    EXPECT_EQ(refused.code, 3) << "the second sale was stored";
    EXPECT_TRUE(refused.errors.contains("was paid or changed at another register")) << refused.errors.toStdString();
    {
        Database& shop = Shop();
        EXPECT_EQ(shop.SelectValue("SELECT count(*) FROM Invoice").toInt(), 1);
        SetDataFolder(two);
        auto ticket = OpenLocalSalesGrid();
        EXPECT_EQ(ticket.db().SelectValue("SELECT count(*) FROM SalesGrid WHERE OrderTable = '12'").toInt(), 4)
            << "the refused ticket stays as it was";
    }
    shop_.Close();
    CloseAllConnections();
    EXPECT_EQ(Register(two, {"clear"}).code, 0);
    dir_ = one;
    ExpectEveryLinePaidOnce();
    SetDataFolder(two);
    EXPECT_EQ(OpenLocalSalesGrid().db().SelectValue("SELECT count(*) FROM SalesGrid").toInt(), 0);
}

// The same at once: both registers pay every open order together. Whichever
// comes first, the order is sold once and the other register is told or
// finds nothing left to check out.
TEST_F(TablePaymentFaultsTest, TwoRegistersPayingOneTableAtOnceSellItOnce) {
    const QString two = TwoRegistersAndATable(30), one = dir_;
    QProcess a, b;
    a.start(HELPER_table_register, {one, shared_, "pay"});
    b.start(HELPER_table_register, {two, shared_, "pay"});
    int refused = 0;
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        ASSERT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(p->exitCode() == 0 || p->exitCode() == 3)
            << p->exitCode() << " " << p->readAllStandardError().constData();
        refused += p->exitCode() == 3;
    }
    for (const QString& reg : {one, two})
        if (refused) Register(reg, {"clear"});
    dir_ = one;
    ExpectEveryLinePaidOnce();
    EXPECT_EQ(Shop().SelectValue("SELECT count(*) FROM Invoice").toInt(), 1);
}

}  // namespace
}  // namespace qv
