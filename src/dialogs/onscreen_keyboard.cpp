/*
 * Builds the push-button keys from one fixed table and turns each click into a change of the
 * target box's text, of the key captions or of the Shift and Caps Lock flags. The constructor
 * places the buttons and binds each to its table entry, and Press then acts by the entry's kind.
 * Captions are live state: Shift and Caps Lock rewrite them, and a character key types the caption
 * it shows, so a one-shot Shift is undone after typing, not before. The flags belong to the caller
 * and are held by reference. Text is read and written through BoxText and SetBoxText, which know
 * four box types.
 */
#include "dialogs/onscreen_keyboard.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/keyboard_target.h"
#include "ui/screen.h"
#include "platform/text.h"

namespace qv {

// Press switches on this. Relabelled keys change their caption with Shift, and their letters with
// Caps Lock; Character keys, such as the number pad, keep one caption throughout.
enum class KeyKind { Character, Relabelled, Shift, Caps, BkSp, Del, Space, Enter };

// Buttons and click handlers hold the address of their entry, so the table has to outlive every
// keyboard, which its static storage ensures.
struct OnScreenKeyboard::KeyDef {
    const char* name;
    const char* opening;  // the caption it opens with
    const char* normal;   // after a reset (relabelled keys)
    const char* shifted;  // while a Shift is pending (relabelled keys)
    // In twips, with left counted from the keyboard's own corner; row is an index into kRowTop, 0
    // to 4.
    int left, row, width, height;
    KeyKind kind;
};

namespace {

using K = KeyKind;
constexpr int kKey = 495;
// Rows lie 600 apart, so a key of 495 leaves a gap of 105. The tall "+" key is 600 + 495 = 1095
// high and covers two rows.
constexpr int kRowTop[] = {240, 840, 1440, 2040, 2640};

#define REL(name, open, norm, shift, left, row) \
    { name, open, norm, shift, left, row, kKey, kKey, K::Relabelled }
#define CHR(name, cap, left, row) \
    { name, cap, cap, cap, left, row, kKey, kKey, K::Character }

}  // namespace

// The keys of the input boxes' keyboard, with their places inside the frame.
// The key left of "1" opens showing an apostrophe and shows the grave accent
// from the first reset of the captions on.
static const OnScreenKeyboard::KeyDef kKeys[] = {
    // Row 1
    REL("Command1", "'", "`", "~", 120, 0),
    REL("Command2", "1", "1", "!", 720, 0),
    REL("Command3", "2", "2", "@", 1320, 0),
    REL("Command4", "3", "3", "#", 1920, 0),
    REL("Command5", "4", "4", "$", 2520, 0),
    REL("Command6", "5", "5", "%", 3120, 0),
    REL("Command7", "6", "6", "^", 3720, 0),
    REL("Command8", "7", "7", "&", 4320, 0),
    REL("Command9", "8", "8", "*", 4920, 0),
    REL("Command10", "9", "9", "(", 5520, 0),
    REL("Command11", "0", "0", ")", 6120, 0),
    REL("Command12", "-", "-", "_", 6720, 0),
    REL("Command13", "=", "=", "+", 7320, 0),
    {"Command60", "BkSp <----", "", "", 7920, 0, 975, kKey, K::BkSp},
    CHR("Command26", "/", 9720, 0),
    CHR("Command27", "*", 10320, 0),
    CHR("Command28", "-", 10920, 0),
    // Row 2
    REL("Command25", "q", "q", "Q", 960, 1),
    REL("Command29", "w", "w", "W", 1560, 1),
    REL("Command30", "e", "e", "E", 2160, 1),
    REL("Command31", "r", "r", "R", 2760, 1),
    REL("Command32", "t", "t", "T", 3360, 1),
    REL("Command33", "y", "y", "Y", 3960, 1),
    REL("Command34", "u", "u", "U", 4560, 1),
    REL("Command35", "i", "i", "I", 5160, 1),
    REL("Command36", "o", "o", "O", 5760, 1),
    REL("Command37", "p", "p", "P", 6360, 1),
    REL("Command38", "[", "[", "{", 6960, 1),
    REL("Command62", "]", "]", "}", 7560, 1),
    {"Command63", "\\", "\\", "|", 8160, 1, 735, kKey, K::Relabelled},
    CHR("Command14", "7", 9120, 1),
    CHR("Command15", "8", 9720, 1),
    CHR("Command16", "9", 10320, 1),
    {"Command23", "+", "+", "+", 10920, 1, kKey, 1095, K::Character},
    // Row 3
    {"Command64", "Caps Lock", "", "", 120, 2, 975, kKey, K::Caps},
    REL("Command39", "a", "a", "A", 1200, 2),
    REL("Command40", "s", "s", "S", 1800, 2),
    REL("Command41", "d", "d", "D", 2400, 2),
    REL("Command42", "f", "f", "F", 3000, 2),
    REL("Command43", "g", "g", "G", 3600, 2),
    REL("Command44", "h", "h", "H", 4200, 2),
    REL("Command45", "j", "j", "J", 4800, 2),
    REL("Command46", "k", "k", "K", 5400, 2),
    REL("Command47", "l", "l", "L", 6000, 2),
    REL("Command48", ";", ";", ":", 6600, 2),
    REL("Command49", "'", "'", "''", 7200, 2),  // shifted, it types two apostrophes
    {"Command24", "Enter", "", "", 7800, 2, 1095, kKey, K::Enter},
    CHR("Command17", "4", 9120, 2),
    CHR("Command18", "5", 9720, 2),
    CHR("Command19", "6", 10320, 2),
    // Row 4
    {"Command66", "Shift", "", "", 120, 3, 1215, kKey, K::Shift},
    REL("Command50", "z", "z", "Z", 1440, 3),
    REL("Command51", "x", "x", "X", 2040, 3),
    REL("Command52", "c", "c", "C", 2640, 3),
    REL("Command53", "v", "v", "V", 3240, 3),
    REL("Command54", "b", "b", "B", 3840, 3),
    REL("Command55", "n", "n", "N", 4440, 3),
    REL("Command56", "m", "m", "M", 5040, 3),
    REL("Command57", ",", ",", "<", 5640, 3),
    REL("Command58", ".", ".", ">", 6240, 3),
    REL("Command59", "/", "/", "?", 6840, 3),
    {"Command67", "Shift", "", "", 7440, 3, 1455, kKey, K::Shift},
    CHR("Command20", "1", 9120, 3),
    CHR("Command21", "2", 9720, 3),
    CHR("Command22", "3", 10320, 3),
    // Row 5
    {"Command68", "", "", "", 2040, 4, 4695, kKey, K::Space},
    {"Command69", "0", "0", "0", 9120, 4, 1095, kKey, K::Character},
    CHR("Command70", ".", 10320, 4),
    {"Command61", "Del", "", "", 10920, 4, kKey, kKey, K::Del},
};

#undef REL
#undef CHR

namespace {

// A key shows its caption and types it; "&" must not turn into a shortcut mark.
void SetCaption(QPushButton* key, const QString& caption) {
    // The plain caption is kept apart from the button's text, where "&" is doubled: the shifted
    // "7" key has the property "&" and the text "&&". The text is built on a copy because
    // replace() changes the string it is called on.
    key->setProperty("caption", caption);
    key->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

// Reads the property, not text(), which would make the shifted "7" key type "&&".
QString CaptionOf(const QPushButton* key) { return key->property("caption").toString(); }

const QString kKeyStyle = QStringLiteral(
    "QPushButton { background-color: rgb(236,236,236); color: black; border: 1px solid rgb(120,120,120); "
    "border-radius: 3px; padding: 0px; }"
    "QPushButton:pressed { background-color: rgb(180,180,180); }");

// Key names that differ on the other keyboards.
QString NameOn(KeyboardKind kind, const char* name) {
    const QLatin1StringView n(name);
    if (kind == KeyboardKind::Floating) {
        // Both tests look at the table's name, so the swap cannot undo itself.
        if (n == QLatin1StringView("Command24")) return QStringLiteral("Command61");  // Enter
        if (n == QLatin1StringView("Command61")) return QStringLiteral("Command24");  // Del
    }
    if (kind == KeyboardKind::CheckoutCustomer) {
        static const char* const kRenamed[][2] = {
            {"Command1", "Command25"}, {"Command2", "Command61"}, {"Command3", "Command65"},  {"Command4", "Command71"},
            {"Command5", "Command72"}, {"Command9", "Command74"}, {"Command25", "Command75"},
        };
        // The first match returns, so a new name is not looked up again: "Command1" becomes
        // "Command25" and stops there, while the q key, "Command25" in the table, becomes
        // "Command75".
        for (const auto& r : kRenamed)
            if (n == QLatin1StringView(r[0])) return QLatin1String(r[1]);
    }
    return QLatin1String(name);
}

// Says whether a user could type into the box. Null, a disabled box, a combo box with a fixed list
// and any other widget type give false.
bool Editable(const QWidget* box) {
    if (!box || !box->isEnabled()) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(box)) return !e->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(box)) return c->isEditable();
    if (auto* t = qobject_cast<const QTextEdit*>(box)) return !t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(box)) return !p->isReadOnly();
    return false;
}

}  // namespace

