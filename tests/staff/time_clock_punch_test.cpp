// The punch screen: a day's punches in order and the limit, the day's row
// found by the number trimmed and the date, unknown numbers, fixed time texts
// in every locale, two registers punching at once, and the menu entry.

#include "staff/time_clock_punch.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "time_clock_fixture.h"
#include "support/main_screen_access.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// A punch is a number typed and a button pressed; its time comes from the clock set with At(), so
// exact texts can be expected. The last two tests start separate processes instead, for what a
// single one cannot show: another locale and two registers at once.
class PunchTest : public test::TimeClockTest {
protected:
    static Form19& Clock() {
        Form19& f = screen<Form19>();
        f.Show();
        return f;
    }
    static void Punch(const QString& typed) {
        Clock().Text1->setText(typed);
        Clock().ImgCom2_Click();
    }
    // Eight texts: first name, last name, then the six times. The tests cut it with mid(0, 2) when
    // the names alone matter.
    static QStringList Shown() {
        Form19& f = Clock();
        return QStringList{f.Text2->text(), f.Text10->text()} + f.TimeBoxTexts();
    }
};

// Each punch goes into the next empty field of the same row, and a full row refuses any further
// one without changing it.
TEST_F(PunchTest, SixPunchesFillTheDayInOrderAndTheSeventhIsRefused) {
    // times is the whole day as it should stand after that punch. The texts use the twelve-hour
    // clock without a leading zero: 15:00:01 becomes "3:00:01 PM".
    const struct {
        int hour, minute, second;
        QStringList times;
    } punches[] = {
        {8, 0, 0, {"8:00:00 AM", "", "", "", "", ""}},
        {11, 59, 59, {"8:00:00 AM", "11:59:59 AM", "", "", "", ""}},
        {12, 40, 7, {"8:00:00 AM", "11:59:59 AM", "12:40:07 PM", "", "", ""}},
        {15, 0, 1, {"8:00:00 AM", "11:59:59 AM", "12:40:07 PM", "3:00:01 PM", "", ""}},
        {15, 30, 0, {"8:00:00 AM", "11:59:59 AM", "12:40:07 PM", "3:00:01 PM", "3:30:00 PM", ""}},
        {23, 59, 59, {"8:00:00 AM", "11:59:59 AM", "12:40:07 PM", "3:00:01 PM", "3:30:00 PM", "11:59:59 PM"}},
    };
    for (const auto& p : punches) {
        SCOPED_TRACE(p.times.join(" ").toStdString());
        At(p.hour, p.minute, p.second);
        Punch("E1");
        EXPECT_EQ(Shown(), QStringList({"Ada", "Moss"}) + p.times);
        EXPECT_EQ(ClockRows(), QList<QStringList>{Day("E1", kDay, p.times)});
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // Same second as the sixth punch, so the refusal comes from the full row and not from a change
    // of day.
    At(23, 59, 59);
    Punch("E1");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    const MsgBoxRecord limit = RecordedMsgBoxes().first();
    EXPECT_EQ(limit.prompt, "You can't punch in/out anymore today, the limit of breaks was reached already!");
    EXPECT_EQ(limit.title, "Restaurant Quorvel");
    EXPECT_EQ(limit.icon, vbCritical);
    EXPECT_EQ(Shown(), QStringList({"Ada", "Moss"}) + punches[5].times) << "the day's times still shown";
    EXPECT_EQ(ClockRows(), QList<QStringList>{Day("E1", kDay, punches[5].times)});
}

// The clock stays at 8:00:00 from SetUp. Punches are not merged when their times are equal: the
// second one fills out1.
TEST_F(PunchTest, TwoPunchesInOneSecondFillTwoFields) {
    Punch("E1");
    Punch("E1");
    EXPECT_EQ(ClockRows(), QList<QStringList>{Day("E1", kDay, {"8:00:00 AM", "8:00:00 AM", "", "", "", ""})});
}

// The day's row is chosen by the date at the moment of the punch. Someone who came at 22:00 and
// leaves at 0:40:07 does not close the old row: the punch becomes in1 of the next day, as
// "12:40:07 AM".
TEST_F(PunchTest, APunchAfterMidnightStartsTheNewDayAndTheOldDayStaysOpen) {
    At(22, 0, 0);
    Punch("E1");
    At(0, 40, 7, kDay.addDays(1));
    Punch("E1");
    EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("E1", kDay, {"10:00:00 PM", "", "", "", "", ""}),
                                               Day("E1", kDay.addDays(1), {"12:40:07 AM", "", "", "", "", ""})}));
    EXPECT_EQ(Clock().TimeBoxTexts(), QStringList({"12:40:07 AM", "", "", "", "", ""}));
}

