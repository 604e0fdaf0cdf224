// The open order lines: placed lines as stored, orders found by their exact
// designation, the designations in use in the order of their first line, a
// move that merges two orders, and the paid lines a table's sale removes.

#include "tables/open_order_lines.h"

#include <gtest/gtest.h>

#include "completion/sale_completion.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"
#include "support/query_rows.h"

namespace qv {
namespace {

class OpenOrderLinesTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        handle_ = OpenTableGrid();
    }
    void TearDown() override {
        handle_.Close();
        DataFolderTest::TearDown();
    }
    Database& Db() { return handle_.db(); }

    void Add(const QVariant& designation, const QString& qty, const QString& item, const QVariant& waiter = "W1") {
        Db().Execute("INSERT INTO TableGrid (itemno, \"table\", qty, ItemID, waiter) VALUES ('1', ?1, ?2, ?3, ?4)",
                     {designation, qty, item, waiter});
    }
    // Every row as "table qty ItemID waiter", in stored order; Null as <null>.
    QStringList Rows() {
        return test::RowTexts(Db(), "SELECT itemno, \"table\", qty, ItemID, waiter FROM TableGrid ORDER BY rowid", {},
                              "<null>");
    }
    // The own number of the n-th line, in stored order.
    qint64 Id(int n) {
        return Db().SelectValue("SELECT rowid FROM TableGrid ORDER BY rowid LIMIT 1 OFFSET ?1", {n - 1}).toLongLong();
    }
    static QStringList Items(const QList<OrderLine>& lines) {
        QStringList items;
        for (const OrderLine& l : lines) items << l.quantity + " " + l.itemId;
        return items;
    }

    DbHandle handle_;
};

TEST_F(OpenOrderLinesTest, APlacedLineIsStoredAsTheOrderScreenWritesIt) {
    AppendOrderLine(Db(), {"1", " Patio 2 ", "2", " beer ", " W7 "});
    AppendOrderLine(Db(), {"2", "Patio 2", "1", "FRIES", "   "});
    // A second placement goes behind the first, numbering from 1 again.
    AppendOrderLine(Db(), {"1", "Patio 2", "3", "soda", "W8"});
    EXPECT_EQ(Rows(), (QStringList{"1|Patio 2|2|BEER|W7", "2|Patio 2|1|FRIES|<null>", "1|Patio 2|3|SODA|W8"}));
    EXPECT_EQ(Items(OrderLines(Db(), "Patio 2")), (QStringList{"2 BEER", "1 FRIES", "3 SODA"}));
}

