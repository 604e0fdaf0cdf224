// The tip receipt as printed on the recording device, the tip rung up after
// it, and the tip-receipt state: set only by a printed check, gone once the
// sale is finished.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "completion/roll_receipt.h"
#include "platform/clock.h"
#include "ui/dialog_results.h"
#include "ui/log_in.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "synthetic/tip_receipt.h"
#include "synthetic_fixture.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

using test::InventoryRow;
using test::kCancel;
using test::StoredLine;

// Presses the tip receipt button and checks the printed check, the tip line that follows it and
// the state kept between them. A press prints the ticket first and then asks for the tip, so the
// check is out even when no tip comes of it; a positive amount goes into the TIP row and onto the
// ticket as a line. TipReceiptPrinted records that a check was printed for the open sale and is
// down again after TenderSale, while TipReceiptPrinting is expected off once the press is over.
// Answers must be queued before the press.
class TipReceiptTest : public test::SyntheticTest {
protected:
    void SetUp() override {
        SyntheticTest::SetUp();
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
        SetUpQuayDiner();
        // With no employee and no table name the header has no Employee and no For line, unlike a
        // guest check.
        CurrentEmployeeNumber = "none";
        GuestCheckTableName.clear();
        {
            auto t = OpenSetup();
            t->Edit();
            // 99 is the last number used, so the open sale shows as invoice 100.
            t->SetValue("invnum", 99);
            t->Update();
        }
        // Stored in mixed case: item entry finds it, and so does the check.
        AddItem({.id = "Bg1", .supply = 12, .description = "Burger"});
        AddItem({.id = "SODA", .supply = 8, .description = "Soda"});
    }
    void TearDown() override {
        // A check whose sale is not tendered leaves TipReceiptPrinted on, so both globals are
        // cleared here for the next test.
        TipReceiptPrinted = TipReceiptPrinting = false;
        SyntheticTest::TearDown();
    }

    static void TipReceipt() { F().ImgCom30_Click(); }
    // One string per line: number, description, price and both rates, as in "TIP TIP / Gratuity
    // 3.00 0 0".
    static QList<QString> LineTexts() {
        QStringList texts;
        for (const StoredLine& l : Lines())
            texts << QStringLiteral("%1 %2 %3 %4 %5").arg(l.itemId, l.description, FormatMoney(l.price),
                                                         NumberText(l.tax), NumberText(l.tax2));
        return texts;
    }
};

TEST_F(TipReceiptTest, TheCheckShowsTheTicketWithBlanksToFillInAndTheTipIsRungUp) {
    Ring("BG1");
    Ring("SODA");
    ASSERT_EQ(F().Text5->text(), "20.00");
    const QString tax = F().Text2->text();
    Answer({"3"});
    TipReceipt();

    const QString separator = ReceiptSeparator;  // as the check's header built it
    // Takes the check up to and including its end message; if that is missing, indexOf gives -1,
    // the list is empty and the comparison fails.
    const QStringList check = Printed().mid(0, Printed().indexOf("THANK YOU") + 1);
    EXPECT_EQ(check, (QStringList{"Quay Diner",
                                  "555-0000",
                                  "2 Quay St",
                                  "Invoice #: 100",
                                  "Register ID: R2",
                                  "Location: Front",
                                  "Date and time: 3/14/2026 / 6:05:09 PM",
                                  "|Line | Description | Qty.|",
                                  "| Price |",
                                  separator,
                                  "1  Burger (1)",
                                  " 12.00",
                                  "2  Soda (1)",
                                  " 8.00",
                                  separator,
                                  "GST: ",
                                  "$ " + tax,
                                  "TOTAL: ",
                                  "$ 20.00",
                                  separator,
                                  "TIP: __________",
                                  "TOTAL: __________",
                                  "X____________________________",
                                  "THANK YOU"}));
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_TRUE(PrintRecording().rawJobs.isEmpty()) << "no drawer for a check";

    EXPECT_EQ(prompts, QStringList{"Please enter the TIP amount:"});
    EXPECT_EQ(defaults, QStringList{"0.00"});
    EXPECT_EQ(LineTexts(),
              (QStringList{"BG1 Burger 12.00 10 0", "SODA Soda 8.00 10 0", "TIP TIP / Gratuity 3.00 0 0"}));
    // The tip is untaxed and adds its full 3.00 to the 20.00.
    EXPECT_EQ(F().Text5->text(), "23.00");
    const QList<InventoryRow> rows = Rows("TIP");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cls, "TIP");
    EXPECT_EQ(rows[0].comm, 100);
    EXPECT_TRUE(rows[0].dtq);
    EXPECT_EQ(ClassRates("TIP"), "0 0");
    EXPECT_TRUE(TipReceiptPrinted);
    EXPECT_FALSE(TipReceiptPrinting);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

