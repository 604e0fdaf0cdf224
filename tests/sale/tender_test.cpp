// TENDER and the end of the sale: payment by cash and check, the refusals,
// the stored invoice, the receipt and the drawer.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <QFileInfo>
#include <QLineEdit>

#include "cards/card_approvals.h"
#include "cards/card_steps.h"
#include "cards/processor_choice.h"
#include "completion/multiple_funding.h"
#include "completion/sale_completion.h"
#include "db/database.h"
#include "dialogs/input_boxes.h"
#include "ui/dialog_results.h"
#include "ui/log_in.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "db/schema.h"
#include "history/history_openers.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/sale_in_progress.h"
#include "ui/screen.h"
#include "tender_fixture.h"
#include "support/failing_files.h"
#include "support/private_cups.h"
#include "support/pseudo_terminal.h"
#include "support/qt_printers.h"
#include "support/receipt_printer.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

using test::TenderTest;
using test::kCancel;
using test::kCashPrompt;

TEST_F(TenderTest, CashIsTheSelectedPaymentWhenTheRegisterStarts) {
    EXPECT_TRUE(Selected(1));
    for (int option = 2; option <= 4; ++option) EXPECT_FALSE(Selected(option)) << option;
    EXPECT_EQ(F().SelectedPayment(), 1);
}

