// The time-clock entry editor: its load, Edit with its refusals, Update
// writing the boxes that are not blank into the row the boxes name, Clear
// All and the calendar; and the time-clock grid that leads to it.

#include "staff/time_clock_editor.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTableView>

#include "staff/time_clock_grid.h"
#include "time_clock_fixture.h"
#include "ui/data_control.h"
#include "support/modal_answers.h"
#include "support/main_screen_access.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// Six times in the order AddDay writes them: in1, out1, in2, out2, in3, out3. Index 0 is thus the
// first punch in and index 5 the last punch out.
const QStringList kFullDay = {"8:00:00 AM", "12:00:00 PM", "12:30:00 PM", "4:00:00 PM", "4:30:00 PM", "9:00:00 PM"};
const QStringList kOpenDay = {"9:00:00 AM", "", "", "", "", ""};

// Each test starts with employees E1 (Ada Moss) and E2 (Bo Vale) and the clock at 8:00 on kDay.
// The form is driven through its boxes and click handlers; what it did is checked both in the
// boxes and in the table through ClockRows().
class EditorTest : public test::TimeClockTest {
protected:
    // Edit() calls this three times in a row and needs the later Show() calls to leave the text
    // already typed.
    static Form26& Editor() {
        Form26& f = screen<Form26>();
        f.Show();
        return f;
    }
    // Date and number are passed on exactly as given, blanks and nonsense included, so a test can
    // check what the form itself trims or refuses.
    static void Edit(const QString& date, const QString& number) {
        Editor().Text9->setText(date);
        Editor().Text1->setText(number);
        Editor().ImgCom4_Click();
    }
    // Hides StaffTest::Messages(), which passes in the boxes left after the display warning is
    // filtered out; this one leaves the choice of boxes to the default of MessagePrompts().
    static QStringList Messages() { return test::MessagePrompts(); }
    // Cleared does not mean blank all over: the date box goes back to the day of the test clock,
    // while the number, the names and the six times are empty and no row counts as shown.
    static void ExpectClearedState(Form26& f) {
        EXPECT_EQ(f.Text9->text(), ShortDate(kDay));
        for (QLineEdit* box : {f.Text1.get(), f.Text2.get(), f.Text10.get()}) EXPECT_EQ(box->text(), "");
        EXPECT_EQ(f.TimeBoxTexts(), QStringList(6, QString()));
        EXPECT_FALSE(f.RowShown());
    }
};

// Yesterday's row is stored first and holds other times, so a search by number alone would bring
// up kOpenDay and fail. With no date typed, the date box's own default has to lead to today's row.
TEST_F(EditorTest, ItOpensOnTodayAndEditWithOnlyANumberFindsTodaysRow) {
    AddDay("E1", kDay.addDays(-1), kOpenDay);
    AddDay("E1", kDay, kFullDay);
    Form26& f = Editor();
    ExpectClearedState(f);
    EXPECT_TRUE(f.MonthView1->isHidden());
    EXPECT_EQ(f.MonthView1->selectedDate(), kDay);
    f.Text1->setText("E1");
    f.ImgCom4_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(f.Text2->text(), "Ada");
    EXPECT_EQ(f.Text10->text(), "Moss");
    EXPECT_EQ(f.TimeBoxTexts(), kFullDay);
    EXPECT_TRUE(f.RowShown());
}

TEST_F(EditorTest, EditRefusesWhatItCannotFindAndSaysWhy) {
    AddDay("E1", kDay, kFullDay);
    const QString today = ShortDate(kDay), tomorrow = ShortDate(kDay.addDays(1));
    // The last column tells how far Edit got. An unknown employee leaves "earlier" in the
    // first-name box, but a known one without a row that day already shows a name: tomorrow with
    // E1 gives "Ada". "e1" is refused because numbers are matched with their case.
    const struct {
        QString date;
        const char* number;
        const char* message;
        const char* emptiedBox;  // emptied and focused, or nullptr
        const char* first;  // the first-name box after it
    } cases[] = {
        {"abc", "E1", "Please enter a date here", "Text9", "earlier"},
        {"", "E1", "Please enter a date here", "Text9", "earlier"},
        {"30.30.30.30", "E1", "Please enter a date here", "Text9", "earlier"},
        {today, "", "Please enter an employee number!", "Text1", "earlier"},
        {today, "   ", "Please enter an employee number!", "Text1", "earlier"},
        {today, "E9", "No such employee number!", nullptr, "earlier"},
        {today, "e1", "No such employee number!", nullptr, "earlier"},
        {tomorrow, "E1", "No entry in the time clock for this date and employee number!", nullptr, "Ada"},
        {today, "E2", "No entry in the time clock for this date and employee number!", nullptr, "Bo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.date + " / " + c.number).toStdString());
        Form26& f = Editor();
        // The form stays open from case to case, so it is cleared first; otherwise a name or time
        // left by the case before could pass for a result of this one.
        f.ImgCom3_Click();
        // A marker no employee has as a name: if it is still there after Edit, the first-name box
        // was not touched.
        f.Text2->setText("earlier");
        f.Text3->setText("7:00:00 AM");
        // The count of one below must cover this case's message alone.
        ClearRecordedMsgBoxes();
        Edit(c.date, c.number);
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, c.message);
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        if (c.emptiedBox) {
            QLineEdit* box = QString(c.emptiedBox) == "Text9" ? f.Text9.get() : f.Text1.get();
            EXPECT_EQ(box->text(), "");
            // focusWidget() names the child holding the focus inside its window, which works even
            // when the window is not the active one on the desktop.
            EXPECT_EQ(f.Window()->focusWidget(), box);
        }
        EXPECT_EQ(f.Text2->text(), c.first);
        EXPECT_EQ(f.TimeBoxTexts(), QStringList({"7:00:00 AM", "", "", "", "", ""})) << "the time boxes stay";
        EXPECT_FALSE(f.RowShown());
    }
    // None of the refused attempts added or changed a row.
    EXPECT_EQ(ClockRows(), QList<QStringList>{Day("E1", kDay, kFullDay)});
}

