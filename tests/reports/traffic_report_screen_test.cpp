// The traffic screen itself: its load, the date line and calendars, the
// translation, and the way in from the main screen's menu and back.

#include <QAction>
#include <QCalendarWidget>
#include <QListView>

#include "mainscreen/passwords.h"
#include "language/translation.h"
#include "reports/traffic_report_fixture.h"
#include "ui/caption_fitting.h"
#include "support/main_screen_access.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Drives the traffic screen through its own controls and the main screen's menu, and reads the
// result back from its boxes, lists and labels. The calendars and the date line only fill the two
// date boxes; rows appear when a calculation reads those boxes, and they stay until the screen is
// unloaded or calculates again. Language tests put the phrases in place before they take the
// screen, because its captions are set from them. The last test follows one screen through
// refusal, opening, choosing again, leaving and reopening.
const QDate kToday(2026, 3, 14), kFrom(2026, 3, 10), kTo(2026, 3, 12);

class TrafficScreen : public TrafficTest {};

TEST_F(TrafficScreen, LoadsWithTodayAndTheDailyRange) {
    Form12& t = T();
    t.Load();  // shows itself
    EXPECT_TRUE(t.Visible());
    EXPECT_EQ(t.Label8->text(), "Today's date : " + DateText(kToday));
    EXPECT_EQ(t.Text6->text(), DateText(kToday));
    EXPECT_EQ(t.Text1->text(), DateText(kToday));
    // The chosen range kind shows in which of these three pictures is visible; the pictures that
    // ChooseRange clicks are their unchosen counterparts.
    EXPECT_FALSE(t.ImgOpt1->isHidden());
    EXPECT_TRUE(t.ImgOpt2->isHidden());
    EXPECT_TRUE(t.ImgOpt3->isHidden());
    EXPECT_TRUE(t.ProgressBar1->isHidden());
    EXPECT_EQ(t.ProgressBar1->value(), 0);
    for (QCalendarWidget* c : {t.MonthView1.get(), t.MonthView2.get()}) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(c->selectedDate(), kToday);
    }
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(TrafficScreen, DatesFromTheCalendarsAndTheDateLine) {
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    Form12& t = T();
    t.ImgCom7_Click();
    EXPECT_FALSE(t.MonthView1->isHidden());
    t.MonthView1->setSelectedDate(kFrom);
    // In Qt, setSelectedDate does not emit clicked, which comes from the mouse, so the test emits
    // it by hand. The handler then fills the box and hides the calendar.
    emit t.MonthView1->clicked(kFrom);
    EXPECT_EQ(t.Text6->text(), DateText(kFrom));
    EXPECT_TRUE(t.MonthView1->isHidden());
    t.ImgCom8_Click();
    t.MonthView2->setSelectedDate(kTo);
    emit t.MonthView2->clicked(kTo);
    EXPECT_EQ(t.Text1->text(), DateText(kTo));
    EXPECT_TRUE(t.MonthView2->isHidden());

    // The range is now the 10th to the 12th, and the single sale of 2.00 gives one row; days
    // without sales get none.
    t.ImgCom3_Click();
    EXPECT_EQ(Rows(), QStringList{Row(Day(2026, 3, 10), "2.00", "1")});
    // Both boxes return to the 14th, a day without sales. A new calculation would therefore empty
    // the lists, and the row that is still there shows that none took place.
    t.Label8->clicked();
    EXPECT_EQ(t.Text6->text(), DateText(kToday));
    EXPECT_EQ(t.Text1->text(), DateText(kToday));
    EXPECT_TRUE(t.ProgressBar1->isHidden());
    EXPECT_EQ(Rows().size(), 1) << "the date line recomputes nothing";
}

