/*
 * Small free functions over Qt widgets, sharing one value: the factor that scales the length of a
 * pause. PressButtonPause relies on Pause both for its timing and for the event pass that paints
 * the swapped pictures. CenterForm works in twips through CenteredOffset and passes the result to
 * the screen's Move. The others keep nothing between calls.
 */
#include "ui/helpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <cmath>

#include "ui/controls.h"
#include "ui/screen.h"

namespace qv {
namespace {
double g_pauseScale = 1.0;
}

void SetPauseScale(double scale) { g_pauseScale = scale; }

void Pause(double seconds) {
    QElapsedTimer timer;  // monotonic: unaffected by midnight or clock changes
    timer.start();
    {
        NestedLoopScope scope;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const qint64 wanted = qint64(std::llround(seconds * g_pauseScale * 1000.0));
    // Time spent on the events counts towards the pause: of 40 ms wanted, 15 ms of events leave 25
    // to sleep.
    const qint64 left = wanted - timer.elapsed();
    // The sign is tested before the cast, as a negative rest would become a huge unsigned sleep.
    if (left > 0 && !ProgramEnding()) QThread::msleep(quint64(left));
}

void PressButtonPause(QWidget* normal, QWidget* pressed, double seconds) {
    normal->hide();
    pressed->show();
    Pause(seconds);
    normal->show();
    pressed->hide();
}

int CenteredOffset(double displayTwips, double screenTwips) {
    const double difference = std::nearbyint(displayTwips - screenTwips);  // halves to even
    // A difference of -5 gives -2, where rounding down would give -3.
    return int(std::trunc(difference / 2.0));
}

void SetTabOrder(const QList<QWidget*>& boxes) {
    QWidget* previous = nullptr;
    for (QWidget* box : boxes) {
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }
    // The window's focus widget: given the focus when the window becomes
    // active, and until then no focus events.
    if (!boxes.isEmpty()) boxes.first()->setFocus();
}

void CenterForm(Screen& form) {
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const int left = CenteredOffset(PixelsToTwips(display.width()), form.Width());
    const int top = CenteredOffset(PixelsToTwips(display.height()), form.Height());
    // The display's own origin is added, as its geometry need not start at 0,0.
    form.Move(PixelsToTwips(display.x()) + left, PixelsToTwips(display.y()) + top);
}

void SetTopmost(QWidget* window, bool topmost) {
    const bool visible = window->isVisible();
    // Read before the flag changes; the frame's corner, not the client area's, is what move()
    // expects.
    const QRect frame = window->frameGeometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible) {
        // Changing the flag hides the window: bring it back where it was.
        window->move(frame.topLeft());
        window->show();
    }
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // Symbolic links are followed, so a link whose target is gone counts as missing.
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir();
}

void SetLineSpacing(QTextEdit* box, int rule, int spacing) {
    QTextBlockFormat format;
    switch (rule) {
        case 0:
            format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            break;
        case 1:
            format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
            break;
        case 2:
            format.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
            break;
        case 3:
            format.setLineHeight(TwipsToPixels(spacing), QTextBlockFormat::MinimumHeight);
            break;
        case 4:
            format.setLineHeight(TwipsToPixels(spacing), QTextBlockFormat::FixedHeight);
            break;
        case 5:
            // A spacing of 30 gives 150 percent, the same as rule 1.
            format.setLineHeight(spacing * 5.0, QTextBlockFormat::ProportionalHeight);  // twentieths -> percent
            break;
        default:
            return;
    }
    QTextCursor cursor = box->textCursor();
    // Merging changes only the line height and keeps alignment and indents; without a selection it
    // applies to the cursor's paragraph.
    cursor.mergeBlockFormat(format);
    box->setTextCursor(cursor);
}

}  // namespace qv
