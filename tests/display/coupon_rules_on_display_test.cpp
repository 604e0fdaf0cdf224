// The coupon rules screen on a real display: every time box is the on-screen
// keyboards' target when clicked, a time refused puts the focus on its hours
// box, and a date clicked on a calendar goes into its box.

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "coupons/coupon_rules_screen.h"
#include "display/display_fixture.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "coupons/coupon_openers.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class CouponRulesOnDisplayTest : public test::DisplayTest {
protected:
    static CouponRules& R() { return screen<CouponRules>(); }
};

TEST_F(CouponRulesOnDisplayTest, TimeBoxesTakeTheKeyboardAndARefusedTimeTheFocus) {
    OpenCouponRules();
    ASSERT_TRUE(R().Visible());
    ASSERT_TRUE(Activated(R().Window()));
    for (QLineEdit* box : {R().Text2.peek(), R().Text7.peek(), R().Text9.peek(), R().Text8.peek()}) {
        ASSERT_TRUE(ClickInto(box));
        EXPECT_EQ(KeyboardTarget.data(), box);
    }
    // Both times wrong: two messages, the focus ends in the to time's hours.
    ASSERT_TRUE(ClickInto(R().Text2.peek()));
    R().Text2->selectAll();
    Type(QStringLiteral("13"));
    ASSERT_TRUE(ClickInto(R().Text9.peek()));
    R().Text9->selectAll();
    Type(QStringLiteral("0"));
    ASSERT_TRUE(ClickInto(R().Text7.peek()));
    Click(R().Command2.peek());
    ASSERT_TRUE(WaitFor([] { return RecordedMsgBoxes().size() == 2; }));
    EXPECT_TRUE(WaitFor([] { return R().Text9->hasFocus(); }));
    EXPECT_EQ(R().List3->count(), 0);

    // A date clicked on the from date's calendar.
    Click(R().Label25.peek());
    ASSERT_TRUE(WaitFor([] { return R().MonthView1->isVisible(); }));
    const QDate day = Now().date().addDays(1 - Now().date().day() + 14);  // the 15th of this month
    R().MonthView1->setSelectedDate(day);
    emit R().MonthView1->clicked(day);
    EXPECT_EQ(R().Text6->text(), DateText(day));
    EXPECT_FALSE(R().MonthView1->isVisible());
}

}  // namespace
}  // namespace qv
