// The report screen itself: its load, the second tax's boxes, the date line
// and calendars, Clear All, lists that scroll together, the translation and
// the way in from the main screen's menu and back.

#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "mainscreen/passwords.h"
#include "reports/report_fixture.h"
#include "support/main_screen_access.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Exercises the report's form as the user meets it: what it shows when loaded, how dates are
// picked, how it is cleared, whether texts fit, how its lists move together, and how it is opened
// and left. The tests call the form's click handlers or work its controls directly and then read
// the labels, boxes and lists. The fixture supplies the form, the register and the current date.
// Loading sets up the captions and puts today in both date boxes, so register, language and
// phrases are set before the form is used.
const QDate kToday(2026, 3, 14), kFrom(2026, 3, 10), kTo(2026, 3, 12);

class CloseRegisterScreen : public ReportTest {};

TEST_F(CloseRegisterScreen, LoadsWithTodayAndTheRegistersTaxes) {
    Form13& r = R();
    r.Load();  // shows itself
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.Label1->text(), "Register: R1");
    EXPECT_EQ(r.Label2->text(), "Today's date: " + DateText(kToday));
    EXPECT_EQ(r.Text6->text(), DateText(kToday));
    EXPECT_EQ(r.Text1->text(), DateText(kToday));
    EXPECT_EQ(r.Label8->text(), "GST collected");
    EXPECT_EQ(r.Label12->text(), "PST collected");
    EXPECT_FALSE(r.Label12->isHidden());
    for (QCalendarWidget* c : {r.MonthView1.get(), r.MonthView2.get()}) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(c->selectedDate(), kToday);
    }
    EXPECT_EQ(r.Window()->focusWidget(), r.Text6.get());
    // A loaded screen shows blanks rather than zeros, and captions without counts, until something
    // is calculated.
    EXPECT_EQ(Results(), QStringList({"", "", "", "", "", "", "", "", "", "CHARGES:", "CHECKS:"}));
    EXPECT_TRUE(Entries(r.List1).isEmpty());
    // Results can only be read, while the date boxes accept typing.
    EXPECT_TRUE(r.Text2->isReadOnly());
    EXPECT_FALSE(r.Text6->isReadOnly());
}

// Spaces around the name are ignored but its case is not: " none " hides the second tax, "None"
// and "NONE" do not. The caption keeps the name untrimmed, hence the two spaces in " none
// collected".
TEST_F(CloseRegisterScreen, OnlyNoneHidesTheSecondTax) {
    const struct {
        const char* tax2;
        bool hidden;
        const char* caption;
    } cases[] = {{"none", true, "none collected"},
                 {" none ", true, " none  collected"},
                 {"None", false, "None collected"},
                 {"NONE", false, "NONE collected"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tax2);
        // Starts each case with a fresh screen, so that it shows the register set on the next line
        // and not the previous one.
        ResetScreens();
        SetRegister("R1", "GST", c.tax2);
        EXPECT_EQ(R().Label12->isHidden(), c.hidden);
        EXPECT_EQ(R().Text7->isHidden(), c.hidden);
        EXPECT_EQ(R().Label12->text(), c.caption);
    }
}

TEST_F(CloseRegisterScreen, ClearAllEmptiesTheReportAndGoesBackToToday) {
    // With the second tax hidden from the start, the last check shows that clearing does not bring
    // its box back.
    SetRegister("R1", "GST", "none");
    AddSale({21, "2026-03-10", "11:00:00", "CC: VISA", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    // Makes sure there is a report to clear; otherwise the checks below would pass on an empty
    // screen.
    ASSERT_EQ(R().Label15->text(), "1 CHARGES:");
    R().ImgCom5_Click();
    EXPECT_TRUE(Entries(R().List1).isEmpty());
    EXPECT_TRUE(Entries(R().List3).isEmpty());
    EXPECT_EQ(Results(), QStringList({"", "", "", "", "", "", "", "", "", "CHARGES:", "CHECKS:"}));
    EXPECT_EQ(R().Text6->text(), DateText(kToday));
    EXPECT_EQ(R().Text1->text(), DateText(kToday));
    EXPECT_TRUE(R().Text7->isHidden());
}

// The large sale comes to 98,765,432.10 + 9,876,543.21 = 108,641,975.31, and the small one adds
// 1.50. Long figures are made to fit by a smaller font in their own box, not by cutting them off.
TEST_F(CloseRegisterScreen, AYearsFiguresAreShownWhole) {
    AddSale({21, "2026-12-28", "23:58:58", "Cash", nullptr, {{98765432.1, "10", "0"}}});
    AddSale({22, "2026-12-28", "23:59:58", "CHK: 1", nullptr, {{1.5, "0", "0"}}});
    Calculate(QDate(2026, 12, 28), QDate(2026, 12, 28));
    ASSERT_EQ(R().Text2->text(), "108,641,976.81");
    // The font size of this box serves as the designed size that the others are measured against.
    const int designPixels = R().Text11->font().pixelSize();
    for (QLineEdit* box : {R().Text2.get(), R().Text9.get(), R().Text4.get(), R().Text3.get(), R().Text5.get()}) {
        SCOPED_TRACE(box->text().toStdString());
        // Six pixels are kept back, so a text that only just touches the edges of its box does not
        // pass.
        EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width() - 6);
    }
    EXPECT_LT(R().Text9->font().pixelSize(), designPixels);
    // Short figures keep the designed font.
    EXPECT_EQ(R().Text5->text(), "1.50");
    EXPECT_EQ(R().Text5->font().pixelSize(), designPixels);
    // The dates and times are read whole beside a scroll bar: the list's
    // frame, the bar, and the margins an item's text keeps.
    QListView* list = R().List3;
    const int room = list->width() - 2 * list->frameWidth() -
                     list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) -
                     2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (const QString& entry : Entries(list))
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(entry), room) << entry.toStdString();
    // The three lists keep their rows level.
    QCoreApplication::processEvents();
    // Compares the second row, not the first: the first starts at the top whatever the row height,
    // while a differing font or height shifts the second. Each list shows its own column of the
    // rows, and column 2 is the dates.
    for (QListView* other : {R().List1.get(), R().List2.get()}) {
        EXPECT_EQ(other->font(), list->font());
        EXPECT_EQ(other->visualRect(other->model()->index(1, other->modelColumn())).top(),
                  list->visualRect(list->model()->index(1, 2)).top());
    }
}