// What is collected is money as it shows, and below the amount limit with
// what came before: a larger amount is refused with a message and asked
// again, never stored nor printed as change too large to show.
TEST_F(TenderTest, CashIsAskedUntilTheTotalIsCoveredAndTheChangeShown) {
    const QString limit = "Error: Please enter an amount below 1,000,000,000,000!";
    const struct {
        const char* name;
        QStringList answers;
        QStringList openAmounts;  // named and offered by each prompt
        double tendered;
        QString change;
        QStringList refusals = {};
    } cases[] = {
        {"one amount above the total", {"30"}, {"25.00"}, 30, "5.00"},
        {"the amount offered", {"25.00"}, {"25.00"}, 25, "0.00"},
        {"a part, then the rest and more", {"10", "18.50"}, {"25.00", "15.00"}, 28.5, "3.50"},
        {"letters, then a number", {"abc", "25"}, {"25.00", "25.00"}, 25, "0.00"},
        {"zero and a negative amount count", {"0", "-5", "40"}, {"25.00", "25.00", "30.00"}, 35, "10.00"},
        {"a half cent rounds as it shows", {"10.005", "15"}, {"25.00", "14.99"}, 25.01, "0.01"},
        {"1e300 is refused", {"1e300", "30"}, {"25.00", "25.00"}, 30, "5.00", {limit}},
        {"inf is no number", {"inf", "25"}, {"25.00", "25.00"}, 25, "0.00"},
        {"the largest amount", {"999,999,999,999.99"}, {"25.00"}, 999999999999.99, "999,999,999,974.99"},
        {"a part, then one that takes the sum to the limit",
         {"10", "999999999999.99", "15"},
         {"25.00", "15.00", "15.00"},
         25,
         "0.00",
         {limit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        prompts.clear(), defaults.clear();
        ClearRecordedMsgBoxes();
        Answer(c.answers);
        F().ImgCom4_Click();
        QStringList expected;
        for (const QString& open : c.openAmounts) expected << kCashPrompt.arg(open);
        EXPECT_EQ(prompts, expected);
        EXPECT_EQ(defaults, c.openAmounts);
        EXPECT_EQ(Messages(), QStringList(c.refusals) << "Thank you!: Transaction done! CHANGE: " + c.change);
        EXPECT_EQ(PaymentText, "Cash");
        EXPECT_TRUE(Lines().isEmpty());
        ASSERT_FALSE(Invoices().isEmpty());
        EXPECT_EQ(Invoices().last().payment, "Cash");
        // The receipt shows what was collected and the change.
        const QStringList collected = Printed().filter("Collected: "), change = Printed().filter("Change Due: ");
        ASSERT_EQ(collected.size(), 1) << Printed().join('|').toStdString();
        EXPECT_TRUE(collected[0].endsWith(" " + FormatMoneyGrouped(c.tendered))) << collected[0].toStdString();
        ASSERT_EQ(change.size(), 1);
        EXPECT_TRUE(change[0].endsWith(" " + c.change)) << change[0].toStdString();
        PrintRecording().Clear();
    }
}

// From a thousand up the amounts carry the regional grouping, in the prompt,
// in the amount it offers and in the change; an answer typed with grouping
// counts with its whole value.
TEST_F(TenderTest, AmountsFromAThousandUpAreAskedAndShownGrouped) {
    const struct {
        const char* name;
        QStringList answers;
        QStringList openAmounts;
        QString change;
    } cases[] = {
        {"the amount offered", {"1,510.00"}, {"1,510.00"}, "0.00"},
        {"a part typed with grouping, then the rest", {"1,000", "2000"}, {"1,510.00", "510.00"}, "1,490.00"},
    };
    AddItem({.id = "FEAST", .supply = 1510, .description = "Banquet"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ring("FEAST");
        ASSERT_EQ(F().Text5->text(), "1,510.00");
        prompts.clear(), defaults.clear();
        ClearRecordedMsgBoxes();
        Answer(c.answers);
        F().ImgCom4_Click();
        QStringList expected;
        for (const QString& open : c.openAmounts) expected << kCashPrompt.arg(open);
        EXPECT_EQ(prompts, expected);
        EXPECT_EQ(defaults, c.openAmounts);
        EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done! CHANGE: " + c.change});
        ASSERT_FALSE(Invoices().isEmpty());
        EXPECT_EQ(Invoices().last().payment, "Cash");
        PrintRecording().Clear();
    }
}

TEST_F(TenderTest, CheckNumberAndCancelledPrompts) {
    const struct {
        const char* name;
        int option;
        QStringList answers;
        QStringList messages;
        QString payment;  // null: no sale stored
    } cases[] = {
        {"a check number", 3, {"1234"}, {"Thank you!: Transaction done!"}, "CHK: 1234"},
        {"an empty check number", 3, {""}, {"Thank you!: Transaction done!"}, "CHK: "},
        {"the check prompt cancelled", 3, {kCancel}, {"Transaction Canceled!: Transaction Canceled!"}, QString()},
        {"the second cash prompt cancelled",
         1,
         {"10", kCancel},
         {"Transaction Canceled!: Transaction Canceled!"},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().ImgCom3_Click();
        RingTicket();
        Select(c.option);
        prompts.clear();
        ClearRecordedMsgBoxes();
        const qsizetype stored = Invoices().size();
        Answer(c.answers);
        F().ImgCom4_Click();
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_FALSE(InputBoxCancelled);
        if (c.option == 3) {
            EXPECT_EQ(prompts, QStringList{"Please input the check number used in this purchase: "});
        }
        if (c.payment.isNull()) {
            EXPECT_EQ(Invoices().size(), stored);
            EXPECT_EQ(Lines().size(), 2);     // the sale stays on the ticket
            EXPECT_TRUE(Selected(c.option));  // with its payment option
        } else {
            ASSERT_EQ(Invoices().size(), stored + 1);
            EXPECT_EQ(Invoices().last().payment, c.payment);
            EXPECT_DOUBLE_EQ(TenderedAmount, 0);  // the receipt's footer has used it
            EXPECT_TRUE(Lines().isEmpty());
            EXPECT_TRUE(Selected(1));  // the next sale starts with Cash
        }
    }
}

TEST_F(TenderTest, RefusalsStoreNothingButTakeTheInvoiceNumber) {
    const struct {
        const char* name;
        bool ticket;
        int option;
        QString message;
    } cases[] = {
        {"an empty ticket", false, 1, "Error: The sales ticket is empty, there are no products/services entered!"},
        {"an empty ticket with Check", false, 3,
         "Error: The sales ticket is empty, there are no products/services entered!"},
    };
    SetSetupCounter("invnum", 100);
    qlonglong expectedNumber = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().ImgCom3_Click();
        if (c.ticket) RingTicket();
        Select(c.option);
        F().Text7->setFocus();
        ClearRecordedMsgBoxes();
        F().ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(SetupCounter("invnum"), ++expectedNumber);
        EXPECT_EQ(SaleInvoiceNumber, QString::number(expectedNumber));
        EXPECT_EQ(Lines().size(), c.ticket ? 2 : 0);
        EXPECT_TRUE(Invoices().isEmpty());
        EXPECT_TRUE(PrintRecording().texts.isEmpty());
        if (!c.ticket) {
            EXPECT_EQ(F().Window()->focusWidget(), F().Text1.get());
        }
    }
}

TEST_F(TenderTest, SalesGetConsecutiveNumbersTheirLinesAndOneWalkInCustomer) {
    SetSetupCounter("invnum", 41);
    SetSetupCounter("CustNum", 57);
    CurrentEmployeeNumber.clear();
    for (int sale = 0; sale < 2; ++sale) {
        SCOPED_TRACE(sale);
        RingTicket();
        F().Text6->setText("1");
        Ring("A1", "3");  // line 3
        Answer({"100"});
        F().Text7->setFocus();
        F().ImgCom4_Click();
        EXPECT_EQ(F().Window()->focusWidget(), F().Text1.get());
        EXPECT_EQ(F().Text5->text(), "0.00");
        EXPECT_EQ(GridRows(), 0);
    }
    EXPECT_EQ(SetupCounter("invnum"), 43);
    EXPECT_EQ(SetupCounter("CustNum"), 58);
    EXPECT_EQ(WalkInCustomers(), 1);
    EXPECT_EQ(SaleCustomerNumber, 58);
    const QList<Invoice> invoices = Invoices();
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices[0].id, 42);
    EXPECT_EQ(invoices[1].id, 43);
    for (const Invoice& i : invoices) {
        EXPECT_EQ(i.salesperson, "none");
        EXPECT_TRUE(i.multiNull);
    }
    EXPECT_EQ(CrossRows(), (QStringList{"42 1 A1 1 10 58", "42 2 B2 2 15 58", "42 3 A1 3 30 58", "43 1 A1 1 10 58",
                                        "43 2 B2 2 15 58", "43 3 A1 3 30 58"}));
    EXPECT_TRUE(Lines().isEmpty());
    // Both receipts carry their lines.
    EXPECT_EQ(PrintRecording().documentNumber, 2);
    EXPECT_EQ(Printed().filter("Soup").size(), 4);
    EXPECT_EQ(Printed().filter("Bread").size(), 2);
}

TEST_F(TenderTest, TheInvoiceTakesItsDateAndTimeFromTheProgramsClock) {
    SetNow(QDateTime(QDate(2031, 2, 3), QTime(23, 59, 58)));
    RingTicket();
    Answer({"25"});
    F().ImgCom4_Click();
    SetNow(QDateTime());
    auto t = OpenInvoice();
    EXPECT_EQ(t.db().SelectRows("SELECT Date, Time FROM Invoice"),
              (QList<QVariantList>{{QStringLiteral("2031-02-03"), QStringLiteral("23:59:58")}}));
}

TEST_F(TenderTest, TheDrawerOpensWithTheReceiptOnly) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    DrawerDevice = pty.Path();
    DrawerCodeMode = "dec";
    const QStringList codes{"27", "112", "0", "25", "250"};
    for (int i = 0; i < 5; ++i) DrawerCodes[i] = codes[i];
    const QByteArray kick = QByteArray::fromHex("1b 70 00 19 fa 0d 0a");
    const struct {
        const char* name;
        bool printingOff;
        QByteArray bytes;
    } cases[] = {
        {"printing on", false, kick},
        {"printing off", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("printeroff", c.printingOff);
            t->Update();
        }
        PrintRecording().Clear();
        RingTicket();
        Answer({"25"});
        F().ImgCom4_Click();
        EXPECT_EQ(pty.Received(c.bytes.isEmpty() ? 50 : 500).toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(PrintRecording().texts.isEmpty(), c.printingOff);
        EXPECT_TRUE(Lines().isEmpty());
    }
    EXPECT_EQ(Invoices().size(), 2);
}

TEST_F(TenderTest, TheReceiptPrintersPageChoosesTheLayout) {
    const struct {
        const char* name;
        const char* printer;  // position among the installed printers
        bool pageInvoice;
    } cases[] = {
        {"a roll printer", "0", false},
        {"a page printer", "1", true},
    };
    SetInstalledPrintersForTest(QStringList{});  // only our two PDF printers
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("ReceiptPrinter", c.printer);
            t->SetValue("ReceiptPrinterName", InstalledPrinters().value(QString(c.printer).toInt()));
            t->Update();
        }
        RecordPrinting(true);
        RingTicket();
        Answer({"30"});
        F().ImgCom4_Click();
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(PrintRecording().documentNumber, 1);
        // The roll receipt prints its lines with their quantities; the page
        // invoice has them in its columns.
        EXPECT_EQ(Printed().contains("1  Soup (1)"), !c.pageInvoice) << Printed().join('|').toStdString();
        EXPECT_EQ(Printed().contains("Page # 1"), c.pageInvoice) << Printed().join('|').toStdString();
    }
    SetInstalledPrintersForTest(std::nullopt);
}