// Reads disabled and read-only boxes too. Null or an unsupported widget gives an empty string, as
// qobject_cast then yields null at each step.
QString BoxText(const QWidget* box) {
    if (auto* e = qobject_cast<const QLineEdit*>(box)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(box)) return c->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(box)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(box)) return p->toPlainText();
    return QString();
}

// Replaces the whole text, so a caller that appends passes the old text along. Returns false when
// nothing was written.
bool SetBoxText(QWidget* box, const QString& text) {
    // Qt's setters work on read-only boxes as well, so this check is what protects them. It also
    // lets through just the four types handled below.
    if (!Editable(box)) return false;
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(box)) {
        c->setEditText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(box)) {
        t->setPlainText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        p->setPlainText(text);
    }
    return true;
}

QGroupBox* MakeKeyboardFrame(QWidget* parent, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(QStringLiteral("On-Screen Keyboard"), parent);
    Place(frame, left, top, width, height);
    frame->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: rgb(64,64,64); color: white; border: 1px solid rgb(40,40,40); "
                       "margin-top: 0px; padding-top: 0px; }"
                       "QGroupBox::title { subcontrol-origin: padding; left: 6px; top: 0px; color: white; }"));
    return frame;
}

// The state is kept by reference and must outlive the keyboard. Both objects are children of
// screenWindow, which deletes them.
CheckoutKeyboard MakeCheckoutCustomerKeyboard(QWidget* screenWindow, KeyboardState& state) {
    CheckoutKeyboard k;
    // The frame is made first because later siblings stack on top; the other way round it would
    // cover the keys. Keys and frame share the corner (1680, 5760), and the keys reach 10920 + 495
    // = 11415 across, inside the frame's 11535.
    k.frame = MakeKeyboardFrame(screenWindow, 1680, 5760, 11535, 3255);
    k.keys = new OnScreenKeyboard(screenWindow, KeyboardKind::CheckoutCustomer, state, 1680, 5760);
    return k;
}

