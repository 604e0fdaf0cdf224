#include "ui/long_job.h"

#include <QCoreApplication>
#include <algorithm>
#include <QProgressDialog>

#include "ui/screen.h"

namespace qv {
namespace {

// How often the screens get their waiting events (paint, expose, timers).
constexpr int kEventsEvery = 40;  // milliseconds

// The scale of a known end: the bar counts thousandths, whatever the total.
constexpr int kSteps = 1000;

}  // namespace

LongJob::LongJob(const QString& what) : what_(what) {
    running_.start();
    sinceEvents_.start();
}

LongJob::~LongJob() = default;

void LongJob::ShowDialog() {
    dialog_ = std::make_unique<QProgressDialog>();
    // Text and bar only: a job printing half a document cannot be called off.
    dialog_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    dialog_->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    dialog_->setLabelText(what_);
    dialog_->setCancelButton(nullptr);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(360);
    dialog_->setRange(0, 0);
    dialog_->show();
}

void LongJob::Progress(qint64 done, qint64 total) {
    if (sinceEvents_.elapsed() < kEventsEvery) return;
    sinceEvents_.restart();
    if (!dialog_ && running_.elapsed() >= kDialogAfter) ShowDialog();
    if (dialog_) {
        if (total > 0) {
            dialog_->setRange(0, kSteps);
            dialog_->setValue(int(std::clamp<qint64>(done, 0, total) * kSteps / total));
        } else {
            dialog_->setRange(0, 0);  // a bar that moves to and fro
        }
    }
    // Paint and expose events, timers and the like; what the user does
    // waits for the end of the job. Like a pause, this is not the main loop.
    NestedLoopScope scope;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qv
