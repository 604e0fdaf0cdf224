#pragma once
// The on-screen keyboard: one family of 69 push-button keys that every
// keyboard of the program uses (the input boxes, the floating keyboard and
// the checkout customer screen, which places 67 of them). A key types into
// KeyboardTarget, always at the end of its text; its caption is what it types.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QWidget;

namespace qv {

// Kept by each screen that carries a keyboard, for the whole run: a pending
// one-shot Shift and Caps Lock survive closing and opening the screen.
struct KeyboardState {
    bool ShiftOn = false;
    bool CapsOn = false;
};

enum class KeyboardKind {
    InputBox,          // 69 keys in the input boxes' frame
    Floating,          // 69 keys on the floating keyboard; Enter and Del swap names
    CheckoutCustomer,  // 67 keys (no Enter, no Del), seven keys named otherwise
};

class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    struct KeyDef;  // one key of the family: name, captions, place, kind

    // Makes the keys on `parent`, the key grid's top-left corner at (left, top)
    // twips, with their opening captions.
    OnScreenKeyboard(QWidget* parent, KeyboardKind kind, KeyboardState& state, int left, int top);

    // A key by its control name ("Command24"); null when this keyboard has none.
    QPushButton* Key(const QString& name) const;
    int KeyCount() const;
    // What a key shows and would type now.
    QString Caption(const QString& name) const;

    // The 47 keys that Shift relabels get their normal captions.
    void ResetKeyCaptions();

    // The screen's own Enter action (Enter types nothing).
    std::function<void()> OnEnter;
    // Runs before every key's own action.
    std::function<void()> BeforeEachKey;

private:
    void Press(const KeyDef& key);
    void Shifted();
    void CapsLetters();

    KeyboardState& state_;
    std::vector<std::pair<const KeyDef*, QPointer<QPushButton>>> keys_;
};

// The dark grey frame "On-Screen Keyboard" that holds a keyboard.
QGroupBox* MakeKeyboardFrame(QWidget* parent, int left, int top, int width, int height);

// The checkout customer screen's keyboard: its frame at (1680, 5760) and the
// 67 keys in front of it, on the screen itself.
struct CheckoutKeyboard {
    QGroupBox* frame = nullptr;
    OnScreenKeyboard* keys = nullptr;
};
CheckoutKeyboard MakeCheckoutCustomerKeyboard(QWidget* screenWindow, KeyboardState& state);
// Its "OnScreen Keyboard" button: the screen grows at its lower edge to show
// the keys, or shrinks to hide them; its place stays.
void ToggleCheckoutCustomerKeyboard(class Screen& checkoutScreen);
inline constexpr int kCheckoutWidth = 15000, kCheckoutHeightHidden = 5725, kCheckoutHeightShown = 9040;

// The text of a text or combo box, and setting it as code does (the box's
// Change follows). A box that is gone, disabled or read-only is left alone.
QString BoxText(const QWidget* box);
bool SetBoxText(QWidget* box, const QString& text);

}  // namespace qv