// The receipt printer fails once the sale is stored: a full disk (files
// cannot grow), a print folder that cannot be made, a stopped queue. The
// cashier is told, the sale is stored once, the ticket is cleared, and the
// receipt prints again with Print Last Invoice once the printer is back.
TEST_F(TenderTest, AReceiptThatCannotBePrintedIsToldAndTheSaleStoredOnce) {
    RecordPrinting(false);
    test::PrivateCups cups({{"Receipt", test::PrivateCups::kStopped}});
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    const QString folder = QDir::toNativeSeparators(PrintFolder());
    // Every file stops growing at 4 KB, as on a full disk, until freed.
    const auto diskFull = [] {
        const rlimit small{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &small);
    };
    const auto diskFreed = [] {
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
    };
    const QString full = "the file could not be written in " + folder;
    const struct {
        const char* name;
        const char* printer;
        std::function<void()> fail, mend;
        QString why;
    } cases[] = {
        {"a full disk under the roll receipt", "Receipt (PDF)", diskFull, diskFreed, full},
        {"a full disk under the page invoice", "Page (PDF)", diskFull, diskFreed, full},
        {"no print folder", "Receipt (PDF)",
         [] {
             QDir(PrintFolder()).removeRecursively();
             QFile blocker(PrintFolder());
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         [] { QFile::remove(PrintFolder()); }, "the file could not be written in " + folder},
        {"a stopped queue", "Receipt", [] {}, [] {}, "the printer \"Receipt\" is stopped"},
    };
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails, as on a full disk
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        test::UseTaskPrinter("ReceiptPrinter", c.printer);
        RingTicket();
        const qsizetype stored = Invoices().size();
        ClearRecordedMsgBoxes();
        bool failing = false;
        WatchRecordedMsgBoxes([&](const MsgBoxRecord& m) {
            if (m.prompt.startsWith("Transaction done!")) c.fail(), failing = true;
            if (m.prompt.contains("could not be printed")) c.mend(), failing = false;
        });
        Answer({"30"});
        F().ImgCom4_Click();
        WatchRecordedMsgBoxes({});
        if (failing) c.mend();
        const qlonglong invoice = Invoices().last().id;
        // The system's own word for the failure may follow the reason.
        const QStringList told = Messages();
        ASSERT_EQ(told.size(), 2) << told.join("\n").toStdString();
        EXPECT_EQ(told[0], "Thank you!: Transaction done! CHANGE: 5.00");
        EXPECT_TRUE(told[1].startsWith(QString("Error: The receipt of invoice %1 could not be printed: %2").arg(invoice).arg(c.why)))
            << told[1].toStdString();
        EXPECT_TRUE(told[1].endsWith(". The sale is stored; its receipt can be printed again with Print Last Invoice."))
            << told[1].toStdString();
        EXPECT_EQ(Invoices().size(), stored + 1);
        EXPECT_EQ(CrossRows().filter(QRegularExpression(QString("^%1 ").arg(invoice))).size(), 2);
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_TRUE(cups.WaitUntilIdle());
        EXPECT_TRUE(cups.Jobs().isEmpty());
        EXPECT_TRUE(QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        if (QString(c.printer) == "Receipt") continue;  // stays stopped
        ClearRecordedMsgBoxes();
        PrintLastInvoice();
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);
        EXPECT_EQ(Invoices().size(), stored + 1);
    }
    ::signal(SIGXFSZ, SIG_DFL);
}

