#include "ui/events.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <optional>

#include "db/db_error.h"
#include "platform/printer.h"
#include "ui/controls.h"
#include "ui/keyboard_target.h"
#include "ui/long_job.h"
#include "ui/msgbox.h"
#include "ui/printout_outcome.h"
#include "ui/screen.h"

namespace qv {

void RunHandler(const std::function<void()>& handler) {
    // Handlers run inside handlers (a screen's click opens another whose
    // load runs one): the outermost is the click.
    static int depth = 0;
    std::optional<UntoldPrintouts> untold;
    if (depth == 0) untold.emplace();
    ++depth;
    const auto done = qScopeGuard([] { --depth; });
    // A printout the handler began and a failure cut short is thrown away
    // before anything else runs: left open, the next printout would send it
    // or go on at its end. A document begun before the handler ran (by the
    // click whose screen load runs it) is that click's to end.
    const bool printing = CurrentPrinter().InDocument();
    const auto dropPrintout = [printing] {
        if (!printing && CurrentPrinter().InDocument()) CurrentPrinter().AbortDoc();
    };
    try {
        handler();
    } catch (const JobCancelled&) {
        // The user called a long job off: nothing to tell.
        dropPrintout();
    } catch (const DbError& e) {
        dropPrintout();
        MsgBox(e.text(), vbCritical, QStringLiteral("Error"));
    } catch (const std::exception& e) {
        dropPrintout();
        MsgBox(QString::fromUtf8(e.what()), vbCritical, QStringLiteral("Error"));
    }
    if (untold) untold->Tell();
}

namespace {

// Watches one control's events for its handlers; lives as the control's child.
class EventWatcher : public QObject {
public:
    explicit EventWatcher(QObject* control) : QObject(control) {
        setObjectName(kName);
        control->installEventFilter(this);
    }