TEST_F(CloseRegisterScreen, DatesFromTheCalendarsAndTheDateLine) {
    Form13& r = R();
    r.ImgCom7_Click();
    EXPECT_FALSE(r.MonthView1->isHidden());
    EXPECT_TRUE(r.MonthView2->isHidden());
    // A second click on the same button closes the calendar again and leaves the date box as it
    // was.
    r.ImgCom7_Click();
    EXPECT_TRUE(r.MonthView1->isHidden());
    EXPECT_EQ(r.Text6->text(), DateText(kToday));

    // A typed date leaves the calendar on its own date.
    r.Text1->setText(DateText(kFrom));
    EXPECT_EQ(r.MonthView2->selectedDate(), kToday);
    r.ImgCom8_Click();
    r.MonthView2->setSelectedDate(kTo);
    // In Qt, setSelectedDate does not emit clicked, so the user's click is emitted by hand. It is
    // the click that fills the To box and closes the calendar.
    emit r.MonthView2->clicked(kTo);
    EXPECT_EQ(r.Text1->text(), DateText(kTo));
    EXPECT_EQ(r.Text6->text(), DateText(kToday));
    EXPECT_TRUE(r.MonthView2->isHidden());

    // The date line puts today into both boxes, whether they hold nonsense, as this one does, or a
    // date picked earlier, as the To box does.
    r.Text6->setText("x");
    r.Label2_Click();
    EXPECT_EQ(r.Text6->text(), DateText(kToday));
    EXPECT_EQ(r.Text1->text(), DateText(kToday));
}

// Each weekday heading of both calendars is read whole in its column, as
// painted ("Mon", not "M...").
TEST_F(CloseRegisterScreen, TheCalendarsShowTheirWeekdayHeadingsWhole) {
    for (QCalendarWidget* c : {R().MonthView1.get(), R().MonthView2.get()}) {
        // The calendar starts hidden; it is shown so that its columns have real widths to measure.
        c->show();
        // The days are drawn by a table view inside the calendar widget, and the first row of its
        // model holds the weekday headings.
        auto* days = c->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        for (int column = 0; column < 7; ++column) {
            const QModelIndex heading = days->model()->index(0, column);
            const QString text = heading.data(Qt::DisplayRole).toString();
            // The heading's own font is measured, since it can differ from that of the widget.
            const QFont font = heading.data(Qt::FontRole).value<QFont>();
            // A single letter would fit any column and make the width check pass without showing a
            // readable name.
            EXPECT_GE(text.size(), 2) << "a short name, not a letter";
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), days->visualRect(heading).width() - 4)
                << qPrintable(text);
        }
        c->hide();
    }
}

TEST_F(CloseRegisterScreen, TheThreeListsScrollTogether) {
    QStringList ids, totals, times;
    for (int i = 0; i < 200; ++i) {
        ids << QString::number(i);
        totals << "1.00";
        times << "t";
    }
    R().Rows().SetColumns({ids, totals, times});
    // Lets pending layout work finish, so that the scroll bars have their range; a value set
    // beyond the range would be cut back.
    QCoreApplication::processEvents();
    QListView* lists[] = {R().List1, R().List2, R().List3};
    for (int i = 0; i < 3; ++i) {
        // Each list leads once, and each time to a new row (10, 11, 12), so a list that failed to
        // follow would still show the old value.
        const int top = 10 + i;
        lists[i]->verticalScrollBar()->setValue(top);
        for (QListView* other : lists) EXPECT_EQ(other->verticalScrollBar()->value(), top);
    }
    R().List2->verticalScrollBar()->setValue(57);
    // Looks up the row really drawn at the top and not just the scroll bar's value, which counts
    // in rows here.
    EXPECT_EQ(R().List1->indexAt(QPoint(1, 1)).row(), 57);
    EXPECT_EQ(R().List3->indexAt(QPoint(1, 1)).row(), 57);
}