// Text3 is the first time box and Text8 the last. "  7:45:00 AM " is stored as "7:45:00 AM" in
// in1, while the empty box and the one with four blanks leave the stored times alone. "late" is
// stored too: the text is not checked to be a time.
TEST_F(EditorTest, UpdateStoresTheTrimmedTextsAndBlankBoxesKeepTheirTimes) {
    AddDay("E1", kDay, kFullDay);
    // A second row on the same day, to show that Update stays within the employee's own row.
    AddDay("E2", kDay, kOpenDay);
    Form26& f = Editor();
    // The blanks around the number must not keep Edit or the later Update from finding E1.
    Edit(ShortDate(kDay), " E1 ");
    f.Text3->setText("  7:45:00 AM ");
    f.Text4->setText("");
    f.Text5->setText("    ");
    f.Text8->setText(" late ");
    f.ImgCom2_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Operation completed!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Information");
    EXPECT_EQ(RecordedMsgBoxes().first().icon, vbInformation);
    QStringList expected = kFullDay;
    expected[0] = "7:45:00 AM";
    expected[5] = "late";
    EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("E1", kDay, expected), Day("E2", kDay, kOpenDay)}));
    ExpectClearedState(f);
}

// Update does not go back to the row Edit loaded. It looks the row up again from the number and
// date in the boxes at the moment of the click, so E1's times can end up in another employee's
// row.
TEST_F(EditorTest, UpdateWritesIntoTheRowOfTheDateAndNumberTheBoxesHoldThen) {
    AddDay("E1", kDay, kFullDay);
    AddDay("E2", kDay, kOpenDay);
    AddDay("E2", kDay.addDays(-1), kOpenDay);
    // changedRow is an index into ClockRows(), which follows the order of the AddDay calls: 0 is
    // E1 today, 1 is E2 today, 2 is E2 the day before.
    struct Case {
        const char* name;
        QString number;
        QString date;
        int changedRow;  // -1: none
    };
    const Case cases[] = {
        {"another employee", "E2", ShortDate(kDay), 1},
        {"another day", "E2", ShortDate(kDay.addDays(-1)), 2},
        {"a number without a row", "E3", ShortDate(kDay), -1},
        {"a day without a row", "E1", ShortDate(kDay.addDays(1)), -1},
        {"no date", "E1", "soon", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew each round, because rows changed by earlier cases stay changed: from the
        // second round on, E2's row of today already holds kFullDay.
        const QList<QStringList> before = ClockRows();
        Form26& f = Editor();
        // Fills all six boxes with E1's times, so a row that Update does hit gets all six of its
        // times replaced.
        Edit(ShortDate(kDay), "E1");
        ClearRecordedMsgBoxes();
        f.Text1->setText(c.number);
        f.Text9->setText(c.date);
        f.ImgCom2_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        QList<QStringList> expected = before;
        if (c.changedRow >= 0) {
            EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Operation completed!");
            // The first two entries, number and day, stay those of the row hit; the six times
            // become E1's.
            expected[c.changedRow] = expected[c.changedRow].mid(0, 2) + kFullDay;
            ExpectClearedState(f);
        } else {
            // An unreadable date gets the same message as a missing row, and what was typed is
            // kept so that the user can correct it.
            EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Operation unsuccessful!");
            EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
            EXPECT_EQ(f.TimeBoxTexts(), kFullDay) << "the boxes stay";
            EXPECT_TRUE(f.RowShown());
        }
        EXPECT_EQ(ClockRows(), expected);
        // After a failed Update the boxes are still full; clearing them gives the next case the
        // same start as after a successful one.
        f.ImgCom3_Click();
    }
}

// When two rows could stand for the same employee and day, the change goes into the one stored
// first, and the other keeps its times and the blank in its number.
TEST_F(EditorTest, OnlyTheFirstRowOfTheDayIsChanged) {
    AddDay("E1", kDay, kOpenDay);
    AddDay("E1 ", kDay, kOpenDay);  // made otherwise: the time clock never makes two
    Form26& f = Editor();
    Edit(ShortDate(kDay), "E1");
    f.Text4->setText("5:00:00 PM");
    f.ImgCom2_Click();
    QStringList closed = kOpenDay;
    closed[1] = "5:00:00 PM";
    EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("E1", kDay, closed), Day("E1 ", kDay, kOpenDay)}));
}

