// The coupon designer on a real display: a name typed and left loads its
// coupon, the focused box is the on-screen keyboards' target, the line lists
// scroll together, and the designer opens again after "< Back".

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>

#include "coupons/coupon_designer.h"
#include "display/display_fixture.h"
#include "coupons/coupon_openers.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class CouponDesignerOnDisplayTest : public test::DisplayTest {
protected:
    static Form59& D() { return screen<Form59>(); }
    void Open() {
        OpenCouponDesigner();
        ASSERT_TRUE(D().Visible());
        ASSERT_TRUE(Activated(D().Window()));
    }
};

TEST_F(CouponDesignerOnDisplayTest, ANameTypedAndLeftLoadsItsCoupon) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        ASSERT_TRUE(ClickInto(D().Combo2.peek()));
        EXPECT_EQ(KeyboardTarget.data(), D().Combo2.peek());
        D().Combo2->lineEdit()->selectAll();
        Type(QStringLiteral("example coupon"));
        ASSERT_TRUE(ClickInto(D().Text12.peek()));  // the focus leaves the name box
        EXPECT_EQ(KeyboardTarget.data(), D().Text12.peek());
        EXPECT_EQ(D().Combo2->currentText(), "example coupon") << "the name as typed";
        EXPECT_EQ(D().List6->count(), 2);
        EXPECT_EQ(D().Text4->text(), "1");
        EXPECT_TRUE(D().RTB1->toPlainText().startsWith("EXAMPLE COUPON"));

        // Letters and huge numbers typed into the boxes: the preview keeps
        // up and nothing is stored.
        D().Text12->selectAll();
        Type(QStringLiteral("inf"));
        EXPECT_EQ(D().Text12->text(), "inf");
        ASSERT_TRUE(ClickInto(D().Text5.peek()));
        D().Text5->selectAll();
        Type(QStringLiteral("99999999999999999999"));
        EXPECT_EQ(D().List6->count(), 2);

        Click(D().Label35.peek());  // "< Back"
        ASSERT_TRUE(WaitFor([] { return !D().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        QTest::qWait(100);  // late focus events of the window that went
        EXPECT_FALSE(D().IsLoaded()) << "loaded again by its own unload";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(CouponDesignerOnDisplayTest, ANewCouponTakesItsPlaceInTheNameList) {
    Open();
    Form59& d = D();
    ASSERT_TRUE(ClickInto(d.Combo2.peek()));
    d.Combo2->lineEdit()->selectAll();
    Type(QStringLiteral("Apple Pie"));
    ASSERT_TRUE(ClickInto(d.Text12.peek()));
    d.Text12->selectAll();
    Type(QStringLiteral("PIE1"));
    ASSERT_TRUE(ClickInto(d.Text4.peek()));
    d.Text4->selectAll();
    Type(QStringLiteral("2"));
    d.Combo3->setEditText("0");  // black
    d.ImgCom7_Click();            // Add Line: the designer's default line
    Click(d.Label23.peek());  // " Save Coupon"
    ASSERT_TRUE(WaitFor([] { return !RecordedMsgBoxes().isEmpty(); }));
    EXPECT_EQ(test::MessageTexts(), QStringList({"Information: Info updated succesfully!"}));
    ASSERT_GE(d.Combo2->count(), 2);
    EXPECT_EQ(d.Combo2->itemText(0), "Apple Pie") << "before \"Example Coupon\", not at the end";
}

TEST_F(CouponDesignerOnDisplayTest, TheLineListsScrollTogether) {
    Open();
    Form59& d = D();
    d.ImgCom3_Click();
    d.Combo3->setEditText("0");
    for (int n = 1; n <= 30; ++n) {
        d.Text17->setText(QString::number(n));
        d.Text14->setText(QStringLiteral("line %1").arg(n));
        d.ImgCom7_Click();
    }
    ASSERT_EQ(d.List9->count(), 30);
    // A row of the "Text" list chosen, once the lists are laid out: the
    // other lists keep no selection.
    QWidget* texts = d.List6->viewport();
    ASSERT_TRUE(WaitFor([&d, texts] { return d.List6->indexAt(texts->rect().center()).isValid(); }));
    Click(texts);
    ASSERT_TRUE(WaitFor([&d] { return !d.List6->selectedItems().isEmpty(); }));
    for (QListWidget* list : d.LineLists())
        if (list != d.List6.peek()) {
            EXPECT_TRUE(list->selectedItems().isEmpty());
        }
    // The wheel over the "Font Color" list.
    QListWidget* colours = d.List9;
    const QPoint at = colours->viewport()->mapToGlobal(colours->viewport()->rect().center());
    test::XScrollAt(at, 2);  // two notches down
    ASSERT_TRUE(WaitFor([colours] { return colours->verticalScrollBar()->value() > 0; }));
    const int top = colours->indexAt(QPoint(2, 2)).row();
    EXPECT_GT(top, 0);
    for (QListWidget* list : d.LineLists()) EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), top);
}

TEST_F(CouponDesignerOnDisplayTest, LinesMadeBeforeANewNameStayWithIt) {
    Open();
    Form59& d = D();
    // The focus starts in the name box and passes on: nothing is reset.
    ASSERT_TRUE(d.Combo2->hasFocus());
    ASSERT_TRUE(ClickInto(d.Text14.peek()));
    d.Text14->selectAll();
    Type(QStringLiteral("Welcome"));
    d.Combo3->setEditText("0");
    Click(d.Label19.peek());  // Add Line
    ASSERT_TRUE(WaitFor([&d] { return d.List6->count() == 1; }));
    // A new name typed and left: the lines are the new coupon's.
    ASSERT_TRUE(ClickInto(d.Combo2.peek()));
    d.Combo2->lineEdit()->selectAll();
    Type(QStringLiteral("Brand New"));
    ASSERT_TRUE(ClickInto(d.Text12.peek()));
    EXPECT_EQ(d.List6->count(), 1);
    EXPECT_EQ(d.Combo2->currentText(), "Brand New");
    // A stored name typed and left: that coupon is loaded.
    ASSERT_TRUE(ClickInto(d.Combo2.peek()));
    d.Combo2->lineEdit()->selectAll();
    Type(QStringLiteral("Example Coupon"));
    ASSERT_TRUE(ClickInto(d.Text17.peek()));
    EXPECT_EQ(d.List6->count(), 2);
    EXPECT_EQ(d.List6->item(0)->text(), "EXAMPLE COUPON");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