TEST_F(CloseRegisterScreen, CaptionsInAnotherLanguage) {
    LanguageName = "Deutsch";
    // Some captions are put together: "Datum" and "Zeit" make "Datum-Zeit", and "Heute" and
    // "Kasse" are followed by a colon and their value. Both calendar buttons share one phrase.
    const QList<std::pair<const char*, const char*>> phrases = {
        {"FtoH.fromdate", "Von :"}, {"TitoT.TD", "Bis :"},         {"I.ItemID", "Nummer"},
        {"TitoT.Totals", "Summen"}, {"DtoE.Date", "Datum"},        {"TitoT.Time", "Zeit"},
        {"C.Cash", "BAR:"},         {"C.Charges", "KARTE:"},       {"C.Checks", "SCHECK:"},
        {"PmtoR.RFPS", "Erstattet"}, {"C.Collected", "eingenommen"}, {"TtoTh.tt", "Besteuert :"},
        {"UtoZ.UT", "Steuerfrei :"}, {"FtoH.gt", "GESAMT"},         {"C.CalculateReport", "Berechnen"},
        {"C.Calendar", "Kalender"}, {"C.ClearAll", "Leeren"},      {"PmtoR.Print", "Drucken"},
        {"DtoE.Export", "Exportieren"}, {"KtoN.MainMenu", "Hauptmenü"}, {"TitoT.TD2", "Heute"},
        {"PmtoR.register", "Kasse"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    Form13& r = R();
    const QList<std::pair<QLabel*, QString>> expected = {
        {r.Label11, "Von :"},       {r.Label3, "Bis :"},         {r.Label4, "Nummer"},        {r.Label5, "Summen"},
        {r.Label6, "Datum-Zeit"},   {r.Label14, "BAR:"},         {r.Label15, "KARTE:"},       {r.Label16, "SCHECK:"},
        {r.Label13, "Erstattet"},   {r.Label8, "GST eingenommen"}, {r.Label12, "PST eingenommen"},
        {r.Label9, "Besteuert :"},  {r.Label10, "Steuerfrei :"}, {r.Label7, "GESAMT"},        {r.Label22, "Berechnen"},
        {r.Label25, "Kalender"},    {r.Label19, "Kalender"},     {r.Label20, "Leeren"},       {r.Label21, "Drucken"},
        {r.Label18, "Exportieren"}, {r.Label17, "Hauptmenü"},    {r.Label2, "Heute: " + DateText(kToday)},
        {r.Label1, "Kasse: R1"}};
    for (const auto& [label, text] : expected) EXPECT_EQ(label->text(), text) << qPrintable(label->objectName());
}

// The menu entry stays enabled for everyone; the employee's right is checked when it is chosen.
// Employee 2 has pass11 at 0 and is refused before the form loads, while employee 3 has it at 1
// and gets in.
TEST_F(CloseRegisterScreen, OpenedFromTheMenuWithItsRightAndLeftByMainMenu) {
    StartMainScreenWithoutPasswords();
    // Passwords are stored hashed, so the rows are made with HashPassword, while the session below
    // is given the typed form.
    Sql("INSERT INTO Employee (empnumber, EmpPass, pass11) VALUES ('2', ?1, 0), ('3', ?2, 1)",
        {HashPassword("2222"), HashPassword("3333")});
    QAction* entry = MainMenuEntry("mr");
    ASSERT_TRUE(entry->isEnabled());
    SetSessionPassword(TypedPassword("2222"));
    entry->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_FALSE(R().IsLoaded());

    // Removes the refusal from the recording, so that the empty list below speaks for the second
    // attempt alone.
    ClearRecordedMsgBoxes();
    SetSessionPassword(TypedPassword("3333"));
    entry->trigger();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(R().Visible());
    // Chosen again while open: the same screen with what it holds.
    R().Text6->setText(DateText(kFrom));
    // Loading again would put today back into the box, so the kept date shows that the open form
    // was only brought up again.
    entry->trigger();
    EXPECT_EQ(R().Text6->text(), DateText(kFrom));

    // Main Menu unloads the form rather than hiding it, which is why opening it afterwards starts
    // with today's date.
    R().ImgCom1_Click();
    EXPECT_FALSE(R().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    // Opened again: today in both boxes.
    entry->trigger();
    EXPECT_EQ(R().Text6->text(), DateText(kToday));
}

}  // namespace
}  // namespace qv::test