// The first punch of the day makes the row and stores the number with its blanks. Later punches
// compare trimmed numbers, so "E1" and " E1" find that row and fill out1 and in2; the stored
// spelling stays that of the first.
TEST_F(PunchTest, BlanksAroundTheNumberFindTheEmployeeAndTheDayAndAreStoredAsTyped) {
    Punch("  E1 ");
    At(9, 5, 33);
    Punch("E1");
    At(9, 6, 0);
    Punch(" E1");
    EXPECT_EQ(ClockRows(), QList<QStringList>{Day("  E1 ", kDay, {"8:00:00 AM", "9:05:33 AM", "9:06:00 AM", "", "", ""})});
    EXPECT_EQ(Shown().mid(0, 2), QStringList({"Ada", "Moss"}));
}

TEST_F(PunchTest, AnUnknownNumberWritesNothingAndTheBoxesKeepWhatTheyShowed) {
    Punch("E1");
    const QStringList before = Shown();
    // Trimming takes off outer blanks only, so "E 1" is unknown, and "e1" fails on its case. An
    // empty number gets the same message here, while the editor has one of its own for that.
    for (const char* typed : {"E9", "e1", "", "   ", "E 1"}) {
        SCOPED_TRACE(typed);
        ClearRecordedMsgBoxes();
        Punch(typed);
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, "No such employee number!");
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(Clock().Text1->text(), typed);
    }
    // The one row comes from the valid punch at the start.
    EXPECT_EQ(ClockRows().size(), 1);
}

// The search runs from in1 onwards and takes the first gap, not the field after the last time. The
// 12:00 punch fills out1 although in2 holds 1:00; the 17:00 punch then finds three fields taken
// and goes into out2.
TEST_F(PunchTest, TheFirstEmptyFieldIsFilledEvenWhenALaterOneHoldsATime) {
    AddDay("E1", kDay, {"8:00:00 AM", "", "1:00:00 PM", "", "", ""});
    At(12, 0, 0);
    Punch("E1");
    At(17, 0, 0);
    Punch("E1");
    EXPECT_EQ(ClockRows(),
              QList<QStringList>{Day("E1", kDay, {"8:00:00 AM", "12:00:00 PM", "1:00:00 PM", "5:00:00 PM", "", ""})});
}

// Each of the three rows misses by one thing: the day before, another employee, the day after.
// None may be taken for today's, so the punch adds a fourth row, which comes last in stored order.
TEST_F(PunchTest, OnlyTheEmployeesRowOfTodayIsTouched) {
    const QStringList open = {"9:00:00 PM", "", "", "", "", ""};
    AddDay("E1", kDay.addDays(-1), open);
    AddDay("E2", kDay, open);
    AddDay("E1", kDay.addDays(1), open);
    Punch("E1");
    EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("E1", kDay.addDays(-1), open), Day("E2", kDay, open),
                                               Day("E1", kDay.addDays(1), open),
                                               Day("E1", kDay, {"8:00:00 AM", "", "", "", "", ""})}));
}

