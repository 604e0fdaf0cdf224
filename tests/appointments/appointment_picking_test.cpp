// Picking an appointment from the day grid and deleting the appointment the
// entry fields describe, through the real screen.

#include <QHeaderView>

#include "appointment_fixture.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::Booked;
using test::kToday;

class AppointmentPickingTest : public test::AppointmentTest {
protected:
    void SetUp() override {
        AppointmentTest::SetUp();
        AddEmployee("1", "Ada", "Moss");
        AddEmployee("2", "Bo", "Lind");
        AddEmployee("3", "Ada", "Moss");
        Store({kToday, "09:10 AM", "10:00 AM", "Ann", "perm", "1"});
        Store({kToday, "02:00 PM", "02:30 PM", "Ann", "trim", "1", "555-0202"});
        Store({kToday, "11:00 AM", "11:30 AM", "Bob", "b", "1"});
        Store({kToday, "11:30 AM", "12:00 PM", "Cy", "c", "1"});
        Store({kToday, "11:30 PM", "12:00 AM", "Late", "night", "2"});
        Store({kToday, "08:00 AM", "08:30 AM", "Dee", "d", "3"});
    }

    // The entry fields as one text: times with their AM/PM boxes, customer,
    // phone, comments, employee.
    static QString Fields(Form22& f) {
        const auto box = [](const Ctl<ClickLabel>& on) { return on->isHidden() ? QString("-") : QString("x"); };
        return QStringList{f.Text2->text() + ":" + f.Text7->text() + box(f.ImgChk1) + box(f.ImgChk2),
                           f.Text9->text() + ":" + f.Text8->text() + box(f.ImgChk3) + box(f.ImgChk4),
                           f.Text4->text(), f.Text6->text(), f.Text5->toPlainText(), f.Combo1->currentText()}
            .join(" | ");
    }
    static int Row(const FlexGrid& g, const QString& label) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == label) return r;
        return -1;
    }
    static void ClickCell(Form22& f, int row, int col) {
        FlexGrid* g = f.MSFlexGrid1;
        if (row == 0)
            emit g->horizontalHeader()->sectionClicked(col - 1);
        else if (col == 0)
            emit g->verticalHeader()->sectionClicked(row - 1);
        else
            emit g->clicked(g->model()->index(row - 1, col - 1));
    }
};

TEST_F(AppointmentPickingTest, AClickLoadsTheAppointmentWhoseTextAndSpanItHits) {
    const QString fresh = "00:00-- | 00:00-- |  |  |  | Select Employee";
    const struct {
        const char* label;  // the row, or "" for the header row
        int col;
        QString fields;
    } cases[] = {
        {"9:00 AM", 1, fresh},  // drawn from 9:00, but the appointment starts at 9:10
        {"9:15 AM", 1, "09:10x- | 10:00x- | Ann | 555-0101 | perm | Ada Moss"},
        {"9:30 AM", 1, "09:10x- | 10:00x- | Ann | 555-0101 | perm | Ada Moss"},
        {"9:45 AM", 1, fresh},  // a row without text
        {"2:00 PM", 1, "02:00-x | 02:30-x | Ann | 555-0202 | trim | Ada Moss"},
        {"11:30 AM", 1, "11:00x- | 11:30x- | Bob | 555-0101 | b | Ada Moss"},  // the first entry of a shared cell
        {"11:45 AM", 1, "11:30x- | 12:00-x | Cy | 555-0101 | c | Ada Moss"},  // after a leading separator
        {"12:00 AM", 2, "11:30-x | 12:00x- | Late | 555-0101 | night | Bo Lind"},  // ending at midnight
        {"", 1, fresh},
        {"10:00 AM", 0, fresh},
        // Both Ada Moss columns show the appointments of both: the one clicked loads.
        {"8:00 AM", 3, "08:00x- | 08:30x- | Dee | 555-0101 | d | Ada Moss"},
        {"8:00 AM", 1, "08:00x- | 08:30x- | Dee | 555-0101 | d | Ada Moss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.col));
        ResetScreens();
        Form22& f = Book();
        const int row = *c.label ? Row(*f.MSFlexGrid1, c.label) : 0;
        ASSERT_GE(row, 0);
        ClickCell(f, row, c.col);
        EXPECT_EQ(Fields(f), c.fields);
        EXPECT_TRUE(AutoCompleteArmed);
        EXPECT_EQ(f.Text1->text(), DateText(kToday));
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    }
}

TEST_F(AppointmentPickingTest, ClicksInTheWeekViewLoadNothing) {
    Form22& f = Book();
    f.ImgUnOpt2_Click();
    for (int row = 0; row < f.MSFlexGrid1->Rows(); ++row) ClickCell(f, row, 1);
    EXPECT_EQ(f.Text4->text(), "");
    EXPECT_EQ(f.Text2->text(), "00");
}

TEST_F(AppointmentPickingTest, NoToTheQuestionChangesNothing) {
    Form22& f = Book();
    f.Text2->setText("abc");
    QString question;
    test::AnswerYesNo(false, &question);
    f.ImgCom5_Click();
    EXPECT_EQ(question, "Are you sure you want to delete the selected appointment?");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(f.Text2->text(), "abc");
    EXPECT_EQ(Stored().size(), 6);
}

TEST_F(AppointmentPickingTest, DeleteRemovesExactlyTheClickedAppointmentAndShowsItsDay) {
    Store({kToday, "02:00 PM", "02:30 PM", "Ann", "trim", "1", "555-0202"});  // the same booking twice
    Form22& f = Book();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        f.Combo1->setEditText("Ada Moss");
        f.ImgUnOpt5_Click();
        ASSERT_EQ(f.MSFlexGrid1->Cols(), 2);
        ClickCell(f, Row(*f.MSFlexGrid1, "2:00 PM"), 1);
        ASSERT_EQ(f.Text4->text(), "Ann");
        test::AnswerYesNo(true);
        f.ImgCom5_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        EXPECT_EQ(Stored().size(), 7 - round);
        EXPECT_EQ(Fields(f), "00:00-- | 00:00-- |  |  |  | Select Employee");
        EXPECT_FALSE(f.ImgOpt4->isHidden()) << "all employees again";
        EXPECT_EQ(f.MSFlexGrid1->Cols(), 4);
    }
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(Row(*f.MSFlexGrid1, "2:00 PM"), 1), "") << "both gone, one at a time";
    // The other booking of the same customer stays.
    EXPECT_EQ(Rows("SELECT count(*) FROM Appointments WHERE Name = 'Ann'").first().first().toInt(), 1);
}

