// Two registers adding customers to one shared file at the same moment, and
// a register killed while it adds them.

#include <gtest/gtest.h>

#include <QProcess>

#include "customer_fixture.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "support/query_rows.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::DataFolderTest;

// The rows whose names are in letters SQLite's upper() cannot fold and that
// hold no key of the program: such a row is found only by reading it whole.
int UnkeyedRows(Database& db) {
    int unkeyed = 0;
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns())
        unkeyed += db.SelectValue(QStringLiteral("SELECT count(*) FROM Customer WHERE %1")
                                      .arg(schema::UnkeyedSql(f.table, f.column)))
                       .toInt();
    return unkeyed;
}

// Customers already in the file, and the counter set behind them as a
// restored copy of the file would have it.
void StoreOldCustomers(const QList<int>& numbers, long counter) {
    auto t = OpenCustomer();
    for (int n : numbers)
        t.db().Execute("INSERT INTO Customer (customerid, FName, Lname) VALUES (?1, 'Old', 'Row')", {n});
    t.db().Execute("UPDATE Setup SET CustNum = ?1", {qlonglong(counter)});
}

TEST_F(DataFolderTest, TwoRegistersAddingCustomersGiveOutEveryNumberOnce) {
    constexpr int kEach = 200;
    const struct {
        const char* what;
        QList<int> stored;  // numbers already given out
        long counter;
        const char* tags[2];
    } cases[] = {
        {"a new file", {}, 0, {"A", "B"}},
        {"a counter behind the rows, names in other letters", {1, 2, 3, 60}, 3, {"Łukasz", "Ødegaard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto t = OpenCustomer();
            t.db().Execute("DELETE FROM Customer");
        }
        StoreOldCustomers(c.stored, c.counter);
        CloseAllConnections();
        const int first = c.stored.isEmpty() ? 1 : *std::max_element(c.stored.begin(), c.stored.end()) + 1;

        QProcess a, b;
        QProcess* const registers[] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            registers[i]->setProcessChannelMode(QProcess::SeparateChannels);
            registers[i]->start(HELPER_customer_adder, {Folder(), QString::number(kEach), QString::fromUtf8(c.tags[i])});
            ASSERT_TRUE(registers[i]->waitForStarted(5000));
        }
        for (QProcess* p : registers) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
        }
        auto t = OpenCustomer();
        Database& db = t.db();
        const QString added = "FROM Customer WHERE FName <> 'Old'";
        EXPECT_EQ(db.SelectValue("SELECT count(*) " + added).toInt(), 2 * kEach);
        EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT customerid) FROM Customer").toInt(),
                  2 * kEach + c.stored.size())
            << "no number given twice, nor one a stored customer has";
        EXPECT_EQ(db.SelectValue("SELECT min(customerid) " + added).toInt(), first);
        EXPECT_EQ(db.SelectValue("SELECT max(customerid) " + added).toInt(), first - 1 + 2 * kEach)
            << "no number skipped";
        for (const char* tag : c.tags)
            EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT Lname) FROM Customer WHERE FName = ?1",
                                     {QString::fromUtf8(tag)})
                          .toInt(),
                      kEach);
        EXPECT_EQ(UnkeyedRows(db), 0) << "every name in other letters keyed as it was stored";
        t.Close();
        auto setup = OpenSetup();
        EXPECT_EQ(setup->Number("CustNum"), first - 1 + 2 * kEach);
        setup.Close();
        CloseAllConnections();
    }
}

