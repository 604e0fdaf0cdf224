// The profit report: what each invoice of a period was sold for, what its
// items cost at today's supply prices and the profit, through the real
// screen; its date messages, progress, translation and menu entry; Print
// into the recorder and Export read back as a spreadsheet program reads it.

#include <QAction>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>

#include "mainscreen/passwords.h"
#include "reports/profit_report_form.h"
#include "reports/report_fixture.h"
#include "support/workbook_reader.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// The default period covers three days, both ends included. Today lies outside it, so a box
// holding today's date cannot be mistaken for one filled by Calculate().
const QDate kToday(2026, 3, 14), kFrom(2026, 3, 10), kTo(2026, 3, 12);
using Kind = SheetCell::Kind;

// The price is the amount for the whole line, not for one piece. BURGER at 20 with quantity 2 adds
// 20 to the final total, while its supply price is taken twice.
struct Line {
    const char* item;
    double price;
    double qty;
};

// The id is the invoice number shown in the first column. An empty list of lines is allowed and
// still gives a row of zeros.
struct Sold {
    int id;
    const char* date;  // ISO; nullptr: Null
    QList<Line> lines;
};

// The supply price is a QVariant because the cases store text in that column as well as numbers.
struct Cost {
    const char* item;
    QVariant supply;
};

// A test first writes the database with Stock() and Sell(), then runs Calculate(), and only then
// reads the screen through RowTexts() and Totals(). The report takes its figures from the tables
// at the moment of the click, so rows written later need another Calculate().
class ProfitReport : public ReportTest {
protected:
    // The helpers ask for the screen at each use and keep no reference to it across
    // ResetScreens().
    static Form28& P() { return screen<Form28>(); }
    static void Stock(const QList<Cost>& items) {
        for (const Cost& c : items)
            Sql("INSERT INTO Inventory (ItemID, supplyprice) VALUES (?1, ?2)", {c.item, c.supply});
    }
    // Writes one Invoice row per sale and one row per line sold. Inventory is not touched, so an
    // item that Stock() was not given stays unknown there and costs nothing in the report.
    static void Sell(const QList<Sold>& invoices) {
        for (const Sold& s : invoices) {
            Sql("INSERT INTO Invoice (invoiceid, Date, Time, payment) VALUES (?1, ?2, '12:00:00', 'Cash')",
                {s.id, s.date ? QVariant(s.date) : Null()});
            // Line numbers start again at 1 for each invoice. The increment comes before the use,
            // so the first line gets 1.
            int line = 0;
            for (const Line& l : s.lines)
                Sql("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, price, qty) VALUES (?1, ?2, ?3, ?4, ?5)",
                    {s.id, ++line, l.item, l.price, l.qty});
        }
    }
    // Types the period into the boxes as a user would and calls the button's handler directly,
    // without Load(). Whatever the boxes held before, such as today's date, is overwritten.
    static void Calculate(const QDate& from = kFrom, const QDate& to = kTo) {
        P().Text6->setText(DateText(from));
        P().Text7->setText(DateText(to));
        P().ImgCom3_Click();
    }
    // Each row as "number final supply profit".
    static QStringList RowTexts() {
        QStringList rows;
        // The four lists are the columns of one table, and entries with the same index belong to
        // one invoice.
        const QStringList a = ListEntries(P().List1), b = ListEntries(P().List2), c = ListEntries(P().List3),
                          d = ListEntries(P().List5);
        // The first list sets the number of rows, so the other three must be at least as long.
        // Extra entries in them would go unnoticed here.
        for (qsizetype i = 0; i < a.size(); ++i) rows << QStringList{a[i], b[i], c[i], d[i]}.join(' ');
        return rows;
    }
    // In order: number of invoices, final price, supply price and profit. The first is a plain
    // count, the others are formatted money. All four are empty texts when nothing has been
    // calculated.
    static QStringList Totals() { return {P().Text1->text(), P().Text2->text(), P().Text3->text(), P().Text5->text()}; }
    // Empties the three tables and resets the screens, so that a case in a loop sees neither the
    // invoices nor the results of the one before.
    static void Forget() {
        // The name is pasted into the statement because a placeholder cannot stand for a table.
        // Cross is an SQL keyword, hence the quotes around it.
        for (const char* table : {"Invoice", "\"Cross\"", "Inventory"}) Sql(QString("DELETE FROM %1").arg(table));
        ResetScreens();
    }
};

