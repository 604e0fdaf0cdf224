// A long printout or export keeps the screen alive: the busy pointer for its
// whole run, the screens repainted on the way, and a progress dialog once it
// has run for a second; what the user does meanwhile is dropped, and the
// dialog's Cancel calls the job off.

#include "ui/long_job.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QWidget>

#include "support/long_jobs.h"
#include "ui/controls.h"

namespace qv {
namespace {

// A window that counts its paintings.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QProgressDialog* ShownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Runs a job of `milliseconds`, calling `during` at each step with the time
// run so far.
template <typename F>
void RunJob(LongJob& job, int milliseconds, F&& during) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 run = 0; run < milliseconds; run = clock.elapsed()) {
        job.Progress(run, milliseconds);
        during(run);
    }
}

TEST(LongJob, BusyPointerRepaintAndADialogAfterASecond) {
    CountingWindow window;
    window.resize(200, 100);
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        LongJob job(QStringLiteral("Printing the report..."));
        const int paintsBefore = window.paints;
        window.update();  // asked while the job runs: painted on the way, not after it
        bool dialogEarly = false, busyAlways = true;
        int paintsInTheFirstSecond = 0;
        RunJob(job, LongJob::kDialogAfter + 400, [&](qint64 run) {
            busyAlways = busyAlways && QApplication::overrideCursor() &&
                         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            if (run < LongJob::kDialogAfter - 100) {
                dialogEarly = dialogEarly || ShownDialog();
                paintsInTheFirstSecond = window.paints - paintsBefore;
            }
        });
        EXPECT_TRUE(busyAlways);
        EXPECT_FALSE(dialogEarly) << "no dialog for a job shorter than a second";
        EXPECT_GT(paintsInTheFirstSecond, 0) << "the screen repaints while the job runs";
        QProgressDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Printing the report...");
        EXPECT_GT(dialog->value(), dialog->maximum() / 2);
        EXPECT_LE(dialog->value(), dialog->maximum());
    }
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(LongJob, AJobWithNoKnownEndShowsABusyBar) {
    LongJob job(QStringLiteral("Printing the list..."));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < LongJob::kDialogAfter + 200) job.Progress();
    QProgressDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->maximum(), 0);
}

// A screen with a button and a box, counting the button's clicks.
struct ClickAndTypeScreen {
    QWidget window;
    ClickLabel* button = new ClickLabel(&window);
    QLineEdit* box = new QLineEdit(&window);
    int clicks = 0;

    ClickAndTypeScreen() {
        button->setGeometry(0, 0, 100, 40);
        box->setGeometry(0, 50, 100, 30);
        QObject::connect(button, &ClickLabel::clicked, [this] { ++clicks; });
        window.resize(200, 100);
        window.show();
        QApplication::processEvents();
    }
    void ClickAndType() const {
        test::QueueClick(button);
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    }
};

// What the user clicks or types while a job runs is dropped, not run once
// the job is over, also when it comes after the job's last step; once the
// job is over the screen takes it again.
TEST(LongJob, InputDuringTheJobIsDroppedNotKeptForAfterIt) {
    ClickAndTypeScreen screen;
    {
        test::AtJobProgress user([&](QProgressDialog&) { screen.ClickAndType(); });
        LongJob job(QStringLiteral("Printing the report..."));
        job.Progress(1, 3);
        EXPECT_EQ(user.shown, 1);
        screen.ClickAndType();
    }
    QApplication::processEvents();  // what the main loop would run next
    EXPECT_EQ(screen.clicks, 0);
    EXPECT_EQ(screen.box->text(), "");

    screen.ClickAndType();
    QApplication::processEvents();
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_EQ(screen.box->text(), "5");
}

// The dialog's Cancel calls the job off at its next step, which throws.
TEST(LongJob, CancelCallsTheJobOffAtItsNextStep) {
    test::AtJobProgress user([](QProgressDialog& dialog) {
        ASSERT_NE(test::CancelButton(dialog), nullptr);
        EXPECT_EQ(test::CancelButton(dialog)->text(), "Cancel");
        test::QueueClick(test::CancelButton(dialog));
    });
    LongJob job(QStringLiteral("Exporting the report..."));
    EXPECT_THROW(job.Progress(), JobCancelled);
    EXPECT_EQ(user.shown, 1);
}

}  // namespace
}  // namespace qv