TEST_F(TrafficScreen, CaptionsInAnotherLanguage) {
    LanguageName = "Deutsch";
    // Eighteen phrases serve nineteen captions: both calendar buttons share one phrase, and the
    // first phrase is the frame's title.
    const QList<std::pair<const char*, const char*>> phrases = {
        {"PmtoR.Range", "Bereich"},        {"DtoE.Daily", "Täglich"},       {"KtoN.Monthly", "Monatlich"},
        {"UtoZ.Yearly", "Jährlich"},       {"TitoT.TD2", "Heute"},          {"FtoH.fromdate", "Von :"},
        {"TitoT.TD", "Bis :"},             {"DtoE.DateRange", "Zeitraum"},  {"TitoT.total", "Summe"},
        {"KtoN.NOI", "Rechnungen"},        {"C.CalculateReport", "Berechnen"}, {"S.SBT", "Nach Summe"},
        {"S.SBI", "Nach Rechnungen"},      {"C.Calendar", "Kalender"},      {"C.ClearAll", "Leeren"},
        {"PmtoR.Print", "Drucken"},        {"DtoE.Export", "Exportieren"},  {"KtoN.MainMenu", "Hauptmenü"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    Form12& t = T();
    // The translated date line joins phrase and date with a bare colon, unlike the English one,
    // which has a blank on either side of it.
    const QList<std::pair<QLabel*, QString>> expected = {
        {t.Label1, "Täglich"},         {t.Label2, "Monatlich"},  {t.Label7, "Jährlich"},
        {t.Label8, "Heute:" + DateText(kToday)},                 {t.Label11, "Von :"},
        {t.Label3, "Bis :"},           {t.Label4, "Zeitraum"},   {t.Label5, "Summe"},
        {t.Label6, "Rechnungen"},      {t.Label22, "Berechnen"}, {t.Label9, "Nach Summe"},
        {t.Label10, "Nach Rechnungen"}, {t.Label25, "Kalender"}, {t.Label15, "Kalender"},
        {t.Label12, "Leeren"},         {t.Label21, "Drucken"},   {t.Label14, "Exportieren"},
        {t.Label13, "Hauptmenü"}};
    for (const auto& [label, text] : expected) EXPECT_EQ(label->text(), text) << qPrintable(label->objectName());
    EXPECT_EQ(t.Frame2->title(), "Bereich");
}

// In a language whose phrases are a little longer than the English ones:
// the date line keeps its date, the headings stand centred over their lists
// at a readable size, every caption whole in its place.
TEST_F(TrafficScreen, CaptionsOfAnotherLanguageKeepTheirTextAndPlace) {
    // The English places are measured on a loaded screen first. The screens are then reset, so
    // that the second load starts afresh with the new language's phrases and its captions can be
    // compared with those places.
    T().Load();
    const QList<LabelPlace> english = LabelPlaces(T().Window());
    ResetScreens();
    AddPrefixedEnglishLanguage("Pfx", "Pfx ");
    LanguageName = "Pfx";
    LoadLanguagePhrases();
    Form12& t = T();
    t.Load();
    EXPECT_EQ(t.Label8->text(), "Pfx Today's date:" + DateText(kToday));
    ExpectCaptionsInPlace(english, t.Window());
    const QList<std::pair<QLabel*, QListView*>> headings = {{t.Label4, t.List1}, {t.Label5, t.List2},
                                                               {t.Label6, t.List3}};
    // With the same left edge and width as its list and centred text, a heading stands in the
    // middle over its column. The lower bound on the font size keeps a caption from being made to
    // fit by shrinking it until nobody can read it.
    for (const auto& [heading, list] : headings) {
        SCOPED_TRACE(heading->text().toStdString());
        EXPECT_EQ(heading->x(), list->x());
        EXPECT_EQ(heading->width(), list->width());
        EXPECT_EQ(heading->alignment(), Qt::AlignCenter);
        EXPECT_GE(LabelFontSize(heading), 6) << "not shrunk to a dot";
    }
}

TEST_F(TrafficScreen, OpenedFromTheMenuWithItsRightAndLeftByMainMenu) {
    StartMainScreenWithoutPasswords();
    // Two clerks who differ in pass11: 0 is refused the report and 1 is let in. The table holds
    // hashed passwords, while the session is given the typed ones.
    Sql("INSERT INTO Employee (empnumber, EmpPass, pass11) VALUES ('2', ?1, 0), ('3', ?2, 1)",
        {HashPassword("2222"), HashPassword("3333")});
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    QAction* entry = MainMenuEntry("btr");
    // The menu entry is enabled whatever the right; the right is looked at when the entry is
    // chosen, and a refusal comes as a message.
    ASSERT_TRUE(entry->isEnabled());
    SetSessionPassword(TypedPassword("2222"));
    entry->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    // Asking T() for the screen does not load it, so this really tells whether the refused choice
    // did.
    EXPECT_FALSE(T().IsLoaded());

    // Forgets the refusal, so that the check for no messages concerns the second attempt alone.
    ClearRecordedMsgBoxes();
    SetSessionPassword(TypedPassword("3333"));
    entry->trigger();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(T().Visible());
    // The monthly kind and its row differ from what a fresh load shows, so finding them after the
    // next trigger proves that the screen was not loaded again.
    ChooseRange(2);
    CalculateTraffic(kFrom, kTo);
    // Chosen again while open: the same screen with what it holds.
    entry->trigger();
    EXPECT_EQ(Rows(), QStringList{Row("3/2026", "2.00", "1")});

    // Leaving unloads the screen instead of hiding it, which is why the next opening starts with
    // today, no rows and the daily range.
    T().ImgCom1_Click();
    EXPECT_FALSE(T().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    // Opened again: today in both boxes, no rows, the daily range.
    entry->trigger();
    EXPECT_EQ(T().Text6->text(), DateText(kToday));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(T().ImgOpt1->isHidden());
    EXPECT_TRUE(T().ImgOpt2->isHidden());
}

}  // namespace
}  // namespace qv::test
