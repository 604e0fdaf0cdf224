// The guest check of a table: its lines put on the register's ticket as the
// order screen puts them, printed as a roll check or page by page, and what
// it leaves behind: an empty ticket, the table's order untouched, stock
// unchanged, and an open register sale never swallowed.

#include "synthetic/guest_check.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/clock.h"
#include "ui/log_in.h"
#include "ui/regional.h"
#include "synthetic_fixture.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Puts a table's order lines on the register's ticket, prints them as a guest check and compares
// the recorded printout, the screen and the stored tables with the expected state. SetUp stores
// the orders; PutTableOnTicket loads one table through the sale screen, and ExpectRegisterAsFound
// looks for traces left after printing. The steps share global sale state: TableReceiptMode goes
// on before the lines are entered and off after the check. The last two tests call
// FreeTicketForGuestCheck, which decides whether a ticket in use may be cleared.
class GuestCheckTest : public test::SyntheticTest {
protected:
    void SetUp() override {
        SyntheticTest::SetUp();
        // The check prints the date and time, so the clock is fixed; 20:15:00 comes out as 8:15:00
        // PM.
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(20, 15, 0)));
        SetUpQuayDiner();
        {
            auto t = OpenEmployee();
            t->AddNew();
            t->SetValue("empnumber", "W3");
            t->SetValue("empfn", "Ida");
            t->SetValue("empln", "Ray");
            t->Update();
        }
        AddItem({.id = "BEER", .supply = 4, .description = "Beer"});
        AddItem({.id = "BURGER", .supply = 12, .description = "Burger"});
        // Table 4 comes to 2 x 4.00 + 1 x 12.00 = 20.00; the Table 9 line is there to show that
        // another table's order stays off the check.
        AddOrderLine("Table 4", "2", "BEER");
        AddOrderLine("Table 4", "1", "BURGER");
        AddOrderLine("Table 9", "1", "BEER");
    }
    void TearDown() override {
        // A failed ASSERT leaves a test before its own reset, so the mode is also switched off
        // here to keep it from reaching the next test.
        TableReceiptMode = false;
        SyntheticTest::TearDown();
    }

    static void AddOrderLine(const QString& table, const QString& qty, const QString& item) {
        auto t = OpenTableGrid();
        t->AddNew();
        t->SetValue("table", table);
        t->SetValue("qty", qty);
        t->SetValue("ItemID", item);
        t->SetValue("waiter", "W3");
        t->Update();
    }
    // An order line becomes one string such as "Table 4 2 BEER", in the order the recordset
    // returns it, so one list comparison covers table, quantity, item and sequence.
    static QStringList OrderLines() {
        QStringList lines;
        for (auto t = OpenTableGrid(); !t->Eof(); t->MoveNext())
            lines << t->Text("table") + " " + t->Text("qty") + " " + t->Text("ItemID");
        return lines;
    }

    // What the order screen's " Print a Table Receipt" does before the
    // check: the ticket marked as the table's, the table's order lines on it
    // without prompts or stock change, the waiter and the table for the
    // header.
    static void PutTableOnTicket(const QString& table) {
        TableReceiptMode = true;
        SaleDate = ShortDate(Now().date());
        SaleTime = LongTime(Now().time());
        SaleFromTable = true;
        SaleTableName = table;
        for (auto t = OpenTableGrid(); !t->Eof(); t->MoveNext()) {
            if (t->Text("table").trimmed() != table) continue;
            // pttr takes no arguments: quantity and item have to stand in these boxes before each
            // call.
            F().Text7->setText(t->Text("qty"));
            F().Text1->setText(t->Text("ItemID"));
            F().pttr();
        }
        CurrentEmployeeNumber = "W3";
        GuestCheckTableName = table;
    }
    static void PrintCheckOf(const QString& table) {
        PutTableOnTicket(table);
        PrintGuestCheck();
        TableReceiptMode = false;
    }
    // The ticket emptied and the screen cleared; the table's order and the
    // stock as they were; no sale stored.
    void ExpectRegisterAsFound() {
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(Totals(), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        EXPECT_EQ(F().LineCounter, 0);
        // The list is the exact content SetUp stored, so a test that adds order lines can't use
        // this helper.
        EXPECT_EQ(OrderLines(), (QStringList{"Table 4 2 BEER", "Table 4 1 BURGER", "Table 9 1 BEER"}));
        EXPECT_EQ(Stock("BEER"), 100);
        EXPECT_EQ(Stock("BURGER"), 100);
        auto t = OpenInvoice();
        EXPECT_TRUE(t->Eof()) << "no invoice for a guest check";
    }
};

