// The Cash Drawer Balance on a real display: tapping into a box empties it
// (its count drops out of the total at once), leaving a box puts what it
// counts into it, and the focus coming back from the denomination prompt
// enters no box. Opened again after " Main Menu", the count is zero.

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <tuple>

#include "display/display_fixture.h"
#include "reports/cash_drawer_form.h"
#include "support/modal_answers.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

class CashDrawerOnDisplayTest : public test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
    }
    static void Open() {
        MainMenuEntry("cdb")->trigger();
        ASSERT_TRUE(D().Visible());
        ASSERT_TRUE(Activated(D().Window()));
    }
    static Form58& D() { return screen<Form58>(); }
    static QLineEdit* Count(const char* denomination) {
        for (int slot = 0; slot < Form58::kSlots; ++slot)
            if (D().DenominationLabel(slot)->text() == denomination) return D().CountBox(slot);
        return nullptr;
    }
    static QString Total() { return D().Text24->text(); }
    static void TypeInto(QWidget* box, const QString& text) {
        ASSERT_TRUE(ClickInto(box));
        Type(text);
    }
};

TEST_F(CashDrawerOnDisplayTest, EnteringABoxEmptiesItAndLeavingItPutsWhatItCounts) {
    TypeInto(Count("20"), "7");
    EXPECT_EQ(Total(), "140.00");
    TypeInto(Count("5"), "abc");
    EXPECT_EQ(Count("5")->text(), "abc") << "nothing happens while the box has the focus";
    EXPECT_EQ(Total(), "140.00");
    TypeInto(D().Text21, "1234.5");
    EXPECT_EQ(Count("5")->text(), "0") << "letters give way to 0";
    EXPECT_EQ(Total(), "1,374.50");
    TypeInto(Count("0.25"), "2.5");
    EXPECT_EQ(D().Text21->text(), "1,234.50") << "an amount in its money form";
    EXPECT_EQ(Total(), "1,375.00") << "2.5 counts 2";
    TypeInto(D().Text22, "inf");
    EXPECT_EQ(Count("0.25")->text(), "2.5") << "a count stays as typed";
    EXPECT_EQ(Total(), "1,375.00");

    // Tapping into the box that holds 7 empties it: 140 less at once.
    ASSERT_TRUE(ClickInto(Count("20")));
    EXPECT_EQ(D().Text22->text(), "0.00");
    EXPECT_EQ(Count("20")->text(), "");
    EXPECT_EQ(Total(), "1,235.00");
    // The digit that would take the total to 100,000,000 is not taken, nor
    // any after it: the total stays whole in its box.
    TypeInto(D().Text23, "99999999999");
    EXPECT_EQ(Count("20")->text(), "0");
    EXPECT_EQ(D().Text23->text(), "9999999");
    EXPECT_EQ(Total(), "10,001,234.00");
    EXPECT_EQ(test::MessageTexts().size(), 4);
    EXPECT_TRUE(D().Text23->hasFocus()) << "the box is still being typed into";
    ASSERT_TRUE(ClickInto(D().Text22));
    EXPECT_EQ(D().Text23->text(), "9,999,999.00");
    EXPECT_EQ(Total(), "10,001,234.00");
}

// The widest total the count takes, with either number of decimals and a
// sign, stands whole in the Total Balance box.
TEST_F(CashDrawerOnDisplayTest, TheWidestTotalIsShownWhole) {
    for (const auto& [decimals, typed, shown] :
         {std::tuple{2, "-99999999.99", "-99,999,999.99"}, std::tuple{3, "-99999999.999", "-99,999,999.999"},
          std::tuple{3, "88888888.888", "88,888,888.888"}}) {
        SCOPED_TRACE(typed);
        DecimalPlaces = decimals;
        ASSERT_TRUE(ClickInto(D().Text22));  // out of the box, so that entering it empties it
        TypeInto(D().Text21, typed);
        ASSERT_EQ(Total(), shown);
        QLineEdit* box = D().Text24;
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int room = box->width() - 2 * frame - 2 * 2;  // the box's frame and its own margins
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), room);
        EXPECT_GE(box->font().pixelSize(), 7);
        EXPECT_TRUE(test::MessageTexts().isEmpty());
    }
    DecimalPlaces = 2;
}

TEST_F(CashDrawerOnDisplayTest, TheFocusComingBackFromThePromptEntersNoBox) {
    TypeInto(Count("20"), "7");
    D().ccb->trigger();  // passwords are switched off: editing
    ASSERT_FALSE(D().ImgCom4->isHidden());
    QStringList prompts;
    test::AnswerInputBoxes({"0.10"}, &prompts);
    Click(D().DenominationLabel(1));  // 0.05
    ASSERT_TRUE(WaitFor([&] { return prompts.size() == 1; }));
    // A window manager gives the focus back to the window under the prompt;
    // the test's X server has none, so the test does what it would.
    D().Window()->activateWindow();
    ASSERT_TRUE(Activated(D().Window()));
    ASSERT_TRUE(WaitFor([] { return Count("20")->hasFocus(); }));
    EXPECT_EQ(Count("20")->text(), "7");
    EXPECT_EQ(D().DenominationLabel(1)->text(), "0.10");
    Type("0");
    EXPECT_EQ(Total(), "1,400.00");
}

TEST_F(CashDrawerOnDisplayTest, OpenedAgainAfterMainMenuTheCountIsZero) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        TypeInto(Count("10"), "3");
        TypeInto(D().Text21, "5");
        EXPECT_EQ(Total(), "35.00");
        Click(D().Label52);  // " Main Menu", a box holding the focus
        ASSERT_TRUE(WaitFor([] { return !D().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(D().IsLoaded()) << "loaded again by its own unload";
        Open();
        EXPECT_EQ(Count("10")->text(), "0");
        EXPECT_EQ(D().Text21->text(), "0.00");
        EXPECT_EQ(Total(), "0.00");
    }
}

}  // namespace
}  // namespace qv