void ToggleCheckoutCustomerKeyboard(Screen& checkoutScreen) {
    // The keys are neither hidden nor destroyed, they just fall outside the window: the frame
    // starts at 5760, below the small height of 5725, and ends at 5760 + 3255 = 9015, above the
    // large one of 9040.
    const int height = checkoutScreen.Height() >= kCheckoutHeightShown ? kCheckoutHeightHidden : kCheckoutHeightShown;
    checkoutScreen.Resize(kCheckoutWidth, height);
}

// The buttons become children of parent, not of this object, and keys_ notes them through
// QPointer, so one deleted with its window reads as null here.
OnScreenKeyboard::OnScreenKeyboard(QWidget* parent, KeyboardKind kind, KeyboardState& state, int left, int top)
    : QObject(parent), state_(state) {
    const int rowShift = kind == KeyboardKind::Floating ? -120 : 0;  // the floating one has no frame caption
    const QFont font = ScreenFont(QStringLiteral("Tahoma"), 9.75, true);
    for (const KeyDef& key : kKeys) {
        // Leaving these two out takes the 69 keys to 67, and frees the name "Command61" for the
        // "1" key.
        if (kind == KeyboardKind::CheckoutCustomer && (key.kind == K::Enter || key.kind == K::Del)) continue;
        auto* button = new QPushButton(parent);
        SetCaption(button, QString::fromUtf8(key.opening));
        button->setObjectName(NameOn(kind, key.name));
        button->setFont(font);
        button->setStyleSheet(kKeyStyle);
        button->setFocusPolicy(Qt::NoFocus);  // the box being typed into keeps the focus
        Place(button, left + key.left, top + kRowTop[key.row] + rowShift, key.width, key.height);
        // A long caption ("BkSp <----") is set a size smaller rather than cut off.
        for (QFont f = button->font();
             f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(button->text()) > button->width() - 4;) {
            // Shrinks a pixel at a time until the caption fits with 4 pixels to spare, or stops at
            // 8 pixels even if it is still too wide.
            f.setPixelSize(f.pixelSize() - 1);
            button->setFont(f);
        }
        // k is the address of the static table entry, so it stays valid after the loop.
        OnClick(button, [this, k = &key] { Press(*k); });
        keys_.emplace_back(&key, button);
    }
}