// The receipt printer's queue deleted between two sales while the register
// runs: the second sale is stored, its receipt kept as a PDF file, and the
// cashier told which printer is gone and where the receipt is.
TEST_F(TenderTest, AReceiptPrinterDeletedBetweenTwoSalesIsNamedWithTheReceiptsFile) {
    RecordPrinting(false);
    test::PrivateCups cups({{"Receipt", test::PrivateCups::kIdle, QSizeF(226.77, 841.89)}});
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    test::UseTaskPrinter("ReceiptPrinter", "Receipt");
    RingTicket();
    Answer({"30"});
    F().ImgCom4_Click();
    ASSERT_EQ(cups.WaitForJobs(1).size(), 1);
    EXPECT_EQ(Messages(), QStringList{"Thank you!: Transaction done! CHANGE: 5.00"});

    ASSERT_TRUE(cups.DeleteQueue("Receipt")) << cups.Log().toStdString();
    ClearRecordedMsgBoxes();
    RingTicket();
    Answer({"30"});
    F().ImgCom4_Click();
    const qlonglong invoice = Invoices().last().id;
    const QStringList kept = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString path = PrintFolder() + "/" + kept[0];
    EXPECT_EQ(Messages(), (QStringList{
        "Thank you!: Transaction done! CHANGE: 5.00",
        QString("Error: The receipt of invoice %1 could not be printed: the printer \"Receipt\" is not there; the "
                "printout is in the PDF file %2, to be printed from there. The sale is stored; its receipt can be "
                "printed again with Print Last Invoice.").arg(invoice).arg(path)}));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_TRUE(cups.WaitUntilIdle());
    EXPECT_EQ(cups.Jobs().size(), 1);
}

