// The label sheet's Print: the print dialog opens on the printer the task
// was given (a system queue, or the PDF file of our PDF printers), and what
// it prints there arrives whole: a PDF file in the print folder, or one job
// on the queue.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/data_folder.h"
#include "platform/label_sheet.h"
#include "platform/printer.h"
#include "support/failing_files.h"
#include "support/screen_fixture.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"
#include "support/qt_printers.h"

namespace qv {
namespace {

using test::PrivateCups;

class LabelPrintDialogTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(cups_.Running()) << cups_.Log().toStdString();
    }

    // What the print dialog showed when it opened.
    struct Shown {
        QString printer, file;
        bool fileEnabled = false;
    };
    // Opens the preview on `printer` (standing in for `standsInFor`), presses
    // its Print and, in the dialog, presses Print (`print`, after
    // `beforePrint`) or Cancel.
    Shown PrintFromPreview(const QString& printer, bool print, const QString& standsInFor = {},
                           const std::function<void()>& beforePrint = {}) {
        told_.clear();
        PreviewLabelSheets(nullptr, *FindLabelProduct("5160"), {{"Name", "Arial", 10}}, {{"Name"}, {{"Ann"}, {"Bob"}}},
                           printer, [this](const QString& message) { told_ << message; }, standsInFor);
        QPrintPreviewDialog* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "LabelSheetPreview" && w->isVisible()) preview = qobject_cast<QPrintPreviewDialog*>(w);
        EXPECT_TRUE(preview);
        if (!preview) return {};
        Shown shown;
        AtDialog answer([&](QPrintDialog& dialog) {
            if (auto* printers = dialog.findChild<QComboBox*>("printers")) shown.printer = printers->currentText();
            if (auto* file = dialog.findChild<QLineEdit*>("filename")) {
                shown.file = file->text();
                shown.fileEnabled = file->isEnabled();
            }
            if (print && beforePrint) beforePrint();
            if (print)
                dialog.accept();
            else
                dialog.reject();
        });
        for (QAction* action : preview->findChildren<QAction*>())
            if (action->text() == "Print") action->trigger();
        preview->close();
        return shown;
    }

    // Runs `act` on a print dialog once it shows.
    class AtDialog : public QObject {
    public:
        explicit AtDialog(std::function<void(QPrintDialog&)> act) : act_(std::move(act)) {
            qApp->installEventFilter(this);
        }
        ~AtDialog() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && act_)
                if (auto* dialog = qobject_cast<QPrintDialog*>(watched))
                    QTimer::singleShot(0, dialog, [dialog, act = std::exchange(act_, {})] { act(*dialog); });
            return false;
        }

    private:
        std::function<void(QPrintDialog&)> act_;
    };

    QStringList told_;
    PrivateCups cups_{{{"Labels"}, {"Kitchen"}, {"Stopped", PrivateCups::kStopped}}};
};

TEST_F(LabelPrintDialogTest, TheDialogOpensOnTheTasksPrinter) {
    const QString toFile = "Print to File (PDF)";
    const struct {
        const char* printer;
        QString shown;
        bool file;
    } cases[] = {
        {"Page (PDF)", toFile, true},
        {"Receipt (PDF)", toFile, true},
        {"Labels", "Labels", false},
        {"Kitchen", "Kitchen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        const Shown shown = PrintFromPreview(c.printer, false);
        EXPECT_EQ(shown.printer, c.shown);
        EXPECT_EQ(shown.fileEnabled, c.file);
        if (c.file) {
            EXPECT_TRUE(shown.file.startsWith(PrintFolder() + "/labels-")) << shown.file.toStdString();
        }
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty()) << "Cancel prints nothing";
    EXPECT_TRUE(QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(LabelPrintDialogTest, PrintedAsShownTheLabelsArriveWholeOnTheTasksPrinter) {
    PrintFromPreview("Page (PDF)", true);
    const QStringList files = QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("labels-"));
    EXPECT_EQ(test::PdfWords(PrintFolder() + "/" + files[0]).size(), 2);
    EXPECT_TRUE(cups_.Jobs().isEmpty());

    QDir(PrintFolder()).removeRecursively();
    PrintFromPreview("Labels", true);
    const auto jobs = cups_.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].queue, "Labels");
    EXPECT_EQ(jobs[0].title, "Labels 5160");
    QStringList words;
    for (const test::PdfWord& w : test::PdfWords(jobs[0].path)) words << w.text;
    EXPECT_EQ(words, (QStringList{"Ann", "Bob"}));
    EXPECT_TRUE(told_.isEmpty());
    EXPECT_TRUE(QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A queue that cannot print now is named, and gets nothing.
    PrintFromPreview("Stopped", true);
    EXPECT_EQ(told_, QStringList{"The labels could not be printed: the printer \"Stopped\" is stopped."});
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_EQ(cups_.Jobs().size(), 1);
}

// Labels that could not be written are told, and nothing half-written goes
// anywhere: not to a queue, not into the print folder.
TEST_F(LabelPrintDialogTest, LabelsThatCouldNotBeWrittenAreTold) {
    const QString folder = QDir::toNativeSeparators(PrintFolder());
    const struct {
        const char* name;
        const char* printer;
        QString told;
    } cases[] = {
        {"a full disk under a queue's labels", "Labels",
         "The labels could not be printed: the file could not be written in " + folder},
        // A folder made read-only would not stop a register run as root.
        {"a print folder that cannot be written in", "Page (PDF)", "The labels could not be printed: the file " + folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        const bool toQueue = QString(c.printer) == "Labels";
        QFile blocker(PrintFolder());
        if (!toQueue) {
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        {
            std::optional<test::FilesStopGrowing> full;
            if (toQueue) full.emplace(2048);
            PrintFromPreview(c.printer, true);
        }
        if (!toQueue) blocker.remove();
        ASSERT_EQ(told_.size(), 1);
        EXPECT_TRUE(told_[0].startsWith(c.told)) << told_[0].toStdString();
        EXPECT_TRUE(QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
}

// Labels that did not reach the task's printer because it is not there are
// kept as a PDF file and told with the printer and the file: printed to the
// file the dialog opened on while the PDF printer stood in for it, or sent
// to a queue deleted while the dialog was open.
TEST_F(LabelPrintDialogTest, LabelsForAPrinterThatIsNotThereAreToldWithTheirFile) {
    const struct {
        const char* name;
        const char* printer;
        QString standsInFor, gone;
        std::function<void()> beforePrint;
    } cases[] = {
        {"the barcode printer gone before the labels", "Page (PDF)", "Old Labels", "Old Labels", {}},
        {"its queue deleted while the dialog was open", "Labels", "", "Labels",
         [this] { EXPECT_TRUE(cups_.DeleteQueue("Labels")) << cups_.Log().toStdString(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        PrintFromPreview(c.printer, true, c.standsInFor, c.beforePrint);
        const QStringList files = QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].startsWith("labels-")) << files[0].toStdString();
        const QString path = PrintFolder() + "/" + files[0];
        EXPECT_EQ(told_, QStringList{"The labels could not be printed: the printer \"" + c.gone +
                                     "\" is not there; the printout is in the PDF file " + path +
                                     ", to be printed from there."});
        EXPECT_EQ(test::PdfWords(path).size(), 2);
    }
    EXPECT_TRUE(cups_.WaitUntilIdle());
    EXPECT_TRUE(cups_.Jobs().isEmpty());
}

}  // namespace
}  // namespace qv
