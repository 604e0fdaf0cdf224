// The on-screen keyboard family: what each key types into the target box,
// the one-shot Shift, Caps Lock, BkSp's cut, and the state a keyboard keeps
// from one opening of its screen to the next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/controls.h"
#include "dialogs/floating_keyboard.h"
#include "ui/helpers.h"
#include "dialogs/onscreen_keyboard.h"
#include "ui/keyboard_target.h"
#include "ui/screen.h"
#include "support/screen_fixture.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

using test::ScreenTest;

// A screen with a box that its keyboard types into; the stand-in for each
// keyboard makes the keys.
class KeyboardStandIn : public Screen {
public:
    Ctl<QLineEdit> Text1{this};
    Ctl<OnScreenKeyboard> Keyboard{this};
    // The state belongs to the screen object and not to the keys, so a pending Shift or Caps Lock
    // is still there when the keys are built anew at the next opening.
    KeyboardState state;

protected:
    KeyboardStandIn(const char* name, int boxWidth, int width, int height)
        : Screen(name), boxWidth_(boxWidth), width_(width), height_(height) {}
    // Called from BuildControls once the window exists, so a subclass can use Window() as the
    // parent of its keys. It should hand over state as well, or the keyboard's Shift and Caps Lock
    // would not be the ones the tests read.
    virtual OnScreenKeyboard* MakeKeys() = 0;
    void BuildControls() override {
        Text1 = new QLineEdit(Window());
        Place(Text1, 120, 120, boxWidth_, 285);
        Keyboard = MakeKeys();
    }
    void Form_Load() override {
        Resize(width_, height_);
        // The keys type into whatever box KeyboardTarget names, so it has to be set before a test
        // presses one.
        KeyboardTarget = Text1.get();
    }

private:
    int boxWidth_, width_, height_;
};

// The input boxes' keyboard in its frame.
class KeysForm : public KeyboardStandIn {
public:
    KeysForm() : KeyboardStandIn("KeysForm", 4000, 11895, 4200) {}

protected:
    OnScreenKeyboard* MakeKeys() override {
        QGroupBox* frame = MakeKeyboardFrame(Window(), 120, 600, 11535, 3255);
        return new OnScreenKeyboard(frame, KeyboardKind::InputBox, state, 0, 0);
    }
};

class KeyboardTest : public ScreenTest {
protected:
    KeysForm& Form() { return screen<KeysForm>(); }
    // Presses keys by name: "Shift", "Caps", "BkSp", "Del", "Space", or a key's control name.
    void Press(const QStringList& keys) {
        for (const QString& k : keys) {
            const QString name = k == "Shift"   ? "Command66"
                                 : k == "Caps"  ? "Command64"
                                 : k == "BkSp"  ? "Command60"
                                 : k == "Del"   ? "Command61"
                                 : k == "Space" ? "Command68"
                                                : k;
            QPushButton* key = Form().Keyboard->Key(name);
            // A failed ASSERT leaves only this helper, not the test that called it, but it does
            // keep a missing key from being clicked through a null pointer.
            ASSERT_NE(key, nullptr) << name.toStdString();
            key->click();
        }
    }
    QString Caption(const char* name) { return Form().Keyboard->Caption(name); }
};

