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
#include "support/query_rows.h"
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
        if (TableExists(local.db(), "PendingStock")) {
            EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM PendingStock").toInt(), 0);
        }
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

// The order lines as stored, each as "number table qty item", by number.
QStringList OrderRows(Database& shop) {
    QStringList rows;
    for (const QVariantList& r :
         shop.SelectRows("SELECT placedid, \"table\", qty, ItemID FROM TableGrid ORDER BY placedid"))
        rows << QStringLiteral("%1 %2 %3 %4").arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
    return rows;
}

QStringList Without(QStringList rows, const QList<qint64>& paid) {
    rows.removeIf([&](const QString& row) { return paid.contains(row.section(' ', 0, 0).toLongLong()); });
    return rows;
}

class TableTicketIdentityTest : public TablePaymentFaultsTest {
protected:
    // The order lines register `reg`'s ticket was checked out from.
    QList<qint64> CheckedOutLines(const QString& reg) {
        shop_.Close();
        CloseAllConnections();
        SetDataFolder(reg);
        QList<qint64> ids;
        {
            auto t = OpenLocalSalesGrid();
            for (const QVariantList& r : t.db().SelectRows("SELECT OrderLineId FROM SalesGrid ORDER BY rowid"))
                ids << r.at(0).toLongLong();
        }
        CloseAllConnections();
        return ids;
    }
    // Another register moves the order `from` onto `to`, as Switch Tables does.
    void Move(const QString& from, const QString& to) {
        shop_.Close();
        CloseAllConnections();
        QProcess p;
        p.start(HELPER_move_order, {shared_, from, to});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    int Invoices() { return Shop().SelectValue("SELECT count(*) FROM Invoice").toInt(); }
};

// Register "two" checks table 12 out (the whole order, or two of its four
// lines with Split This Bill); meanwhile register "one" changes the table;
// two's TENDER then pays exactly the order lines it checked out while they
// are still 12's, and stores nothing when one of them was paid or moved,
// whatever lines that look the same stand on 12 now.
TEST_F(TableTicketIdentityTest, ATicketPaysTheVeryOrderLinesItCheckedOutOrNothing) {
    enum Meanwhile { kNothing, kMovedTo14, kMovedAndReseated, kPaidAndReseated, kMorePlaced, kSameOrderAt13 };
    const struct {
        const char* what;
        Meanwhile meanwhile;
        int split;  // lines paid with Split This Bill; 0: the whole order
        bool paid;
    } cases[] = {
        {"nothing", kNothing, 0, true},
        {"12 moved to 14", kMovedTo14, 0, false},
        {"12 moved to 14, new guests at 12 order the same", kMovedAndReseated, 0, false},
        {"12 paid at one, new guests at 12 order the same and more", kPaidAndReseated, 0, false},
        {"the same order placed at 13 before", kSameOrderAt13, 0, true},
        {"a split, and more placed at 12 meanwhile", kMorePlaced, 2, true},
        {"a split, and 12 moved to 14", kMovedTo14, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString two = TwoRegistersAndATable(c.split ? 4 : 3), one = dir_;
        if (c.meanwhile == kSameOrderAt13) Place("13", 3);
        shop_.Close();
        CloseAllConnections();
        const Outcome checkedOut =
            c.split ? Register(two, {"split", "12", QString::number(c.split)}) : Register(two, {"checkout", "12"});
        ASSERT_EQ(checkedOut.code, 0) << checkedOut.errors.toStdString();
        const QList<qint64> ticket = CheckedOutLines(two);
        ASSERT_EQ(ticket.size(), c.split ? c.split : 3);
        dir_ = one;
        switch (c.meanwhile) {
            case kMovedTo14: Move("12", "14"); break;
            case kMovedAndReseated:
                Move("12", "14");
                Place("12", 3);
                break;
            case kPaidAndReseated:
                ASSERT_EQ(Register(one, {"checkout", "12"}).code, 0);
                ASSERT_EQ(Register(one, {"tender"}).code, 0);
                Place("12", 4);
                break;
            case kMorePlaced: Place("12", 2); break;
            case kNothing:
            case kSameOrderAt13: break;
        }
        const QStringList before = OrderRows(Shop());
        const int invoices = Invoices();
        shop_.Close();
        CloseAllConnections();
        const Outcome tendered = Register(two, {"tender"});
        ASSERT_EQ(tendered.status, QProcess::NormalExit);
        dir_ = one;
        if (c.paid) {
            EXPECT_EQ(tendered.code, 0) << tendered.errors.toStdString();
            EXPECT_EQ(Invoices(), invoices + 1);
            EXPECT_EQ(OrderRows(Shop()), Without(before, ticket)) << "other lines than the ones paid were removed";
        } else {
            EXPECT_EQ(tendered.code, 3) << "a sale was stored";
            EXPECT_TRUE(tendered.errors.contains("was paid or changed at another register"))
                << tendered.errors.toStdString();
            EXPECT_EQ(Invoices(), invoices);
            EXPECT_EQ(OrderRows(Shop()), before) << "an order line was removed";
            EXPECT_EQ(CheckedOutLines(two), ticket) << "the refused ticket stays as it was";
        }
        shop_.Close();
        CloseAllConnections();
    }
}

// A shop whose files an earlier version made: order lines without their own
// numbers, and a ticket that version checked out (its lines name their
// table only). Its TENDER is refused with what to do, nothing stored and no
// order line touched: a line that looks the same may be another party's.
// Cleared and checked out again, the order is paid by the lines themselves;
// an order line keeps its row's number, and no number is given again, even
// once the table is empty.
TEST_F(TableTicketIdentityTest, FilesOfAnEarlierVersionArePaidAndNumbered) {
    MakeShop("old", true);
    Place("Bar 3", 2);
    Place("12", 3);
    {
        Database& shop = Shop();
        shop.Execute("CREATE TABLE OldGrid AS SELECT itemno, \"table\", qty, ItemID, waiter FROM TableGrid "
                     "ORDER BY placedid");
        shop.Execute("DROP TABLE TableGrid");
        shop.Execute("ALTER TABLE OldGrid RENAME TO TableGrid");
    }
    const auto orderLines = [this] {
        return test::RowTexts(Shop(), "SELECT rowid, \"table\", qty, ItemID FROM TableGrid ORDER BY rowid");
    };
    const QStringList placed = orderLines();
    shop_.Close();
    CloseAllConnections();
    SetDataFolder(dir_);
    {
        auto local = OpenLocalSalesGrid();
        Database& ticket = local.db();
        ticket.Execute("ALTER TABLE SalesGrid DROP COLUMN OrderLineId");
        // Bar 3's second line (COLA, 1) on the ticket as that version left it.
        ticket.Execute("INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price, tax, tax2, OrderTable) "
                       "VALUES (1, 'COLA', 'Cola', 1, 2, 0, 0, 'Bar 3')");
    }
    CloseAllConnections();
    const Outcome refused = Register({"tender"});
    ASSERT_EQ(refused.status, QProcess::NormalExit);
    EXPECT_EQ(refused.code, 3) << "the old ticket was paid";
    EXPECT_TRUE(refused.errors.contains("that an earlier version of the program checked out") &&
                refused.errors.contains("check out again what is still open on \"Bar 3\""))
        << refused.errors.toStdString();
    EXPECT_EQ(Invoices(), 0);
    EXPECT_EQ(orderLines(), placed) << "an order line was touched";
    shop_.Close();
    CloseAllConnections();
    EXPECT_EQ(CheckedOutLines(dir_), QList<qint64>{0}) << "the refused ticket stays as it was";

    EXPECT_EQ(Register({"clear"}).code, 0);
    const Outcome paid = Register({"pay"});
    ASSERT_EQ(paid.status, QProcess::NormalExit);
    EXPECT_EQ(paid.code, 0) << paid.errors.toStdString();
    ExpectEveryLinePaidOnce();
    Database& shop = Shop();
    EXPECT_EQ(shop.SelectValue("SELECT seq FROM sqlite_sequence WHERE name = 'TableGrid'").toInt(), 5);
    shop_.Close();
    Place("12", 1);
    EXPECT_EQ(Shop().SelectValue("SELECT placedid FROM TableGrid").toInt(), 6) << "a number was given again";
}

// A register killed once the shared file took its sale, before the sale
// left its ticket: its next start settles the sale and says so, with how to
// print the receipt that was never printed; the start after says nothing.
TEST_F(TablePaymentFaultsTest, ASaleStoredBeforeAKillIsToldAtTheNextStart) {
    MakeShop("killed", true);
    Place("12", 3);
    shop_.Close();
    CloseAllConnections();
    const Outcome killed = Register({"pay", "invoice-committed", "1"});
    ASSERT_EQ(killed.status, QProcess::CrashExit) << killed.errors.toStdString();
    const Outcome started = Register({"start"});
    ASSERT_EQ(started.code, 0) << started.errors.toStdString();
    EXPECT_TRUE(started.errors.contains("Sale stored: The sale of invoice 1 was stored before the program stopped; "
                                        "it is taken off the ticket.\r\nIts receipt was not printed: print it with "
                                        "Print Last Invoice"))
        << started.errors.toStdString();
    ExpectEveryLinePaidOnce();
    shop_.Close();
    CloseAllConnections();
    const Outcome again = Register({"start"});
    EXPECT_FALSE(again.errors.contains("Sale stored")) << again.errors.toStdString();
}

}  // namespace
}  // namespace qv
