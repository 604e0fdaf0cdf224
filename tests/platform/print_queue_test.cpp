// A system printer's document goes to its CUPS queue whole, once, or not at
// all: a private CUPS server keeps what its queues print, and the tests read
// it back. Called off, killed, or refused by its queue, a document sends
// nothing and leaves no file of its own behind.

#include <gtest/gtest.h>
#include <utime.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <optional>

#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "reports/report_printing.h"
#include "support/screen_fixture.h"
#include "support/failing_files.h"
#include "support/killed_runs.h"
#include "support/long_jobs.h"
#include "support/modal_answers.h"
#include "ui/long_job.h"
#include "ui/msgbox_recorder.h"
#include "print_queue_fixture.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"
#include "support/qt_printers.h"
#include "support/receipt_printer.h"

namespace qv {
namespace {

using test::PrivateCups;

class PrintQueueTest : public test::PrintQueueFixture {
protected:
    PrintQueueTest()
        : PrintQueueFixture({{"Reports"},
                             {"Kitchen", PrivateCups::kStopped},
                             {"Bar", PrivateCups::kRejecting},
                             {"Roll", PrivateCups::kIdle, QSizeF(226.77, 841.89)}}) {}

    // Lines enough for several pages.
    static void PrintLines(Printer& p, int lines) {
        for (int i = 1; i <= lines; ++i) p.Print(QStringLiteral("Invoice %1 closed at the register: 12.50").arg(i));
    }
};

TEST_F(PrintQueueTest, AWholeReportArrivesAsOneJobTitledWithItsName) {
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Reports"));
    p.SetDocName("Close Register Report");
    PrintLines(p, 300);
    EXPECT_TRUE(PrintFolderFiles().isEmpty() || PrintFolderFiles().first().startsWith(".writing-"))
        << "drawn into a hidden file while it runs";
    EXPECT_TRUE(cups_.Jobs().isEmpty()) << "nothing reaches the queue before the end";
    ASSERT_TRUE(p.EndDoc()) << p.Failure().toStdString();

    const auto jobs = cups_.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].queue, "Reports");
    EXPECT_EQ(jobs[0].title, "Close Register Report");
    const int pages = int(test::PdfPageSizes(jobs[0].path).size());
    EXPECT_GT(pages, 3);
    EXPECT_TRUE(jobs[0].document.trimmed().endsWith("%%EOF"));
    const auto words = test::PdfWords(jobs[0].path);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, pages - 1);
    EXPECT_EQ(words.last().text, "12.50");
    EXPECT_TRUE(PrintFolderFiles().isEmpty()) << "the hidden file goes once the queue has it";

    // A document without a name is the program's; the next one is a job of
    // its own.
    p.Print("One line");
    ASSERT_TRUE(p.EndDoc());
    const auto two = cups_.WaitForJobs(2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[1].title, "Restaurant Quorvel");
    EXPECT_EQ(test::PdfPageSizes(two[1].path).size(), 1);
}

// A receipt printer's 80 mm roll is the page its receipts are laid out on
// and printed on (a receipt is a roll receipt, not a page invoice).
TEST_F(PrintQueueTest, TheQueuesOwnPaperIsThePage) {
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Roll"));
    EXPECT_NEAR(p.PaperTwips().width(), 80 / 25.4 * 1440, 20);
    EXPECT_NEAR(p.PaperTwips().height(), 297 / 25.4 * 1440, 20);
    p.Print("Soup of the day");
    ASSERT_TRUE(p.EndDoc());
    const auto jobs = cups_.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    const QList<QSizeF> pages = test::PdfPageSizes(jobs[0].path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NEAR(pages[0].width(), 226.77, 1);
    EXPECT_NEAR(pages[0].height(), 841.89, 1);
}

TEST_F(PrintQueueTest, ADocumentCalledOffSendsNothingAndLeavesNoFile) {
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Reports"));
    p.SetDocName("Close Register Report");
    PrintLines(p, 300);
    p.AbortDoc();
    p.EndDoc();  // as the end of a printout does after it
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
    EXPECT_TRUE(PrintFolderFiles().isEmpty());
}

// The progress window's Cancel in the middle of a long report: nothing of
// it reaches the queue, and its hidden file goes.
TEST_F(PrintQueueTest, AReportCancelledInItsProgressWindowSendsNothing) {
    test::UseTaskPrinter("ReportsPrinter", "Reports");
    QStringList lines;
    for (int i = 1; i <= 20000; ++i) lines << QStringLiteral("Invoice %1 closed at the register: 12.50").arg(i);
    int shown = 0;
    {
        test::AtJobProgress user([](QProgressDialog& dialog) { test::QueueClick(test::CancelButton(dialog)); });
        // Called off, the job ends the click it runs in.
        EXPECT_THROW(PrintReport(lines, {"Close Register Report"}), JobCancelled);
        shown = user.shown;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
    EXPECT_TRUE(PrintFolderFiles().isEmpty());
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << "called off by the user: nothing to tell";

    // Left to its end, the report is one whole job.
    PrintReport(lines.mid(0, 200), {"Close Register Report"});
    const auto jobs = cups_.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].title, "Close Register Report");
}