TEST_F(TipReceiptTest, EachPressPrintsTheTicketAsItStandsAndOnlyAPositiveTipIsRungUp) {
    Ring("BG1");
    // Each press prints, but 2.5, 3 and 2.005 alone add a line. 2.005 is rounded to 2.01 for both
    // line and row; 0.004 rounds to 0.00, counts as no tip and leaves the row at 2.01. tipLines
    // grows down the table because the ticket is kept from press to press.
    const struct {
        QString answer;
        QStringList tipLines;  // the tip lines on the ticket afterwards
        double stored;         // the TIP row's amount
    } presses[] = {
        {"2.5", {"TIP TIP / Gratuity 2.50 0 0"}, 2.5},
        {"abc", {"TIP TIP / Gratuity 2.50 0 0"}, 2.5},
        {kCancel, {"TIP TIP / Gratuity 2.50 0 0"}, 2.5},
        {"0", {"TIP TIP / Gratuity 2.50 0 0"}, 2.5},
        {"-1", {"TIP TIP / Gratuity 2.50 0 0"}, 2.5},
        {"3", {"TIP TIP / Gratuity 2.50 0 0", "TIP TIP / Gratuity 3.00 0 0"}, 3},
        // The row costs what its line shows, so that a tip makes no profit.
        {"2.005",
         {"TIP TIP / Gratuity 2.50 0 0", "TIP TIP / Gratuity 3.00 0 0", "TIP TIP / Gratuity 2.01 0 0"},
         2.01},
        {"0.004",
         {"TIP TIP / Gratuity 2.50 0 0", "TIP TIP / Gratuity 3.00 0 0", "TIP TIP / Gratuity 2.01 0 0"},
         2.01},
    };
    int document = 0;
    for (const auto& p : presses) {
        // Cancel is a null string, so it gets a readable name in the trace.
        SCOPED_TRACE(p.answer.isNull() ? "Cancel" : p.answer.toStdString());
        Answer({p.answer});
        TipReceipt();
        EXPECT_EQ(PrintRecording().documentNumber, ++document);
        // mid(1) skips the burger, the ticket's first line.
        EXPECT_EQ(LineTexts().mid(1), p.tipLines);
        const QList<InventoryRow> rows = Rows("TIP");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].supply, p.stored);
        EXPECT_FALSE(InputBoxCancelled);
        EXPECT_TRUE(TipReceiptPrinted);
    }
    // The last check printed the first tip as a line of the ticket.
    const QStringList last = PrintedIn(document - 1);
    EXPECT_TRUE(last.contains("2  TIP / Gratuity (1)"));
    EXPECT_TRUE(Messages().isEmpty());

    // No tip beyond what an amount of money can be.
    Answer({"1e300"});
    TipReceipt();
    EXPECT_EQ(Messages(), QStringList{"Error: Please enter an amount below 1,000,000,000,000!"});
    // Above the limit nothing is rung up or stored: the burger and three tips remain, and the row
    // keeps 2.01.
    EXPECT_EQ(LineTexts().size(), 4);
    EXPECT_DOUBLE_EQ(Rows("TIP")[0].supply, 2.01);
}

TEST_F(TipReceiptTest, NoCheckPrintedLeavesTheSaleAsItWas) {
    const struct {
        const char* name;
        bool ring, printingOff;
        QStringList messages;
    } cases[] = {
        {"an empty ticket",
         false,
         false,
         {"Error: The sales ticket is empty, there are no products/services entered!"}},
        {"printing off", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        F().ImgCom3_Click();
        if (c.ring) Ring("BG1");
        SetLocalSetup("printeroff", c.printingOff);
        // No answer is queued, since without a check the tip isn't asked for.
        TipReceipt();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(Printed().isEmpty());
        EXPECT_FALSE(TipReceiptPrinted);
        EXPECT_FALSE(TipReceiptPrinting);
        EXPECT_EQ(Lines().size(), c.ring ? 1 : 0);
        EXPECT_TRUE(Rows("TIP").isEmpty());
    }
}

TEST_F(TipReceiptTest, TheCheckLastsUntilItsSaleIsFinished) {
    Ring("BG1");
    // The tip is cancelled but the check is already printed, so the flag is up.
    Answer({kCancel});
    TipReceipt();
    ASSERT_TRUE(TipReceiptPrinted);
    EXPECT_TRUE(Printed().contains("Invoice #: 100"));

    // Cleared so that the next look for "Invoice #: 100" finds the sale's receipt and not the
    // earlier check.
    PrintRecording().Clear();
    Answer({"20"});  // the cash collected
    F().TenderSale();
    EXPECT_FALSE(TipReceiptPrinted);
    EXPECT_FALSE(TipReceiptPrinting);
    EXPECT_TRUE(Printed().contains("Invoice #: 100")) << "the sale has the number the check showed";

    // A later reprint shows the stored sale's own number and date, not the
    // next number and the time now.
    PrintRecording().Clear();
    // Six days later, so a reprint that took the current date would show 3/20/2026.
    SetNow(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    ASSERT_TRUE(PrintRollReceipt(100));
    const QStringList reprint = Printed();
    EXPECT_TRUE(reprint.contains("Invoice #: 100"));
    EXPECT_FALSE(reprint.join('|').contains("3/20/2026"));
}

TEST_F(TipReceiptTest, AFullPagePrinterStillGetsTheRollCheck) {
    // The same printer gives a guest check page by page; "Page # 1" missing below shows that the
    // roll layout was used here.
    UsePagePrinterWithDrawer();
    Ring("BG1");
    Answer({kCancel});
    TipReceipt();
    const QStringList texts = Printed();
    EXPECT_TRUE(texts.contains("TIP: __________"));
    EXPECT_TRUE(texts.contains("1  Burger (1)"));
    EXPECT_FALSE(texts.contains("Page # 1"));
    EXPECT_TRUE(PrintRecording().rawJobs.isEmpty()) << "no drawer for a check";
    // The chosen printer is still the page printer after the check.
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Counter");
}

}  // namespace
}  // namespace qv
