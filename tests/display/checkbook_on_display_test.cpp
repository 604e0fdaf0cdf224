// The checkbook register on a real display: the row a user clicks in the
// register is the row that Edit takes into the boxes and Delete removes; the
// grid's focus, given by that click, is what tells them a row was chosen.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "accounting/accounting_fixture.h"
#include "display/display_fixture.h"
#include "accounting/accounting_openers.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class CheckbookOnDisplayTest : public test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        test::AddEntry({.account = "Checking", .withdrawal = 12.5, .payee = "Baker"});
        test::AddEntry({.account = "Checking", .withdrawal = 1234.5, .payee = "Café Müller"});
        test::AddEntry({.account = "Savings", .withdrawal = 1234.5, .payee = "Café Müller"});
        OpenCheckbook();
        ASSERT_TRUE(R().IsLoaded());
        ASSERT_TRUE(Activated(R().Window()));
        R().Combo1->setEditText("Checking");
        R().Combo1_Click();
    }
    static Form33& R() { return screen<Form33>(); }

    // A click of the pointer on a row of the register.
    static void ClickRow(int row) {
        QTableView* grid = R().DataGrid1;
        const QModelIndex cell = grid->model()->index(row, 2);
        test::XClickAt(grid->viewport()->mapToGlobal(grid->visualRect(cell).center()));
    }
};

TEST_F(CheckbookOnDisplayTest, TheRowClickedIsTheRowEditedAndSaved) {
    ClickRow(1);
    ASSERT_TRUE(WaitFor([] { return R().DataGrid1->currentIndex().row() == 1; }));
    EXPECT_TRUE(R().RegisterGridFocused);
    Click(R().Label17);  // "Edit"
    ASSERT_TRUE(WaitFor([] { return R().EditingEntry; }));
    EXPECT_EQ(R().Combo2->currentText(), "Café Müller");
    EXPECT_EQ(R().Text4->text(), "1,234.50");
    EXPECT_FALSE(R().Combo1->isEnabled());
    EXPECT_TRUE(WaitFor([] { return R().Combo2->hasFocus(); })) << "the payee box takes the keys";

    // A new amount typed over the old one, and Enter saves it.
    ASSERT_TRUE(ClickInto(R().Text4));
    R().Text4->selectAll();
    Type("99.95");
    PressEnter();
    ASSERT_TRUE(WaitFor([] { return !R().EditingEntry; }));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(test::StoredEntries(),
              QStringList({"Checking|2026-03-02|none|Baker|none|0|12.5|none|none",
                           "Checking|2026-03-02|none|Café Müller|none|0|99.95|none|none",
                           "Savings|2026-03-02|none|Café Müller|none|0|1234.5|none|none"}));
}

TEST_F(CheckbookOnDisplayTest, TheRowClickedIsTheRowDeleted) {
    // Before any click on the register, Delete has no row.
    Click(R().Label18);  // "Delete"
    ASSERT_TRUE(WaitFor([] { return !RecordedMsgBoxes().isEmpty(); }));
    EXPECT_EQ(test::StoredEntries().size(), 3);
    ClearRecordedMsgBoxes();

    ClickRow(0);
    ASSERT_TRUE(WaitFor([] { return R().RegisterGridFocused; }));
    test::AnswerYesNo(true);
    Click(R().Label18);
    ASSERT_TRUE(WaitFor([] { return test::StoredEntries().size() == 2; }));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(test::StoredEntries(),
              QStringList({"Checking|2026-03-02|none|Café Müller|none|0|1234.5|none|none",
                           "Savings|2026-03-02|none|Café Müller|none|0|1234.5|none|none"}));
    EXPECT_EQ(R().DataGrid1->model()->rowCount(), 1);
}

TEST_F(CheckbookOnDisplayTest, AnAccountTypedAndLeftIsNoChoiceFromTheList) {
    R().DataGrid1->hide();  // as before any choice
    ASSERT_TRUE(ClickInto(R().Combo1));
    R().Combo1->lineEdit()->selectAll();
    Type("savings");
    PressEnter();
    ASSERT_TRUE(ClickInto(R().Text1));  // the memo box
    QTest::qWait(100);
    EXPECT_EQ(R().Combo1->currentText(), "savings") << "kept as typed";
    EXPECT_TRUE(R().DataGrid1->isHidden()) << "no choice: the register is not shown";
    EXPECT_TRUE(R().Text1->hasFocus()) << "the focus stays where it went";
    // Its entries are the register's all the same (the quick view shows meanwhile).
    EXPECT_EQ(R().DataGrid1->model()->rowCount(), 1);

    // A choice with the arrow key is one.
    ASSERT_TRUE(ClickInto(R().Combo1));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    EXPECT_TRUE(WaitFor([] { return !R().DataGrid1->isHidden(); }));
    EXPECT_TRUE(WaitFor([] { return R().Combo2->hasFocus(); }));
}

}  // namespace
}  // namespace qv