TEST_F(GuestCheckTest, ARollCheckShowsTheTableLinesAndTheTotalsOnly) {
    PutTableOnTicket("Table 4");
    ASSERT_EQ(F().Text5->text(), "20.00");
    // The tax is read now because printing empties the ticket and sets the totals back to 0.00.
    const QString tax = F().Text2->text();
    PrintGuestCheck();
    TableReceiptMode = false;

    const QString separator = ReceiptSeparator;
    EXPECT_EQ(Printed(), (QStringList{"Quay Diner",
                                      "555-0000",
                                      "2 Quay St",
                                      "Register ID: R2",
                                      "Location: Front",
                                      "Date and time: 3/14/2026 / 8:15:00 PM",
                                      "Employee: Ida Ray",
                                      "For: Table 4",
                                      "|Line | Description | Qty.|",
                                      "| Price |",
                                      separator,
                                      "1  Beer (2)",
                                      " 8.00",
                                      "2  Burger (1)",
                                      " 12.00",
                                      separator,
                                      "GST: ",
                                      "$ " + tax,
                                      "TOTAL: ",
                                      "$ 20.00",
                                      separator}));
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    ExpectRegisterAsFound();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

TEST_F(GuestCheckTest, APageCheckOf30LinesTakesTwoSheetsWithTheTotalsOnTheLast) {
    UsePagePrinterWithDrawer();
    // Thirty beers at 4.00 make 120.00 and more lines than one sheet takes: 21 go on the first and
    // 9 on the second.
    for (int i = 0; i < 30; ++i) AddOrderLine("Bar 2", "1", "BEER");
    PutTableOnTicket("Bar 2");
    const QString tax = F().Text2->text();
    ASSERT_EQ(F().Text5->text(), "120.00");
    PrintGuestCheck();
    TableReceiptMode = false;

    ASSERT_EQ(PrintRecording().documentNumber, 2);
    const QStringList first = PrintedIn(0), second = PrintedIn(1);
    EXPECT_TRUE(first.contains("Page # 1"));
    // contains on a string list compares whole texts, so this passes for the bare label with no
    // number in the same text.
    EXPECT_TRUE(first.contains("Invoice #:")) << "no invoice number on a guest check";
    EXPECT_TRUE(first.contains("21"));
    EXPECT_FALSE(first.contains("22"));
    EXPECT_EQ(first.count("Beer"), 21);
    // Joining the texts turns this into a substring search, which also finds TOTAL inside a longer
    // text.
    EXPECT_FALSE(first.join('|').contains("TOTAL"));
    EXPECT_TRUE(second.contains("Page # 2"));
    EXPECT_EQ(second.count("Beer"), 9);
    EXPECT_TRUE(second.contains("30"));
    EXPECT_TRUE(second.contains("TOTAL: $ 120.00"));
    EXPECT_TRUE(second.contains("GST: $ " + tax));
    for (const char* absent : {"Collected", "Change Due", "X____"})
        EXPECT_FALSE(second.join('|').contains(absent)) << absent;
    EXPECT_TRUE(PrintRecording().rawJobs.isEmpty()) << "the drawer stays shut";
    EXPECT_TRUE(Lines().isEmpty());
    // The 3 lines from SetUp and the 30 added here are all still stored.
    EXPECT_EQ(OrderLines().size(), 33);
}

TEST_F(GuestCheckTest, PrintingOffPrintsNothingButStillEmptiesTheTicket) {
    SetLocalSetup("printeroff", true);
    PrintCheckOf("Table 4");
    EXPECT_TRUE(Printed().isEmpty());
    ExpectRegisterAsFound();
}

TEST_F(GuestCheckTest, AnOpenRegisterSaleIsNeverSwallowed) {
    const struct {
        const char* name;
        bool ring, yes;
        bool freed;
        int questions;
        double burgerStock;
    } cases[] = {
        {"an empty ticket: no question", false, true, true, 0, 100},
        {"No keeps the sale", true, false, false, 1, 98},
        {"Yes clears it as Clear All does, stock given back", true, true, true, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sale kept in the second case is cleared here and its stock returned, so the third
        // case starts from 100 burgers again, goes to 98 on ringing and back to 100 on Yes.
        F().ImgCom3_Click();
        questions.clear();
        PrintRecording().Clear();
        if (c.ring) Ring("BURGER", "2");
        TipReceiptPrinted = c.ring;  // a tip check printed for that sale
        if (c.ring) AnswerYesNo(c.yes);
        const bool freed = FreeTicketForGuestCheck();
        EXPECT_EQ(freed, c.freed);
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(Stock("BURGER"), c.burgerStock);
        EXPECT_EQ(Lines().size(), freed ? 0 : 1);
        // The mark of a printed tip check belongs to the sale: it stays when No keeps the sale and
        // goes when the sale is cleared.
        EXPECT_EQ(TipReceiptPrinted, c.ring && !freed);
        if (!freed) continue;
        // Only the table's lines are on the check.
        PrintCheckOf("Table 4");
        EXPECT_TRUE(Printed().contains("1  Beer (2)"));
        EXPECT_TRUE(Printed().contains("2  Burger (1)"));
        // The double space occurs in item lines such as "1  Beer (2)", so two matches mean that no
        // line of the cleared sale was printed.
        EXPECT_EQ(Printed().filter("  ").size(), 2);
        ExpectRegisterAsFound();
    }
}

// A ticket that holds a table's checked-out lines is the table's: it leaves
// without a question, and its lines keep the stock their order took.
TEST_F(GuestCheckTest, ATablesCheckedOutLinesLeaveWithoutAQuestion) {
    PutTableOnTicket("Table 4");
    // With the mode off, SaleFromTable is what still marks the two lines as the table's.
    TableReceiptMode = false;
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_TRUE(FreeTicketForGuestCheck());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Stock("BURGER"), 100);
    EXPECT_EQ(Stock("BEER"), 100);
    EXPECT_FALSE(SaleFromTable);
    EXPECT_TRUE(SaleTableName.isEmpty());
}

}  // namespace
}  // namespace qv
