#include "ui/long_job.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "platform/printer.h"
#include "ui/phrases.h"
#include "ui/screen.h"

namespace qv {
namespace {

// How often the screens get their waiting events (paint, expose, timers).
constexpr int kEventsEvery = 40;  // milliseconds

// The scale of a known end: the bar counts thousandths, whatever the total.
constexpr int kSteps = 1000;

int g_dialogAfter = LongJob::kDialogAfter;
QList<LongJob*> g_running;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// While the job's events run: every click, key and touch is dropped, but
// those meant for its progress window (the only way to call it off).
class InputDrop : public QObject {
public:
    explicit InputDrop(const QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~InputDrop() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsUserInput(event->type())) return false;
        return !ForTheWindow(watched);
    }

private:
    bool ForTheWindow(QObject* watched) const {
        if (!window_) return false;
        if (const auto* w = qobject_cast<const QWidget*>(watched)) return w->window() == window_;
        if (const auto* w = qobject_cast<const QWindow*>(watched)) return w == window_->windowHandle();
        return false;
    }

    QPointer<const QWidget> window_;  // closed meanwhile for a message
};

}  // namespace

LongJob::LongJob(const QString& what) : what_(what), unwinding_(std::uncaught_exceptions()) {
    running_.start();
    g_running.append(this);
}

LongJob::~LongJob() {
    g_running.removeOne(this);
    // Called off or cut short by a failure, the job's printout is thrown
    // away before any other event can end and send it.
    if (cancelled_ || std::uncaught_exceptions() > unwinding_) CurrentPrinter().AbortDoc();
    // What came in after the last step is dropped too, not run once the
    // job's click is over.
    RunEvents();
}

void LongJob::ShowDialog() {
    dialog_ = std::make_unique<QProgressDialog>();
    dialog_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    dialog_->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    dialog_->setLabelText(what_);
    dialog_->setCancelButtonText(Tr(QStringLiteral("Cancel"), QStringLiteral("C.Cancel")));
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(360);
    dialog_->setRange(0, 0);
    dialog_->show();
}

void LongJob::CloseDialog() {
    if (!dialog_) return;
    dialog_->hide();
    // Gone once control is back in an event loop: the message may be shown
    // from inside the window's own events.
    dialog_.release()->deleteLater();
}

LongJobsAside::LongJobsAside() {
    if (g_running.isEmpty()) return;
    for (LongJob* job : std::as_const(g_running)) job->CloseDialog();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    pointer_ = true;
}

LongJobsAside::~LongJobsAside() {
    if (pointer_) QApplication::restoreOverrideCursor();
}

void LongJob::Progress(qint64 done, qint64 total) {
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEvery) return;
    done_ = done;
    total_ = total;
    Refresh();
}

void LongJob::Refresh() {
    if (!dialog_ && running_.elapsed() >= g_dialogAfter) ShowDialog();
    if (dialog_) {
        if (total_ > 0) {
            dialog_->setRange(0, kSteps);
            dialog_->setValue(int(std::clamp<qint64>(done_, 0, total_) * kSteps / total_));
        } else {
            dialog_->setRange(0, 0);  // a bar that moves to and fro
        }
    }
    RunEvents();
    if (dialog_ && dialog_->wasCanceled()) {
        cancelled_ = true;
        throw JobCancelled();
    }
}

void LongJob::RunEvents() {
    sinceEvents_.start();
    // Paint and expose events, timers and the like; like a pause, this is
    // not the main loop.
    const InputDrop drop(dialog_.get());
    NestedLoopScope scope;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SetLongJobDialogAfterForTest(int milliseconds) { g_dialogAfter = milliseconds; }

}  // namespace qv
