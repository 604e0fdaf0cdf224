// The made-up sales that the reports are tried and measured on: exactly the
// volumes asked for, every line an item of the filled inventory at the price
// and the rates the register would ring it up with.

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/db_error.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "reports/sample_sales.h"
#include "support/data_folder_fixture.h"
#include "support/query_rows.h"

namespace qv::test {
namespace {

class SampleSalesTest : public DataFolderTest {
protected:
    static qlonglong Count(const QString& sql) {
        auto t = OpenInvoice();
        return t.db().SelectValue(sql).toLongLong();
    }
};

TEST_F(SampleSalesTest, TheSalesSellItemsOfTheFilledInventoryAsTheRegisterWould) {
    FillSampleInventory(300);
    const qlonglong invoicesBefore = Count("SELECT count(*) FROM Invoice");
    const SampleSalesSize size{30, 600, 2500, 25, 40, 6, QDate(2026, 3, 14)};
    const SampleSales made = FillSampleSales(size);
    EXPECT_EQ(made.lastInvoice - made.firstInvoice + 1, 600);
    EXPECT_EQ(made.firstDay, QDate(2026, 2, 13));

    const struct {
        const char* what;
        const char* sql;
        qlonglong expected;
    } checks[] = {
        {"invoices", "SELECT count(*) FROM Invoice", invoicesBefore + 600},
        {"sold lines", "SELECT count(*) FROM \"Cross\" WHERE price >= 0", 2500},
        {"refunds", "SELECT count(*) FROM Refunds", 25},
        {"refunded lines", "SELECT count(*) FROM \"Cross\" WHERE price < 0", 25},
        {"lines of no item of the inventory",
         "SELECT count(*) FROM \"Cross\" c WHERE NOT EXISTS (SELECT 1 FROM Inventory i WHERE i.ItemID = c.ItemID)",
         0},
        {"lines not at supply price plus markup",
         "SELECT count(*) FROM \"Cross\" c JOIN Inventory i ON i.ItemID = c.ItemID WHERE c.price >= 0 AND "
         "abs(c.price - round(c.qty * i.supplyprice * (1 + i.markup / 100.0), 2)) > 0.0001",
         0},
        {"lines not at their class's rates",
         "SELECT count(*) FROM \"Cross\" c JOIN Inventory i ON i.ItemID = c.ItemID JOIN Markup m ON m.Class = "
         "i.Class WHERE c.price >= 0 AND (CAST(c.tax AS REAL) <> m.tax OR CAST(c.tax2 AS REAL) <> m.tax2)",
         0},
        // The reports meet every kind of line: one rate, two rates, untaxed.
        {"lines at two rates", "SELECT count(*) > 0 FROM \"Cross\" WHERE CAST(tax2 AS REAL) > 0", 1},
        {"untaxed lines", "SELECT count(*) > 0 FROM \"Cross\" WHERE CAST(tax AS REAL) = 0", 1},
        // The favourites sell most, and the rest of the inventory sells too.
        {"items sold beyond the favourites",
         "SELECT count(DISTINCT ItemID) > 60 FROM \"Cross\"", 1},
    };
    for (const auto& c : checks) EXPECT_EQ(Count(QString::fromLatin1(c.sql)), c.expected) << c.what;
}

TEST_F(SampleSalesTest, AnInventoryWithoutItemsIsRefusedWithNothingWritten) {
    const qlonglong before = Count("SELECT count(*) FROM Invoice");
    const qlonglong customers = Count("SELECT count(*) FROM Customer");
    EXPECT_THROW(FillSampleSales(SampleSalesSize{5, 50, 100, 2, 5, 2, QDate(2026, 3, 14)}), DbError);
    EXPECT_EQ(Count("SELECT count(*) FROM Invoice"), before);
    EXPECT_EQ(Count("SELECT count(*) FROM Customer"), customers);
}

}  // namespace
}  // namespace qv::test