TEST_F(KeyboardTest, KeysTypeTheirCaptionsAtTheEndOfTheTarget) {
    struct Case {
        const char* name;
        QString before;
        QStringList keys;
        QString after;
        bool shiftLeft;
    };
    // Shift lasts for one typed character: in the case for the key left of 1, the three presses
    // give ', then ~ under Shift, then `. BkSp keeps one character less than the trimmed length,
    // counted from the start of the untrimmed text. So "ab " has length 2 and becomes "a", " ab"
    // also has length 2 and becomes a single blank, and a box of blanks has length 0 and is left
    // as it is.
    const Case cases[] = {
        {"shift then a", "", {"Shift", "Command39"}, "A", false},
        {"shift is not a toggle", "", {"Shift", "Shift", "Command39"}, "A", false},
        {"space keeps a shift pending", "", {"Shift", "Space", "Command39"}, " A", false},
        {"keypad ignores shift but uses it up", "", {"Shift", "Command14", "Command39"}, "7a", false},
        {"shifted apostrophe types two", "", {"Shift", "Command49"}, "''", false},
        {"key left of 1 opens as an apostrophe", "", {"Command1", "Shift", "Command1", "Command1"}, "'~`", false},
        {"caps then shift then 1", "", {"Caps", "Shift", "Command2", "Command39"}, "!a", false},
        {"an ampersand is typed, not taken for a shortcut", "", {"Shift", "Command8"}, "&", false},
        {"appends after a selected default", "12", {"Command6"}, "125", false},
        {"del empties and ends a shift", "abc", {"Shift", "Del", "Command39"}, "a", false},
        {"bksp leaves a shift pending", "abc", {"Shift", "BkSp"}, "ab", true},
        {"bksp drops trailing blanks with the last character", "ab ", {"BkSp"}, "a", false},
        {"bksp counts the trimmed length", " ab", {"BkSp"}, " ", false},
        {"bksp never shortens blanks", "   ", {"BkSp"}, "   ", false},
        {"bksp on an empty box", "", {"BkSp"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form().Show();
        // Without this reset a Shift left pending by one case would carry over into the next,
        // because the state outlives Unload.
        Form().state = KeyboardState{};
        Form().Text1->setText(c.before);
        // Selecting everything shows that keys append: with "12" selected, pressing 5 must give
        // "125" and not "5".
        Form().Text1->selectAll();
        Press(c.keys);
        EXPECT_EQ(Form().Text1->text(), c.after);
        EXPECT_EQ(Form().state.ShiftOn, c.shiftLeft);
        Form().Unload();
    }
}

TEST_F(KeyboardTest, CaptionsFollowShiftAndCapsLock) {
    Form().Show();
    Press({"Caps"});
    EXPECT_EQ(Caption("Command39"), "A");
    EXPECT_EQ(Caption("Command2"), "1") << "Caps Lock changes letters only";
    Press({"Shift"});
    EXPECT_EQ(Caption("Command39"), "A");
    EXPECT_EQ(Caption("Command2"), "!");
    Press({"Command2"});  // a shifted character ends with normal captions, Caps Lock still on
    // The captions and the lock part ways here: the letters are back in lower case while CapsOn is
    // still true. The next press of Caps therefore turns the lock off and leaves "a" showing, and
    // only the press after that brings "A".
    EXPECT_EQ(Caption("Command39"), "a");
    EXPECT_TRUE(Form().state.CapsOn);
    Press({"Caps"});
    EXPECT_EQ(Caption("Command39"), "a");
    EXPECT_FALSE(Form().state.CapsOn);
    Press({"Caps"});
    EXPECT_EQ(Caption("Command39"), "A");
}

TEST_F(KeyboardTest, ShiftAndCapsLockSurviveClosingTheScreen) {
    Form().Show();
    Press({"Caps"});
    Form().Unload();
    Form().Show();  // the keys open with their opening captions
    // Caps Lock is still on in the state, but the new keys start with lower-case captions, and a
    // key types what its caption shows. That is why the next letter comes out as "a".
    EXPECT_EQ(Caption("Command39"), "a");
    EXPECT_EQ(Caption("Command1"), "'");
    Press({"Command39"});
    EXPECT_EQ(Form().Text1->text(), "a");
    Press({"Caps"});  // only turns Caps Lock off
    EXPECT_EQ(Caption("Command39"), "a");
    Press({"Caps"});
    EXPECT_EQ(Caption("Command39"), "A");
}

TEST_F(KeyboardTest, KeysLeaveReadOnlyDisabledAndVanishedBoxesAlone) {
    Form().Show();
    Form().Text1->setText("keep");
    Form().Text1->setReadOnly(true);
    // A letter, Del and BkSp are tried together because each changes the text in its own way: by
    // adding, emptying and shortening.
    Press({"Command39", "Del", "BkSp"});
    EXPECT_EQ(Form().Text1->text(), "keep");
    Form().Text1->setReadOnly(false);
    Form().Text1->setEnabled(false);
    Press({"Command39"});
    EXPECT_EQ(Form().Text1->text(), "keep");
    {
        auto* gone = new QLineEdit;
        // The target is deleted while the keys still point at it. KeyboardTarget must then read as
        // null, so that the presses below find no box instead of using freed memory.
        KeyboardTarget = gone;
        delete gone;
    }
    Press({"Command39", "Space", "BkSp", "Del"});  // nothing to type into: ignored
    EXPECT_EQ(KeyboardTarget.data(), nullptr);
}

TEST_F(KeyboardTest, TheFloatingKeyboardTypesWithoutTakingTheFocus) {
    Form().Show();
    Form().Window()->activateWindow();
    Form().Text1->setFocus();
    AutoCompleteEnabled = true;
    // Type-ahead is armed by hand so that the test can watch the first typed key disarm it and
    // closing the keyboard arm it again.
    AutoCompleteArmed = true;

    Form42& kb = screen<Form42>();
    kb.Show();
    EXPECT_TRUE(kb.Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(kb.Keyboard->KeyCount(), 69);
    // The same control names carry other keys here than on the input boxes' keyboard, where
    // Command61 is Del and Command24 is Enter. Code that looks up keys by name must know which
    // keyboard it has.
    EXPECT_EQ(kb.Keyboard->Caption("Command61"), "Enter");
    EXPECT_EQ(kb.Keyboard->Caption("Command24"), "Del");
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(kb.Window()->frameGeometry().bottom(), display.bottom())
        << "at the bottom edge " << kb.Window()->frameGeometry().top() << "+" << kb.Window()->frameGeometry().height();
    // Halving widths in whole pixels can shift the centre by one, so a difference of 1 is allowed.
    EXPECT_NEAR(kb.Window()->frameGeometry().center().x(), display.center().x(), 1);

    kb.Keyboard->Key("Command39")->click();
    EXPECT_EQ(Form().Text1->text(), "a");
    EXPECT_FALSE(AutoCompleteArmed) << "the keyboard's text is not completed";
    // Clicking a key must leave the focus in the box and must not make the keyboard's window the
    // active one, or typing on a real keyboard would stop reaching the box.
    EXPECT_EQ(Form().Window()->focusWidget(), Form().Text1.peek());
    EXPECT_NE(QApplication::activeWindow(), kb.Window());

    // A pending Shift and a moved window give the second Show something to disturb: a reset would
    // bring back the caption "a", and a new placement would undo the move to (10, 10).
    kb.Keyboard->Key("Command66")->click();
    kb.Window()->move(10, 10);
    kb.Show();  // opened again while open: neither moved nor reset
    EXPECT_EQ(kb.Window()->pos(), QPoint(10, 10));
    EXPECT_EQ(kb.Keyboard->Caption("Command39"), "A");

    kb.Keyboard->Key("Command61")->click();  // Enter on a box that is no item box: nothing
    EXPECT_EQ(Form().Text1->text(), "a");
    kb.Unload();
    EXPECT_TRUE(AutoCompleteArmed) << "closing re-arms type-ahead when it is enabled";
}

class CheckoutStandIn : public KeyboardStandIn {
public:
    CheckoutStandIn() : KeyboardStandIn("CheckoutStandIn", 3000, kCheckoutWidth, kCheckoutHeightHidden) {}

protected:
    // The maker returns more than the keys, but the base class needs only the keyboard itself. The
    // state passed in is the screen's own, as with the other keyboard.
    OnScreenKeyboard* MakeKeys() override { return MakeCheckoutCustomerKeyboard(Window(), state).keys; }
};

TEST_F(KeyboardTest, TheCheckoutCustomerKeyboardHasItsOwnNamesAndSwitch) {
    CheckoutStandIn& f = screen<CheckoutStandIn>();
    f.Show();
    EXPECT_EQ(f.Keyboard->KeyCount(), 67);
    struct Case {
        const char* name;
        const char* caption;
    };
    // These names differ from the input boxes' layout: the digit 1 is Command61 here and Command2
    // there. The table pins down the ones that code written for the other keyboard would get
    // wrong.
    const Case cases[] = {{"Command25", "'"}, {"Command61", "1"}, {"Command65", "2"}, {"Command71", "3"},
                          {"Command72", "4"}, {"Command74", "8"}, {"Command75", "q"}};
    for (const Case& c : cases) {
        ASSERT_NE(f.Keyboard->Key(c.name), nullptr) << c.name;
        EXPECT_EQ(f.Keyboard->Caption(c.name), c.caption) << c.name;
    }
    EXPECT_EQ(f.Keyboard->Key("Command24"), nullptr) << "no Enter";
    // Positions are given in twips and converted to pixels, so the expected point goes through the
    // same conversion and holds at any screen scale.
    EXPECT_EQ(f.Keyboard->Key("Command75")->geometry().topLeft(), QPoint(TwipsToPixels(2640), TwipsToPixels(6600)));

    f.Keyboard->Key("Command66")->click();
    f.Keyboard->Key("Command75")->click();
    EXPECT_EQ(f.Text1->text(), "Q");

    // The screen is moved to a place of its own first, so that a switch which put it back to a
    // default position would be noticed.
    f.Move(1500, 900);
    const int left = f.Left(), top = f.Top();
    ToggleCheckoutCustomerKeyboard(f);
    EXPECT_GE(f.Height(), kCheckoutHeightShown);
    ToggleCheckoutCustomerKeyboard(f);
    // Showing and hiding the keyboard may change only the height. The width, left and top checked
    // below must come through both switches unchanged.
    EXPECT_LT(f.Height(), kCheckoutHeightShown);
    EXPECT_EQ(f.Width(), kCheckoutWidth);
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
}

}  // namespace
}  // namespace qv
