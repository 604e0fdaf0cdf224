// The appointment book on a real display: leaving the To date box redraws
// the period, typed dates and times reach their boxes, and the book opens
// again after " Main Menu" left it with a box in focus.

#include <QComboBox>
#include <QLineEdit>

#include "appointments/appointment_book.h"
#include "appointments/flex_grid.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "display/display_fixture.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "ui/controls.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox_recorder.h"
#include "ui/multi_line_box.h"
#include "appointments/appointment_openers.h"
#include "support/main_screen_access.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Drives the appointment book with real clicks and keystrokes, because what is tested hangs on the
// focus moving between boxes. Open shows the book and waits until its window is active, which has
// to come first or the typing would not reach it. Effects that follow a change of focus are
// awaited with WaitFor. Type-ahead is governed by two globals, which the tests that use them
// switch off again at the end.
class AppointmentBookOnDisplayTest : public test::DisplayTest {
protected:
    static Form22& Book() { return screen<Form22>(); }

    void Open() {
        OpenAppointmentBook();
        ASSERT_TRUE(Book().Visible());
        ASSERT_TRUE(Activated(Book().Window()));
    }
};

TEST_F(AppointmentBookOnDisplayTest, LeavingTheToDateRedrawsThePeriodWhenArmed) {
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    const QDate today = Now().date();
    Open();
    Book().ImgUnOpt2_Click();  // Week View: 8 dates
    // Eight dates and the heading row.
    ASSERT_EQ(Book().MSFlexGrid1->Rows(), 9);
    ASSERT_TRUE(ClickInto(Book().Text3.peek()));
    Book().Text3->selectAll();
    Type(DateText(today.addDays(-5)));
    ASSERT_TRUE(ClickInto(Book().Text4.peek()));
    // The period now runs from seven to five days before today: three dates and the heading row.
    EXPECT_TRUE(WaitFor([] { return Book().MSFlexGrid1->Rows() == 4; })) << Book().MSFlexGrid1->Rows();

    // Not armed: leaving the box draws nothing. (Leaving the name box arms
    // type-ahead again, so it is disarmed once the focus is in the box.)
    ASSERT_TRUE(ClickInto(Book().Text3.peek()));
    AutoCompleteArmed = false;
    Book().Text3->selectAll();
    // Today as the end would bring back all nine rows if leaving the box still redrew the period.
    Type(DateText(today));
    ASSERT_TRUE(ClickInto(Book().Text4.peek()));
    // A redraw that must not happen gives nothing to wait for, so the test allows it a fixed time
    // before looking.
    QTest::qWait(100);
    EXPECT_EQ(Book().MSFlexGrid1->Rows(), 4);
    AutoCompleteArmed = false;
    AutoCompleteEnabled = false;
}

TEST_F(AppointmentBookOnDisplayTest, TheBookOpensAgainAfterMainMenuLeftItWithABoxInFocus) {
    // The second round is the real check: it opens the book after the first round left it with the
    // focus in a box.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        EXPECT_EQ(Book().Text4->text(), "") << "a fresh book";
        ASSERT_TRUE(ClickInto(Book().Text4.peek()));
        Type("Zoe 99999999999999999999");
        EXPECT_EQ(Book().Text4->text(), "Zoe 99999999999999999999");
        ASSERT_TRUE(ClickInto(Book().Text2.peek()));
        Type("inf");
        // The focus is still in Text2, so that box loses it while the book is closing.
        Click(Book().Label39.peek());
        ASSERT_TRUE(WaitFor([] { return !Book().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
        // Gives late focus events time to arrive; one that touched the closed book could load it
        // again.
        QTest::qWait(100);
        EXPECT_FALSE(Book().IsLoaded()) << "loaded again by its own unload";
    }
}

TEST_F(AppointmentBookOnDisplayTest, ANameTypedCompletesAndLeavingItFillsThePhone) {
    {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute("INSERT INTO Customer (customerid, FName, mi, Lname, home) VALUES "
                          "(1, 'Joan', 'none', 'Baker', '555-0100'), (2, 'John', 'none', 'Smith', '555-0101')");
    }
    AutoCompleteEnabled = true;
    AutoCompleteArmed = true;
    Open();
    ASSERT_TRUE(ClickInto(Book().Text4.peek()));
    // Three letters are needed to tell John from Joan. The typed letters keep their small j and
    // the rest of the name is added as selected text, so typing on replaces it.
    Type("joh");
    EXPECT_EQ(Book().Text4->text(), "john Smith");
    EXPECT_EQ(Book().Text4->selectedText(), "n Smith");
    ASSERT_TRUE(ClickInto(Book().Text6.peek()));
    EXPECT_TRUE(WaitFor([] { return Book().Text6->text() == "555-0101"; })) << Book().Text6->text().toStdString();
    // Keyboard input is now aimed at the box that has just received the focus.
    EXPECT_EQ(KeyboardTarget.data(), Book().Text6.peek());
    AutoCompleteArmed = false;
    AutoCompleteEnabled = false;
}

TEST_F(AppointmentBookOnDisplayTest, AnEmployeeNameTypedInOtherLettersStaysAsTypedAndIsRefused) {
    {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute("INSERT INTO Employee (empnumber, empfn, empln) VALUES ('41', 'Ada', 'Moss')");
    }
    Open();
    Form22& b = Book();
    ASSERT_TRUE(ClickInto(b.Combo1.peek()));
    b.Combo1->lineEdit()->selectAll();
    Type("ada moss");
    // Enter and the loss of focus are both tried, as either could swap the typed text for the
    // listed "Ada Moss".
    PressEnter();
    ASSERT_TRUE(ClickInto(b.Text4.peek()));  // the focus leaves the box
    EXPECT_EQ(b.Combo1->currentText(), "ada moss") << "neither Enter nor leaving takes the listed name";
    Type("John Smith");
    // The remaining boxes get plausible values, so that the employee's name is what the submit
    // stops at.
    b.Text1->setText(DateText(Now().date()));
    b.Text2->setText("10");
    b.Text7->setText("00");
    b.Text9->setText("11");
    b.Text8->setText("00");
    PictureToggle{b.ImgChk1, b.ImgUnChk1}.SetValue(true);
    PictureToggle{b.ImgChk3, b.ImgUnChk3}.SetValue(true);
    b.Text6->setText("555-0101");
    b.Text5->setPlainText("cut");
    ClearRecordedMsgBoxes();
    Click(b.Label24.peek());  // "Submit"
    ASSERT_TRUE(WaitFor([] { return !RecordedMsgBoxes().isEmpty(); }));
    EXPECT_EQ(test::MessageTexts(), QStringList({"Error: Please input a valid employee name here."}));
    DbHandle file = OpenDatabase(DatabasePath);
    // The refusal comes before anything is stored.
    EXPECT_EQ(file.db().SelectValue("SELECT count(*) FROM Appointments").toInt(), 0);
}

}  // namespace
}  // namespace qv
