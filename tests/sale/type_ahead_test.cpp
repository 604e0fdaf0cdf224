// Type-ahead completion of "Item #", through the real main screen offscreen:
// keys typed as the register's keyboard types them (the arming rule first,
// then the key into the box), and the floating keyboard's keys.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/floating_keyboard.h"
#include "ui/keyboard_target.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "support/screen_fixture.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Items whose numbers sort close to what the typed wildcard, escape and quote
// characters would wrongly match: "5#1" comes before "5%OFF", "5A" before
// "5_B".
const char* const kItems[] = {"1001",  "1002", "12",  "ABC7", "xyz9",    "  66 ", "5#1",
                              "5%OFF", "5A",   "5_B", "7\\X", "O'BRIEN", "7[1]"};

// Each test starts with the items above stored and the main screen open. Two globals steer
// completion: AutoCompleteEnabled is the setting, AutoCompleteArmed the flag that lets the next
// change of the box complete. Keys move the flag before they change the text.
class TypeAheadTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        {
            auto inv = OpenInventory();
            for (const char* id : kItems) {
                inv->AddNew();
                inv->SetValue("ItemID", QString::fromLatin1(id));
                inv->Update();
            }
        }
        test::StartMainScreenWithoutPasswords();
    }

    Form1& Main() { return screen<Form1>(); }
    QLineEdit* Box() { return Main().Text1; }

    // One key of the register's keyboard: "\b" is Backspace.
    void Type(char key) {
        // Real key events are needed, because the arming rule acts on keys and setText() would
        // bypass it.
        if (key == '\b')
            QTest::keyClick(Box(), Qt::Key_Backspace);
        else
            QTest::keyClick(Box(), key);
    }

    // The box's text with its selection in angle brackets: "1<001>".
    QString Shown() {
        const QString text = Box()->text();
        // Without a selection selectionStart() is -1, so the plain text is returned before that is
        // used.
        if (!Box()->hasSelectedText()) return text;
        const int start = Box()->selectionStart();
        const int length = int(Box()->selectedText().size());
        return text.left(start) + "<" + text.mid(start, length) + ">" + text.mid(start + length);
    }
};

struct Keystroke {
    char key;
    const char* shown;  // the box afterwards, its selection in angle brackets
};

struct Script {
    const char* name;
    const char* qty;
    bool enabled;
    std::vector<Keystroke> keys;
};

// The first item number in order that begins with the typed text is taken: 1 finds 1001 ahead of
// 1002 and 12. The added part is selected, so a typed 2 replaces it and gives 12. Backspace lowers
// the flag, or the shortened text would fill up again at once, as it does in the script with a
// blank quantity.
TEST_F(TypeAheadTest, TypingCompletesToTheFirstItemNumber) {
    const Script scripts[] = {
        {"completion, a typed character replacing it, Backspace without one",
         "1",
         true,
         {{'1', "1<001>"}, {'2', "12"}, {'\b', "1"}, {'0', "10<01>"}, {'0', "100<1>"}, {'2', "1002"}}},
        {"the first character after an emptied box is not completed, the next is",
         "1",
         true,
         {{'1', "1<001>"}, {'\b', "1"}, {'\b', ""}, {'1', "1"}, {'0', "10<01>"}}},
        {"with Qty. blank the flag stays: Backspace over a completion completes again",
         "",
         true,
         {{'1', "1<001>"}, {'\b', "1<001>"}}},
        {"typed letters keep their case, added ones are as stored", "1", true, {{'a', "a<BC7>"}, {'b', "ab<C7>"}}},
        {"added letters as stored, in lower case", "1", true, {{'X', "X<yz9>"}}},
        {"an item number stored with blanks adds its trimmed form", "1", true, {{'6', "6<6>"}}},
        {"blanks before a number do not count", "1", true, {{' ', " "}, {'1', " 1<001>"}}},
        {"no item begins so: the text stays", "1", true, {{'9', "9"}, {'1', "91"}}},
        {"type-ahead disabled", "1", false, {{'1', "1"}, {'0', "10"}}},
        {"percent sign", "1", true, {{'5', "5<#1>"}, {'%', "5%<OFF>"}}},
        {"underscore", "1", true, {{'5', "5<#1>"}, {'_', "5_<B>"}}},
        {"backslash", "1", true, {{'7', "7<[1]>"}, {'\\', "7\\<X>"}}},
        {"apostrophe", "1", true, {{'O', "O<'BRIEN>"}, {'\'', "O'<BRIEN>"}}},
        {"a wildcard with no item holding it", "1", true, {{'9', "9"}, {'%', "9%"}}},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        AutoCompleteEnabled = s.enabled;
        // Clearing the box is a change too, so the flag is down while it happens and goes up only
        // afterwards, ready for the script's first key.
        AutoCompleteArmed = false;
        Box()->clear();
        AutoCompleteArmed = s.enabled;
        Main().Text7->setText(s.qty);
        for (const Keystroke& k : s.keys) {
            SCOPED_TRACE(std::string("after ") + (k.key == '\b' ? "Backspace" : std::string(1, k.key)));
            Type(k.key);
            EXPECT_EQ(Shown().toStdString(), k.shown);
        }
        EXPECT_EQ(AutoCompleteArmed, s.enabled) << "after the last change";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// Escape leaves the text and its selection as they are, so the 0 replaces the selected 001 and the
// resulting 10 completes to 1001.
TEST_F(TypeAheadTest, EscapeDisarmsLikeBackspace) {
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    Type('1');
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_FALSE(AutoCompleteArmed);
    Type('0');
    EXPECT_EQ(Shown(), "10<01>") << "the next character typed arms it again";
}

TEST_F(TypeAheadTest, ProgramWritesAndTheFloatingKeyboardAreNotCompleted) {
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    Box()->setFocus();
    KeyboardTarget = Box();

    Form42& kb = screen<Form42>();
    kb.Show();
    // The test raised the flag and has not lowered it, yet this key adds a plain 1: completion is
    // held back while the floating keyboard is open.
    kb.Keyboard->Key("Command2")->click();  // "1"
    EXPECT_EQ(Shown(), "1");
    kb.Unload();
    Type('0');
    EXPECT_EQ(Shown(), "10<01>") << "the register's keyboard completes again once the floating one is closed";

    // A write by the program, flag cleared first as every writer does.
    AutoCompleteArmed = false;
    // setText() signals a change just as typing does; the lowered flag is what keeps this 1 from
    // becoming 1001.
    Box()->setText("1");
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(AutoCompleteArmed) << "the write itself does not re-arm";
}

TEST_F(TypeAheadTest, AnUnreadableInventoryLeavesTheTextAsTyped) {
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    // Changed only now, with the items stored and the screen running, so that just the lookup for
    // the typed key fails.
    DatabasePath = FilePath("gone.mdb");
    Type('1');
    EXPECT_EQ(Shown(), "1");
    // A failed lookup stays silent and leaves the flag up, so it neither interrupts typing nor
    // switches completion off.
    EXPECT_TRUE(AutoCompleteArmed);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
