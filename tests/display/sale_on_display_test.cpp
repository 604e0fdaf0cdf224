// The sale screen on a real display: the ticket grid keeps the line just
// rung up in view, and the floating keyboard types into "Item #" without
// taking the focus from it.

#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "dialogs/floating_keyboard.h"
#include "display/display_fixture.h"
#include "mainscreen/form1.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

class SaleOnDisplayTest : public test::DisplayTest {
protected:
    // The whole row lies inside the grid's visible area.
    static bool RowInView(int row) {
        QTableView* grid = F().DataGrid1;
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        return cell.isValid() && grid->viewport()->rect().contains(cell);
    }
};

TEST_F(SaleOnDisplayTest, TheLineJustRungUpIsInView) {
    AddItem({.id = QStringLiteral("C1"), .description = QStringLiteral("Coffee")});
    ASSERT_TRUE(ClickInto(F().Text1.peek()));
    for (int line = 1; line <= 12; ++line) {
        SCOPED_TRACE(line);
        Type(QStringLiteral("C1"));
        PressEnter();
        ASSERT_EQ(GridRows(), line);
        EXPECT_TRUE(RowInView(line - 1)) << "once the grid has the line";
        QTest::qWait(20);  // the grid's own deferred layout changes nothing
        EXPECT_TRUE(RowInView(line - 1));
    }
    EXPECT_FALSE(RowInView(0)) << "twelve lines do not fit: the first went out of view";
    EXPECT_TRUE(F().Text1->hasFocus());
}

TEST_F(SaleOnDisplayTest, TheFloatingKeyboardTypesWithoutTakingTheFocus) {
    AddItem({.id = QStringLiteral("A"), .description = QStringLiteral("Apple")});
    ASSERT_TRUE(ClickInto(F().Text1.peek()));
    Form42& kb = screen<Form42>();
    F().ImgCom27_Click();
    ASSERT_TRUE(kb.Visible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kb.Window(), kWaitMs));
    QTest::qWait(100);
    EXPECT_TRUE(MainScreenWindow()->isActiveWindow()) << "showing the keyboard activates nothing";

    Click(kb.Keyboard->Key("Command39"));  // "a"
    ASSERT_TRUE(WaitFor([this] { return F().Text1->text() == "a"; })) << F().Text1->text().toStdString();
    Click(kb.Keyboard->Key("Command61"));  // Enter rings the item up
    ASSERT_TRUE(WaitFor([] { return GridRows() == 1; }));
    EXPECT_EQ(GridText(0, 1), "Apple");
    QTest::qWait(100);
    EXPECT_TRUE(MainScreenWindow()->isActiveWindow()) << "a key pressed activates nothing";
    EXPECT_TRUE(F().Text1->hasFocus()) << "the item box keeps the focus";
    EXPECT_FALSE(kb.Window()->isActiveWindow());
}

}  // namespace
}  // namespace qv
