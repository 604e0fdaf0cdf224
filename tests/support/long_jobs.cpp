/*
 * Lets a test act and look while a long job runs, through Qt event filters and a message watcher
 * that last as long as their objects. The filters return false, so the events still reach their
 * targets.
 */
#include "support/long_jobs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QProgressDialog>

#include "ui/long_job.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {

AtJobProgress::AtJobProgress(std::function<void(QProgressDialog&)> act) : act_(std::move(act)) {
    SetLongJobDialogAfterForTest(0);
    // Filtering on the application catches a dialog that does not exist yet.
    qApp->installEventFilter(this);
}

AtJobProgress::~AtJobProgress() {
    qApp->removeEventFilter(this);
    SetLongJobDialogAfterForTest(LongJob::kDialogAfter);
}

bool AtJobProgress::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (!dialog) return false;
    ++shown;
    // The action is emptied before it is called, so a window shown while it runs cannot start it
    // again.
    if (act_) std::exchange(act_, {})(*dialog);
    return false;
}

PaintWatcher::PaintWatcher(QWidget* widget, std::function<void()> painted)
    : painted_(std::move(painted)) {
    widget->installEventFilter(this);
}

bool PaintWatcher::eventFilter(QObject*, QEvent* event) {
    // The filter runs before the widget handles the event, so this paint is not yet done;
    // `painted_` must not be empty.
    if (event->type() == QEvent::Paint) painted_();
    return false;
}

ScreenAtMessages::ScreenAtMessages() {
    // The watcher captures `this`, so the destructor has to replace it.
    WatchRecordedMsgBoxes([this](const MsgBoxRecord& message) {
        Moment moment{message.prompt};
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(window) && window->isVisible()) ++moment.progressWindows;
        const QCursor* pointer = QApplication::overrideCursor();
        moment.busyPointer = pointer && pointer->shape() == Qt::WaitCursor;
        moments.append(moment);
    });
}

ScreenAtMessages::~ScreenAtMessages() { WatchRecordedMsgBoxes({}); }

void QueueClick(QWidget* control) {
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    // Posted events are owned and deleted by Qt's queue, and the control must get both, press
    // first, to count a click.
    QCoreApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

// Takes a button by type alone, which suits a dialog with just one; null if it has none.
QAbstractButton* CancelButton(QProgressDialog& dialog) { return dialog.findChild<QAbstractButton*>(); }

}  // namespace qv::test