    // Found by name: the class has no meta-object of its own to cast by.
    static EventWatcher* For(QObject* control) {
        if (auto* w = control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return static_cast<EventWatcher*>(w);
        return new EventWatcher(control);
    }
    static inline const QString kName = QStringLiteral("qv_event_watcher");

    std::function<void(int&)> keyPress;
    std::function<void()> gotFocus, lostFocus, dblClick, focusEntered;

protected:
    // A control whose screen has unloaded its window runs no handler.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const std::function<void()>* handler = nullptr;
        switch (event->type()) {
            case QEvent::KeyPress:
                return keyPress && !resending_ && IsLiveControl(watched) &&
                       OnKey(watched, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                if (focusEntered && EnteredByUser(static_cast<QFocusEvent*>(event)->reason()) &&
                    IsLiveControl(watched))
                    RunHandler(focusEntered);
                handler = &gotFocus;
                break;
            case QEvent::FocusOut:
                handler = &lostFocus;
                break;
            case QEvent::MouseButtonDblClick:
                handler = &dblClick;
                break;
            default:
                return false;
        }
        if (*handler && IsLiveControl(watched)) RunHandler(*handler);
        return false;
    }

private:
    // The focus coming back as its window is active again, or as a menu or a
    // list closes, enters nothing: it never left in the user's eyes.
    static bool EnteredByUser(Qt::FocusReason reason) {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

    static int KeyAscii(const QKeyEvent* e) {
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return 13;
            case Qt::Key_Backspace:
                return 8;
            case Qt::Key_Escape:
                return 27;
            case Qt::Key_Tab:
                return 9;
            case Qt::Key_Delete:
                return 0;  // the Delete key types no character (X11 gives it the text DEL)
            default:
                return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
        }
    }

    // True when the key is used up here.
    bool OnKey(QObject* watched, QKeyEvent* e) {
        const int original = KeyAscii(e);
        if (original == 0) return false;  // arrows and the like are not key presses of a character
        int code = original;
        RunHandler([&] { keyPress(code); });
        if (code == original) return false;
        if (code == 0) return true;  // swallowed
        // Another key than the one pressed: hand that one to the control instead.
        int key = 0;
        QString text;
        switch (code) {
            case 13:
                key = Qt::Key_Return;
                text = QStringLiteral("\r");
                break;
            case 8:
                key = Qt::Key_Backspace;
                break;
            case 27:
                key = Qt::Key_Escape;
                break;
            default:
                text = QString(QChar(code));
                key = QChar(code).toUpper().unicode();
                break;
        }
        QKeyEvent replacement(QEvent::KeyPress, key, Qt::NoModifier, text);
        resending_ = true;
        QCoreApplication::sendEvent(watched, &replacement);
        resending_ = false;
        return true;
    }

    bool resending_ = false;
};

template <typename T, typename Signal>
void Guarded(T* control, std::function<void()> handler, Signal signal) {
    QObject::connect(control, signal, control, [control, h = std::move(handler)] {
        if (IsLiveControl(control)) RunHandler(h);
    });
}

}  // namespace

void OnClick(QObject* control, std::function<void()> handler) {
    if (auto* l = qobject_cast<ClickLabel*>(control)) return Guarded(l, std::move(handler), &ClickLabel::clicked);
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return Guarded(b, std::move(handler), &QAbstractButton::clicked);
    if (auto* a = qobject_cast<QAction*>(control)) return Guarded(a, std::move(handler), &QAction::triggered);
    if (auto* list = qobject_cast<QListWidget*>(control))
        return Guarded(list, std::move(handler), &QListWidget::itemClicked);
    // A combo box's Click: an entry of its list chosen.
    if (auto* box = qobject_cast<QComboBox*>(control)) return Guarded(box, std::move(handler), &QComboBox::activated);
    qWarning("OnClick: %s has no click", control->metaObject()->className());
}

void OnDblClick(QObject* control, std::function<void()> handler) {
    if (auto* l = qobject_cast<ClickLabel*>(control)) return Guarded(l, std::move(handler), &ClickLabel::doubleClicked);
    if (auto* list = qobject_cast<QListWidget*>(control))
        return Guarded(list, std::move(handler), &QListWidget::itemDoubleClicked);
    // Any other control (a text box): its double click as the window system gives it.
    if (auto* w = qobject_cast<QWidget*>(control)) {
        EventWatcher::For(w)->dblClick = std::move(handler);
        return;
    }
    qWarning("OnDblClick: %s has no double click", control->metaObject()->className());
}

void OnChange(QObject* control, std::function<void()> handler) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) return Guarded(e, std::move(handler), &QLineEdit::textChanged);
    if (auto* c = qobject_cast<QComboBox*>(control)) return Guarded(c, std::move(handler), &QComboBox::editTextChanged);
    if (auto* t = qobject_cast<QTextEdit*>(control)) return Guarded(t, std::move(handler), &QTextEdit::textChanged);
    if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        return Guarded(p, std::move(handler), &QPlainTextEdit::textChanged);
    qWarning("OnChange: %s has no change", control->metaObject()->className());
}

void OnKeyPress(QWidget* control, std::function<void(int&)> handler) {
    EventWatcher::For(control)->keyPress = std::move(handler);
}

void OnGotFocus(QWidget* control, std::function<void()> handler) {
    EventWatcher::For(control)->gotFocus = std::move(handler);
}

void MakeKeyboardTargets(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes) OnGotFocus(box, [box] { KeyboardTarget = box; });
}

void OnFocusEntered(QWidget* control, std::function<void()> handler) {
    EventWatcher::For(control)->focusEntered = std::move(handler);
}

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    EventWatcher::For(control)->lostFocus = std::move(handler);
}

void OnFocusLeft(QWidget* control, std::function<void()> handler) {
    OnLostFocus(control, [control, h = std::move(handler)] {
        if (QApplication::activePopupWidget() || !control->window()->isActiveWindow()) return;
        h();
    });
}

}  // namespace qv
