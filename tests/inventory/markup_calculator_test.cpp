// The markup calculator: its arithmetic, its refusals and its hand-over to
// the item editor (tested with the editor).

#include "inventory/markup_calculator.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "support/screen_fixture.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::ScreenTest;

TEST_F(ScreenTest, TheCalculatorGivesTheMarkupInItsGeneralForm) {
    struct Case {
        QString supply, price, markup, message;
    };
    const Case cases[] = {
        {"7", "10", "42.85714", ""},
        {"4", "5", "25", ""},
        {"10", "8", "-20", ""},
        {"2.50", "3.375", "35", ""},
        {"0", "0", "-100", ""},  // a zero cost counts as 0.0001
        {"0", "10", "9999900", ""},
        {" 1,000 ", "1500", "50", ""},  // regional grouping and blanks
        {"", "", "", "Please input a supply price!"},
        {"5", "abc", "", "Please input the sale price!"},
    };
    Form27& f = screen<Form27>();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.supply + " -> " + c.price).toStdString());
        ClearRecordedMsgBoxes();
        f.ImgCom3_Click();
        f.Text1->setText(c.supply);
        f.Text2->setText(c.price);
        f.ImgCom7_Click();
        EXPECT_EQ(f.Text3->text(), c.markup);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        } else {
            ASSERT_EQ(RecordedMsgBoxes().size(), 1);
            EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
            EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
            EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
        }
    }
}

}  // namespace
}  // namespace qv