// A stopped queue, or one that rejects jobs, is named as the report begins,
// not after a year of lines is drawn: nothing is drawn, no progress window
// comes, and the message stands alone on the screen.
TEST_F(PrintQueueTest, AStoppedOrRejectingQueueIsNamedBeforeTheReportIsDrawn) {
    EXPECT_EQ(CurrentPrinter().Refusal(), "") << "the page PDF printer takes anything";
    ASSERT_TRUE(CurrentPrinter().Select("Reports"));
    EXPECT_EQ(CurrentPrinter().Refusal(), "");
    QStringList lines;
    for (int i = 1; i <= 20000; ++i) lines << QStringLiteral("Invoice %1 closed at the register: 12.50").arg(i);
    const struct {
        const char* queue;
        const char* why;
    } cases[] = {
        {"Kitchen", "the printer \"Kitchen\" is stopped"},
        {"Bar", "the printer \"Bar\" rejects jobs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        ClearRecordedMsgBoxes();
        test::UseTaskPrinter("ReportsPrinter", c.queue);
        bool drawing = true;
        QStringList files;
        WatchRecordedMsgBoxes([&](const MsgBoxRecord&) {
            drawing = CurrentPrinter().InDocument();
            files = PrintFolderFiles();
        });
        int shown = 0;
        {
            test::AtJobProgress user;
            PrintReport(lines, {"Close Register Report"});
            shown = user.shown;
        }
        WatchRecordedMsgBoxes({});
        EXPECT_EQ(test::MessageTexts(),
                  QStringList{"Error: \"Close Register Report\" could not be printed: " + QString(c.why) + "."});
        EXPECT_FALSE(drawing);
        EXPECT_TRUE(files.isEmpty()) << files.join(", ").toStdString();
        EXPECT_EQ(shown, 0) << "refused before its first step";
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
    EXPECT_TRUE(PrintFolderFiles().isEmpty());
}

// The message that ends a long report comes after its progress window has
// gone, with the normal pointer: here the queue deleted while the report
// was drawn, the report kept as a PDF file the message names.
TEST_F(PrintQueueTest, TheMessageThatEndsALongReportShowsOverNoProgressWindow) {
    test::UseTaskPrinter("ReportsPrinter", "Reports");
    QStringList lines;
    for (int i = 1; i <= 3000; ++i) lines << QStringLiteral("Invoice %1 closed at the register: 12.50").arg(i);
    const test::ScreenAtMessages screen;
    int shown = 0;
    {
        test::AtJobProgress user([this](QProgressDialog&) { EXPECT_TRUE(cups_.DeleteQueue("Reports")); });
        PrintReport(lines, {"Close Register Report"});
        shown = user.shown;
    }
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(screen.moments.size(), 1);
    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString path = PrintFolder() + "/" + files[0];
    EXPECT_TRUE(files[0].startsWith("close-register-report-")) << files[0].toStdString();
    EXPECT_EQ(screen.moments[0].prompt, "\"Close Register Report\" could not be printed: the printer \"Reports\" is "
                                        "not there; the printout is in the PDF file " + path + ", to be printed from there.");
    EXPECT_EQ(screen.moments[0].progressWindows, 0);
    EXPECT_FALSE(screen.moments[0].busyPointer);
    const auto words = test::PdfWords(path);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().text, "12.50");
    EXPECT_TRUE(cups_.Jobs().isEmpty());
}

// A stopped queue would print the document whenever someone starts it
// again; a queue that refuses jobs, or one that is not there, takes none.
// Each is named, nothing is sent, and nothing is left.
TEST_F(PrintQueueTest, AQueueThatCannotPrintNowIsNamedAndGetsNothing) {
    const struct {
        const char* queue;
        const char* told;
    } cases[] = {
        {"Kitchen", "the printer \"Kitchen\" is stopped"},
        {"Bar", "the printer \"Bar\" rejects jobs"},
    };
    Printer& p = CurrentPrinter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        ASSERT_TRUE(p.Select(c.queue));
        const int failures = p.Failures();
        PrintLines(p, 3);
        EXPECT_FALSE(p.EndDoc());
        EXPECT_EQ(p.Failures(), failures + 1);
        EXPECT_TRUE(p.Failure().startsWith(c.told)) << p.Failure().toStdString();
        EXPECT_TRUE(PrintFolderFiles().isEmpty());
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());

    // Raw jobs (drawer codes) the same.
    EXPECT_FALSE(PrintRaw("Kitchen", "\x1b\x70\x00\x19\xfa"));
    EXPECT_TRUE(PrintRaw("Reports", "\x1b\x70\x00\x19\xfa"));
    const auto jobs = cups_.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].queue, "Reports");
}

