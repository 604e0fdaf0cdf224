// The appointment book's grids through the real screen: the day of quarter
// hours with its placing, rounding and overlaps, the week and month of dates,
// the redraw's refusals, the gate of the redraws, the calendar pick, and a
// grid that cannot be read.

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QImage>

#include "appointment_fixture.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/phrases.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::Booked;
using test::kToday;

class AppointmentGridTest : public test::AppointmentTest {
protected:
    void SetUp() override {
        AppointmentTest::SetUp();
        AddEmployee("1", "Ada", "Moss");
        AddEmployee("2", "Bo", "Lind");
    }
};

TEST_F(AppointmentGridTest, DayGridPlacesEachAppointmentFromItsStartRowToItsEndRow) {
    const struct {
        const char* what;
        QList<Booked> booked;
        QStringList column;  // Ada Moss's
    } cases[] = {
        {"an hour: five rows, name, comments, times",
         {{kToday, "10:00 AM", "11:00 AM", "Ann", "cut", "1"}},
         {"10:00 AM*Ann", "10:15 AM*cut", "10:30 AM*10:00 AM-11:00 AM", "10:45 AM*", "11:00 AM*"}},
        {"start down and end up to their quarters",
         {{kToday, "10:10 AM", "10:50 AM", "Ann", "cut", "1"}},
         {"10:00 AM*Ann", "10:15 AM*cut", "10:30 AM*10:10 AM-10:50 AM", "10:45 AM*"}},
        {"five minutes: two rows", {{kToday, "10:00 AM", "10:05 AM", "Ann", "cut", "1"}}, {"10:00 AM*Ann", "10:15 AM*cut"}},
        {"no time at all: the name only", {{kToday, "10:00 AM", "10:00 AM", "Ann", "cut", "1"}}, {"10:00 AM*Ann"}},
        {"before 6:00 AM: not drawn", {{kToday, "05:30 AM", "07:00 AM", "Ann", "cut", "1"}}, {}},
        {"past midnight: not drawn", {{kToday, "11:00 PM", "12:15 AM", "Ann", "cut", "1"}}, {}},
        {"midnight to midnight: the last row", {{kToday, "12:00 AM", "12:00 AM", "Ann", "cut", "1"}}, {"12:00 AM*Ann"}},
        {"an end row above the start: the name replaces what its cell held",
         {{kToday, "10:30 AM", "11:30 AM", "Bob", "x", "1"}, {kToday, "11:00 AM", "10:00 AM", "Ann", "cut", "1"}},
         {"10:30 AM*Bob", "10:45 AM*x", "11:00 AM*Ann", "11:15 AM*", "11:30 AM*"}},
        {"overlapping texts follow the separator",
         {{kToday, "10:00 AM", "10:30 AM", "Ann", "a", "1"}, {kToday, "10:30 AM", "11:00 AM", "Bob", "b", "1"}},
         {"10:00 AM*Ann", "10:15 AM*a", "10:30 AM*10:00 AM-10:30 AM§Bob", "10:45 AM*§b", "11:00 AM*§10:30 AM-11:00 AM"}},
        {"a shared coloured row is no overlap",
         {{kToday, "10:00 AM", "11:00 AM", "Ann", "a", "1"}, {kToday, "11:00 AM", "11:30 AM", "Bob", "b", "1"}},
         {"10:00 AM*Ann", "10:15 AM*a", "10:30 AM*10:00 AM-11:00 AM", "10:45 AM*", "11:00 AM*Bob", "11:15 AM*b",
          "11:30 AM*11:00 AM-11:30 AM"}},
        {"other days, other employees and employees not on file stay out",
         {{kToday.addDays(-1), "10:00 AM", "11:00 AM", "Yesterday", "y", "1"},
          {kToday.addDays(1), "10:00 AM", "11:00 AM", "Tomorrow", "t", "1"},
          {kToday, "10:00 AM", "11:00 AM", "Gone", "g", "9"},
          {kToday, "10:00 AM", "10:15 AM", "Other", "o", "2"},
          {kToday, "01:00 PM", "01:15 PM", "Late", "l", "1"},
          {kToday, "09:00 AM", "09:15 AM", "Early", "e", "1"}},
         {"9:00 AM*Early", "9:15 AM*e", "1:00 PM*Late", "1:15 PM*l"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM Appointments");
        for (const Booked& b : c.booked) Store(b);
        Form22& f = Book();
        f.ImgCom4_Click();
        const FlexGrid& g = *f.MSFlexGrid1;
        ASSERT_EQ(g.Rows(), 74);
        EXPECT_EQ(Headers(g), (QStringList{"", "Ada Moss", "Bo Lind"}));
        EXPECT_EQ(Column(g, 1), c.column);
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    }
}

TEST_F(AppointmentGridTest, DayRowsRunFromSixInTheMorningToTheMidnightThatEndsTheDay) {
    const FlexGrid& g = *Book().MSFlexGrid1;
    ASSERT_EQ(g.Rows(), 74);
    const QList<std::pair<int, const char*>> labels = {{1, "6:00 AM"},   {2, "6:15 AM"},  {24, "11:45 AM"}, {25, "12:00 PM"},
                                                       {28, "12:45 PM"}, {29, "1:00 PM"}, {72, "11:45 PM"}, {73, "12:00 AM"}};
    for (const auto& [row, label] : labels) EXPECT_EQ(g.TextMatrix(row, 0), label) << row;
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    // A day without appointments: no colour, widths still fit names and labels.
    EXPECT_TRUE(Column(g, 1).isEmpty());
    EXPECT_EQ(g.ColWidth(0), TextWidthTwips(g.font(), "12:00 PM") + 120);
    EXPECT_EQ(g.ColWidth(1), TextWidthTwips(g.font(), "Ada Moss") + 120);
}

TEST_F(AppointmentGridTest, CommentsOfSeveralLinesRaiseTheirRowAndColumnsFitTheWidestLine) {
    const QString wide = "a comment much wider than the employee's name";
    Store({kToday, "10:00 AM", "11:00 AM", "Ann", "line one\r\nline two\nline three", "1"});
    Store({kToday, "02:00 PM", "03:00 PM", "Bob", qPrintable(wide), "2"});
    const FlexGrid& g = *Book().MSFlexGrid1;
    const int comments = 18;  // 10:15 AM
    ASSERT_EQ(g.TextMatrix(comments, 0), "10:15 AM");
    EXPECT_EQ(g.RowHeight(comments), TextHeightTwips(g.font(), "a\nb\nc"));
    EXPECT_EQ(g.RowHeight(comments + 1), g.DefaultRowHeight());
    EXPECT_TRUE(g.WordWrap());
    EXPECT_EQ(g.ColWidth(2), TextWidthTwips(g.font(), wide) + 120);
    EXPECT_EQ(g.ColWidth(1), TextWidthTwips(g.font(), "10:00 AM-11:00 AM") + 120);
}

TEST_F(AppointmentGridTest, EmployeeSpecifiedAboveShowsOnlyThatColumnAndTwoOfOneNameShowBoth) {
    AddEmployee("3", "Ada", "Moss");
    Store({kToday, "10:00 AM", "10:30 AM", "Ann", "a", "1"});
    Store({kToday, "11:00 AM", "11:30 AM", "Bob", "b", "3"});
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    EXPECT_EQ(Headers(g), (QStringList{"", "Ada Moss", "Bo Lind", "Ada Moss"}));
    const QStringList both = {"10:00 AM*Ann", "10:15 AM*a", "10:30 AM*10:00 AM-10:30 AM",
                              "11:00 AM*Bob", "11:15 AM*b", "11:30 AM*11:00 AM-11:30 AM"};
    EXPECT_EQ(Column(g, 1), both);
    EXPECT_EQ(Column(g, 3), both);
    EXPECT_TRUE(Column(g, 2).isEmpty());

    const struct {
        const char* combo;
        QStringList headers;
    } cases[] = {
        {"Bo Lind", {"", "Bo Lind"}},
        {"Ada Moss", {"", "Ada Moss"}},
        {"ada moss", {""}},
        {"Select Employee", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        f.Combo1->setEditText(c.combo);
        f.ImgUnOpt5_Click();
        EXPECT_EQ(Headers(g), c.headers);
        EXPECT_EQ(f.EmployeeColumnCount, c.headers.size() - 1);
        EXPECT_EQ(g.Rows(), 74);
        f.ImgUnOpt4_Click();
    }
}

TEST_F(AppointmentGridTest, WeekAndMonthListEveryAppointmentOfEachDateInItsEmployeesCell) {
    Store({kToday.addDays(-2), "01:00 PM", "02:00 PM", "Cy", "third", "1"});
    Store({kToday.addDays(-2), "09:00 AM", "10:00 AM", "Ann", "first", "1"});
    Store({kToday.addDays(-2), "05:30 AM", "05:45 AM", "Bob", "", "1"});
    Store({kToday.addDays(-2), "11:00 AM", "11:30 AM", "Dee", "other", "2"});
    Store({kToday.addDays(-8), "09:00 AM", "10:00 AM", "Too early", "x", "1"});
    Store({kToday.addDays(1), "09:00 AM", "10:00 AM", "Too late", "x", "1"});
    Store({kToday, "09:00 AM", "10:00 AM", "Gone", "x", "9"});
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;

    f.ImgUnOpt2_Click();  // Week View
    ASSERT_EQ(g.Rows(), 9);
    EXPECT_TRUE(f.Text3->isVisibleTo(f.Window()));
    EXPECT_EQ(g.TextMatrix(1, 0), DateText(kToday.addDays(-7)));
    EXPECT_EQ(g.TextMatrix(8, 0), DateText(kToday));
    EXPECT_EQ(Column(g, 1), QStringList{DateText(kToday.addDays(-2)) +
                                        "*Bob/05:30 AM-05:45 AM//Ann/09:00 AM-10:00 AM/first/Cy/01:00 PM-02:00 PM/third"});
    EXPECT_EQ(Column(g, 2), QStringList{DateText(kToday.addDays(-2)) + "*Dee/11:00 AM-11:30 AM/other"});
    const int row = 6;
    ASSERT_EQ(g.TextMatrix(row, 0), DateText(kToday.addDays(-2)));
    EXPECT_EQ(g.RowHeight(row), TextHeightTwips(g.font(), QString(8, QChar(13))));
    EXPECT_EQ(g.RowHeight(row + 1), g.DefaultRowHeight());
    int widestDate = 0;
    for (int r = 1; r < g.Rows(); ++r) widestDate = std::max(widestDate, TextWidthTwips(g.font(), g.TextMatrix(r, 0)));
    EXPECT_EQ(g.ColWidth(0), widestDate + 120);

    f.ImgUnOpt3_Click();  // Month View
    ASSERT_EQ(g.Rows(), 32);
    EXPECT_EQ(g.TextMatrix(1, 0), DateText(kToday.addDays(-30)));
    EXPECT_EQ(g.TextMatrix(31, 0), DateText(kToday));

    f.Text1->setText(DateText(kToday.addDays(-3)));
    f.Text3->setText(DateText(kToday.addDays(-2)));
    f.ImgCom4_Click();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(Column(g, 1).size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(AppointmentGridTest, RedrawRefusesNoDateSilentlyAndAPeriodNotRunningForwardWithItsMessage) {
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    f.Text1->clear();
    f.ImgCom4_Click();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    f.ImgUnOpt2_Click();
    ASSERT_EQ(g.Rows(), 9);
    for (const QDate& to : {kToday.addDays(-7), kToday.addDays(-8)}) {
        ClearRecordedMsgBoxes();
        f.Text3->setText(DateText(to));
        f.ImgCom4_Click();
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(test::MessageTexts(),
                  QStringList{"Error: Please make sure \"from date\" is earlier date than \"to date\""});
        EXPECT_EQ(f.Text3->text(), DateText(to)) << "the boxes keep their texts";
    }
    // Ten years of dates are shown; a year typed wrong is refused.
    const struct {
        QDate from, to;
        int rows;
    } periods[] = {
        {kToday.addDays(-3652), kToday, 3654},
        {kToday.addDays(-3653), kToday, 1},
        {QDate(1000, 1, 1), QDate(9999, 12, 31), 1},
    };
    for (const auto& p : periods) {
        AutoCompleteArmed = false;  // the boxes written draw nothing themselves
        f.Text1->setText(DateText(p.from));
        f.Text3->setText(DateText(p.to));
        AutoCompleteArmed = true;
        ClearRecordedMsgBoxes();
        f.ImgCom4_Click();
        EXPECT_EQ(g.Rows(), p.rows);
        EXPECT_EQ(test::MessageTexts(),
                  p.rows > 1 ? QStringList{} : QStringList{"Error: Please input proper dates in the date boxes"});
    }
    f.Text1->setText(DateText(kToday.addDays(-7)));
    ClearRecordedMsgBoxes();
    f.Text3->setText("not a date");
    f.ImgCom4_Click();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(AppointmentGridTest, WithTypeAheadOffOnlyDisplayAllAndTheUpperDateBoxRedraw) {
    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
    Store({kToday.addDays(1), "10:00 AM", "11:00 AM", "Ann", "a", "1"});
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 1) << "a fresh screen shows nothing";
    EXPECT_EQ(f.Text10->text(), "");

    f.ImgUnOpt2_Click();
    EXPECT_FALSE(f.ImgOpt2->isHidden());
    EXPECT_TRUE(f.ImgOpt1->isHidden());
    EXPECT_FALSE(f.Text3->isVisibleTo(f.Window())) << "the To date never shows";
    EXPECT_EQ(g.Rows(), 1);
    f.ImgUnOpt1_Click();
    f.ImgUnOpt5_Click();
    f.ImgUnOpt4_Click();
    EXPECT_EQ(g.Rows(), 1);

    f.Text1->setText(DateText(kToday.addDays(1)));
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(f.Text10->text(), "") << "not mirrored";
    f.ImgCom4_Click();
    EXPECT_EQ(Column(g, 1).size(), 5);

    // The upper box's change draws the date it brings, not the one before.
    f.Text10->setText(DateText(kToday));
    EXPECT_EQ(f.Text1->text(), DateText(kToday));
    EXPECT_TRUE(Column(g, 1).isEmpty());
    EXPECT_EQ(g.Rows(), 74);
    f.Text10->setText(DateText(kToday.addDays(1)));
    EXPECT_EQ(Column(g, 1).size(), 5);
    EXPECT_FALSE(AutoCompleteArmed);
}

TEST_F(AppointmentGridTest, WithTypeAheadOnTheDateBoxesMirrorEachOther) {
    Store({kToday.addDays(1), "10:00 AM", "11:00 AM", "Ann", "a", "1"});
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 74) << "today is shown at once";
    EXPECT_EQ(f.Text10->text(), DateText(kToday));
    f.Text1->setText(DateText(kToday.addDays(1)));
    EXPECT_EQ(f.Text10->text(), DateText(kToday.addDays(1)));
    EXPECT_EQ(Column(g, 1).size(), 5);
    f.Text10->setText(DateText(kToday));
    EXPECT_EQ(f.Text1->text(), DateText(kToday));
    EXPECT_TRUE(Column(g, 1).isEmpty());
    f.Text1->setText(DateText(kToday.addDays(1)));
    f.Label2_Click();
    EXPECT_EQ(f.Text1->text(), DateText(kToday));
    EXPECT_EQ(f.Text10->text(), DateText(kToday));
    EXPECT_EQ(f.Label2->text(), "Today's date: " + DateText(kToday));
}

TEST_F(AppointmentGridTest, ADateClickedOnTheCalendarRedrawsTheViewSelectedThenChoosesTheDay) {
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    EXPECT_TRUE(f.MonthView1->isVisibleTo(f.Window()));
    const auto click = [&f](const QDate& day) {
        f.MonthView1->setSelectedDate(day);
        emit f.MonthView1->clicked(day);
    };
    f.ImgUnOpt2_Click();
    f.Text4->setText("John Smith");
    f.Combo1->setEditText("Ada Moss");
    click(kToday.addDays(-10));
    EXPECT_EQ(f.Text1->text(), DateText(kToday.addDays(-10)));
    EXPECT_EQ(f.Text10->text(), DateText(kToday.addDays(-10)));
    EXPECT_EQ(g.Rows(), 12) << "the period from the picked day to the To date";
    EXPECT_FALSE(f.ImgOpt1->isHidden());
    EXPECT_TRUE(f.ImgOpt2->isHidden());
    EXPECT_FALSE(f.Text3->isVisibleTo(f.Window()));
    EXPECT_EQ(f.Text3->text(), "");
    EXPECT_EQ(f.Text4->text(), "");
    EXPECT_EQ(f.Combo1->currentText(), "Select Employee");
    EXPECT_TRUE(AutoCompleteArmed);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    f.ImgUnOpt3_Click();
    click(kToday.addDays(1));
    EXPECT_EQ(RecordedMsgBoxes().size(), 2) << "once for each date box";
    EXPECT_EQ(g.Rows(), 1);

    click(kToday.addDays(2));
    EXPECT_EQ(g.Rows(), 74) << "Day View of the picked day";
}

TEST_F(AppointmentGridTest, AGridThatCannotBeReadShowsTheErrorAndStaysEmpty) {
    Form22& f = Book();
    Sql("ALTER TABLE Appointments RENAME TO Kept");
    RunHandler([&f] { f.ImgCom4_Click(); });
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 1);
    EXPECT_EQ(f.MSFlexGrid1->Cols(), 1);
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
}

TEST_F(AppointmentGridTest, MenuEntryOpensTheBookAndMainMenuLeavesIt) {
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("ap");
    ASSERT_TRUE(entry->isEnabled());
    for (int round = 0; round < 2; ++round) {
        entry->trigger();
        Form22& f = screen<Form22>();
        ASSERT_TRUE(f.Visible()) << round;
        EXPECT_EQ(f.MSFlexGrid1->Rows(), 74) << round;
        EXPECT_FALSE(f.ImgOpt1->isHidden());
        EXPECT_FALSE(f.ImgOpt4->isHidden());
        EXPECT_EQ(f.Combo1->count(), 2);
        f.ImgUnOpt3_Click();
        f.ImgCom1_Click();
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(test::MessagesBesidesDisplayWarning().isEmpty());
}

TEST_F(AppointmentGridTest, EmployeesAreListedSortedAndAMPMBoxesToggleAlone) {
    AddEmployee("4", "Émile", "Zola");
    AddEmployee("5", "ada", "Byron");
    Form22& f = Book();
    QStringList listed;
    for (int i = 0; i < f.Combo1->count(); ++i) listed << f.Combo1->itemText(i);
    EXPECT_EQ(listed, (QStringList{"ada Byron", "Ada Moss", "Bo Lind", "Émile Zola"}));
    EXPECT_EQ(f.Combo1->currentText(), "Select Employee");

    const auto ticked = [](const Ctl<ClickLabel>& on) { return !on->isHidden(); };
    emit f.ImgUnChk1->clicked();
    emit f.ImgUnChk2->clicked();
    EXPECT_TRUE(ticked(f.ImgChk1));
    EXPECT_TRUE(ticked(f.ImgChk2)) << "both may be ticked";
    emit f.ImgChk1->clicked();
    EXPECT_FALSE(ticked(f.ImgChk1));
    EXPECT_TRUE(ticked(f.ImgChk2));
    EXPECT_FALSE(ticked(f.ImgChk3));
    EXPECT_FALSE(ticked(f.ImgChk4));
}

TEST_F(AppointmentGridTest, CaptionsInAnotherLanguage) {
    LanguageName = "Deutsch";
    for (const char* key : {"FtoH.FFD", "C.CustomerPhone", "DtoE.DayView", "KtoN.MainMenu", "S.SV", "S.SE", "TitoT.TD2"})
        PhraseTable.insert(key, "de " + QString(key).section('.', 1));
    Form22& f = Book();
    EXPECT_EQ(f.Label1->text(), "de FFD:");
    EXPECT_EQ(f.Label16->text(), "de FFD:") << "copied from the lower date's caption";
    EXPECT_EQ(f.Label7->text(), "de CustomerPhone #:");
    EXPECT_EQ(f.Label17->text(), "de DayView");
    EXPECT_EQ(f.Label39->text(), "de MainMenu");
    EXPECT_EQ(f.Frame1->title(), "de SV:");
    EXPECT_EQ(f.Combo1->currentText(), "de SE");
    EXPECT_EQ(f.Label2->text(), "de TD2: " + DateText(kToday));
    LanguageName = "English";
}

TEST_F(AppointmentGridTest, TheDayGridAsShown) {
    AddEmployee("3", "Christabel", "Featherstonehaugh");
    Store({kToday, "10:00 AM", "11:00 AM", "Ann Lee", "cut and colour\nno dye", "1"});
    Store({kToday, "10:30 AM", "11:15 AM", "Bob Ray", "beard", "1"});
    Store({kToday, "09:10 AM", "09:50 AM", "Éva Nagy", "perm", "3"});
    Form22& f = Book();
    const QImage shot = f.Window()->grab().toImage();
    const QString path = qEnvironmentVariable("QV_GRAB_DIR");
    if (!path.isEmpty()) shot.save(path + "/day_grid.png");
    const QImage grid = f.MSFlexGrid1->grab().toImage();
    // The booked colour shows in the grid.
    bool booked = false;
    for (int y = 0; y < grid.height() && !booked; y += 2)
        for (int x = 0; x < grid.width() && !booked; x += 2) booked = grid.pixelColor(x, y) == QColor(192, 192, 255);
    EXPECT_TRUE(booked);
}

}  // namespace
}  // namespace qv
