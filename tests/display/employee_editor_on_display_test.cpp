// The employee editor on a real display, where leaving a box runs its
// focus-leave handler: leaving the number box brings the employee up,
// leaving the pay rate without a number puts 0 into it, and leaving the
// editor by " Main Menu" with the focus in the number box does not load it
// again.

#include <QLineEdit>

#include "display/display_fixture.h"
#include "staff/employee_editor.h"
#include "staff/staff_fixture.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"

namespace qv {
namespace {

class EmployeeEditorOnDisplayTest : public test::DisplayTest {
protected:
    static Form17& Editor() { return screen<Form17>(); }

    void Open() {
        Editor().Show();
        ASSERT_TRUE(Activated(Editor().Window()));
    }
    // Keys typed into a box that held something else.
    static bool TypeInto(QLineEdit* box, const QString& text) {
        if (!ClickInto(box)) return false;
        box->clear();
        Type(text);
        return true;
    }
};

TEST_F(EmployeeEditorOnDisplayTest, LeavingTheNumberBoxBringsTheEmployeeUp) {
    test::AddEmployee({"E1", QStringLiteral("none"), {5}, "Ada", "Moss"});
    Open();
    struct Case {
        const char* typed;
        bool found;
    };
    // A number nobody has, after a known one, leaves the known one up.
    const Case cases[] = {{"e1", false}, {" E1 ", true}, {"E9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(TypeInto(Editor().Text1.peek(), c.typed));
        ASSERT_TRUE(ClickInto(Editor().Text17.peek()));  // the focus leaves the number
        EXPECT_EQ(Editor().Text2->text(), c.found ? "Ada" : "");
        EXPECT_EQ(Editor().Checked(7), c.found) << "pass5";
        EXPECT_EQ(Editor().ExistingRecordMode(), c.found);
    }
}

TEST_F(EmployeeEditorOnDisplayTest, EnterInTheNumberBoxMovesToTheFirstNameWithTheEmployeeUp) {
    test::AddEmployee({"E1", QStringLiteral("none"), {}, "Ada", "Moss"});
    Open();
    ASSERT_TRUE(ClickInto(Editor().Text1.peek()));
    PressEnter();  // an empty box: nothing happens
    EXPECT_TRUE(Editor().Text1->hasFocus());
    Type(QStringLiteral("E1"));
    PressEnter();
    ASSERT_TRUE(WaitFor([] { return Editor().Text2->hasFocus(); }));
    EXPECT_EQ(Editor().Text2->text(), "Ada");
    EXPECT_TRUE(Editor().ExistingRecordMode());
}

TEST_F(EmployeeEditorOnDisplayTest, LeavingThePayRateWithoutANumberPutsZeroIntoIt) {
    Open();
    struct Case {
        const char* typed;
        const char* after;
    };
    const Case cases[] = {{"inf", "0"}, {"ten", "0"}, {"", "0"}, {"7.25", "7.25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(TypeInto(Editor().Text4.peek(), c.typed));
        ASSERT_TRUE(ClickInto(Editor().Text6.peek()));
        EXPECT_EQ(Editor().Text4->text(), c.after);
    }
}

TEST_F(EmployeeEditorOnDisplayTest, MainMenuWithTheFocusInTheNumberBoxLeavesTheEditorClosed) {
    test::AddEmployee({"E1", QStringLiteral("none"), {}, "Ada", "Moss"});
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        EXPECT_EQ(Editor().Text1->text(), "") << "a fresh editor";
        ASSERT_TRUE(ClickInto(Editor().Text1.peek()));
        Type(QStringLiteral("E1"));
        Click(Editor().Label40.peek());  // the caption on " Main Menu"
        ASSERT_TRUE(WaitFor([] { return !Editor().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(Editor().IsLoaded()) << "loaded again by its own unload";
    }
}

}  // namespace
}  // namespace qv