TEST_F(TenderTest, CardSalesGetASecondCopyUnlessATipCheckWasSigned) {
    const struct {
        const char* payment;
        bool tipCheck;
        int documents;
    } cases[] = {
        {"Cash", false, 1},
        {"CHK: 12", false, 1},
        {"CC:****1234 Approval:004217", false, 2},
        {"Multiple: CC:****1234 Approval:1 Cash ", false, 2},
        {"Multiple: Cash Chk#: 5 ", false, 1},
        {"CC:****1234", true, 1},  // signed on the tip check already
        {"CC:****1234", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        RingTicket();
        PrintRecording().Clear();
        SaleInvoiceNumber = QString::number(TakeNextInvoiceNumber());
        PaymentText = c.payment;
        TipReceiptPrinted = c.tipCheck;
        ResolveSaleCustomer();
        EXPECT_EQ(PrintRecording().documentNumber, c.documents);
        EXPECT_EQ(Printed().filter("Soup").size(), c.documents);
        EXPECT_FALSE(TipReceiptPrinted);
        EXPECT_TRUE(Lines().isEmpty());
    }
    // A ticket voided after its tip check takes the check with it.
    RingTicket();
    TipReceiptPrinted = true;
    F().ImgCom3_Click();
    EXPECT_FALSE(TipReceiptPrinted);
}

// The shared database in a file of its own: the sale still goes in whole.
class SeparateSharedFileTest : public TenderTest {
protected:
    void SetUp() override {
        test::SaleScreenTest::SetUp();
        RecordPrinting(true);
        DrawerDevice = "none";
        PolePort = "none";
        UseSeparateSharedFile();
        AddItem({.id = "A1", .supply = 10, .description = "Soup"});
        AddItem({.id = "B2", .supply = 7.5, .description = "Bread"});
    }

    // How a sale stored before the program stopped gets its receipt.
    static QString ReceiptNotPrinted(const QString& number) {
        return "\r\nIts receipt was not printed: print it with Print Last Invoice, or with Reprint Past Invoices "
               "(invoice " + number + ") when another sale has been stored since.";
    }

    // The ticket of 25.00 tendered, the program stopped right after the
    // shared file took the sale; returns the sale's invoice number.
    QString TenderStoppedAfterTheSharedFile() {
        struct Stopped {};
        RingTicket();
        CompletionStepHook = [](const char* step) {
            if (qstrcmp(step, "invoice-committed") == 0) throw Stopped{};
        };
        Answer({"25"});
        EXPECT_THROW(F().ImgCom4_Click(), Stopped);
        CompletionStepHook = nullptr;
        return SaleInvoiceNumber;
    }
};

TEST_F(SeparateSharedFileTest, ASaleIsStoredWholeOrNotAtAll) {
    RingTicket();
    // A Cross table that refuses rows: nothing of the sale is stored and the
    // ticket stays.
    {
        auto t = OpenCross();
        t.db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON \"Cross\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    Answer({"25"});
    ClearRecordedMsgBoxes();
    F().ImgCom4_Click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Sale not stored: The sale could not be stored")) << Messages()[0].toStdString();
    EXPECT_TRUE(Invoices().isEmpty());
    EXPECT_EQ(Lines().size(), 2);
    // The walk-in customer goes with the sale it was added for.
    EXPECT_EQ(WalkInCustomers(), 0);
    EXPECT_EQ(SetupCounter("CustNum"), 0);
    {
        auto t = OpenCross();
        t.db().Execute("DROP TRIGGER refuse");
    }
    const qlonglong number = SetupCounter("invnum");
    Answer({"25"});
    F().ImgCom4_Click();
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices()[0].id, number + 1);
    EXPECT_EQ(CrossRows(), (QStringList{QString::number(number + 1) + " 1 A1 1 10 1",
                                        QString::number(number + 1) + " 2 B2 2 15 1"}));
    EXPECT_TRUE(Lines().isEmpty());
}

// The shared file cannot be written, when TENDER is pressed or while the
// payment is taken: one plain message naming the file, the ticket kept,
// nothing printed, the drawer shut, no "Transaction done!"; once the file is
// back the sale is stored once.
TEST_F(SeparateSharedFileTest, ASaleThatCannotBeStoredStaysOnTheTicket) {
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    DrawerDevice = pty.Path();
    DrawerCodeMode = "dec";
    for (int i = 0; i < 5; ++i) DrawerCodes[i] = "7";
    const QString shared = FilePath("shared.mdb"), away = shared + ".away";
    const QString where = QFileInfo(shared).absoluteFilePath();
    enum Fault { kMissing, kReadOnly };
    const auto breakFile = [&](Fault fault) {
        if (fault == kMissing) {
            ASSERT_TRUE(QFile::rename(shared, away));
            return;
        }
        // As root a file's mode does not stop the engine: the connection is
        // made read-only as well.
        QFile::setPermissions(shared, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        OpenDatabase(shared).db().Execute("PRAGMA query_only = 1");
    };
    const auto mendFile = [&](Fault fault) {
        if (fault == kMissing) {
            ASSERT_TRUE(QFile::rename(away, shared));
            return;
        }
        QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner);
        OpenDatabase(shared).db().Execute("PRAGMA query_only = 0");
    };
    enum Route { kCash, kCheck, kCard };
    const struct {
        const char* name;
        Fault fault;
        bool whilePaying;  // broken while the prompt is open, after the invoice number is taken
        Route route;
    } cases[] = {
        {"missing at TENDER", kMissing, false, kCash},
        {"read-only at TENDER", kReadOnly, false, kCash},
        {"missing while the cash is collected", kMissing, true, kCash},
        {"read-only while the cash is collected", kReadOnly, true, kCash},
        {"missing while the check number is typed", kMissing, true, kCheck},
        {"read-only while the check number is typed", kReadOnly, true, kCheck},
        {"missing when a card is approved", kMissing, true, kCard},
        {"read-only when a card is approved", kReadOnly, true, kCard},
    };
    const QString cardNote =
        "\r\nThe approved card payment ****1234 Approval:004217 (25.00) is kept with the ticket: tendering this "
        "ticket again uses it, and the card is not charged again.";
    const auto pay = [&](Route route) {
        if (route == kCard) {
            SaleInvoiceNumber = QString::number(TakeNextInvoiceNumber());
            PaymentText = "CC:";
            return;
        }
        F().ImgUnOpt_Click(route == kCash ? 1 : 3);
        F().ImgCom4_Click();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().ImgCom3_Click();
        RingTicket();
        ClearRecordedMsgBoxes();
        PrintRecording().Clear();
        const qsizetype stored = Invoices().size();
        if (c.route == kCard) {
            pay(kCard);
            breakFile(c.fault);
            HandOnApprovedCard(screen<Form67>(), "CC:****1234 Approval:004217", "CC:1234 ",
                               {.processor = "X-Charge", .card = "****1234", .approval = "004217"});
        } else if (c.whilePaying) {
            WhenModal("Form43", [&](Screen& s) {
                breakFile(c.fault);
                auto& box = static_cast<InputBoxScreen&>(s);
                box.Text1->setText(c.route == kCash ? "25" : "1234");
                box.ImgCom72_Click();
            });
            pay(c.route);
        } else {
            breakFile(c.fault);
            pay(c.route);
        }
        const QString reason =
            c.fault == kMissing ? "cannot be found"
                                : "is read-only.\r\nThe register's user must be allowed to write the file and its "
                                  "folder (their permissions), on a disk that is not mounted read-only";
        EXPECT_EQ(Messages(), QStringList{"Sale not stored: The sale could not be stored: the database file \"" +
                                          where + "\" " + reason + ".\r\nThe sale is still on the ticket." +
                                          (c.route == kCard ? cardNote : QString())});
        EXPECT_EQ(Lines().size(), 2);
        EXPECT_EQ(GridRows(), 2);
        EXPECT_EQ(F().Text5->text(), "25.00");
        EXPECT_TRUE(PrintRecording().texts.isEmpty());
        EXPECT_TRUE(pty.Received(50).isEmpty()) << "the drawer opened";
        mendFile(c.fault);
        EXPECT_EQ(Invoices().size(), stored);

        // The file is back: the same ticket is stored once.
        ClearRecordedMsgBoxes();
        if (c.route == kCard) {
            // Its approval pays it: no card screen opens.
            F().ImgCom4_Click();
            EXPECT_EQ(Messages().value(0),
                      "Card payment kept: This ticket was paid by card before, but its sale could "
                      "not be stored then: ****1234 Approval:004217 (25.00).\r\nThat approved card "
                      "payment is used now; the card is not charged again.");
            EXPECT_TRUE(UnexpectedModalScreens().isEmpty());
            EXPECT_EQ(Invoices().value(stored).payment, "CC:****1234 Approval:004217");
        } else {
            Answer({c.route == kCash ? "25" : "1234"});
            pay(c.route);
        }
        EXPECT_EQ(Invoices().size(), stored + 1);
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_FALSE(pty.Received(500).isEmpty()) << "the drawer opens with the receipt";
    }
}

// The disk the files are on is full, or the shared file is damaged: the
// sale is refused with that cause and what the owner can do about it, the
// ticket stays, and once the trouble is mended the sale is stored once.
class SaleRefusedByTheFilesTest : public SeparateSharedFileTest {
protected:
    void SetUp() override {
        test::UseDiskThatCanFill();
        SeparateSharedFileTest::SetUp();
    }
    void TearDown() override {
        test::SetDiskFull(false);
        SeparateSharedFileTest::TearDown();
    }
};

TEST_F(SaleRefusedByTheFilesTest, EachMessageNamesItsCause) {
    const QString shared = FilePath("shared.mdb");
    const struct {
        const char* name;
        std::function<void()> harm, mend;
        QString file, says;
    } cases[] = {
        {"a full disk", [] { test::SetDiskFull(true); }, [] { test::SetDiskFull(false); },
         QFileInfo(shared).absoluteFilePath(),
         "could not be written: the disk it is on is full.\r\nFree space on that disk (move or delete files that are "
         "not needed there), then try again."},
        {"a damaged shared file", [&] { test::DamageKeepingCopy(shared, "Invoice_invoiceid", 0); },
         [&] { test::PutBackCopy(shared); },
         QFileInfo(shared).absoluteFilePath(),
         "is damaged.\r\nRun \"Repair Database\" in the menu \"Data\". If the damage stays: put back a copy of the "
         "database made before the damage. Exit leaves one in the backup folder only when one is set (\"Main Setup\" "
         "in the menu \"Setup\"; a new register has none)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingTicket();
        const qsizetype stored = Invoices().size();
        c.harm();
        ClearRecordedMsgBoxes();
        Answer({"25"});
        F().ImgUnOpt_Click(1);
        F().ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{"Sale not stored: The sale could not be stored: the database file \"" + c.file +
                                          "\" " + c.says + "\r\nThe sale is still on the ticket."})
            << Messages().join("\n").toStdString();
        EXPECT_EQ(Lines().size(), 2);
        EXPECT_EQ(F().Text5->text(), "25.00");
        c.mend();
        EXPECT_EQ(Invoices().size(), stored);

        ClearRecordedMsgBoxes();
        Answer({"25"});
        F().ImgCom4_Click();
        EXPECT_EQ(Invoices().size(), stored + 1);
        EXPECT_TRUE(Lines().isEmpty());
    }
}

// The end of a split payment that cannot be stored keeps the split screen
// open; Submit stores it once the file is back.
TEST_F(SeparateSharedFileTest, ASplitPaymentThatCannotBeStoredStaysOpen) {
    const QString shared = FilePath("shared.mdb"), away = shared + ".away";
    RingTicket();
    F().ImgUnOpt_Click(4);
    F().ImgCom4_Click();
    Form50& split = screen<Form50>();
    ASSERT_TRUE(split.IsLoaded());
    split.TickRow(1);
    split.AmountBox(1)->setText("25");
    ASSERT_TRUE(QFile::rename(shared, away));
    ClearRecordedMsgBoxes();
    split.ImgCom7_Click();
    EXPECT_EQ(Messages(), (QStringList{"Tender: Please collect: 25.00",
                                       "Sale not stored: The sale could not be stored: the database file \"" +
                                           QFileInfo(shared).absoluteFilePath() +
                                           "\" cannot be found.\r\nThe sale is still on the ticket."}));
    EXPECT_TRUE(split.IsLoaded());
    EXPECT_EQ(Lines().size(), 2);
    ASSERT_TRUE(QFile::rename(away, shared));
    ClearRecordedMsgBoxes();
    split.ImgCom7_Click();
    EXPECT_EQ(Messages(), (QStringList{"Tender: Please collect: 25.00", "Thank you!: Transaction done!"}));
    EXPECT_FALSE(split.IsLoaded());
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices()[0].payment, "Multiple: Cash ");
    EXPECT_TRUE(Lines().isEmpty());
}