// A document whose file could not be written whole is not handed to the
// queue: not when the disk is full at its end, nor when it was full while
// its first pages were written and had room again for its last. It is told,
// and nothing of it arrives.
TEST_F(PrintQueueTest, ADocumentThatCouldNotBeWrittenWholeIsToldNotSent) {
    for (const bool roomAtTheEnd : {false, true}) {
        SCOPED_TRACE(roomAtTheEnd ? "room again at the end" : "full at the end");
        Printer& p = CurrentPrinter();
        ASSERT_TRUE(p.Select("Reports"));
        p.SetDocName("Close Register Report");
        std::optional<test::FilesStopGrowing> full(std::in_place, 4096);
        PrintLines(p, 2000);
        if (roomAtTheEnd) full.reset();
        EXPECT_FALSE(p.EndDoc());
        full.reset();
        EXPECT_TRUE(p.Failure().startsWith("the file could not be written in " + QDir::toNativeSeparators(PrintFolder())))
            << p.Failure().toStdString();
        EXPECT_TRUE(PrintFolderFiles().isEmpty());
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
}

// A register killed while it draws a report for a queue sends nothing. Its
// hidden file goes with it where the file system makes unnamed files; where
// one is left, a later document clears it away once it is an hour old, as
// the PDF printers' are.
TEST_F(PrintQueueTest, APrintingRegisterKilledBeforeTheEndSendsNothing) {
    for (int run = 0; run < 6; ++run)
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_write_document, {Folder(), "queue", "Reports"}));
    ASSERT_TRUE(cups_.WaitUntilIdle());
    const int whole = int(cups_.Jobs().size());
    EXPECT_LT(whole, 6) << "no run was killed before its end: the test shows nothing";
    for (const auto& job : cups_.Jobs()) {
        EXPECT_TRUE(job.document.trimmed().endsWith("%%EOF")) << "job " << job.id << " is cut short";
        EXPECT_EQ(test::PdfWords(job.path).last().text, "12.50") << "job " << job.id;
    }
    const QStringList left = PrintFolderFiles();
    for (const QString& name : left) EXPECT_TRUE(name.startsWith(".writing-")) << name.toStdString();

    // An hour later, the next document clears them away.
    const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3700;
    for (const QString& name : left) {
        const utimbuf times{hourAgo, hourAgo};
        ::utime(QFile::encodeName(PrintFolder() + "/" + name).constData(), &times);
    }
    QProcess p;
    p.start(HELPER_write_document, {Folder(), "queue", "Reports"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto jobs = cups_.WaitForJobs(whole + 1);
    ASSERT_EQ(jobs.size(), whole + 1);
    EXPECT_EQ(jobs.last().title, "Long Report");
    EXPECT_TRUE(PrintFolderFiles().isEmpty());
}

}  // namespace
}  // namespace qv
