// Screens opened, left and opened again on a real display, where leaving a
// screen takes the focus from its boxes and runs their focus-leave handlers:
// the item editor from the menu and from an unknown item number.

#include <QLineEdit>

#include "dialogs/yes_no_box.h"
#include "display/display_fixture.h"
#include "inventory/item_editor.h"
#include "inventory/inventory_openers.h"
#include "mainscreen/form1.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

class ScreenReopenTest : public test::DisplayTest {
protected:
    static Form2& Editor() { return screen<Form2>(); }

    // The editor as the menu opens it, once it is the active window.
    void OpenFromMenu() {
        OpenItemEditor();
        ASSERT_TRUE(Editor().Visible());
        ASSERT_TRUE(Activated(Editor().Window()));
    }

    // " Main Menu" pressed while a box of the editor has the focus.
    void LeaveWithMainMenu(const QString& typed) {
        ASSERT_TRUE(ClickInto(Editor().Text1.peek()));
        Type(typed);
        Click(Editor().Label39.peek());  // the caption on the button
        ASSERT_TRUE(WaitFor([] { return !Editor().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(Editor().IsLoaded()) << "loaded again by its own unload";
        EXPECT_FALSE(Editor().Visible());
    }
};

TEST_F(ScreenReopenTest, TheItemEditorOpensAgainAfterMainMenu) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        OpenFromMenu();
        EXPECT_EQ(Editor().Text1->text(), "") << "a fresh editor";
        LeaveWithMainMenu(QStringLiteral("NEW%1").arg(round));
    }
}

TEST_F(ScreenReopenTest, AnUnknownNumberOpensTheEditorAfterItWasLeft) {
    OpenFromMenu();
    LeaveWithMainMenu(QStringLiteral("X1"));

    WhenModal("Form44", [](Screen& s) { static_cast<Form44&>(s).ImgCom1_Click(); });  // Yes
    ASSERT_TRUE(ClickInto(F().Text1.peek()));
    Type(QStringLiteral("NOSUCH7"));
    PressEnter();
    ASSERT_TRUE(Editor().Visible());
    EXPECT_EQ(Editor().Text1->text(), "NOSUCH7");
    ASSERT_TRUE(Activated(Editor().Window()));
    EXPECT_TRUE(Editor().Text2->hasFocus()) << "the description waits for the new item";

    LeaveWithMainMenu(QString());
}

TEST_F(ScreenReopenTest, LeavingTheItemNumberLooksTheItemUp) {
    AddItem({.id = QStringLiteral("B42"), .supply = 3.5, .description = QStringLiteral("Bagel")});
    OpenFromMenu();
    ASSERT_TRUE(ClickInto(Editor().Text1.peek()));
    Type(QStringLiteral("b42"));
    ASSERT_TRUE(ClickInto(Editor().Text12.peek()));  // the focus leaves "Item #"
    EXPECT_EQ(Editor().Text1->text(), "B42") << "the stored number";
    EXPECT_EQ(Editor().Text2->text(), "Bagel");
    EXPECT_EQ(Editor().Text3->text(), "3.5");
}

}  // namespace
}  // namespace qv