TEST_F(OpenOrderLinesTest, AnOrderIsFoundByItsDesignationToTheLetter) {
    Add("T5", "1", "A");
    Add("t5", "2", "B");
    Add(" T5", "3", "C");
    Add("T5", "4", "D");
    Add(QVariant(), "5", "E");
    Add("", "6", "F");
    const struct {
        const char* designation;
        QStringList items;
    } cases[] = {
        {"T5", {"1 A", "4 D"}}, {"t5", {"2 B"}}, {" T5", {"3 C"}}, {"T5 ", {}}, {"", {"6 F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        EXPECT_EQ(Items(OrderLines(Db(), c.designation)), c.items);
    }
}

TEST_F(OpenOrderLinesTest, DesignationsInUseComeOnceInTheOrderOfTheirFirstLine) {
    EXPECT_TRUE(DesignationsInUse(Db()).isEmpty());
    Add("12", "1", "A");
    Add("b3", "1", "A");
    Add("12", "1", "B");
    Add("555-0101", "1", "A");
    Add("B3", "1", "A");
    Add(QVariant(), "1", "A");  // no designation: no order
    Add("", "1", "A");
    Add("b3", "1", "C");
    EXPECT_EQ(DesignationsInUse(Db()), (QStringList{"12", "b3", "555-0101", "B3", ""}));
}

TEST_F(OpenOrderLinesTest, TheWaiterOfAnOrderIsThatOfItsFirstLine) {
    Add("T1", "1", "A", "W2");
    Add("T1", "1", "B", "W3");
    Add("T2", "1", "A", QVariant());
    Add("T2", "1", "B", "W4");
    EXPECT_EQ(OrderWaiter(Db(), "T1"), std::optional<QString>("W2"));
    EXPECT_EQ(OrderWaiter(Db(), "T2"), std::optional<QString>(""));
    EXPECT_EQ(OrderWaiter(Db(), "t1"), std::nullopt);
}

TEST_F(OpenOrderLinesTest, MovingAnOrderOntoAnOpenOneMergesThem) {
    Add("T1", "1", "A");
    Add("T2", "2", "B");
    Add("t1", "3", "C");  // another order
    Add("T1", "4", "D");
    EXPECT_EQ(MoveOrder(Db(), "T1", "  T2 "), 2);
    EXPECT_EQ(DesignationsInUse(Db()), (QStringList{"T2", "t1"}));
    EXPECT_EQ(Items(OrderLines(Db(), "T2")), (QStringList{"1 A", "2 B", "4 D"}));
    EXPECT_EQ(MoveOrder(Db(), "T9", "T3"), 0);
}

TEST_F(OpenOrderLinesTest, APaidSaleRemovesOneLinePerTicketLineOfItsTableOnly) {
    Add("Table 4", "2", "BEER");
    Add("Table 4", "2", "BEER");
    Add("table 4", "2", "BEER");
    Add("Table 4", "1", "BEER");
    Add("Table 4", "1", "BURGER");
    Add("Table 9", "1", "BURGER");
    // Two beers paid once, one burger; a soda rung up at the register, which
    // the table never ordered, takes nothing.
    const QString table = "Table 4";
    RemovePaidTableLines(Db(), {{.number = 1, .itemId = "BEER", .quantity = 2, .orderTable = table, .orderLineId = Id(1)},
                                {.number = 2, .itemId = "BURGER", .quantity = 1, .orderTable = table, .orderLineId = Id(5)},
                                {.number = 3, .itemId = "SODA", .quantity = 1}});
    EXPECT_EQ(Rows(), (QStringList{"1|Table 4|2|BEER|W1", "1|table 4|2|BEER|W1", "1|Table 4|1|BEER|W1",
                                   "1|Table 9|1|BURGER|W1"}));
    const qint64 beer = Id(3);  // Table 4's (1, BEER)
    EXPECT_FALSE(RemoveOrderLine(Db(), beer, "Table 4", "1", "beer"));
    EXPECT_TRUE(RemoveOrderLine(Db(), beer, "Table 4", "1", "BEER"));
}

// A table's line that its order no longer holds (paid or changed at another
// register), or that names no order line (checked out by an earlier
// version, whose lines are never paid by their look), stops the removal:
// the caller's transaction stores nothing.
TEST_F(OpenOrderLinesTest, ATableLineTheOrderNoLongerHoldsIsRefused) {
    Add("Table 4", "2", "BEER");
    Add("Table 5", "2", "BEER");
    const qint64 id = Id(1);
    const struct {
        const char* name;
        SoldLine line;
    } cases[] = {
        {"another quantity", {.itemId = "BEER", .quantity = 1, .orderTable = "Table 4", .orderLineId = id}},
        {"another item", {.itemId = "WINE", .quantity = 2, .orderTable = "Table 4", .orderLineId = id}},
        {"another order", {.itemId = "BEER", .quantity = 2, .orderTable = "Table 5", .orderLineId = id}},
        {"a line that looks the same", {.itemId = "BEER", .quantity = 2, .orderTable = "Table 5", .orderLineId = Id(2) + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(RemovePaidTableLines(Db(), {c.line}), TableOrderChanged);
    }
    // Two lines where the order holds one.
    const SoldLine beer{.itemId = "BEER", .quantity = 2, .orderTable = "Table 4", .orderLineId = id};
    Db().BeginTrans();
    EXPECT_THROW(RemovePaidTableLines(Db(), {beer, beer}), TableOrderChanged);
    Db().Rollback();
    // A line of an earlier version's ticket, which matches Table 4's line by
    // its look alone.
    Db().BeginTrans();
    try {
        RemovePaidTableLines(Db(), {{.itemId = "BEER", .quantity = 2, .orderTable = "Table 4"}});
        ADD_FAILURE() << "an earlier version's line was paid by its look";
    } catch (const TableLinesOfEarlierVersion& e) {
        EXPECT_TRUE(e.text().contains("an earlier version of the program checked out")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("check out again what is still open on \"Table 4\"")) << e.text().toStdString();
    }
    Db().Rollback();
    EXPECT_EQ(Rows(), (QStringList{"1|Table 4|2|BEER|W1", "1|Table 5|2|BEER|W1"}));
}

}  // namespace
}  // namespace qv