// ---- the calculation ------------------------------------------------------------

TEST_F(ProfitReport, EachInvoiceSoldCostAndEarned) {
    // Each case gives the tables' content and the exact texts expected. A plain one is invoice 8:
    // sold for 20 + 2.50 + 10 = 32.50, its cost is 3 x 3.25 + 1 x 0.40 = 10.15, which leaves
    // 22.35.
    const struct {
        const char* name;
        // A supply price of 0 counts as 0.0001 for each piece: three WATER lines cost 0.0003,
        // which still shows as 0.00. The DISCOUNT item costs nothing even when the inventory gives
        // it a price of 5.
        QList<Cost> items;
        // A refund is a line with a negative price and a positive quantity. Invoice 15 sells two
        // BURGER for 20 and takes one back for 10, so the cost is 6 - 3 = 3. A negative line with
        // no sale to match is charged its cost: invoice 13 has only such a line and costs 3.
        QList<Sold> invoices;
        // Rows are ordered by number, not as text, so 4 comes before 30 and 1000. With a negative
        // final price the cost is not subtracted: invoice 13, sold for -4 at a cost of 3, has a
        // profit of -4 and not -7.
        QStringList rows;
        // The totals add up the rows shown. An invoice left out for its deposit line, its date or
        // its missing date is missing from the count as well.
        QStringList totals;
        // Cases that leave this out are shown with two decimals. The last one sets 3, where 3 x
        // 0.3333 = 0.9999 shows as 1.000.
        int decimals = 2;
    } cases[] = {
        {"no invoice in the period", {{"BURGER", 3}}, {{7, "2026-03-13", {{"BURGER", 10, 1}}}}, {},
         {"0", "0.00", "0.00", "0.00"}},
        {"an invoice without lines", {}, {{5, "2026-03-10", {}}}, {"5 0.00 0.00 0.00"}, {"1", "0.00", "0.00", "0.00"}},
        {"quantities times today's supply price, every line of an item",
         {{"BURGER", 3.25}, {"COLA", 0.4}},
         {{8, "2026-03-11", {{"BURGER", 20, 2}, {"COLA", 2.5, 1}, {"BURGER", 10, 1}}}},
         {"8 32.50 10.15 22.35"},
         {"1", "32.50", "10.15", "22.35"}},
        {"an item of cost 0 sold three times costs 0.0001 each",
         {{"WATER", 0}, {"SOUP", ""}},
         {{9, "2026-03-11", {{"WATER", 1, 1}, {"WATER", 1, 1}, {"WATER", 1, 1}, {"SOUP", 4, 1}}}},
         {"9 7.00 0.00 7.00"},
         {"1", "7.00", "0.00", "7.00"}},
        {"the discount line lowers the price and costs nothing",
         {{"BURGER", 3}, {"DISCOUNT", 5}},
         {{10, "2026-03-11", {{"BURGER", 10, 1}, {"DISCOUNT", -2, 1}}}},
         {"10 8.00 3.00 5.00"},
         {"1", "8.00", "3.00", "5.00"}},
        {"an item gone from the inventory, and one of another letter case, cost nothing",
         {{"BURGER", 3}},
         {{11, "2026-03-11", {{"STEAK", 25, 1}, {"burger", 10, 1}}}},
         {"11 35.00 0.00 35.00"},
         {"1", "35.00", "0.00", "35.00"}},
        {"sold for less than nothing: the total is the profit",
         {{"BURGER", 3}},
         {{12, "2026-03-11", {{"DISCOUNT", -5, 1}}}, {13, "2026-03-11", {{"BURGER", -4, 1}}}},
         {"12 -5.00 0.00 -5.00", "13 -4.00 3.00 -4.00"},
         {"2", "-9.00", "3.00", "-9.00"}},
        {"a refund gives its cost back, whole or in part",
         {{"BURGER", 3}},
         {{14, "2026-03-11", {{"BURGER", 20, 2}, {"BURGER", -20, 2}}},
          {15, "2026-03-11", {{"BURGER", 20, 2}, {"BURGER", -10, 1}}}},
         {"14 0.00 0.00 0.00", "15 10.00 3.00 7.00"},
         {"2", "10.00", "3.00", "7.00"}},
        {"a coupon line is no refund: each costs 0.0001, as an item of cost 0",
         {{"BURGER", 1.25}, {"COUPON DISCOUNT", 0}},
         {{18, "2026-03-11", [] {
               QList<Line> lines = {{"BURGER", 10, 1}};
               // It takes a hundred lines to make 0.0001 each visible at two decimals: the cost is
               // 1.25 + 100 x 0.0001 = 1.26. The price falls by 100 x 0.01 to 9.00, which leaves
               // 7.74.
               for (int i = 0; i < 100; ++i) lines.append({"COUPON DISCOUNT", -0.01, 1});
               return lines;
           }()}},
         {"18 9.00 1.26 7.74"},
         {"1", "9.00", "1.26", "7.74"}},
        {"a refund takes back one line sold, not every line of its item",
         {{"BURGER", 3}},
         {{19, "2026-03-11", {{"BURGER", 10, 1}, {"BURGER", -10, 1}, {"BURGER", -10, 1}}}},
         {"19 -10.00 3.00 -10.00"},
         {"1", "-10.00", "3.00", "-10.00"}},
        {"an invoice holding a deposit is left out and not counted",
         {{"BURGER", 3}},
         {{16, "2026-03-11", {{"BURGER", 10, 1}, {"DEPOSIT =>", 50, 1}}}, {17, "2026-03-11", {{"BURGER", 10, 1}}}},
         {"17 10.00 3.00 7.00"},
         {"1", "10.00", "3.00", "7.00"}},
        {"rows by number whatever the order sold; both ends of the period; no date, no row",
         {},
         {{30, "2026-03-10", {{"X", 3, 1}}},
          {4, "2026-03-12", {{"X", 1, 1}}},
          {20, "2026-03-09", {{"X", 9, 1}}},
          {21, nullptr, {{"X", 9, 1}}},
          {1000, "2026-03-11", {{"X", 1234.5, 1}}}},
         {"4 1.00 0.00 1.00", "30 3.00 0.00 3.00", "1000 1,234.50 0.00 1,234.50"},
         {"3", "1,238.50", "0.00", "1,238.50"}},
        {"three decimals",
         {{"TEA", 0.3333}},
         {{40, "2026-03-12", {{"TEA", 1.2345, 3}}}},
         {"40 1.235 1.000 0.235"},
         {"1", "1.235", "1.000", "0.235"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        // Set anew for every case, since the value is shared and the three-decimals case would
        // otherwise carry over to cases added after it.
        DecimalPlaces = c.decimals;
        Stock(c.items);
        Sell(c.invoices);
        Calculate();
        EXPECT_EQ(RowTexts(), c.rows);
        EXPECT_EQ(Totals(), c.totals);
        // The calculation also leaves the period's final price in SaleTotal. Both sides pass
        // through FormatMoney(), so they are compared as rounded for display, and MoneyAmount()
        // first turns a text such as "1,238.50" back into an amount.
        EXPECT_EQ(FormatMoney(SaleTotal), FormatMoney(MoneyAmount(c.totals[1])));
        EXPECT_TRUE(Messages().isEmpty());
    }
}

TEST_F(ProfitReport, OneDayAndASupplyPriceChangedAfterTheSale) {
    Stock({{"BURGER", 3}});
    Sell({{1, "2026-03-11", {{"BURGER", 10, 1}}}, {2, "2026-03-12", {{"BURGER", 10, 1}}}});
    // The same day at both ends is a valid period of one day. Invoice 1, sold the day before,
    // stays out.
    Calculate(kTo, kTo);
    EXPECT_EQ(RowTexts(), QStringList{"2 10.00 3.00 7.00"});
    // No cost is stored with the sale, so the same invoice gives another profit after a price
    // change: 10 - 4 = 6 instead of 10 - 3 = 7.
    Sql("UPDATE Inventory SET supplyprice = 4");
    Calculate(kTo, kTo);
    EXPECT_EQ(RowTexts(), QStringList{"2 10.00 4.00 6.00"});
}

TEST_F(ProfitReport, DatesThatAreNoPeriodAreRefused) {
    Sell({{1, "2026-03-11", {{"X", 10, 1}}}});
    Calculate();
    // The first refusal must find a row on the screen, or the check for empty lists would prove
    // nothing.
    ASSERT_EQ(RowTexts().size(), 1);
    // An impossible date in either box gives the first message. Two proper dates in the wrong
    // order give the second.
    const struct {
        QString from, to, message;
    } cases[] = {
        {"", DateText(kTo), "Error: Please input proper dates in the date boxes"},
        {DateText(kFrom), "inf", "Error: Please input proper dates in the date boxes"},
        {DateText(kTo), DateText(kFrom), "Error: Please make sure \"from date\" is earlier date than \"to date\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " / " + c.to.toStdString());
        // Without this the messages of the earlier cases would still be in the list compared
        // below.
        ClearRecordedMsgBoxes();
        P().Text6->setText(c.from);
        P().Text7->setText(c.to);
        P().ImgCom3_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        // Both boxes are emptied, including the one that held a proper date.
        EXPECT_EQ(P().Text6->text(), "");
        EXPECT_EQ(P().Text7->text(), "");
        EXPECT_TRUE(RowTexts().isEmpty());
        // A refusal leaves the totals empty, unlike a period without invoices, which shows 0 and
        // 0.00.
        EXPECT_EQ(Totals(), QStringList({"", "", "", ""}));
        EXPECT_EQ(P().ProgressBar1->value(), 100);
        EXPECT_FALSE(P().ProgressBar1->isHidden());
    }
}

// The bar shows the steps as the calculation reaches them: it falls back
// from 65 to 35 when the sums are made, and ends at 100 in every case.
TEST_F(ProfitReport, TheProgressBarFollowsTheSteps) {
    // Runs an action and returns the values the bar took meanwhile. Qt emits valueChanged only
    // when the value differs from the last one, so a step set twice in a row appears once.
    const auto steps = [](auto&& act) {
        QList<int> seen;
        const auto c = QObject::connect(P().ProgressBar1.get(), &QProgressBar::valueChanged,
                                        [&](int v) { seen << v; });
        act();
        // The slot holds a reference to the local list, so it must be disconnected before the
        // function returns. Otherwise a later change of the bar would write to a list that is
        // gone.
        QObject::disconnect(c);
        return seen;
    };
    EXPECT_TRUE(P().ProgressBar1->isHidden());
    // Without an invoice in the period the value 65 does not occur. One invoice is enough to bring
    // it in, as the next run shows.
    EXPECT_EQ(steps([] { Calculate(); }), (QList<int>{10, 25, 35, 50, 75, 100}));
    Sell({{1, "2026-03-11", {{"X", 10, 1}}}});
    EXPECT_EQ(steps([] { Calculate(); }), (QList<int>{10, 25, 65, 35, 50, 75, 100}));
    P().ImgCom5_Click();  // Print hides it
    EXPECT_TRUE(P().ProgressBar1->isHidden());
    // A refused date ends the run right after the first step: the bar goes from 10 straight to
    // 100.
    EXPECT_EQ(steps([] {
                  P().Text6->setText("x");
                  P().ImgCom3_Click();
              }),
              (QList<int>{10, 100}));
}

// ---- the screen -----------------------------------------------------------------

TEST_F(ProfitReport, LoadsWithTodayAndClearAllEmptiesEverything) {
    Form28& p = P();
    p.Load();  // shows itself
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Text6->text(), DateText(kToday));
    EXPECT_EQ(p.Text7->text(), DateText(kToday));
    EXPECT_EQ(p.Label9->text(), "Today's date: " + DateText(kToday));
    // The window's focusWidget() names the child that last asked for the focus, even when the
    // window is not the active one, so the check does not depend on the desktop.
    EXPECT_EQ(p.Window()->focusWidget(), p.Text6.get());
    for (QCalendarWidget* c : {p.MonthView1.get(), p.MonthView2.get()}) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(c->selectedDate(), kToday);
    }
    for (QLineEdit* box : {p.Text1.get(), p.Text2.get(), p.Text3.get(), p.Text5.get()}) EXPECT_TRUE(box->isReadOnly());

    // Gives Clear All something to clear: a row, totals, dates in both boxes and a visible bar.
    Sell({{1, "2026-03-11", {{"X", 10, 1}}}});
    Calculate();
    ASSERT_EQ(RowTexts().size(), 1);
    p.ImgCom2_Click();
    EXPECT_TRUE(RowTexts().isEmpty());
    EXPECT_EQ(Totals(), QStringList({"", "", "", ""}));
    EXPECT_EQ(p.Text6->text(), "");
    EXPECT_EQ(p.Text7->text(), "");
    EXPECT_TRUE(p.ProgressBar1->isHidden());
    EXPECT_EQ(p.Window()->focusWidget(), p.Text6.get());

    // A calendar's date goes into its box, and the calendar closes.
    p.ImgCom8_Click();
    ASSERT_FALSE(p.MonthView2->isHidden());
    // Setting the date from code does not send the signal of a mouse click, so the handler has to
    // be called by hand.
    p.MonthView2->setSelectedDate(kFrom);
    p.MonthView2_DateClick();
    EXPECT_EQ(p.Text7->text(), DateText(kFrom));
    EXPECT_TRUE(p.MonthView2->isHidden());
}

TEST_F(ProfitReport, CaptionsInAnotherLanguageAndTheDateLineInEnglish) {
    // The language and its phrases are in place before the test first asks for the screen, and the
    // labels are read without a Load().
    LanguageName = "Deutsch";
    const QList<std::pair<const char*, const char*>> phrases = {
        {"I.invoice", "Rechnung"},  {"FtoH.FPT", "Verkauft"},     {"S.SPT", "Einkauf"},
        {"TitoT.TP", "Gewinn"},     {"TitoT.Totals", "Summen"},   {"FtoH.fromdate", "Von"},
        {"TitoT.TD", "Bis"},        {"C.Calendar", "Kalender"},   {"C.CalculateReport", "Berechnen"},
        {"C.ClearAll", "Leeren"},   {"PmtoR.Print", "Drucken"},   {"DtoE.Export", "Exportieren"},
        {"KtoN.MainMenu", "Hauptmenü"}, {"TitoT.TD2", "Heute"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    Form28& p = P();
    // Some labels add their own ending to the phrase: " #" for the invoice, ":" for the totals,
    // and ": " with the date for today's line. One calendar phrase serves two labels.
    const QList<std::pair<QLabel*, QString>> expected = {
        {p.Label1, "Rechnung #"}, {p.Label2, "Verkauft"},   {p.Label3, "Einkauf"},      {p.Label5, "Gewinn"},
        {p.Label6, "Summen:"},    {p.Label7, "Von"},        {p.Label8, "Bis"},          {p.Label25, "Kalender"},
        {p.Label19, "Kalender"},  {p.Label22, "Berechnen"}, {p.Label20, "Leeren"},      {p.Label21, "Drucken"},
        {p.Label18, "Exportieren"}, {p.Label17, "Hauptmenü"}, {p.Label9, "Heute: " + DateText(kToday)}};
    for (const auto& [label, text] : expected) EXPECT_EQ(label->text(), text) << qPrintable(label->objectName());
    // With the box emptied first, the date found in it afterwards comes from the click on the date
    // line. That line then reads in English, although LanguageName is still Deutsch.
    p.ImgCom2_Click();
    p.Label9_Click();
    EXPECT_EQ(p.Label9->text(), "Today's date: " + DateText(kToday));
    EXPECT_EQ(p.Text6->text(), DateText(kToday));
}

TEST_F(ProfitReport, OpenedFromTheMenuWithItsRightAndLeftByMainMenu) {
    StartMainScreenWithoutPasswords();
    // The two employees differ in pass11, the column that decides here: 0 is refused and 1 opens
    // the report. The table holds hashes, while the session is given the password as typed.
    Sql("INSERT INTO Employee (empnumber, EmpPass, pass11) VALUES ('2', ?1, 0), ('3', ?2, 1)",
        {HashPassword("2222"), HashPassword("3333")});
    QAction* entry = MainMenuEntry("pr");
    // The entry is enabled even for an employee without the right, who is refused only on choosing
    // it. trigger() does nothing on a disabled action, so the rest of the test needs this to hold.
    ASSERT_TRUE(entry->isEnabled());
    SetSessionPassword(TypedPassword("2222"));
    entry->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_FALSE(P().IsLoaded());

    ClearRecordedMsgBoxes();
    SetSessionPassword(TypedPassword("3333"));
    entry->trigger();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(P().Visible());
    P().ImgCom1_Click();
    EXPECT_FALSE(P().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

// ---- Print and Export -----------------------------------------------------------

class ProfitReportOutputs : public ProfitReport {
protected:
    // The base class prepares the fixture before any rows are written. The invoices go in as 22,
    // 20, 21, so output in number order shows that it was sorted. They include a negative total
    // and an amount that needs a thousands separator.
    void SetUp() override {
        ProfitReport::SetUp();
        Stock({{"BURGER", 3}});
        Sell({{22, "2026-03-11", {{"BURGER", 1000, 1}}},
              {20, "2026-03-10", {{"BURGER", 40, 2}}},
              {21, "2026-03-12", {{"DISCOUNT", -5, 1}}}});
    }
    // Clicks Export and returns the path of the workbook it opened. Exactly one more file must
    // have been opened. If none was, the failure is recorded and the path returned is an earlier
    // one, or empty when there is none, because last() must not be called on an empty list.
    QString ExportOnce() {
        const qsizetype before = opened.size();
        P().ImgCom4_Click();
        EXPECT_EQ(opened.size(), before + 1);
        return opened.isEmpty() ? QString() : opened.last();
    }
    // Matches only a calculation made with the default dates.
    static QString Period() { return DateText(kFrom) + " - " + DateText(kTo); }
};

TEST_F(ProfitReportOutputs, PrintedLines) {
    Calculate();
    ASSERT_EQ(RowTexts(), (QStringList{"20 40.00 6.00 34.00", "21 -5.00 0.00 -5.00", "22 1,000.00 3.00 997.00"}));
    // The period as the boxes hold it when printing, the rows as calculated.
    P().Text7->setText("later");
    P().ImgCom5_Click();
    // The totals are 40 - 5 + 1000 = 1035, 6 + 0 + 3 = 9 and 34 - 5 + 997 = 1026. A blank line
    // stands before and after the rows.
    EXPECT_EQ(PrintedLines(), QStringList({"Profit report for period: " + DateText(kFrom) + " - later", "",
                                           "Invoice # / Final Price Total / Supply Price Total / Total Profit", "",
                                           "20   40.00   6.00   34.00", "21   -5.00   0.00   -5.00",
                                           "22   1,000.00   3.00   997.00", "",
                                           "Totals : 3   1,035.00   9.00   1,026.00"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ProfitReportOutputs, PrintedBeforeAnyCalculationAndInAnotherLanguage) {
    P().ImgCom2_Click();
    P().ImgCom5_Click();
    // With no rows the two blank lines around them meet, and the totals line keeps only its label
    // and the gaps between the values.
    EXPECT_EQ(PrintedLines(), QStringList({"Profit report for period:  - ", "",
                                           "Invoice # / Final Price Total / Supply Price Total / Total Profit", "", "",
                                           "Totals :          "}));
    // Only the screens and the recorded print are reset. The invoices from SetUp() stay, and the
    // second print uses them.
    ResetScreens();
    PrintRecording().Clear();
    LanguageName = "Deutsch";
    for (const auto& [key, phrase] : QList<std::pair<const char*, const char*>>{
             {"PmtoR.PRFP", "Gewinnbericht"}, {"I.invoice", "Rechnung"}, {"FtoH.FPT", "Verkauft"},
             {"S.SPT", "Einkauf"}, {"TitoT.TP", "Gewinn"}, {"TitoT.Totals", "Summen"}})
        PhraseTable.insert(key, QString::fromUtf8(phrase));
    // A period of the first day alone, which leaves just invoice 20.
    Calculate(kFrom, kFrom);
    P().ImgCom5_Click();
    EXPECT_EQ(PrintedLines(), QStringList({"Gewinnbericht: " + DateText(kFrom) + " - " + DateText(kFrom), "",
                                           "Rechnung # / Verkauft / Einkauf / Gewinn", "", "20   40.00   6.00   34.00",
                                           "", "Summen : 1   40.00   6.00   34.00"}));
}

TEST_F(ProfitReportOutputs, ExportedWithItsChartInEnglishInEveryLanguage) {
    LanguageName = "Deutsch";
    // A phrase that the screen would use for the totals, entered so that the English "Totals: "
    // found in the sheet shows that the export does not look it up.
    PhraseTable.insert("TitoT.Totals", "Summen");
    Calculate();
    const WorkbookReader book(ExportOnce());
    EXPECT_EQ(book.Cell("A1").text, "Profit report for period: ");
    EXPECT_EQ(book.Cell("B1").text, Period());
    EXPECT_TRUE(book.Cell("A1").bordered);
    const char* headings[][2] = {{"B3", "Invoice #"}, {"C3", "Final Price Total"}, {"D3", "Supply Price Total"},
                                 {"E3", "Total Profit"}};
    for (const auto& [cell, text] : headings) {
        EXPECT_EQ(book.Cell(cell).text, text);
        EXPECT_TRUE(book.Cell(cell).bordered) << cell;
    }
    for (const char* empty : {"A3", "B4", "B5", "C5"}) EXPECT_EQ(book.Cell(empty).kind, Kind::Empty) << empty;
    // The expected values of columns B to E, compared as numbers. The cells must hold numbers and
    // not formatted text such as "1,000.00", or a spreadsheet could not calculate with them.
    const double rows[][4] = {{20, 40, 6, 34}, {21, -5, 0, -5}, {22, 1000, 3, 997}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) {
            // Rows start at sheet row 6 and columns at B, so i = 2 and c = 3 give E8, the profit
            // of invoice 22.
            const QString cell = QString("%1%2").arg(QChar('B' + c)).arg(i + 6);
            EXPECT_EQ(book.Cell(cell).kind, Kind::Number) << qPrintable(cell);
            EXPECT_EQ(book.Cell(cell).number, rows[i][c]) << qPrintable(cell);
            EXPECT_TRUE(book.Cell(cell).bordered) << qPrintable(cell);
        }
    // One blank row separates the invoices from the totals, so the totals row moves with the
    // number of invoices: row 10 for three, row 7 for none.
    EXPECT_EQ(book.Cell("B9").kind, Kind::Empty);
    EXPECT_EQ(book.Cell("A10").text, "Totals: ");
    const double totals[] = {3, 1035, 9, 1026};
    for (int c = 0; c < 4; ++c) {
        const QString cell = QString("%1%2").arg(QChar('B' + c)).arg(10);
        EXPECT_EQ(book.Cell(cell).number, totals[c]) << qPrintable(cell);
        EXPECT_TRUE(book.Cell(cell).bordered) << qPrintable(cell);
    }
    EXPECT_EQ(book.LastRow(), 10);
    const QString chart = book.Part("xl/charts/chart1.xml");
    // One series for each amount, in columns C to E, with the invoice numbers in column B as the
    // categories. The ranges must end at the last invoice, row 8, and leave out the blank row and
    // the totals.
    EXPECT_EQ(chart.count("<c:ser>"), 3);
    EXPECT_TRUE(chart.contains("<c:f>Sheet1!$B$6:$B$8</c:f>")) << qPrintable(chart);
    for (const char* column : {"C", "D", "E"})
        EXPECT_TRUE(chart.contains(QString("<c:f>Sheet1!$%1$6:$%1$8</c:f>").arg(column))) << column;
    // Finds the cell of the chart's top left corner. The drawing counts columns and rows from 0,
    // so 6 and 2 mean G3. The lazy part skips the column offset that stands between the two.
    const QRegularExpression from("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>");
    const QRegularExpressionMatch m = from.match(book.Part("xl/drawings/drawing1.xml"));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), "6");  // G
    EXPECT_EQ(m.captured(2), "2");  // 3
}

// The chart's series names as openpyxl reads them: each series' name
// reference, followed to the sheet's cell; "-" for a series without a name.
QStringList SeriesNamesByOpenpyxl(const QString& path) {
    // With -c the first argument after the script is sys.argv[1], the workbook's path. A reference
    // such as Sheet1!$C$3 is cut after the "!" and loses its "$" signs, which leaves C3 to look up
    // in the sheet.
    static const char* const kScript = R"(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
for series in sheet._charts[0].series:
    ref = series.tx.strRef.f if series.tx is not None and series.tx.strRef is not None else None
    print(sheet[ref.split('!')[-1].replace('$', '')].value if ref else '-')
)";
    // Debian's Python, which Debian's openpyxl is for (another python3 may
    // come first on the PATH).
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kScript, path});
    // waitForFinished() is false both when Python could not start and when it takes longer than a
    // minute. The exit status and code mean something only once it has finished, so they are
    // tested after it.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 with openpyxl (scripts/setup installs it): "
                      << python.readAllStandardError().toStdString();
        // The empty list makes the caller's comparison fail as well, so a missing openpyxl cannot
        // pass for a good chart.
        return {};
    }
    // Each name ends with a newline, so splitting leaves an empty piece at the end, which is
    // dropped.
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The legend names the three amounts by their headings.
TEST_F(ProfitReportOutputs, TheChartsSeriesAreNamedByTheirHeadings) {
    Calculate();
    EXPECT_EQ(SeriesNamesByOpenpyxl(ExportOnce()),
              (QStringList{"Final Price Total", "Supply Price Total", "Total Profit"}));
    // With no rows, too.
    P().ImgCom2_Click();
    EXPECT_EQ(SeriesNamesByOpenpyxl(ExportOnce()),
              (QStringList{"Final Price Total", "Supply Price Total", "Total Profit"}));
}

TEST_F(ProfitReportOutputs, ExportedAfterClearAll) {
    Calculate();
    P().ImgCom2_Click();
    const WorkbookReader book(ExportOnce());
    // The period cell still holds its separator as text when both date boxes are empty.
    EXPECT_EQ(book.Cell("B1").kind, Kind::Text);
    EXPECT_EQ(book.Cell("B1").text, " - ");
    EXPECT_EQ(book.Cell("A7").text, "Totals: ");
    for (const char* cell : {"A7", "B7", "C7", "D7", "E7"}) EXPECT_TRUE(book.Cell(cell).bordered) << cell;
    // The totals cells keep their borders but are empty and not 0, just as the boxes on the screen
    // are after Clear All.
    for (const char* cell : {"B6", "B7", "C7", "D7", "E7"}) EXPECT_EQ(book.Cell(cell).kind, Kind::Empty) << cell;
    EXPECT_EQ(book.LastRow(), 7);
}

}  // namespace
}  // namespace qv::test
