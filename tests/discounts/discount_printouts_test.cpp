// A discount or a coupon prints what the ticket showed when it was rung up,
// though its row in the inventory is parked with a note to the staff right
// after: on the receipt, on the page invoice, on a reprint and in the
// invoice history; also after a restart in the middle of the sale, and in a
// file of an earlier version, whose older lines read as they always did.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>

#include "db/table_rebuild.h"
#include "discount_fixture.h"
#include "history/history_openers.h"
#include "history/invoice_history.h"
#include "mainscreen/form1.h"
#include "platform/printer.h"
#include "support/receipt_printer.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kParkedDiscount = "To process a discount use the discount button or a coupon!";
const QString kParkedCoupon = "Coupon needs to be Scanned!";
const QString kCouponCode = "000000000777";

// What the ticket shows for the sale the tests ring up: two steaks, 10% off
// the sale, 5.00 off, and a coupon of 2.00.
const QStringList kShown = {"Steak", "Steak", "-10.00% Discount", "DISCOUNT", "Coupon#: " + kCouponCode};

class DiscountPrintoutsTest : public test::DiscountTest {
protected:
    void SetUp() override {
        DiscountTest::SetUp();
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        DrawerDevice = "none";
        AddClass("FOOD", 10, 0);
        AddItem({.id = "A1", .supply = 20, .cls = "FOOD", .description = "Steak"});
        Sql(R"(DELETE FROM "Coupons")");
        AddCoupon("Lunch Deal", kCouponCode, 2, 0);
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        DiscountTest::TearDown();
    }

    void RingDiscountsAndCoupon(const QStringList& expected = kShown) {
        Ring("A1");
        Ring("A1");
        Answer({"10"});
        F().Discount2();
        Answer({"5"});
        F().Discount3();
        Ring(kCouponCode);
        QStringList shown;
        for (const test::StoredLine& line : Lines()) shown << line.description;
        ASSERT_EQ(shown, expected);
        ASSERT_EQ(Item("DISCOUNT")->description, kParkedDiscount);
        ASSERT_EQ(Item("COUPON DISCOUNT")->description, kParkedCoupon);
    }
    // Cash TENDER of the ticket; the sale's invoice number.
    QString TenderCash() {
        Answer({"100"});
        F().ImgCom4_Click();
        EXPECT_TRUE(Lines().isEmpty()) << Messages().join('\n').toStdString();
        return SaleInvoiceNumber;
    }

    // Every line's text as the printout has it: on the roll "n  text (1)",
    // on the page the description column's rows.
    static void ExpectEachLinesOwnText(bool page, const char* printout) {
        SCOPED_TRACE(printout);
        const QStringList printed = test::PrintedTexts();
        for (qsizetype i = 0; i < kShown.size(); ++i) {
            const QString line = page ? kShown.at(i) : QStringLiteral("%1  %2 (1)").arg(i + 1).arg(kShown.at(i));
            EXPECT_TRUE(printed.contains(line)) << line.toStdString() << " in " << printed.join('|').toStdString();
        }
        for (const QString& parked : {kParkedDiscount, kParkedCoupon})
            EXPECT_FALSE(printed.join('|').contains(parked)) << parked.toStdString();
    }
    // The Description column of the invoice history's lines of `invoice`.
    static QStringList HistoryDescriptions(const QString& invoice) {
        Form15& history = screen<Form15>();
        history.OpenLookup();
        history.Text1->setText(invoice);
        history.ImgCom3_Click();
        QStringList descriptions;
        QAbstractItemModel* m = history.DataGrid1->model();
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == "Description")
                for (int r = 0; r < m->rowCount(); ++r) descriptions << m->index(r, c).data().toString();
        history.Unload();
        return descriptions;
    }
    static QStringList StoredDescriptions(const QString& invoice) {
        QStringList descriptions;
        DbHandle file = OpenDatabase(DatabasePath);
        for (const QVariantList& row : file.db().SelectRows(
                 R"(SELECT Description FROM "Cross" WHERE invoiceid = ?1 ORDER BY lineid)", {invoice.toLongLong()}))
            descriptions << (row.value(0).isNull() ? "(null)" : row.value(0).toString());
        return descriptions;
    }
};

TEST_F(DiscountPrintoutsTest, EachLinePrintsItsOwnTextOnTheReceiptTheReprintAndInTheHistory) {
    const struct {
        const char* name;
        int printer;
        bool page;
    } cases[] = {{"roll receipt", 0, false}, {"page invoice", 1, true}};  // our two PDF printers
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::UseReceiptPrinter(c.printer);
        RingDiscountsAndCoupon();
        PrintRecording().Clear();
        const QString invoice = TenderCash();
        ExpectEachLinesOwnText(c.page, "the sale's printout");
        EXPECT_EQ(StoredDescriptions(invoice), kShown);

        PrintRecording().Clear();
        PrintLastInvoice();
        EXPECT_EQ(PrintRecording().documentNumber, 1);
        ExpectEachLinesOwnText(c.page, "Print Last Invoice");

        EXPECT_EQ(HistoryDescriptions(invoice), kShown);
    }
}

// The ticket lives in the register's file: a discount rung up before the
// program stopped prints its own text at the next run's TENDER.
TEST_F(DiscountPrintoutsTest, ALineRungUpBeforeARestartKeepsItsText) {
    test::UseReceiptPrinter(0);
    RingDiscountsAndCoupon();
    RestartMainScreen();
    PrintRecording().Clear();
    TenderCash();
    ExpectEachLinesOwnText(false, "after the restart");
}

// A file of an earlier version has no column for the lines' descriptions:
// the next start adds it, its older lines keep Null there and print their
// items' descriptions as before, and a sale into such a file (one the
// register took over while running) stores its descriptions all the same.
TEST_F(DiscountPrintoutsTest, AFileOfAnEarlierVersionGetsTheColumn) {
    test::UseReceiptPrinter(0);
    const auto dropColumn = [] {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(R"(ALTER TABLE "Cross" DROP COLUMN "Description")");
        ASSERT_FALSE(TableColumns(file.db(), "Cross").contains("Description"));
    };
    Ring("A1");
    const QString older = TenderCash();
    dropColumn();
    EXPECT_EQ(HistoryDescriptions(older), QStringList{"Steak"}) << "read as before, without the column";

    RestartMainScreen();
    {
        DbHandle file = OpenDatabase(DatabasePath);
        EXPECT_TRUE(TableColumns(file.db(), "Cross").contains("Description"));
    }
    EXPECT_EQ(StoredDescriptions(older), QStringList{"(null)"});
    {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(R"(UPDATE Inventory SET itemdescription = 'Rib-eye Steak' WHERE ItemID = 'A1')");
    }
    EXPECT_EQ(HistoryDescriptions(older), QStringList{"Rib-eye Steak"}) << "an older line reads its item's text";
    PrintRecording().Clear();
    PrintLastInvoice();
    EXPECT_TRUE(test::PrintedTexts().contains("1  Rib-eye Steak (1)")) << test::PrintedTexts().join('|').toStdString();

    dropColumn();
    QStringList shown = kShown;
    shown[0] = shown[1] = "Rib-eye Steak";
    RingDiscountsAndCoupon(shown);
    EXPECT_EQ(StoredDescriptions(TenderCash()), shown);
}

}  // namespace
}  // namespace qv