// Update writes each box that is not blank. If the second Edit left E1's times in the five boxes
// E2 has not punched, pressing Update would store them in E2's row; so Edit has to empty the boxes
// of missing times.
TEST_F(EditorTest, ASecondEditShowsTheFieldsNotPunchedEmpty) {
    AddDay("E1", kDay, kFullDay);
    AddDay("E2", kDay, kOpenDay);
    Form26& f = Editor();
    Edit(ShortDate(kDay), "E1");
    Edit(ShortDate(kDay), "E2");
    EXPECT_EQ(f.TimeBoxTexts(), kOpenDay);
    EXPECT_EQ(f.Text2->text(), "Bo");
    // Update without any typing: in1 is written back as it was and the five blank boxes write
    // nothing, so both rows must come out the same.
    f.ImgCom2_Click();
    EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("E1", kDay, kFullDay), Day("E2", kDay, kOpenDay)}))
        << "none of E1's times written into E2's row";
}

// The same button shows and hides the calendar, hence three clicks to have it open again. Choosing
// a day fills the date box and closes the calendar.
TEST_F(EditorTest, TheCalendarPutsTheDayClickedIntoTheDateBox) {
    Form26& f = Editor();
    f.ImgCom8_Click();
    EXPECT_TRUE(f.MonthView1->isVisible());
    EXPECT_EQ(f.Text9->text(), ShortDate(kDay)) << "showing it changes no date";
    f.ImgCom8_Click();
    EXPECT_TRUE(f.MonthView1->isHidden());
    f.ImgCom8_Click();
    const QDate picked = kDay.addDays(-10);
    // Setting the selected date from code does not send clicked(), which comes from the mouse, so
    // the signal is sent by hand afterwards.
    f.MonthView1->setSelectedDate(picked);
    emit f.MonthView1->clicked(picked);
    EXPECT_EQ(f.Text9->text(), ShortDate(picked));
    EXPECT_TRUE(f.MonthView1->isHidden());
    // The row lies on the picked day, 4 March. Edit finds it only if the date text the calendar
    // wrote can be read back as that day.
    AddDay("E2", picked, kOpenDay);
    f.Text1->setText("E2");
    f.ImgCom4_Click();
    EXPECT_EQ(f.TimeBoxTexts(), kOpenDay);
    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

// Language and phrases are set before the form first comes up in this test, so it says nothing
// about a change of language while the form is open.
TEST_F(EditorTest, TheCaptionsAreTranslated) {
    LanguageName = "Deutsch";
    const struct {
        const char* key;
        const char* text;
    } phrases[] = {{"DtoE.Date", "Datum"},       {"DtoE.EN", "Nummer"},      {"DtoE.EFN", "Vorname"},
                   {"DtoE.ELN", "Nachname"},     {"I.In", "EIN"},            {"O.Out", "AUS"},
                   {"C.Calendar", "Kalender"},   {"DtoE.edit", "Bearbeiten"}, {"C.ClearAll", "Leeren"},
                   {"UtoZ.Update", "Speichern"}, {"KtoN.MainMenu", "Menü"},  {"PtoPl_G.PEADH", "Datum bitte"},
                   {"DtoE.Error", "Fehler"}};
    for (const auto& p : phrases) PhraseTable.insert(p.key, QString::fromUtf8(p.text));
    Form26& f = Editor();
    const QStringList captions = {f.Label4->text(),  f.Label1->text(),  f.Label2->text(),  f.Label5->text(),
                                  f.Label3->text(),  f.Label8->text(),  f.Label30->text(), f.Label21->text(),
                                  f.Label35->text(), f.Label36->text(), f.Label39->text()};
    EXPECT_EQ(captions, QStringList({"Datum", "Nummer", "Vorname", "Nachname", "EIN", "AUS", "Kalender",
                                     "Bearbeiten", "Leeren", "Speichern", "Menü"}));
    // "x" is no date, so this brings up the date message, now in its translated form.
    Edit("x", "E1");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Datum bitte") << "no \"!\" after the date message";
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Fehler");
}

// ---- the grid ----------------------------------------------------------------------------

class GridTest : public test::TimeClockTest {
protected:
    static Form18& Grid() {
        Form18& f = screen<Form18>();
        f.Show();
        return f;
    }
    // Reads the display text from the model instead of the drawn cells, so rows scrolled out of
    // view count too.
    static QList<QStringList> Cells(Form18& f) {
        QList<QStringList> out;
        QAbstractItemModel* m = f.DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < m->columnCount(); ++c) row << m->index(r, c).data().toString();
            out << row;
        }
        return out;
    }
    static QStringList Headers(Form18& f) {
        QStringList out;
        QAbstractItemModel* m = f.DataGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c) out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

