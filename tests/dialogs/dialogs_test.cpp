// The text, password and Yes/No boxes, driven through their real modal
// screens.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/controls.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "support/screen_fixture.h"
#include "ui/dialog_results.h"
#include "ui/keyboard_target.h"
#include "ui/language.h"

namespace qv {
namespace {

using test::ScreenTest;

// Opens the real modal boxes and plays the user inside them. A test first registers a callback
// with WhenModal under the screen's name and then calls the box function, which does not return
// until the callback has closed the box. Results come back in two ways: as the return value, and
// through globals such as InputBoxCancelled, which the tests set to misleading values beforehand.
// What a callback sees on the screen is copied into locals and checked after the box has closed.
InputBoxScreen& Box(Screen& s) { return static_cast<InputBoxScreen&>(s); }

// What a user does in the box once it is open.
using Act = std::function<void(InputBoxScreen&)>;
const Act kOk = [](InputBoxScreen& b) { QTest::mouseClick(b.ImgCom72.peek(), Qt::LeftButton); };
const Act kCancel = [](InputBoxScreen& b) { QTest::mouseClick(b.Label26.peek(), Qt::LeftButton); };
const Act kEnterKey = [](InputBoxScreen& b) { QTest::keyClick(b.Text1.peek(), Qt::Key_Return); };
const Act kScreenEnter = [](InputBoxScreen& b) { b.Keyboard->Key("Command24")->click(); };
const Act kWindowClose = [](InputBoxScreen& b) { b.Window()->close(); };

// The returned act keeps its own copies of the text and the follow-up, so it stays valid in the
// case table after this call has ended. It replaces the box's text and then finishes as told.
Act Typing(const QString& text, Act then) {
    return [text, then](InputBoxScreen& b) {
        b.Text1->setText(text);
        then(b);
    };
}

TEST_F(ScreenTest, TheTextBoxReturnsTrimmedTextAndTellsCancelApart) {
    struct Case {
        const char* name;
        QString defaultText;
        Act act;
        QString result;
        bool cancelled;
    };
    // Only the ends are trimmed: " a  b " comes back as "a  b". An empty result says nothing about
    // cancelling, since OK on blanks and Cancel both return "", so InputBoxCancelled has to tell
    // them apart. Closing the window drops the default "12" as well.
    const Case cases[] = {
        {"OK at once on an empty default", "", kOk, "", false},
        {"OK trims", "", Typing("  abc  ", kOk), "abc", false},
        {"blanks only", "", Typing("   ", kOk), "", false},
        {"inner blanks stay", "", Typing(" a  b ", kEnterKey), "a  b", false},
        {"the keyboard's Enter", "", Typing("x1", kScreenEnter), "x1", false},
        {"cancel with text", "", Typing("abc", kCancel), "", true},
        {"the window's close is a cancel", "12", kWindowClose, "", true},
        {"the default comes back", " 12 ", kOk, "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftover text and a cancelled flag are planted here, so a box that failed to reset them
        // would show up in the first case that ends with OK.
        InputBoxResult = "left from an earlier box";
        InputBoxCancelled = true;  // every opening starts it false
        // This has to come before the call below, which blocks while the box is open and would
        // leave no chance to act on it.
        WhenModal("Form43", [&](Screen& s) { c.act(Box(s)); });
        EXPECT_EQ(TextInputBox("Prompt:", c.defaultText), c.result);
        EXPECT_EQ(InputBoxCancelled, c.cancelled);
        EXPECT_FALSE(screen<Form43>().IsLoaded());
    }
}

TEST_F(ScreenTest, TheTextBoxOpensCentredWithItsDefaultSelected) {
    QString selected, label;
    QWidget* target = nullptr;
    QSize sizes[3];
    WhenModal("Form43", [&](Screen& s) {
        InputBoxScreen& b = Box(s);
        // The default " 12" is shown untrimmed, but the length selected is that of "12". Two
        // characters from the start are therefore " 1", and the 2 stays outside the selection.
        selected = b.Text1->selectedText();
        label = b.Label1->text();
        target = KeyboardTarget.data();
        sizes[0] = QSize(b.Width(), b.Height());
        QTest::mouseClick(b.Label30.peek(), Qt::LeftButton);  // the keyboard caption
        sizes[1] = QSize(b.Width(), b.Height());
        // The key adds to the end and does not replace the selected part, so the box holds " 125",
        // and OK trims that to "125".
        b.Keyboard->Key("Command6")->click();  // "5" goes after the default
        QTest::mouseClick(b.ImgCom73.peek(), Qt::LeftButton);
        // The second click hides the keyboard again, so the third size must equal the first.
        sizes[2] = QSize(b.Width(), b.Height());
        kOk(b);
    });
    EXPECT_EQ(TextInputBox("How many?", " 12"), "125");
    EXPECT_EQ(selected, " 1") << "as many characters as the trimmed default";
    EXPECT_EQ(label, "How many?");
    EXPECT_EQ(target, screen<Form43>().Text1.peek());
    EXPECT_EQ(sizes[0], QSize(8280, 1575));
    EXPECT_EQ(sizes[1], QSize(11895, 4935));
    EXPECT_EQ(sizes[2], QSize(8280, 1575));
}

TEST_F(ScreenTest, ThePasswordBoxNeverShowsTheEntry) {
    bool masked = false;
    QString shown;
    WhenModal("PassInputForm", [&](Screen& s) {
        InputBoxScreen& b = Box(s);
        // This key types an "a" after the default "x". The displayed text is then checked for both
        // letters, which covers the default as well as typed input.
        b.Keyboard->Key("Command39")->click();
        masked = b.Text1->echoMode() == QLineEdit::Password;
        shown = b.Text1->displayText();
        b.Text1->setText("  s3cret  ");
        kEnterKey(b);
    });
    // The entry is masked on the screen only: the caller gets the real text, trimmed from "
    // s3cret  ".
    EXPECT_EQ(PasswordInputBox("Please enter a Manager or Employee Password:", "x"), "s3cret");
    EXPECT_TRUE(masked);
    EXPECT_FALSE(shown.contains('x'));
    EXPECT_FALSE(shown.contains('a'));
    EXPECT_FALSE(InputBoxCancelled);

    WhenModal("PassInputForm", [](Screen& s) { kWindowClose(Box(s)); });
    EXPECT_EQ(PasswordInputBox("Password:"), "");
    EXPECT_TRUE(InputBoxCancelled);
}

TEST_F(ScreenTest, TheYesNoBoxAnswersByItsButtonsAndNoOnAClose) {
    struct Case {
        const char* name;
        std::function<void(Form44&)> act;
        const char* answer;
    };
    const Case cases[] = {
        {"yes picture", [](Form44& f) { QTest::mouseClick(f.ImgCom1.peek(), Qt::LeftButton); }, "vbYes"},
        {"yes caption", [](Form44& f) { QTest::mouseClick(f.Label2.peek(), Qt::LeftButton); }, "vbYes"},
        {"no caption", [](Form44& f) { QTest::mouseClick(f.Label3.peek(), Qt::LeftButton); }, "vbNo"},
        {"window closed", [](Form44& f) { f.Window()->close(); }, "vbNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Presetting "vbYes" matters for the two cases that expect "vbNo": a box closed without
        // setting an answer would otherwise leave the old yes standing.
        YesNoAnswer = "vbYes";
        QString question;
        WhenModal("Form44", [&](Screen& s) {
            auto& f = static_cast<Form44&>(s);
            question = f.Label1->text();
            c.act(f);
        });
        EXPECT_EQ(YesNoBox("Delete this item?\nIt cannot be undone."), c.answer);
        // The question must arrive with its line break intact, as it may run over two lines.
        EXPECT_EQ(question, "Delete this item?\nIt cannot be undone.");
    }
}

TEST_F(ScreenTest, TheBoxesShowTheChosenLanguage) {
    LanguageName = "Deutsch";
    PhraseTable.insert("C.Cancel", "Abbrechen");
    PhraseTable.insert("O.OK", "OK");
    PhraseTable.insert("O.OSK", "Bildschirmtastatur mit sehr langer Beschriftung");
    QString cancel, frame;
    WhenModal("Form43", [&](Screen& s) {
        InputBoxScreen& b = Box(s);
        cancel = b.Label26->text();
        frame = b.Frame1->title();
        kOk(b);
    });
    // The returned text does not matter here; the call only opens the box so that the callback can
    // read its captions.
    TextInputBox("Menge:");
    EXPECT_EQ(cancel, "Abbrechen");
    EXPECT_EQ(frame, "Bildschirmtastatur mit sehr langer Beschriftung");

    // The German phrases are still in PhraseTable at this point, so seeing "Cancel" again shows
    // that the language name decides and not what the table holds.
    LanguageName = " english ";  // English in any case and with blanks: the built-in captions
    WhenModal("Form43", [&](Screen& s) {
        cancel = Box(s).Label26->text();
        kOk(Box(s));
    });
    TextInputBox("Quantity:");
    EXPECT_EQ(cancel, "Cancel");
}

}  // namespace
}  // namespace qv
