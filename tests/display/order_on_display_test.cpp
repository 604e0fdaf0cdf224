// The order screen on a real display: the boxes that take the focus decide
// where the on-screen keyboards type, and an item typed and entered there
// becomes an order line.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/floating_keyboard.h"
#include "display/display_fixture.h"
#include "tables/order_screen.h"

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

}  // namespace
}  // namespace qv
