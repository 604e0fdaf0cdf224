// A long printout or export keeps the screen alive: the busy pointer for its
// whole run, the screens repainted on the way, and a progress dialog once it
// has run for a second.

#include "ui/long_job.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QWidget>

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

}  // namespace
}  // namespace qv
