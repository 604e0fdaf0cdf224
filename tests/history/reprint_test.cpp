// Reprinting past invoices: the roll receipt and the page invoice with the
// invoice's own date, clerk and totals; the sale in progress left alone;
// printing switched off; "Print Last Invoice" and the card copy.

#include <gtest/gtest.h>

#include "history/card_copy.h"
#include "history_fixture.h"
#include "support/pseudo_terminal.h"
#include "history/history_openers.h"
#include "support/main_screen_access.h"
#include "ui/log_in.h"

namespace qv {
namespace {

using test::HistoryTest;

// Puts known values into the globals of a sale in progress, so that a reprint which wrote an
// invoice's data into them would be seen: invoice 11 has customer 7 and register R9, while the
// globals must stay at 3 and R1.
class ReprintTest : public HistoryTest {
protected:
    // The state of a sale in progress at this register.
    void SetUp() override {
        HistoryTest::SetUp();
        SaleInvoiceNumber = "120";
        SaleCustomerNumber = 3;
        CurrentEmployeeNumber = "E7";
        RegisterName = "R1";
        LocationName = "Bar";
        PaymentText = "Cash";
        TenderedAmount = 50;
    }
    static void ExpectSaleStateKept() {
        EXPECT_EQ(SaleInvoiceNumber, "120");
        EXPECT_EQ(SaleCustomerNumber, 3);
        EXPECT_EQ(CurrentEmployeeNumber, "E7");
        EXPECT_EQ(RegisterName, "R1");
        EXPECT_EQ(LocationName, "Bar");
        EXPECT_EQ(TenderedAmount, 50);
    }
    // The user's RePrint of this invoice on the roll or the page printer;
    // what was printed before is forgotten.
    static void ReprintOn(int printer, const QString& invoice) {
        // Clearing also restarts the document count, which is why a loop over both printers can
        // expect the same count on each pass.
        PrintRecording().Clear();
        UseReceiptPrinter(printer);
        // The order is the user's: an invoice has to be found on the open screen before the
        // RePrint click, because a click without a find only brings a message.
        H().OpenReprint();
        Find(invoice);
        H().ImgCom1_Click();
    }
    static bool PrintedAll(const QStringList& expected) {
        // Misses are gathered instead of stopping at the first, so one run names them all. Whole
        // texts are compared, so " 12.00" needs its leading blank; their order on the paper is not
        // checked.
        bool all = true;
        const QStringList printed = Printed();
        for (const QString& text : expected)
            if (!printed.contains(text)) {
                ADD_FAILURE() << "not printed: " << text.toStdString() << "\nin: " << printed.join("|").toStdString();
                all = false;
            }
        return all;
    }
};

TEST_F(ReprintTest, BothLayoutsCarryTheInvoicesDateClerkAndTotals) {
    const struct {
        const char* name;
        int printer;
        // The roll prints a caption and its amount as two texts, "TOTAL: " and "$ 16.50", the page
        // as one, "Total:$ 16.50". The lines alone add up to the total, 12.00 + 1.50 + 3.00 =
        // 16.50; the GST of 1.23 is not added on top.
        QStringList expected;
    } cases[] = {
        {"roll",
         kRoll,
         {"Invoice #: 11", "Date and time: 2/1/2026 / 12:30:00 PM", "Payment Method: Cash", "Employee: Ada Moss",
          "Customer ID: 7", "1  burger (2)", " 12.00", "2  soda (1)", " 1.50", "3  fries (1)", " 3.00",
          "GST: ", "$ 1.23", "TOTAL: ", "$ 16.50", "THANK YOU"}},
        {"page",
         kPage,
         {"Invoice #: 11", "2/1/2026 / 12:30:00 PM", "Payment: Cash", "Employee: Ada Moss", "Register ID: R9",
          "Customer ID: 7", "burger", "BURGER", "12.00", "GST: $ 1.23", "Total:$ 16.50", "Page # 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReprintOn(c.printer, "11");
        EXPECT_TRUE(PrintedAll(c.expected));
        EXPECT_EQ(PrintRecording().documentNumber, 1);
        // The amount handed over for the register's last sale is no part of
        // a past invoice.
        EXPECT_FALSE(Printed().join("|").contains("Collected")) << Printed().join("|").toStdString();
        EXPECT_FALSE(H().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        // The next sale records its own number, clerk, register and location.
        ExpectSaleStateKept();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(ReprintTest, ACardInvoiceIsSignedForOnTheRollOnly) {
    for (const int printer : {kRoll, kPage}) {
        ReprintOn(printer, "12");
        // Comparing the two conditions checks both directions at once: the signature line must be
        // on the roll and must be absent from the page.
        EXPECT_EQ(Printed().contains("X____________________________"), printer == kRoll) << printer;
        EXPECT_TRUE(Printed().join("|").contains("CC:VISA")) << printer;
    }
}

TEST_F(ReprintTest, RePrintBeforeAnyFindPrintsNothing) {
    H().OpenReprint();
    H().ImgCom1_Click();
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_TRUE(H().IsLoaded()) << "the user may still find one";
}

TEST_F(ReprintTest, PrintingSwitchedOffPrintsNothingButTheLastInvoice) {
    SetPrintingOff(true);
    H().OpenReprint();
    Find("11");
    H().ImgCom1_Click();
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
    EXPECT_FALSE(H().IsLoaded());

    // The last invoice is printed although the switch is still off. ForceRollReprint has to be
    // down again afterwards, or it would outlast this one print.
    PrintLastInvoice();
    EXPECT_TRUE(Printed().contains("Invoice #: 14"));
    EXPECT_FALSE(ForceRollReprint);
}

TEST_F(ReprintTest, PrintLastInvoiceTakesTheNewestNumberThatHasAnInvoice) {
    // The search goes downwards from the last number: 20 has no invoice and falls back to 14,
    // while 13 prints 13 and not the newer 14. For 10 and 0 there is none at or below the number,
    // so nothing prints and no message appears.
    const struct {
        int lastNumber;
        int printed;  // 0: nothing
    } cases[] = {{14, 14}, {20, 14}, {13, 13}, {12, 12}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastNumber);
        PrintRecording().Clear();
        SetLastInvoiceNumber(c.lastNumber);
        MainMenuEntry("PLI")->trigger();
        if (c.printed) {
            EXPECT_TRUE(Printed().contains(QStringLiteral("Invoice #: %1").arg(c.printed)));
        } else {
            EXPECT_TRUE(PrintRecording().texts.isEmpty());
        }
        EXPECT_FALSE(H().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        EXPECT_FALSE(ForceRollReprint);
        ExpectSaleStateKept();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();

    // On a printer whose page takes it, the page invoice.
    PrintRecording().Clear();
    UseReceiptPrinter(kPage);
    SetLastInvoiceNumber(14);
    PrintLastInvoice();
    EXPECT_TRUE(Printed().contains("Total:$ 1.50")) << Printed().join("|").toStdString();
}

TEST_F(ReprintTest, CardCopyOfTheSaleJustFinished) {
    const struct {
        const char* name;
        const char* invoice;
        // A tip receipt already signed suppresses the copy without a message. The flag is cleared
        // by the call, so it holds for one sale only.
        bool tipReceiptPrinted;
        bool printed;
        int messages;
    } cases[] = {
        {"card sale", "12", false, true, 0},
        {"signed on a tip receipt before payment", "12", true, false, 0},
        {"invoice not found", "99", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        ClearRecordedMsgBoxes();
        SaleInvoiceNumber = c.invoice;
        TipReceiptPrinted = c.tipReceiptPrinted;
        PrintCardCopy();
        // For invoice 99 this expects the absence of another invoice's number too: a failed search
        // must not print invoice 12 instead.
        EXPECT_EQ(Printed().contains("Invoice #: 12"), c.printed);
        EXPECT_EQ(Printed().contains("X____________________________"), c.printed);
        EXPECT_EQ(Messages().size(), c.messages);
        EXPECT_FALSE(CardCopyReprint);
        EXPECT_FALSE(TipReceiptPrinted);
        EXPECT_FALSE(H().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        EXPECT_EQ(SaleInvoiceNumber, c.invoice);
    }
}

// A reprint is no reason to open the drawer, however many sheets it has.
TEST_F(ReprintTest, AReprintOpensNoDrawer) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    DrawerDevice = pty.Path();
    DrawerCodeMode = "dec";
    for (int i = 0; i < 5; ++i) DrawerCodes[i] = "7";
    // Twenty-one more lines make invoice 13 too long for one sheet, so the page printer counts 2
    // where the roll counts 1. That tests the drawer on a reprint of several sheets.
    for (int line = 2; line <= 22; ++line) AddLines(13, 9, {{line, "SODA", 1, 1, "0", "0"}});
    for (const int printer : {kRoll, kPage}) {
        ReprintOn(printer, "13");
        EXPECT_EQ(PrintRecording().documentNumber, printer == kPage ? 2 : 1);
        EXPECT_TRUE(pty.Received(100).isEmpty()) << printer;
    }
}

}  // namespace
}  // namespace qv