// M1 has no rights at all and still gets the punch screen, unlike the grid, which asks for right
// 8.
TEST_F(PunchTest, TheTimeClockEntryOpensThePunchScreenWithoutARight) {
    test::AddEmployee({"M1", Hashed("m1"), {}});
    SetManagerPass(Hashed("boss"));
    AnswerLogIn("m1");
    LogOutAtMainScreen();
    // Set before the menu entry is chosen, because the screen takes the date and time it shows
    // when it loads.
    At(9, 5, 33);
    ChooseMenu("tc");
    Form19& f = screen<Form19>();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(f.Window()->focusWidget(), f.Text1.get());
    EXPECT_EQ(f.Text9->text(), ShortDate(kDay) + "  9:05:33 AM");
    EXPECT_TRUE(f.Text9->isReadOnly());
    // The clock moves on and a punch is made, yet the date and time box keeps the moment of
    // loading.
    At(9, 30, 0);
    Punch("E2");
    EXPECT_EQ(f.Text9->text(), ShortDate(kDay) + "  9:05:33 AM") << "not refreshed";
    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(PunchTest, TheCaptionsAreTranslated) {
    LanguageName = "Deutsch";
    const struct {
        const char* key;
        const char* text;
    } phrases[] = {{"DtoE.DateTime", "Datum und Zeit"}, {"DtoE.EN", "Mitarbeiternummer"}, {"DtoE.EFN", "Vorname"},
                   {"DtoE.ELN", "Nachname"},           {"I.In", "EIN"},                  {"O.Out", "AUS"},
                   {"PmtoR.PIO", "Stempeln"},          {"KtoN.MainMenu", "Hauptmenü"},   {"KtoN.NSE", "Unbekannt"},
                   {"DtoE.Error", "Fehler"}};
    for (const auto& p : phrases) PhraseTable.insert(p.key, QString::fromUtf8(p.text));
    Form19& f = Clock();
    EXPECT_EQ(f.Label4->text(), "Datum und Zeit");
    EXPECT_EQ(f.Label1->text(), "Mitarbeiternummer");
    // All three pairs of labels share the two phrases and carry no digit, unlike the grid's
    // headers.
    for (ClickLabel* in : {f.Label3.get(), f.Label6.get(), f.Label7.get()}) EXPECT_EQ(in->text(), "EIN");
    for (ClickLabel* out : {f.Label8.get(), f.Label9.get(), f.Label10.get()}) EXPECT_EQ(out->text(), "AUS");
    EXPECT_EQ(f.Label30->text(), "Stempeln");
    EXPECT_EQ(f.Label13->text(), "Hauptmenü");
    // There is no E7. The translated message gets its "!" added by the screen: "Unbekannt" becomes
    // "Unbekannt!".
    Punch("E7");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Unbekannt!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Fehler");
}

// ---- other registers: processes of their own ------------------------------------------

QStringList RunPuncher(const QString& folder, const QStringList& punches, const char* locale = "en_US.UTF-8") {
    // Runs the helper on the database folder given and returns its output, one entry per line. The
    // process gets its locale through its environment; LC_ALL overrides LANG and the other locale
    // settings, so both are set to the same value.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    // Lets the helper's screens run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(HELPER_time_clock_puncher, QStringList{folder} + punches);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Each argument is a number and the moment to punch at, such as "E1@2026-03-14T00:40:07". Whatever
// the locale's own way of writing times, the table must hold the same twelve-hour text.
TEST_F(PunchTest, PunchTimesAreWrittenInOneFormWhateverTheLocale) {
    const QString at = kDay.toString(Qt::ISODate) + "T";
    for (const char* locale : {"de_DE.UTF-8", "sv_SE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Empties the table for each locale. With four times left from the round before, two
        // punches would fill the row and the rest would be refused.
        DbHandle(OpenTimeClock()).db().Execute(R"(DELETE FROM "TimeClock")");
        const QStringList shown = RunPuncher(Folder(),
                                             {"E1@" + at + "00:40:07", "E1@" + at + "09:05:33", "E1@" + at + "12:40:07",
                                              "E1@" + at + "17:35:10"},
                                             locale);
        const QStringList times = {"12:40:07 AM", "9:05:33 AM", "12:40:07 PM", "5:35:10 PM", "", ""};
        EXPECT_EQ(ClockRows(), QList<QStringList>{Day("E1", kDay, times)});
        ASSERT_EQ(shown.size(), 4);
        // Each output line ends with the six time boxes joined by "|"; the two fields not punched
        // leave two bars at the end.
        EXPECT_TRUE(shown.last().endsWith("|" + times.join("|"))) << shown.last().toStdString();
        // The screen's own date and time of its load: the locale's date, the fixed time.
        EXPECT_TRUE(shown.first().split('|').first().endsWith("  12:40:07 AM")) << shown.first().toStdString();
    }
}

// Both processes punch P1 to P40 once each, so every employee gets two punches that may collide.
// Two rows for a number, or one row with a single time, would mean that one register missed what
// the other had written.
TEST_F(PunchTest, TwoRegistersPunchingTheSameNumbersAtOnceMakeOneRowEach) {
    QStringList numbers;
    for (int n = 1; n <= 40; ++n) {
        numbers << QStringLiteral("P%1").arg(n);
        test::AddEmployee({numbers.last()});
    }
    QProcess a, b;
    // Both are started before either is waited for; waiting in this loop would run them one after
    // the other and nothing would collide.
    for (QProcess* p : {&a, &b}) {
        p->start(HELPER_time_clock_puncher, QStringList{Folder()} + numbers);
        ASSERT_TRUE(p->waitForStarted(5000));
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    // In SQLite a comparison gives 1 or 0, so the min is 1 only if out1 is filled in all rows of
    // that number. With a count of 1, that means one row holding both punches.
    const QList<QVariantList> days =
        Rows(R"(SELECT "empnumber", count(*), min("out1" <> '') FROM "TimeClock" GROUP BY "empnumber")");
    // One group per employee: no number was lost altogether.
    ASSERT_EQ(days.size(), numbers.size());
    for (const QVariantList& day : days) {
        EXPECT_EQ(day.at(1).toInt(), 1) << day.at(0).toString().toStdString();
        EXPECT_EQ(day.at(2).toInt(), 1) << "both punches in the one row: " << day.at(0).toString().toStdString();
    }
}

}  // namespace
}  // namespace qv
