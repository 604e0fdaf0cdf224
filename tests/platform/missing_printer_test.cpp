// A printer chosen for a task that is not there when it prints: the printout
// goes to a PDF file of the print folder, and is told as one that did not
// reach its printer, naming the printer and the file, so that it can be
// printed from there. Never silently somewhere else.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "completion/cash_drawer.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "print_queue_fixture.h"
#include "support/modal_answers.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"
#include "support/qt_printers.h"
#include "support/receipt_printer.h"
#include "support/screen_fixture.h"
#include "ui/events.h"
#include "ui/msgbox_recorder.h"
#include "ui/printout_outcome.h"

namespace qv {
namespace {

using test::PrivateCups;

class MissingPrinterTest : public test::PrintQueueFixture {
protected:
    MissingPrinterTest() : PrintQueueFixture({{"Kitchen"}, {"Roll", PrivateCups::kIdle, QSizeF(226.77, 841.89)}}) {}

    static QStringList WordsOf(const QString& path) {
        QStringList words;
        for (const test::PdfWord& w : test::PdfWords(path)) words << w.text;
        return words;
    }
};

// The document is kept whole as a PDF file whose path the failure gives; a
// stand-in that cannot write it either says both.
TEST_F(MissingPrinterTest, ADocumentForAPrinterThatIsNotThereIsKeptAsAPdfFileAndNamed) {
    const struct {
        const char* name;
        const char* missing;
        std::function<void(Printer&, const PrivateCups&)> select;
        bool folderBlocked = false;
    } cases[] = {
        {"kitchen tickets on the receipt PDF printer", "Gone Kitchen",
         [](Printer& p, const PrivateCups&) { p.SelectOrStandIn("Gone Kitchen", ReceiptPdfPrinterName); }},
        {"a report on the page PDF printer", "Gone Office",
         [](Printer& p, const PrivateCups&) { p.SelectOrStandIn("Gone Office", PagePdfPrinterName); }},
        {"a queue deleted after it was chosen", "Roll",
         [](Printer& p, const PrivateCups& cups) {
             p.SelectOrStandIn("Roll", ReceiptPdfPrinterName);
             EXPECT_TRUE(p.StandsInFor().isEmpty());
             ASSERT_TRUE(cups.DeleteQueue("Roll")) << cups.Log().toStdString();
         }},
        {"a stand-in that cannot write its file either", "Gone Kitchen",
         [](Printer& p, const PrivateCups&) { p.SelectOrStandIn("Gone Kitchen", ReceiptPdfPrinterName); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        QFile blocker(PrintFolder());
        if (c.folderBlocked) {
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        Printer& p = CurrentPrinter();
        c.select(p, cups_);
        const int failures = p.Failures();
        p.Print("1 Onion soup");
        p.Print("2 Grilled salmon");
        EXPECT_FALSE(p.EndDoc());
        EXPECT_EQ(p.Failures(), failures + 1) << "one document, one failure";
        const QString told = "the printer \"" + QString(c.missing) + "\" is not there";
        if (c.folderBlocked) {
            blocker.remove();
            EXPECT_TRUE(p.Failure().startsWith(told + ", and the file could not be written in " + PrintFolder()))
                << p.Failure().toStdString();
            continue;
        }
        const QStringList files = PrintFolderFiles();
        ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
        const QString path = PrintFolder() + "/" + files[0];
        EXPECT_EQ(p.Failure(), told + "; the printout is in the PDF file " + path + ", to be printed from there");
        EXPECT_EQ(WordsOf(path), (QStringList{"1", "Onion", "soup", "2", "Grilled", "salmon"}));
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());

    // Chosen but never printed on: nothing to tell.
    Printer& p = CurrentPrinter();
    p.SelectOrStandIn("Gone Kitchen", ReceiptPdfPrinterName);
    const int failures = p.Failures();
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(p.Failures(), failures);
}

// The kitchen's printer taken off the machine: kitchen tickets stand in on
// the receipt PDF printer and say so; the bar, which has no printer of its
// own and prints where the last ticket printed, is not told of the
// kitchen's; the queue back, the kitchen prints there again.
TEST_F(MissingPrinterTest, OnlyTheTaskWhosePrinterIsGoneIsToldOfIt) {
    test::UseTaskPrinter("KitchenPrinter", "Kitchen");
    {
        auto t = OpenLocalSetup();
        t.db().Execute("UPDATE Setup SET BarPrinter = 'none', BarPrinterName = ''");
    }
    Printer& p = CurrentPrinter();
    SelectKitchenPrinter();
    EXPECT_EQ(p.DeviceName(), "Kitchen");
    EXPECT_TRUE(p.StandsInFor().isEmpty());

    ASSERT_TRUE(cups_.DeleteQueue("Kitchen")) << cups_.Log().toStdString();
    SelectKitchenPrinter();
    EXPECT_EQ(p.DeviceName(), ReceiptPdfPrinterName);
    EXPECT_EQ(p.StandsInFor(), "Kitchen");
    p.Print("Kitchen copy");
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(p.Failure().startsWith("the printer \"Kitchen\" is not there; the printout is in the PDF file "))
        << p.Failure().toStdString();

    SelectBarPrinter();
    EXPECT_EQ(p.DeviceName(), ReceiptPdfPrinterName);
    EXPECT_TRUE(p.StandsInFor().isEmpty());
    p.Print("Bar copy");
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(PrintFolderFiles().size(), 2);
}

// Whatever printout forgets to look at its outcome, the click it ran in
// tells it at its end; one told by its own outcome is told once.
TEST_F(MissingPrinterTest, APrintoutThatDidNotComeOutIsToldOnceByItsClick) {
    const auto print = [] {
        CurrentPrinter().SelectOrStandIn("Gone Kitchen", ReceiptPdfPrinterName);
        CurrentPrinter().Print("Kitchen copy");
    };
    const struct {
        const char* name;
        std::function<void()> click;
        QString told;  // the start of the one message
    } cases[] = {
        {"no outcome looked at", [&] { RunHandler([&] { print(); CurrentPrinter().EndDoc(); }); },
         "Error: A printout could not be printed: the printer \"Gone Kitchen\" is not there; the printout is in "},
        {"its own outcome told it", [&] { RunHandler([&] { print(); EndPrintout("The kitchen copy"); }); },
         "Error: The kitchen copy could not be printed: the printer \"Gone Kitchen\" is not there; the printout is "},
        {"its outcome around a click of its own", [&] {
             const PrintoutOutcome outcome;
             RunHandler([&] { print(); CurrentPrinter().EndDoc(); });
             outcome.Tell("The receipt");
         },
         "Error: The receipt could not be printed: the printer \"Gone Kitchen\" is not there; "},
        {"a click inside a click", [&] {
             RunHandler([&] {
                 RunHandler([&] { print(); CurrentPrinter().EndDoc(); });
                 EXPECT_TRUE(test::MessageTexts().isEmpty()) << "told once the outer click ends";
             });
         },
         "Error: A printout could not be printed: the printer \"Gone Kitchen\" is not there; "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        c.click();
        const QStringList told = test::MessageTexts();
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].startsWith(c.told)) << told[0].toStdString();
    }

    // A failure before the click is not the click's to tell.
    ClearRecordedMsgBoxes();
    print();
    CurrentPrinter().EndDoc();
    RunHandler([] {});
    EXPECT_TRUE(test::MessageTexts().isEmpty());
}

}  // namespace
}  // namespace qv