// Rows are sorted by day and then by in1 compared as text: "10:00:00 AM" comes before "9:00:00 AM"
// because "1" sorts before "9". E2 therefore stands above E1 on the same day, though it punched
// later and was stored later.
TEST_F(GridTest, RowsFollowTheDayAndTheFirstPunchAsTextUnderTheFieldNames) {
    AddDay("E1", kDay, {"9:00:00 AM", "5:00:00 PM", "", "", "", ""});
    AddDay("E2", kDay.addDays(-1), kOpenDay);
    AddDay("E2", kDay, {"10:00:00 AM", "", "", "", "", ""});
    Form18& f = Grid();
    EXPECT_EQ(Headers(f), QStringList({"empnumber", "Date", "in1", "out1", "in2", "out2", "in3", "out3"}));
    const QString day = ShortDate(kDay), before = ShortDate(kDay.addDays(-1));
    EXPECT_EQ(Cells(f), (QList<QStringList>{
                            QStringList{"E2", before} + kOpenDay,
                            QStringList{"E2", day, "10:00:00 AM", "", "", "", "", ""},
                            QStringList{"E1", day, "9:00:00 AM", "5:00:00 PM", "", "", "", ""},
                        }));
    EXPECT_EQ(f.Adodc1->Caption(), "Scroll Table");
    // Nothing can be typed into the grid; changes go through the editor.
    EXPECT_EQ(f.DataGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Each header gets its phrase from its column's place. The single phrase for in serves three
// columns with 1, 2 and 3 added, giving Ein1, Ein2 and Ein3, and likewise for out.
TEST_F(GridTest, TheHeadersAreTranslatedByPosition) {
    LanguageName = "Deutsch";
    PhraseTable.insert("DtoE.EN", "Nr");
    PhraseTable.insert("DtoE.DateTime", "Tag");
    PhraseTable.insert("I.In", "Ein");
    PhraseTable.insert("O.Out", "Aus");
    PhraseTable.insert("DtoE.edit", "Ändern");
    PhraseTable.insert("KtoN.MainMenu", "Menü");
    PhraseTable.insert("S.Scrolltable", "Blättern");
    Form18& f = Grid();
    EXPECT_EQ(Headers(f), QStringList({"Nr", "Tag", "Ein1", "Aus1", "Ein2", "Aus2", "Ein3", "Aus3"}));
    EXPECT_EQ(f.Label21->text(), "Ändern");
    EXPECT_EQ(f.Label13->text(), "Menü");
    EXPECT_EQ(f.Adodc1->Caption(), "Blättern");
}

// Two employees with one right each show that it is right 8 which opens the menu entry "tct";
// right 5 does not help.
TEST_F(GridTest, EditLeavesTheGridForAnEmptyEditorAndTheMenuNeedsItsRight) {
    test::AddEmployee({"M8", Hashed("p8"), {8}});
    test::AddEmployee({"M5", Hashed("p5"), {5}});
    SetManagerPass(Hashed("boss"));
    // The refused log-in comes first, so no grid opened by the allowed one can be mistaken for a
    // result of the refused one.
    for (const auto& [password, allowed] : {std::pair{"p5", false}, std::pair{"p8", true}}) {
        SCOPED_TRACE(password);
        // The answers must be waiting before the log-out, since the log-in that follows is modal
        // and holds up the test until it is answered.
        AnswerLogIn(password);
        LogOutAtMainScreen();
        ClearRecordedMsgBoxes();
        ChooseMenu("tct");
        EXPECT_EQ(screen<Form18>().Visible(), allowed);
        EXPECT_EQ(Messages(), allowed ? QStringList() : QStringList{"Access Denied!"});
    }
    Form18& f = screen<Form18>();
    // Leaves the grid and opens the editor without handing over a row: the number has to be typed
    // there.
    f.ImgCom2_Click();
    EXPECT_FALSE(f.IsLoaded());
    Form26& editor = screen<Form26>();
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text1->text(), "");
    EXPECT_FALSE(editor.RowShown());
}

}  // namespace
}  // namespace qv