// A register stopped right after the shared file took its sale, started
// again while that file is away (on its own file): TENDER refuses the ticket
// until the file is back, then takes the stored sale off the ticket.
TEST_F(SeparateSharedFileTest, TenderWaitsForTheFileOfAnInterruptedSale) {
    const QString shared = FilePath("shared.mdb"), away = shared + ".away";
    const QString number = TenderStoppedAfterTheSharedFile();

    ASSERT_TRUE(QFile::rename(shared, away));
    DatabasePath = QString::fromLatin1(LocalDatabaseFile);  // the fall-back of a start without the shared file
    for (int press = 0; press < 2; ++press) {
        ClearRecordedMsgBoxes();
        F().ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{"Sale not finished: The sale of invoice " + number +
                                          " was being stored in the database file \"" +
                                          QFileInfo(shared).absoluteFilePath() +
                                          "\" when the program stopped, and that file cannot be reached now to tell "
                                          "whether it was stored.\r\nThat sale stays on the ticket, and no sale can "
                                          "be tendered until the file is back."});
        EXPECT_EQ(Lines().size(), 2);
        EXPECT_TRUE(Invoices().isEmpty()) << "nothing stored in the register's own file";
    }

    ASSERT_TRUE(QFile::rename(away, shared));
    ClearRecordedMsgBoxes();
    F().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Sale stored: The sale of invoice " + number +
                                      " was stored before the program stopped; it is taken off the ticket." +
                                      ReceiptNotPrinted(number)});
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(GridRows(), 0);
    EXPECT_EQ(F().Text5->text(), "0.00");
    EXPECT_TRUE(Invoices().isEmpty());
    DatabasePath = shared;
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(QString::number(Invoices()[0].id), number);
}