// Looks for the name given by NameOn, not the table's: on the checkout keyboard "Command25" is the
// key left of "1", not the q key.
QPushButton* OnScreenKeyboard::Key(const QString& name) const {
    for (const auto& [key, button] : keys_)
        if (button && button->objectName() == name) return button;
    return nullptr;
}

int OnScreenKeyboard::KeyCount() const { return int(keys_.size()); }

// An unknown name gives an empty string, and so does the space bar, whose caption is empty.
QString OnScreenKeyboard::Caption(const QString& name) const {
    const QPushButton* key = Key(name);
    return key ? CaptionOf(key) : QString();
}

// Changes captions alone; the callers set the flags in state_ themselves.
void OnScreenKeyboard::ResetKeyCaptions() {
    for (const auto& [key, button] : keys_)
        if (key->kind == K::Relabelled && button) SetCaption(button, QString::fromUtf8(key->normal));
}

void OnScreenKeyboard::Shifted() {
    for (const auto& [key, button] : keys_)
        if (key->kind == K::Relabelled && button) SetCaption(button, QString::fromUtf8(key->shifted));
}

// Works from the normal caption, so "q" becomes "Q" while "1" and ";" stay as shown. The size test
// keeps at(0) off an empty string.
void OnScreenKeyboard::CapsLetters() {
    for (const auto& [key, button] : keys_) {
        if (key->kind != K::Relabelled || !button) continue;
        const QString normal = QString::fromUtf8(key->normal);
        if (normal.size() == 1 && normal.at(0).isLetter()) SetCaption(button, normal.toUpper());
    }
}

void OnScreenKeyboard::Press(const KeyDef& key) {
    // Runs before the target is read, so the hook can still change which box receives the key.
    if (BeforeEachKey) BeforeEachKey();
    // With no target the typing keys write nothing, but Shift, Caps Lock and Enter still act.
    QWidget* target = KeyboardTarget.data();
    // The caption shown at the press is what the key types.
    QPushButton* button = nullptr;
    for (const auto& [k, b] : keys_)
        if (k == &key) button = b;
    // The test matters with Caps Lock: resetting after every key, with no Shift pending, would
    // turn the capitals back to small letters after the first one typed.
    auto endShift = [this] {
        if (state_.ShiftOn) {
            state_.ShiftOn = false;
            ResetKeyCaptions();
        }
    };
    switch (key.kind) {
        case K::Character:
        case K::Relabelled:
            // Typed before endShift, which changes the caption: after Shift the "2" key shows and
            // types "@", and then goes back to "2".
            if (target) SetBoxText(target, BoxText(target) + CaptionOf(button));
            endShift();
            break;
        case K::Shift:
            // Sets rather than toggles, so a second press of Shift leaves it pending.
            state_.ShiftOn = true;
            Shifted();
            break;
        case K::Caps:
            if (state_.CapsOn) {
                state_.CapsOn = false;
                ResetKeyCaptions();
            } else {
                state_.CapsOn = true;
                CapsLetters();
            }
            break;
        case K::BkSp:
            if (target) {
                // Cut to one less than the trimmed length: trailing blanks go with
                // the last character, and a box of blanks is never shortened. An
                // emoji or an accented letter goes whole.
                const QString text = BoxText(target);
                const qsizetype n = TrimSpaces(text).size();
                // For "abc" with two trailing blanks n is 3, so the text is cut to length 2 and
                // "ab" remains. With n at 0 the cut would be to -1, hence the test.
                if (n > 0) SetBoxText(target, CutToLength(text, n - 1));
            }
            break;
        case K::Del:
            // Empties the whole box, not one character, and uses up a pending Shift, unlike BkSp
            // and the space bar.
            if (target) SetBoxText(target, QString());
            endShift();
            break;
        case K::Space:
            // The blank is written out because this key's caption is empty.
            if (target) SetBoxText(target, BoxText(target) + QLatin1Char(' '));
            break;
        case K::Enter:
            // Calling an empty std::function throws, so a keyboard without an Enter action has to
            // be tested for.
            if (OnEnter) OnEnter();
            break;
    }
}

}  // namespace qv