// A register that dies while it adds customers leaves each of them whole:
// stored with its number counted and its keys, or not at all. The next
// customer gets a number nobody has.
TEST_F(DataFolderTest, ARegisterKilledWhileAddingCustomersLeavesWholeOnes) {
    StoreOldCustomers({1, 2, 3, 40}, 3);
    CloseAllConnections();
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_customer_adder,
                                                   {Folder(), "100000", QStringLiteral("Ødegaard%1").arg(run)}));
    }
    auto t = OpenCustomer();
    Database& db = t.db();
    EXPECT_EQ(db.SelectValue("PRAGMA integrity_check").toString(), "ok");
    EXPECT_GT(db.SelectValue("SELECT count(*) FROM Customer").toInt(), 4) << "the register added some";
    EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT customerid) FROM Customer").toInt(),
              db.SelectValue("SELECT count(*) FROM Customer").toInt());
    EXPECT_EQ(UnkeyedRows(db), 0);
    const long highest = db.SelectValue("SELECT max(customerid) FROM Customer").toLongLong();
    t.Close();
    {
        auto setup = OpenSetup();
        EXPECT_EQ(setup->Number("CustNum"), highest) << "the counter took only the numbers stored";
    }
    CloseAllConnections();
    QProcess next;
    next.start(HELPER_customer_adder, {Folder(), "1", "Next"});
    ASSERT_TRUE(next.waitForFinished(30000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().constData();
    auto again = OpenCustomer();
    EXPECT_EQ(again.db().SelectValue("SELECT customerid FROM Customer WHERE FName = 'Next'").toLongLong(), highest + 1);
}


// Two registers on one customer: the other register's Update comes between
// this one's lookup and Update. This Update writes nothing, says so, and the
// editor shows the customer as stored; the other customers are untouched.
class CustomerOfTwoRegistersTest : public test::CustomerTest {
protected:
    static QStringList Bytes(const char* id) {
        auto t = OpenCustomer();
        return test::StoredBytes(t.db(), "Customer", "trim(customerid) = ?1", {id});
    }
};

TEST_F(CustomerOfTwoRegistersTest, AnUpdateOverAnotherRegistersEditWritesNothingAndShowsTheStoredCustomer) {
    StoreCustomer(7, "Ann", "Lee", {{"home", "555-0101"}});
    StoreCustomer(8, "Bo", "Kim", {{"home", "555-0202"}});
    const QStringList bo = Bytes("8");
    Form21& e = E();
    e.Text1->setText("Ann");
    e.Text2->setText("Lee");
    e.Text2_LostFocus();
    ASSERT_TRUE(Found());

    QProcess other;
    other.start(HELPER_customer_adder, {Folder(), "update", "Ann", "Lee", "from the other register"});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();

    e.Text8->setText("Springfield");
    e.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"The customer 7 (Ann Lee) was changed at another register after it was "
                                      "shown here: nothing was saved.\r\nIt is shown again as it is stored now; "
                                      "please make your changes again."});
    EXPECT_EQ(Row("7").value("Comments"), "from the other register");
    EXPECT_EQ(Row("7").value("city"), "none") << "as the other register wrote it, nothing of this one's";
    EXPECT_EQ(Bytes("8"), bo);
    EXPECT_TRUE(Found());
    EXPECT_EQ(e.Text4->text(), "7");
    EXPECT_EQ(e.Text6->toPlainText(), "from the other register");
    EXPECT_EQ(e.Text8->text(), "");

    // Updated again, it rests on what is shown now.
    ClearRecordedMsgBoxes();
    e.Text8->setText("Springfield");
    e.ImgCom2_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Row("7").value("city"), "Springfield");
    EXPECT_EQ(Row("7").value("Comments"), "from the other register");

    // A customer whose row another program removed: nothing is written
    // back, and the editor empties.
    e.Text1->setText("Bo");
    e.Text2->setText("Kim");
    e.Text2_LostFocus();
    ASSERT_TRUE(Found());
    {
        auto t = OpenCustomer();
        t.db().Execute("DELETE FROM Customer WHERE customerid = 8");
    }
    ClearRecordedMsgBoxes();
    e.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"The customer 8 (Bo Kim) was deleted at another register after it was "
                                      "shown here: nothing was saved."});
    EXPECT_TRUE(Bytes("8").isEmpty());
    EXPECT_TRUE(Adding());
}
}  // namespace
}  // namespace qv
