// The order screen on a real display: the boxes that take the focus decide
// where the on-screen keyboards type, and an item typed and entered there
// becomes an order line.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/floating_keyboard.h"
#include "ui/controls.h"
#include "db/table_openers.h"
#include "display/display_fixture.h"
#include "tables/floor_view.h"
#include "tables/order_screen.h"
#include "ui/keyboard_target.h"
#include "ui/log_in.h"

namespace qv {
namespace {

class OrderOnDisplayTest : public test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        O().OpenOrder(QStringLiteral("12"), false);
        ASSERT_TRUE(Activated(O().Window())) << "the order screen never became the active window";
    }
    static Form53& O() { return screen<Form53>(); }
};

TEST_F(OrderOnDisplayTest, TheQuantityBoxStaysTheKeyboardsTargetWhenTheDesignationBoxTakesTheFocus) {
    ASSERT_TRUE(ClickInto(O().Text7.peek()));
    EXPECT_EQ(KeyboardTarget.data(), O().Text7.peek());
    ASSERT_TRUE(ClickInto(O().Text3.peek()));
    EXPECT_EQ(KeyboardTarget.data(), O().Text7.peek());
    ASSERT_TRUE(ClickInto(O().Text2.peek()));
    EXPECT_EQ(KeyboardTarget.data(), O().Text2.peek());
}

TEST_F(OrderOnDisplayTest, AnItemTypedAndEnteredOrEnteredOnTheFloatingKeyboardIsAnOrderLine) {
    AddItem({.id = QStringLiteral("A"), .description = QStringLiteral("Apple")});
    ASSERT_TRUE(ClickInto(O().Text1.peek()));
    EXPECT_EQ(KeyboardTarget.data(), O().Text1.peek());
    Type(QStringLiteral("a"));
    PressEnter();
    ASSERT_EQ(O().List3->count(), 1);
    EXPECT_EQ(O().List3->item(0)->text(), "Apple");
    Type(QStringLiteral("a"));
    screen<Form42>().Enter();
    ASSERT_EQ(O().List3->count(), 2);
    EXPECT_EQ(O().List1->item(1)->text(), "2");
    EXPECT_TRUE(O().Text1->text().isEmpty());
    EXPECT_TRUE(O().Text1->hasFocus());
}

// Keys of the X server's own keyboard, after the order screen was opened by
// a touch on a seat of the floor view: the screen is the active window, so
// they reach "Item #"; the waiter box, locked against typing, takes the
// focus but none of them (the waiter is the employee logged in, or the
// order's own).
TEST_F(OrderOnDisplayTest, KeysOfTheKeyboardReachTheItemBoxOfAScreenOpenedFromTheFloor) {
    O().Unload();
    {
        auto t = OpenFloor();
        t.db().Execute("UPDATE Floor SET t1 = '12'");
    }
    AddItem({.id = QStringLiteral("A"), .description = QStringLiteral("Apple")});
    CurrentEmployeeNumber = QStringLiteral("3");
    Form51& floor = screen<Form51>();
    floor.Show();
    ASSERT_TRUE(Activated(floor.Window()));
    Click(static_cast<QWidget*>(floor.SeatAt(1).label));
    ASSERT_TRUE(WaitFor([] { return O().IsLoaded() && QApplication::activeWindow() == O().Window(); }))
        << "the order screen never became the active window";
    EXPECT_EQ(O().Text3->text(), "12");

    ASSERT_TRUE(ClickInto(O().Text4.peek()));
    test::XTypeKeys(QStringLiteral("7"));
    ASSERT_TRUE(ClickInto(O().Text1.peek()));
    test::XTypeKeys(QStringLiteral("a\r"));
    ASSERT_TRUE(WaitFor([] { return O().List3->count() == 1; })) << "the typed item was not entered";
    EXPECT_EQ(O().List3->item(0)->text(), "Apple");
    EXPECT_EQ(O().Text4->text(), "3");
}

}  // namespace
}  // namespace qv