TEST_F(AppointmentPickingTest, DeleteChecksTheFieldsInTheirOrder) {
    const QString orClick = " or click on an existing appointment first";
    const struct {
        const char* what;
        std::function<void(Form22&)> change;
        QString message;
        std::function<QString(Form22&)> emptied;
    } cases[] = {
        {"a fresh screen", [](Form22&) {}, "Please select AM or PM for the appointment starting time", nullptr},
        {"From AM on a fresh screen", [](Form22& f) { PictureToggle{f.ImgChk1, f.ImgUnChk1}.SetValue(true); },
         "The earliest time needs to be 6am.", [](Form22& f) { return f.Text2->text(); }},
        {"no date", [](Form22& f) { f.Text1->setText("never"); }, "Please enter a date here",
         [](Form22& f) { return f.Text1->text(); }},
        {"an empty hour", [](Form22& f) { f.Text2->setText(" "); }, "Please put a proper time here" + orClick,
         [](Form22& f) { return f.Text2->text() == " " ? QString() : "changed"; }},
        {"hour 25", [](Form22& f) { f.Text2->setText("25"); }, "Please put a proper time here" + orClick,
         [](Form22& f) { return f.Text2->text(); }},
        {"To 5:30 AM", [](Form22& f) { SetTime(f, "5", "30", true, false); }, "The latest time needs to be 12am.",
         [](Form22& f) { return f.Text9->text(); }},
        {"To hour 25", [](Form22& f) { f.Text9->setText("25"); }, "Please put a proper time here",
         [](Form22& f) { return f.Text9->text(); }},
        {"To minutes x", [](Form22& f) { f.Text8->setText("x"); }, "Please put a proper time here" + orClick,
         [](Form22& f) { return f.Text8->text(); }},
        {"no name", [](Form22& f) { f.Text4->clear(); }, "Please put a name here" + orClick,
         [](Form22& f) { return f.Text4->text(); }},
        {"no phone", [](Form22& f) { f.Text6->clear(); }, "Please put a phone number here" + orClick,
         [](Form22& f) { return f.Text6->text(); }},
        {"no comment", [](Form22& f) { f.Text5->clear(); }, "Please put a comment here" + orClick,
         [](Form22& f) { return f.Text5->toPlainText(); }},
        {"no employee", [](Form22& f) { f.Combo1->setEditText("Nobody"); }, "Please input a valid employee name here.",
         [](Form22& f) { return f.Combo1->currentText() == "Select Employee" ? QString() : "kept"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetScreens();
        ClearRecordedMsgBoxes();
        Form22& f = Book();
        if (QString(c.what).contains("fresh")) {
            c.change(f);
        } else {
            ClickCell(f, Row(*f.MSFlexGrid1, "9:15 AM"), 1);
            c.change(f);
        }
        test::AnswerYesNo(true);
        f.ImgCom5_Click();
        EXPECT_EQ(test::MessageTexts(), QStringList{"Error: " + c.message});
        if (c.emptied) {
            EXPECT_EQ(c.emptied(f), "");
        }
        EXPECT_EQ(Stored().size(), 6);
    }
}

TEST_F(AppointmentPickingTest, FieldsThatMatchNoRowDeleteNothingAndSaySo) {
    const struct {
        const char* what;
        std::function<void(Form22&)> change;
    } cases[] = {
        {"hour 9 instead of 09", [](Form22& f) { f.Text2->setText("9"); }},
        {"the name in another case", [](Form22& f) { f.Text4->setText("ann"); }},
        {"the second Ada Moss's appointment typed", [](Form22& f) {
             SetTime(f, "08", "00", true, true);
             SetTime(f, "08", "30", true, false);
             f.Text4->setText("Dee");
             f.Text5->setPlainText("d");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetScreens();
        ClearRecordedMsgBoxes();
        Form22& f = Book();
        ClickCell(f, Row(*f.MSFlexGrid1, "9:15 AM"), 1);
        c.change(f);
        const QString typed = Fields(f);
        test::AnswerYesNo(true);
        f.ImgCom5_Click();
        EXPECT_EQ(test::MessageTexts(), QStringList({"Error: No appointment is booked as the fields above describe it (the "
                                               "date, the times, the employee, the customer's name and phone and the "
                                               "comments, letter for letter): nothing was deleted."}));
        EXPECT_EQ(Stored().size(), 6);
        EXPECT_EQ(Fields(f), typed) << "the fields stay as they were";
        EXPECT_EQ(f.MSFlexGrid1->Rows(), 74) << "the day shown again";
    }
}

TEST_F(AppointmentPickingTest, TheAppointmentClickedIsDeletedWhateverItsTextBecameInTheBoxes) {
    const struct {
        const char* what;
        Booked booked;
        const char* label;
        int col;
    } cases[] = {
        // The previous version's box wrote CR LF; the comments box gives LF back.
        {"comments with CR LF", {kToday, "03:00 PM", "04:00 PM", "Eve", "wash\r\nand dry", "2"}, "3:15 PM", 2},
        // Drawn in the "12:00 AM" row, the last one.
        {"from 12:00 AM to 07:00 AM", {kToday, "12:00 AM", "07:00 AM", "Owl", "early", "1"}, "12:00 AM", 1},
        {"the second Ada Moss's, from her column", {kToday, "08:00 AM", "08:30 AM", "Dee", "d", "3"}, "8:00 AM", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetScreens();
        Store(c.booked);
        const QList<QStringList> before = Stored();
        Form22& f = Book();
        ClickCell(f, Row(*f.MSFlexGrid1, c.label), c.col);
        ASSERT_EQ(f.Text4->text(), QString::fromUtf8(c.booked.name));
        test::AnswerYesNo(true);
        f.ImgCom5_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        QList<QStringList> after = before;
        after.removeLast();
        EXPECT_EQ(Stored(), after);
        EXPECT_EQ(f.Text4->text(), "") << "the screen fresh again";
    }
}

TEST_F(AppointmentPickingTest, AnAppointmentDeletedAtAnotherRegisterSinceItsClickIsSaidSo) {
    Form22& f = Book();
    ClickCell(f, Row(*f.MSFlexGrid1, "2:00 PM"), 1);
    ASSERT_EQ(f.Text4->text(), "Ann");
    const QString picked = Fields(f);
    // Another register deletes it, and books one equal in every field but
    // the name's letter case.
    Sql("DELETE FROM Appointments WHERE Comments = 'trim'");
    Store({kToday, "02:00 PM", "02:30 PM", "ANN", "trim", "1", "555-0202"});
    test::AnswerYesNo(true);
    f.ImgCom5_Click();
    EXPECT_EQ(test::MessageTexts(),
              QStringList({"Error: This appointment was deleted or changed at another register: nothing was deleted."}));
    EXPECT_EQ(Stored().size(), 6);
    EXPECT_EQ(Fields(f), picked);
}

}  // namespace
}  // namespace qv
