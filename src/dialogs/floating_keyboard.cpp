#include "dialogs/floating_keyboard.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "ui/controls.h"
#include "ui/helpers.h"
#include "platform/text.h"
#include "ui/keyboard_target.h"
#include "ui/phrases.h"
#include "ui/type_ahead_state.h"

namespace qv {

void Form42::BuildControls() {
    QWidget* w = Window();
    w->setWindowTitle(QStringLiteral("On-Screen Keyboard"));
    // Pressing a key must not take the focus from the box being typed into.
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    SetBackColor(w, QColor(64, 64, 64));
    w->resize(TwipsToPixels(11505), TwipsToPixels(3105));
    Keyboard = new OnScreenKeyboard(w, KeyboardKind::Floating, keyboardState, 0, 0);
    // A text the keyboard puts into a box is never extended by type-ahead.
    Keyboard->BeforeEachKey = [] { AutoCompleteArmed = false; };
    Keyboard->OnEnter = [this] { Enter(); };
}

void Form42::Form_Load() {
    if (!LanguageIsEnglish()) Window()->setWindowTitle(Phrase(QStringLiteral("O.OSK")));
    SetTopmost(Window(), true);
    AutoCompleteArmed = false;
    placePending_ = true;
}

void Form42::Form_Activate() {
    if (!placePending_) return;  // opened again while open: it stays where it was moved
    placePending_ = false;
    // Centred at the bottom edge of the whole display, frame included (the
    // frame is known once the window is shown).
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = Window()->frameGeometry().size();
    const int left = CenteredOffset(PixelsToTwips(display.width()), PixelsToTwips(outer.width()));
    const int top = PixelsToTwips(display.height()) - PixelsToTwips(outer.height());
    Move(PixelsToTwips(display.x()) + left, PixelsToTwips(display.y()) + top);
}

void Form42::Form_Unload() {
    SetTopmost(Window(), false);
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

namespace {
struct EnterAction {
    QPointer<QWidget> box;
    std::function<void()> action;
};
std::vector<EnterAction>& EnterActions() {
    static std::vector<EnterAction> actions;
    return actions;
}
}  // namespace

void Form42::SetEnterAction(QWidget* box, std::function<void()> action) {
    auto& actions = EnterActions();
    std::erase_if(actions, [](const EnterAction& a) { return a.box.isNull(); });
    actions.push_back({box, std::move(action)});
}

void Form42::Enter() {
    AutoCompleteArmed = false;
    if (!KeyboardTarget) return;
    for (const EnterAction& a : EnterActions())
        if (a.box && a.box == KeyboardTarget) {
            a.action();
            return;
        }
}

}  // namespace qv