// The ticket is worked on while the interrupted sale waits: a line of that
// sale deleted (its rowid then goes to the next line rung up) and a line rung
// up. Once the file is back, TENDER takes only the stored sale's lines off;
// the screen shows the line rung up as line 1 with its total, and the next
// line rung up is line 2.
TEST_F(SeparateSharedFileTest, LinesRungUpWhileASaleWaitsStayWhenItIsSettled) {
    const QString shared = FilePath("shared.mdb"), away = shared + ".away";
    const QString number = TenderStoppedAfterTheSharedFile();

    ASSERT_TRUE(QFile::rename(shared, away));
    DatabasePath = QString::fromLatin1(LocalDatabaseFile);
    AddItem({.id = "C3", .supply = 4, .description = "Coffee"});
    F().Text6->setText("2");
    F().ImgCom2_Click();
    Ring("C3");
    ASSERT_EQ(LineNumbers(), (QList<int>{1, 2}));

    ASSERT_TRUE(QFile::rename(away, shared));
    ClearRecordedMsgBoxes();
    F().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Sale stored: The sale of invoice " + number +
                                      " was stored before the program stopped; it is taken off the ticket. The "
                                      "lines rung up after it stay on the ticket." +
                                      ReceiptNotPrinted(number)});
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(Lines()[0].itemId, "C3");
    EXPECT_EQ(LineNumbers(), QList<int>{1});
    ASSERT_EQ(GridRows(), 1);
    EXPECT_EQ(GridText(0, 0), "1");
    EXPECT_EQ(GridText(0, 3), "C3");
    EXPECT_EQ(F().Text5->text(), "4.00");
    Ring("C3");
    EXPECT_EQ(LineNumbers(), (QList<int>{1, 2}));
    EXPECT_EQ(F().Text5->text(), "8.00");

    DatabasePath = shared;
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(CrossRows(), (QStringList{number + " 1 A1 1 10 1", number + " 2 B2 2 15 1"}));
}

}  // namespace
}  // namespace qv
