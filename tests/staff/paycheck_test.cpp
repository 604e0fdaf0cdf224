// The paycheck report through its screen: the example report byte for byte,
// the hours from the punches, the commission from the sales, the pay totals,
// the itemized listing, the refusals, the screen's boxes and calendars, and
// Print.

#include "staff/paycheck_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QRegularExpression>
#include <QDir>
#include <QPlainTextEdit>
#include <ctime>

#include "platform/printer.h"
#include "support/qt_printers.h"
#include "reports/report_texts.h"
#include "staff/paycheck.h"
#include "staff/time_clock.h"
#include "staff/time_clock_editor.h"
#include "support/modal_answers.h"
#include "support/pdf_words.h"
#include "time_clock_fixture.h"
#include "support/main_screen_access.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Runs the paycheck report the way a user does and compares its text. A test writes employees,
// items, invoices and punches straight into the database, Calculate() fills the boxes of Form20
// and clicks its button, and ReportLines() and After() take the resulting text apart. The screen,
// the message record and the settings are shared within a test, so loops over cases delete the old
// rows and clear the messages before the next case. Unless a test gives other dates, the report
// covers March 2024, seen from a clock set to 2 April.
const QDate kMarch1(2024, 3, 1), kMarch31(2024, 3, 31);

// The pay fields of one employee, as AddPayEmployee() stores them. With the defaults the employee
// is on neither hourly pay nor commission and has nothing deducted.
struct Pay {
    QString number, first, last;
    bool hourly = false, commission = false;
    double payRate = 0;
    // Variants rather than numbers, so that a test can also store a null or a text. The difference
    // shows in the report: a stored 0 prints as "$0", a null as "$0.00".
    QVariant deductions[3] = {0.0, 0.0, 0.0};
};

// One line of an invoice. The price is the amount of the whole line, not of one piece: two A100 at
// 10.00 add 10.00 to the listing's total, not 20.00.
struct Line {
    const char* item;
    double qty, price;
};

class PayCheckTest : public test::TimeClockTest {
protected:
    void SetUp() override {
        TimeClockTest::SetUp();
        // The clock stands after the whole of March, so an in without an out in that month is long
        // past and the report names it; it also fixes the date the screen shows as today's.
        At(10, 0, 0, QDate(2024, 4, 2));
        // Amounts are compared as text, so the symbol and the number of decimals have to be fixed
        // here; a test that needs other decimals sets them itself.
        CurrencySymbol = "$";
        DecimalPlaces = 2;
        // The test's list of printers is empty and printing is recorded, so Print can be checked
        // by its texts and fonts without the machine's own printers having a part in it.
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
    }
    void TearDown() override {
        RecordPrinting(false);
        // Passing no list at all takes the test's list away again, which an empty list would not
        // do; both are undone before the base fixture tears down.
        SetInstalledPrintersForTest(std::nullopt);
        TimeClockTest::TearDown();
    }

    // Opens the database for this one statement and lets the handle go on return, so no handle of
    // the test's own is held while the screen calculates.
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(sql, params);
    }
    // Works in two steps: the shared helper inserts the row with number, password and name, then
    // the update fills the pay columns by number. The number must therefore be unique in the
    // table, or the update would change the other row as well.
    static void AddPayEmployee(const Pay& p) {
        test::AddEmployee({p.number, QStringLiteral("none"), {}, p.first, p.last});
        Sql("UPDATE Employee SET hourly = ?1, commision = ?2, payrate = ?3, deduction1 = ?4, deduction2 = ?5, "
            "deduction3 = ?6 WHERE empnumber = ?7",
            {p.hourly, p.commission, p.payRate, p.deductions[0], p.deductions[1], p.deductions[2], p.number});
    }
    // The commission is a percentage of a line's price: 10 on a line of 20 earns 2.00.
    static void AddItem(const QString& item, double comm) {
        Sql("INSERT INTO Inventory (ItemID, comm) VALUES (?1, ?2)", {item, comm});
    }
    // Stores the invoice and then its lines; with an empty list the invoice stands alone, which
    // the commission test uses. The date is written as ISO text.
    static void AddInvoice(int id, const QDate& day, const QString& salesperson, const QList<Line>& lines) {
        Sql("INSERT INTO Invoice (invoiceid, Date, salesperson) VALUES (?1, ?2, ?3)",
            {id, day.toString(Qt::ISODate), salesperson});
        int lineid = 0;
        for (const Line& l : lines)
            Sql("INSERT INTO Cross (invoiceid, lineid, ItemID, qty, price) VALUES (?1, ?2, ?3, ?4, ?5)",
                {id, ++lineid, l.item, l.qty, l.price});
    }

    // Shows the one Form20 that the registry keeps and returns it, so repeated calls in a test
    // reach the same screen with whatever its boxes and report hold at that point.
    static Form20& Report() {
        Form20& f = screen<Form20>();
        f.Show();
        return f;
    }
    // Fills the two dates and the number, clicks the button and returns the report text. The name
    // box is left alone, as the click looks the name up from the number. When the screen refuses,
    // the text returned is the earlier report, which the refusal tests make use of.
    static QString Calculate(const QString& number, const QDate& from = kMarch1, const QDate& to = kMarch31) {
        Form20& f = Report();
        f.Text1->setText(DateText(from));
        f.Text2->setText(DateText(to));
        f.Text3->setText(number);
        f.ImgCom3_Click();
        return f.ReportText();
    }
    // Splits the report at CR LF. Since the last line is ended too, the split leaves one empty
    // piece at the end, which is checked and dropped; empty lines inside the report stay, so fixed
    // positions such as lines.at(3) can be used.
    static QStringList ReportLines(const QString& number, const QDate& from = kMarch1, const QDate& to = kMarch31) {
        QStringList lines = Calculate(number, from, to).split("\r\n");
        EXPECT_EQ(lines.last(), "") << "every line ends with CR LF";
        lines.removeLast();
        return lines;
    }
    // The text after `label` on the report's line that begins with it.
    static QString After(const QStringList& lines, const QString& label) {
        for (const QString& line : lines)
            if (line.startsWith(label)) return line.mid(label.size());
        return "<none>";
    }
    // True means that the test must be skipped. The 4th of March shows the order as well as the
    // separators: with the day first it would read 4/3/2024.
    static bool SkipUnlessUsDates() { return DateText(QDate(2024, 3, 4)) != "3/4/2024"; }
};

// ---- the example ------------------------------------------------------------------------

TEST_F(PayCheckTest, TheExampleReportByteForByte) {
    if (SkipUnlessUsDates()) GTEST_SKIP() << "the example is in U.S. dates";
    AddPayEmployee({"C1", "Cy", "Rho", false, true});
    AddItem("A100", 10);
    AddItem("B7", 0);
    // A100 earns 10 percent of the line's 10.00, which is 1.00; B7 carries no commission, so its
    // 4.50 raises only the price and quantity totals.
    AddInvoice(1, QDate(2024, 3, 4), "C1", {{"A100", 2, 10.00}});
    AddInvoice(2, QDate(2024, 3, 5), "C1", {{"B7", 1, 4.50}});
    const QString rule(52, '_');
    // Builds the whole report around the parts that vary: amounts[0] is the commission, which is
    // also the net pay, and amounts[1] the hourly pay. The deductions are written in as "$0"
    // because they are printed as stored and do not follow the number of decimals.
    const auto expected = [&](const QStringList& amounts, const QStringList& table) {
        return (QStringList{"Employee Name: Cy Rho", "Employee Number: C1", "Pay Period : From 3/1/2024 To 3/31/2024",
                            "", rule, "                      COMMISSION PAY :               ", rule,
                            "Invoices Tendered: 2", "Earned commission: " + amounts[0],
                            "Gross Pay : (Hourly: " + amounts[1] + ")+(Commission: " + amounts[0] + ")",
                            " - $0 - $0 - $0", "Net Pay : " + amounts[0], ""} +
                table)
                   .join("\r\n") +
               "\r\n";
    };
    EXPECT_EQ(Calculate("C1"), expected({"1.00", "0.00"}, {
                                                              "-----------------------------------------------",
                                                              "|Date    |ItemID |Quantity | Price|Commission |",
                                                              "-----------------------------------------------",
                                                              "|3/4/2024|A100   |2        |$10.00|      $1.00|",
                                                              "|3/5/2024|B7     |1        | $4.50|      $0.00|",
                                                              "-----------------------------------------------",
                                                              "Quantity: 3",
                                                              "Price: $14.50",
                                                              "Commission: $1.00",
                                                          }));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // The text box gives its lines back with a bare line feed, so the CR LF of the report is
    // replaced before comparing; the copy is needed because replace() changes the string it is
    // called on.
    EXPECT_EQ(Report().Text5->toPlainText(), QString(Report().ReportText()).replace("\r\n", "\n"));

    // A third decimal makes "$10.000" one character wider, so the price column grows from 6 to 7
    // and the dashes from 47 to 48. The commission column stays at 11, the width of its heading
    // with a blank.
    DecimalPlaces = 3;
    EXPECT_EQ(Calculate("C1"), expected({"1.000", "0.000"}, {
                                                                "------------------------------------------------",
                                                                "|Date    |ItemID |Quantity |  Price|Commission |",
                                                                "------------------------------------------------",
                                                                "|3/4/2024|A100   |2        |$10.000|     $1.000|",
                                                                "|3/5/2024|B7     |1        | $4.500|     $0.000|",
                                                                "------------------------------------------------",
                                                                "Quantity: 3",
                                                                "Price: $14.500",
                                                                "Commission: $1.000",
                                                            }));
}

// ---- hours --------------------------------------------------------------------------------

TEST(PunchMinutesTest, ReadsThePunchFormAndRefusesWhatIsNoTime) {
    // Minutes count from midnight and the seconds are dropped: 9:05:33 AM is 9 x 60 + 5 = 545. In
    // the 12-hour form, 12:10 AM is minute 10 and 12:40 PM minute 760, while 0:30 PM and 13:00 PM
    // are refused.
    const struct {
        const char* text;
        // No value means that the text is not a time. That is different from 0, which is midnight.
        std::optional<int> minutes;
    } cases[] = {
        {"9:05:33 AM", 545},  {"1:30:00 PM", 810},   {"12:40:07 PM", 760}, {"5:35:10 PM", 1055},
        {"12:10:00 AM", 10},  {"12:00:00 AM", 0},    {"11:59:59 PM", 1439}, {"17:30", 1050},
        {"9.30 AM", 570},     {"0:05", 5},           {"lunch", {}},        {"9", {}},
        {"9:5 AM", {}},       {":30:00 PM", {}},     {"13:00:00 PM", {}},  {"24:00", {}},
        {"9:60:00 AM", {}},   {"99999:00", {}},      {"９:05 AM", {}},       {"", {}},
        // Typed in the entry editor: the marker in any letter case, blanks around.
        {"4:30 pm", 990},     {"4:30pm", 990},       {"12:15 am", 15},     {"12:15 Pm", 735},
        {" 9:05 AM ", 545},   {"0:30 PM", {}},       {"13:00 pm", {}},
    };
    // Read as UTF-8 because one text begins with a full-width 9, a digit to Unicode that must
    // still be refused.
    for (const auto& c : cases) EXPECT_EQ(PunchMinutes(QString::fromUtf8(c.text)), c.minutes) << c.text;
}

TEST_F(PayCheckTest, HoursAreSummedFromTheEmployeesPairsInTheRange) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    AddPayEmployee({"H2", "Ida", "Ng", true, false, 10});
    const QDate day(2024, 3, 10);
    // The first case in full: 9:05 AM is minute 545 and 5:35 PM minute 1055, so 510 minutes or 8.5
    // hours, and 85.00 at 10 an hour. The pair after midnight has 350 minutes, shown as 5.833333
    // hours and paid as 58.33.
    const struct {
        const char* name;
        QList<std::pair<QDate, QStringList>> rows;  // of H1 unless the number is given in the day's list
        const char* hours;
        const char* pay;
    } cases[] = {
        {"one pair of 510 minutes", {{day, {"9:05:33 AM", "5:35:10 PM", "", "", "", ""}}}, "8.5", "85.00"},
        // Its out forgotten: named by the report (below).
        {"an open pair", {{day, {"9:05:33 AM", "", "", "", "", ""}}}, "0", "0.00"},
        {"three pairs",
         {{day, {"8:00:00 AM", "12:00:00 PM", "12:30:00 PM", "4:00:00 PM", "4:30:00 PM", "9:00:00 PM"}}},
         "12",
         "120.00"},
        {"across noon", {{day, {"12:10:00 PM", "1:40:00 PM", "", "", "", ""}}}, "1.5", "15.00"},
        {"after midnight", {{day, {"12:10:00 AM", "6:00:00 AM", "", "", "", ""}}}, "5.833333", "58.33"},
        {"both end days",
         {{kMarch1, {"9:00:00 AM", "10:00:00 AM", "", "", "", ""}},
          {kMarch31, {"9:00:00 AM", "9:30:00 AM", "", "", "", ""}}},
         "1.5",
         "15.00"},
        {"days outside the range",
         {{kMarch1.addDays(-1), {"9:00:00 AM", "10:00:00 AM", "", "", "", ""}},
          {kMarch31.addDays(1), {"9:00:00 AM", "9:30:00 AM", "", "", "", ""}}},
         "0",
         "0.00"},
        {"no punches", {}, "0", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM TimeClock");
        // These 22 hours lie inside the range in each case, so hours gathered without looking at
        // the employee number would show at once.
        AddDay("H2", day, {"1:00:00 AM", "11:00:00 PM", "", "", "", ""});  // another employee's
        for (const auto& [date, times] : c.rows) AddDay("H1", date, times);
        const QStringList lines = ReportLines("H1");
        // Three header lines come first, so the hourly section starts at index 3: rule, title,
        // rule, hours, pay. It is printed even when there is nothing to pay, as the case without
        // punches shows.
        EXPECT_EQ(lines.mid(3, 5), (QStringList{QString(52, '_'), "                       HOURLY PAY :                 ",
                                                QString(52, '_'), QString("Hours Worked : ") + c.hours,
                                                QString("Net Hourly Pay : ") + c.pay}));
        EXPECT_EQ(After(lines, "Gross Pay : "), QString("(Hourly: ") + c.pay + ")+(Commission: 0.00)");
        // Only the case of the open pair may bring up a message; days outside the range and
        // missing punches pass without one.
        EXPECT_EQ(test::MessagePrompts(),
                  QString(c.name) == "an open pair"
                      ? QStringList{"Some time clock entries have no out and were left out: " + DateText(day)}
                      : QStringList{});
        ClearRecordedMsgBoxes();
    }
}

TEST_F(PayCheckTest, AnEmployeeOnNeitherPayGetsTheHeaderAndTheListingOnly) {
    // The pay rate of 10 is set although the hourly mark is not, so a report that went by the rate
    // alone would print an hourly section for the eight hours below.
    AddPayEmployee({"S1", "Sal", "Ng", false, false, 10});
    AddItem("A1", 10);
    AddDay("S1", QDate(2024, 3, 10), {"9:00:00 AM", "5:00:00 PM"});
    AddInvoice(1, QDate(2024, 3, 10), "S1", {{"A1", 1, 20}});
    const QStringList lines = ReportLines("S1");
    EXPECT_EQ(After(lines, "Hours Worked"), "<none>");
    EXPECT_EQ(After(lines, "Invoices Tendered"), "<none>");
    EXPECT_EQ(After(lines, "Gross Pay"), "<none>");
    EXPECT_EQ(lines.at(3), "") << "the listing's empty line right after the header";
    // The item would earn 10 percent of 20, or 2.00, for someone on commission; here the sale is
    // listed but earns nothing.
    EXPECT_EQ(After(lines, "Commission: "), "$0.00") << "listed with no commission";
}

TEST_F(PayCheckTest, UnreadableTimesAreLeftOutAndNamed) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    // A bad pair costs only itself: "lunch" spoils the morning, while 1:00 to 2:00 PM of the same
    // row still counts.
    AddDay("H1", QDate(2024, 3, 10), {"9:00:00 AM", "lunch", "1:00:00 PM", "2:00:00 PM", "x", ""});
    AddDay("H1", QDate(2024, 3, 12), {"9:00:00 AM", "10:00:00 AM", "17:30", "18:00", "25:00", "9:00:00 PM"});
    // Stored after the 12th, so the message can name the days in calendar order only if the rows
    // are read by date and not as they were entered.
    AddDay("H1", QDate(2024, 3, 11), {"9 AM", "10:00:00 AM", "", "", "", ""});
    const QStringList lines = ReportLines("H1");
    // 60 of the 10th, 60 and 30 of the 12th; "x" and "" are a pair
    // without its times, which adds nothing and is no error.
    EXPECT_EQ(After(lines, "Hours Worked : "), "2.5");
    // Three days have unreadable entries, yet there is a single box that lists them.
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    const MsgBoxRecord m = RecordedMsgBoxes().first();
    // In the order of the days, as the pairs are walked.
    const QStringList days = {DateText(QDate(2024, 3, 10)), DateText(QDate(2024, 3, 11)), DateText(QDate(2024, 3, 12))};
    EXPECT_EQ(m.prompt, "Some time clock entries could not be read and were left out: " + days.join(", "));
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, vbCritical);
}

TEST_F(PayCheckTest, AnOutBeforeItsInIsNamedWithItsDayAndNeverPaid) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    // The first pair runs backwards and is dropped, while the second still pays its hour: together
    // with the two other days, which pay nothing, that makes 1 hour and 10.00.
    AddDay("H1", QDate(2024, 3, 10), {"5:00:00 PM", "9:00:00 AM", "1:00:00 PM", "2:00:00 PM"});
    AddDay("H1", QDate(2024, 3, 11), {"9:00:00 AM", "lunch"});
    AddDay("H1", QDate(2024, 3, 12), {"4:30:00 PM", "4:00:00 PM"});
    const QStringList lines = ReportLines("H1");
    EXPECT_EQ(After(lines, "Hours Worked : "), "1");
    EXPECT_EQ(After(lines, "Net Hourly Pay : "), "10.00");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    // Both kinds of trouble share one box, a line for each: first the unreadable day, then the two
    // days whose pairs end before they begin.
    EXPECT_EQ(RecordedMsgBoxes().first().prompt,
              "Some time clock entries could not be read and were left out: " + DateText(QDate(2024, 3, 11)) +
                  "\nSome time clock entries end before they begin and were left out: " +
                  DateText(QDate(2024, 3, 10)) + ", " + DateText(QDate(2024, 3, 12)));
}

TEST_F(PayCheckTest, ATimeTypedInTheEntryEditorReadsInAnyLetterCase) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    const QDate day(2024, 3, 10);
    AddDay("H1", day, {"9:00:00 AM"});
    // The out is entered through the real editor instead of the table, so the test covers both
    // ends: the editor must accept the text and the report must read it.
    Form26& editor = screen<Form26>();
    editor.Show();
    editor.Text9->setText(ShortDate(day));
    editor.Text1->setText("H1");
    editor.ImgCom4_Click();
    editor.Text4->setText("4:30 pm");
    editor.ImgCom2_Click();
    EXPECT_EQ(test::MessagePrompts(), QStringList{"Operation completed!"});
    ClearRecordedMsgBoxes();
    const QStringList lines = ReportLines("H1");
    // 9:00 to 16:30 is 450 minutes, which is 7.5 hours or 75.00 at 10 an hour.
    EXPECT_EQ(After(lines, "Hours Worked : "), "7.5");
    EXPECT_EQ(After(lines, "Net Hourly Pay : "), "75.00");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(PayCheckTest, AShiftPastMidnightIsOneShiftOfTheDayItBegan) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    const QDate d1(2024, 3, 10), d2 = d1.addDays(1), d3 = d1.addDays(2);
    // As the punch screen writes them: the punch after midnight starts the
    // next day's row.
    for (const auto& [day, time] : {std::pair{d1, QTime(22, 0)}, std::pair{d2, QTime(0, 40)},
                                    std::pair{d2, QTime(9, 0)}, std::pair{d2, QTime(17, 0)}})
        Punch("H1", QDateTime(day, time));
    // The punch at 00:40 is an out but sits in the first box of the second day's row, where an in
    // normally stands. The boxes of a row therefore do not say by themselves which punch is an in;
    // the day before has to be read with it.
    const QList<std::pair<QDate, QStringList>> punched = {
        {d1, {"10:00:00 PM", "", "", "", "", ""}}, {d2, {"12:40:00 AM", "9:00:00 AM", "5:00:00 PM", "", "", ""}}};
    // The cases that give no rows must come first: they use the punches written above, and the
    // first case with rows of its own deletes them.
    const struct {
        const char* name;
        QList<std::pair<QDate, QStringList>> rows;  // none: the punched ones
        // The range decides which shifts are paid, by the day they begin. The first shift has 160
        // minutes, so d1 alone pays 2.666667 hours, d2 alone pays 8, and both days together
        // 10.66667.
        QDate from, to;
        const char* hours;
        // An in is given up when the next punch cannot sensibly be its out. From 9:00 AM to 8:30
        // AM the next morning would be 23.5 hours, so the first day is named and 8:30 AM starts a
        // new shift that pays 8.5.
        QList<QDate> forgotten;  // the days of an in left without its out
    } cases[] = {
        {"22:00 to 00:40, then 9:00 to 17:00", {}, d1, d2, "10.66667", {}},
        {"the shift belongs to the day it began", {}, d1, d1, "2.666667", {}},
        {"the next day pays its own shift only", {}, d2, d2, "8", {}},
        {"nights on end", {{d1, {"10:00:00 PM"}}, {d2, {"6:00:00 AM", "10:00:00 PM"}}, {d3, {"6:00:00 AM"}}}, d2, d2,
         "8", {}},
        {"18:00 to 05:30 is one night shift", {{d1, {"6:00:00 PM"}}, {d2, {"5:30:00 AM"}}}, d1, d2, "11.5", {}},
        {"an out forgotten: the next morning's punch begins a shift",
         {{d1, {"9:00:00 AM"}}, {d2, {"8:30:00 AM", "5:00:00 PM"}}}, d1, d2, "8.5", {d1}},
        {"a day between: no shift runs past midnight",
         {{d1, {"10:00:00 PM"}}, {d3, {"12:40:00 AM", "9:00:00 AM"}}}, d1, d3, "8.333333", {d1}},
        {"an out forgotten in the evening, then three days of 9 to 5",
         {{d1, {"5:00:00 PM"}},
          {d2, {"9:00:00 AM", "5:00:00 PM"}},
          {d3, {"9:00:00 AM", "5:00:00 PM"}},
          {d3.addDays(1), {"9:00:00 AM", "5:00:00 PM"}}},
         d1, d3.addDays(1), "24", {d1}},
        {"a forgotten out before the range is not named", {{d1, {"5:00:00 PM"}}, {d2, {"9:00:00 AM", "5:00:00 PM"}}},
         d2, d2, "8", {}},
        // 7:00 closing the evening's in would leave 15:00 open as well: as
        // whole either way, so the earlier in is the forgotten one.
        {"an evening in forgotten, then two days of 7 to 3",
         {{d1, {"8:00:00 PM"}}, {d2, {"7:00:00 AM", "3:00:00 PM"}}, {d3, {"7:00:00 AM", "3:00:00 PM"}}}, d1, d3, "16",
         {d1}},
        {"the same days paid one at a time",
         {{d1, {"8:00:00 PM"}}, {d2, {"7:00:00 AM", "3:00:00 PM"}}, {d3, {"7:00:00 AM", "3:00:00 PM"}}}, d2, d2, "8",
         {}},
        {"a night worker", {{d1, {"10:00:00 PM"}}, {d2, {"6:00:00 AM", "10:00:00 PM"}}, {d3, {"6:00:00 AM"}}}, d1, d3,
         "16", {}},
        // The nights after the range decide how its last day pairs.
        {"a night worker's first night alone",
         {{d1, {"10:00:00 PM"}}, {d2, {"6:00:00 AM", "10:00:00 PM"}}, {d3, {"6:00:00 AM"}}}, d1, d1, "8", {}},
        {"as whole either way: the earlier in is the forgotten one",
         {{d1, {"10:00:00 PM"}}, {d2, {"6:00:00 AM", "2:00:00 PM"}}}, d1, d2, "8", {d1}},
        // 22:00 to 06:00 would leave 07:00 to 20:00, longer than any shift.
        {"a day read from its second punch keeps its shifts within 12 hours",
         {{d1, {"10:00:00 PM"}}, {d2, {"6:00:00 AM", "7:00:00 AM", "8:00:00 PM"}}}, d1, d2, "1", {d1, d2}},
        {"the last in of all, long past", {{d1, {"9:00:00 AM", "5:00:00 PM", "6:00:00 PM"}}}, d1, d1, "8", {d1}},
        // Not 06:00 to 22:00 of the day between, a shift no one works: the
        // in of 22:00 on that day is the one whose out is missing.
        {"a night worker who forgot one morning's out",
         {{d1, {"10:00:00 PM"}},
          {d2, {"6:00:00 AM", "10:00:00 PM"}},
          {d3, {"10:00:00 PM"}},
          {d3.addDays(1), {"6:00:00 AM"}}},
         d1,
         d3.addDays(1),
         "16",
         {d2}},
        {"the day of the forgotten out alone",
         {{d1, {"10:00:00 PM"}},
          {d2, {"6:00:00 AM", "10:00:00 PM"}},
          {d3, {"10:00:00 PM"}},
          {d3.addDays(1), {"6:00:00 AM"}}},
         d2,
         d2,
         "0",
         {d2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.rows.isEmpty()) {
            Sql("DELETE FROM TimeClock");
            for (const auto& [day, times] : c.rows) AddDay("H1", day, times);
        } else {
            // Confirms that the punch screen really left the rows that the first three cases are
            // worked out from.
            EXPECT_EQ(ClockRows(), (QList<QStringList>{Day("H1", d1, punched[0].second), Day("H1", d2, punched[1].second)}));
        }
        // The hours are compared as printed, with up to seven significant digits: 640 minutes read
        // 10.66667.
        EXPECT_EQ(After(ReportLines("H1", c.from, c.to), "Hours Worked : "), c.hours);
        if (c.forgotten.isEmpty()) {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        } else {
            QStringList days;
            for (const QDate& d : c.forgotten) days << DateText(d);
            ASSERT_EQ(RecordedMsgBoxes().size(), 1);
            // The days must be exactly the expected ones and in order, so a day named without need
            // fails as surely as one left out.
            EXPECT_EQ(RecordedMsgBoxes().first().prompt,
                      "Some time clock entries have no out and were left out: " + days.join(", "));
        }
        // Without this the messages of one case would be counted in the next, which expects none
        // or just one.
        ClearRecordedMsgBoxes();
    }
}

TEST_F(PayCheckTest, AnInStillOpenWithinANightShiftOfNowIsNotNamed) {
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    const QDate day(2024, 4, 1);
    AddDay("H1", day, {"9:00:00 AM", "5:00:00 PM", "10:00:00 PM"});
    // Eight hours after the in of 10 PM the shift can still be going on, so the open in is passed
    // over in silence and only 9:00 to 17:00 is paid.
    At(6, 0, 0, day.addDays(1));  // the night shift may still be running
    EXPECT_EQ(After(ReportLines("H1", day, day), "Hours Worked : "), "8");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // A night worker on the second night: the first night is a shift, not a
    // forgotten in before a day of 06:00 to 22:00.
    Sql("DELETE FROM TimeClock");
    AddDay("H1", day, {"10:00:00 PM"});
    AddDay("H1", day.addDays(1), {"6:00:00 AM", "10:00:00 PM"});
    // Five hours into the second night. The first night, 10 PM to 6 AM, pays its 8 hours, and the
    // in of the second evening is left open without a message.
    At(3, 0, 0, day.addDays(2));
    EXPECT_EQ(After(ReportLines("H1", day, day.addDays(1)), "Hours Worked : "), "8");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// The shop's time zone for one test: New York's clocks, given as a rule so
// that no zone database is needed.
class ShopTimeZone {
public:
    // Keeps the old TZ before it sets the new one. A separate flag records whether it was set at
    // all, because qgetenv() returns an empty array both for an unset and for an empty variable.
    // The call of tzset() makes the C library read the changed value.
    explicit ShopTimeZone(const char* zone) : kept_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Puts the variable back as it was, or removes it if there was none, and has the C library
    // read it again. As a local of the test body the object goes before TearDown() runs, also when
    // a failed assertion leaves the test early.
    ~ShopTimeZone() {
        if (had_)
            qputenv("TZ", kept_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray kept_;
    bool had_;
};

TEST_F(PayCheckTest, PairsOnTheDaysOfAClockChangeCountTheMinutesReallyWorked) {
    // The rule puts the clocks forward on the second Sunday of March and back on the first Sunday
    // of November, both at 2 AM; in 2024 these are the 10th and the 3rd used below. The object
    // needs a name: a temporary would restore the old zone at the end of this line.
    const ShopTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    AddPayEmployee({"H1", "Hal", "Ng", true, false, 10});
    const QDate back(2024, 11, 3), forward(2024, 3, 10);
    // Clock times are turned into elapsed time. On the day the clocks go back, 12:30 to 3:30 AM
    // takes 4 hours, and an out of 1:15 after an in of 1:45 is the second 1:15, half an hour
    // later. With a break, 12:30 to 1:40 gives 70 minutes and the second 1:10 to 3:00 gives 110,
    // together 3 hours. In March, 1:30 to 3:30 AM is one hour.
    const struct {
        const char* name;
        QList<std::pair<QDate, QStringList>> rows;
        const char* hours;
        const char* pay;
    } cases[] = {
        {"30 minutes over the hour the clocks go back", {{back, {"1:45:00 AM", "1:15:00 AM"}}}, "0.5", "5.00"},
        {"a night over the hour the clocks go back", {{back, {"12:30:00 AM", "3:30:00 AM"}}}, "4", "40.00"},
        {"a break in the hour shown twice",
         {{back, {"12:30:00 AM", "1:40:00 AM", "1:10:00 AM", "3:00:00 AM"}}},
         "3",
         "30.00"},
        {"an hour over the hour the clocks skip", {{forward, {"1:30:00 AM", "3:30:00 AM"}}}, "1", "10.00"},
        {"a shift past midnight over the skipped hour",
         {{forward.addDays(-1), {"10:00:00 PM"}}, {forward, {"3:00:00 AM"}}},
         "4",
         "40.00"},
        {"the day after", {{forward.addDays(1), {"9:00:00 AM", "5:00:00 PM"}}}, "8", "80.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM TimeClock");
        for (const auto& [day, times] : c.rows) AddDay("H1", day, times);
        // One range holds both changes, so each case can use the same dates; the table is emptied
        // between cases, so only the rows of the current one count.
        const QStringList lines = ReportLines("H1", QDate(2024, 3, 1), QDate(2024, 11, 30));
        EXPECT_EQ(After(lines, "Hours Worked : "), c.hours);
        EXPECT_EQ(After(lines, "Net Hourly Pay : "), c.pay);
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    }
}

TEST_F(PayCheckTest, TheEmployeeFoundCountsItsRowsWhateverBlanksAndCaseWereTyped) {
    AddPayEmployee({"H1", "Hal", "Ng", true, true, 10});
    AddItem("A1", 10);
    const QDate day(2024, 3, 10);
    // Blanks around a stored number are ignored but letter case is not: " H1" and "H1 " add 60 and
    // 30 minutes, while the eight hours of "h1" belong to someone else.
    AddDay(" H1", day, {"9:00:00 AM", "10:00:00 AM"});
    AddDay("H1 ", day.addDays(1), {"9:00:00 AM", "9:30:00 AM"});
    AddDay("h1", day.addDays(2), {"9:00:00 AM", "5:00:00 PM"});  // another number
    AddInvoice(1, day, "H1 ", {{"A1", 1, 100}});
    // The same holds for the salesperson of an invoice: only the sale under "H1 " counts, which
    // earns 10 percent of 100.
    AddInvoice(2, day, "h1", {{"A1", 1, 50}});
    // Typing is more lenient than matching: each of the three finds employee H1, whose own number
    // then selects the rows, while the header repeats the number just as it was typed.
    for (const char* typed : {"H1", " h1 ", "H1 "}) {
        SCOPED_TRACE(typed);
        const QStringList lines = ReportLines(typed);
        EXPECT_EQ(After(lines, "Employee Number: "), typed);
        EXPECT_EQ(After(lines, "Hours Worked : "), "1.5");
        EXPECT_EQ(After(lines, "Invoices Tendered: "), "1");
        EXPECT_EQ(After(lines, "Earned commission: "), "10.00");
    }
}

// ---- commission and pay -----------------------------------------------------------------

TEST_F(PayCheckTest, CommissionCountsTheEmployeesInvoicesOfTheRange) {
    AddPayEmployee({"C1", "Cy", "Rho", false, true});
    AddPayEmployee({"C2", "Di", "Rho", false, true});
    AddItem("A1", 10);
    AddItem("B2", 50);
    AddInvoice(1, kMarch1, "C1", {{"A1", 1, 20}});                     // the first day: 2
    AddInvoice(2, kMarch31, "C1", {{"B2", 2, 10}, {"GONE", 1, 99}});   // the last day: 5; a deleted item
    AddInvoice(3, QDate(2024, 3, 15), "C1", {});                       // no lines
    AddInvoice(4, QDate(2024, 3, 15), "C2", {{"A1", 1, 1000}});        // another employee
    AddInvoice(5, kMarch1.addDays(-1), "C1", {{"A1", 1, 1000}});       // before the range
    AddInvoice(6, kMarch31.addDays(1), "C1", {{"A1", 1, 1000}});       // after it
    // A refund of invoice 1 (its line negated) and one of invoice 5.
    Sql("INSERT INTO Cross (invoiceid, lineid, ItemID, qty, price) VALUES (1, 2, 'A1', 1, -5), (5, 2, 'A1', 1, -500)");
    const QStringList lines = ReportLines("C1");
    // Invoices 1, 2 and 3 are counted: the one without lines is still an invoice tendered, though
    // it earns nothing.
    EXPECT_EQ(After(lines, "Invoices Tendered: "), "3");
    EXPECT_EQ(After(lines, "Earned commission: "), "6.50");
    EXPECT_EQ(After(lines, "Net Pay : "), "6.50");
    EXPECT_EQ(lines.filter("GONE").size(), 0) << "an item no longer stocked is not listed";

    // The lines stay behind in Cross; without their invoices they must add neither to the count
    // nor to the commission.
    Sql("DELETE FROM Invoice WHERE salesperson = 'C1'");
    const QStringList none = ReportLines("C1");
    EXPECT_EQ(After(none, "Invoices Tendered: "), "0");
    EXPECT_EQ(After(none, "Earned commission: "), "0.00");
}

TEST_F(PayCheckTest, NetPayTakesTheRoundedCommissionAndTheUnroundedHourlyPay) {
    // One hour is worked and the item pays 1 percent, so the pay rate is the hourly pay and a
    // hundredth of the price the commission. The last case gives 12.5 + 1 - 7.25 = 6.25. In the
    // first two the order of rounding decides whether a cent appears.
    const struct {
        const char* name;
        double payRate, price, deduction;
        const char* net;
    } cases[] = {
        // 0.004 + 0.004: with the commission unrounded it would be 0.01.
        {"commission rounded", 0.004, 0.4, 0, "0.00"},
        // 0.006 - 0.002: with the hourly pay rounded it would be 0.01.
        {"hourly pay unrounded", 0.006, 0, 0.002, "0.00"},
        {"deductions taken off", 12.5, 100, 7.25, "6.25"},
    };
    AddItem("A1", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Employee, invoice and line are made again with the same numbers for each case, so the
        // old ones have to go first or their sales and hours would be added in.
        Sql("DELETE FROM Employee WHERE empnumber = 'P1'");
        Sql("DELETE FROM Invoice");
        Sql("DELETE FROM Cross");
        Sql("DELETE FROM TimeClock");
        AddPayEmployee({"P1", "Pat", "Ng", true, true, c.payRate, {c.deduction, 0.0, QVariant()}});
        AddDay("P1", QDate(2024, 3, 10), {"9:00:00 AM", "10:00:00 AM"});
        AddInvoice(1, QDate(2024, 3, 10), "P1", {{"A1", 1, c.price}});
        const QStringList lines = ReportLines("P1");
        EXPECT_EQ(After(lines, "Net Pay : "), c.net);
        // The deductions stand on the line just above the net pay. The search needs the ".*"
        // because indexOf() with an expression must match the whole entry, not only its beginning.
        EXPECT_EQ(lines.at(lines.indexOf(QRegularExpression("Net Pay : .*")) - 1),
                  " - $" + NumberText(c.deduction) + " - $0 - $0.00")
            << "a deduction not given deducts nothing";
    }
}

// The deductions as stored; a field that holds no amount deducts nothing and
// the line shows 0 as money there, never a bare "$".
TEST_F(PayCheckTest, TheDeductionLineShowsAnAmountForEveryDeduction) {
    // Each case pays one hour at 10, so the net pay shows directly what was deducted: 10 - 2.5 -
    // 1.5 is 6.00, and with "abc" and a null beside the 2.5 it is 7.50. Real numbers print without
    // added decimals, as "$2.5".
    const struct {
        const char* name;
        QVariant deductions[3];
        const char* line;
        const char* net;
    } cases[] = {
        {"empty deductions", {QVariant(), QString(""), QString("  ")}, " - $0.00 - $0.00 - $0.00", "10.00"},
        {"as stored", {0.0, 2.5, 1.5}, " - $0 - $2.5 - $1.5", "6.00"},
        {"no amount among amounts", {QString("abc"), 2.5, QVariant()}, " - $0.00 - $2.5 - $0.00", "7.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM Employee WHERE empnumber = 'P1'");
        // The three values are handed over one by one because a C array cannot be initialized from
        // another array.
        AddPayEmployee({"P1", "Pat", "Ng", true, false, 10, {c.deductions[0], c.deductions[1], c.deductions[2]}});
        Sql("DELETE FROM TimeClock");
        AddDay("P1", QDate(2024, 3, 10), {"9:00:00 AM", "10:00:00 AM"});
        const QStringList lines = ReportLines("P1");
        EXPECT_EQ(After(lines, "Net Pay : "), c.net);
        EXPECT_EQ(lines.at(lines.indexOf(QRegularExpression("Net Pay : .*")) - 1), c.line);
    }
}

TEST_F(PayCheckTest, AmountsNoShopMeansAreRefusedAndNoPayIsInfinite) {
    AddItem("A1", 100);
    const QString limit = AmountLimitText();
    // The first two amounts are refused for what the employee's row holds: no hours are stored
    // during these cases, so even a rate that would pay nothing here is turned down. The third
    // concerns a sale, and the message points to prices and commissions instead.
    const struct {
        const char* name;
        const char* change;
        QString message;
    } cases[] = {
        {"a pay rate of 1e308", "UPDATE Employee SET payrate = 1e308",
         "This employee's payrate is not an amount a paycheck can pay (it must be below " + limit +
             "): please correct it in the employee table."},
        {"a deduction of 99999999999999999999", "UPDATE Employee SET deduction2 = 99999999999999999999",
         "This employee's deduction2 is not an amount a paycheck can pay (it must be below " + limit +
             "): please correct it in the employee table."},
        {"a line's amount written by another program", "UPDATE Cross SET price = 1e308",
         "The pay of this report is too large to be shown: please check the prices and the commissions of the items "
         "this employee sold."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM Employee WHERE empnumber = 'P1'");
        Sql("DELETE FROM Invoice");
        Sql("DELETE FROM Cross");
        AddPayEmployee({"P1", "Pat", "Ng", true, true, 10});
        AddInvoice(1, QDate(2024, 3, 10), "P1", {{"A1", 1, 20}});
        // A good report is made first, so there is something on the screen that the refusal could
        // wrongly replace.
        const QString before = Calculate("P1");
        // Stops the test if that first report failed; otherwise two equal empty texts would pass
        // the comparison below.
        ASSERT_TRUE(before.contains("Net Pay : "));
        Sql(c.change);
        EXPECT_EQ(Calculate("P1"), before) << "the report stays as it was";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, c.message);
        // The focus goes to the number box, since it is the employee that has to be looked into,
        // not the dates.
        EXPECT_EQ(Report().Window()->focusWidget(), Report().Text3.get());
        ClearRecordedMsgBoxes();
    }

    // The largest pay rate taken shows as digits.
    Sql("UPDATE Employee SET payrate = 999999999999.99");
    // The last case left its line at 1e308, which would refuse this report as well, so the price
    // is put back first.
    Sql("UPDATE Cross SET price = 20");
    AddDay("P1", QDate(2024, 3, 10), {"9:00:00 AM", "10:00:00 AM"});
    const QStringList lines = ReportLines("P1");
    // One hour at the largest rate. It has to print in full with its separators, not in exponent
    // form.
    EXPECT_EQ(After(lines, "Net Hourly Pay : "), "999,999,999,999.99");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(PayCheckTest, AToDateAtTheEndOfTheCalendarIsComparedAsADate) {
    AddPayEmployee({"H1", "Hal", "Ng", true, true, 10});
    AddItem("A1", 10);
    const QDate day(2024, 3, 10);
    AddDay("H1", day, {"9:00:00 AM", "10:00:00 AM"});
    AddInvoice(1, day, "H1", {{"A1", 1, 20}});
    // The range ends on the last day that a four-digit year can name. A limit of the day after,
    // compared as text, would begin with "10000" and sort before "2024", and then nothing would be
    // found.
    const QStringList lines = ReportLines("H1", QDate(2024, 1, 1), QDate(9999, 12, 31));
    EXPECT_EQ(After(lines, "Pay Period : From "), DateText(QDate(2024, 1, 1)) + " To " + DateText(QDate(9999, 12, 31)));
    EXPECT_EQ(After(lines, "Hours Worked : "), "1");
    EXPECT_EQ(After(lines, "Invoices Tendered: "), "1");
    EXPECT_EQ(After(lines, "Earned commission: "), "2.00");
    EXPECT_EQ(After(lines, "Price: "), "$20.00");
}

// ---- the listing --------------------------------------------------------------------------

TEST_F(PayCheckTest, TheListingShowsWholeQuantitiesAndWidensToItsTexts) {
    if (SkipUnlessUsDates()) GTEST_SKIP() << "widths measured on U.S. dates";
    AddPayEmployee({"L1", "Lu", "Ng", true, false, 1});
    AddItem("LONG-ITEM-NUMBER", 12.5);
    AddItem("S", 0);
    // The quantities are halves, to show the rounding: 2.5 prints as 2 and 3.5 as 4, each to the
    // even neighbour. The second line has a negative price, which must keep its sign after the
    // currency symbol.
    AddInvoice(1, QDate(2024, 3, 10), "L1", {{"LONG-ITEM-NUMBER", 2.5, 100000000}, {"S", 3.5, -2}});
    const QStringList lines = ReportLines("L1");
    // Looks for the first line made of dashes alone; the rules of the pay sections are underscores
    // and do not match.
    const int table = lines.indexOf(QRegularExpression("^-+$"));
    ASSERT_GT(table, 0);
    // The widths of the five columns plus six bars. The date takes 9, the item number 16, the
    // quantity heading with its blank 9, "$100,000,000.00" 15, and the commission 14.
    const QString dashes(9 + 16 + 9 + 15 + 14 + 6, '-');
    EXPECT_EQ(lines.mid(table), (QStringList{
                                    dashes,
                                    "|Date     |ItemID          |Quantity |          Price|Commission    |",
                                    dashes,
                                    "|3/10/2024|LONG-ITEM-NUMBER|2        |$100,000,000.00|         $0.00|",
                                    "|3/10/2024|S               |4        |         $-2.00|         $0.00|",
                                    dashes,
                                    "Quantity: 6",
                                    "Price: $99,999,998.00",
                                    "Commission: $0.00",
                                }))
        << "not on commission: zero commissions, the column as wide as they would need ($12,500,000.00)";
}

TEST_F(PayCheckTest, TheListingSelectsByNameAndAddsOnlyAnEmptyLineWithoutRows) {
    // Two employees share a name and are on neither kind of pay, so the report holds only the
    // header and the listing.
    AddPayEmployee({"N1", "Ann", "Lee", false, false});
    AddPayEmployee({"N2", "Ann", "Lee", false, false});
    AddItem("A1", 0);
    AddInvoice(1, QDate(2024, 3, 10), "N1", {{"A1", 1, 5}});
    AddInvoice(2, QDate(2024, 3, 11), "N2", {{"A1", 1, 7}});
    // The listing goes by name and not by number, so the 5 of N1 and the 7 of N2 make 12.00 in a
    // report asked for N1.
    EXPECT_EQ(After(ReportLines("N1"), "Price: "), "$12.00") << "two employees of one name listed together";

    Form20& f = Report();
    f.Text4->setText("Nobody Here");
    f.ImgCom3_Click();  // the lookup puts the name back from the number
    EXPECT_EQ(After(QString(f.ReportText()).split("\r\n"), "Price: "), "$12.00");

    Sql("DELETE FROM Invoice");
    const QStringList lines = ReportLines("N1");
    // The table and its totals disappear together; what remains is the header and the one empty
    // line that opens the listing.
    EXPECT_EQ(lines, (QStringList{"Employee Name: Ann Lee", "Employee Number: N1",
                                  "Pay Period : From " + DateText(kMarch1) + " To " + DateText(kMarch31), ""}));
}

TEST(PayCheckTitleTest, TranslatedTitlesAreCentredInTheirLine) {
    // Each side gets half of what the title leaves of 52, rounded to the even number: 43 left
    // gives 21.5 and so 22, 41 left gives 20.5 and so 20. An odd title thus makes a line of 53 or
    // 51 characters.
    EXPECT_EQ(CenteredTitle("NINECHARS"), QString(22, ' ') + "NINECHARS" + QString(22, ' '));
    EXPECT_EQ(CenteredTitle("ELEVENCHARS"), QString(20, ' ') + "ELEVENCHARS" + QString(20, ' '));
    EXPECT_EQ(CenteredTitle(QString(60, 'X')), QString(60, 'X')) << "no blanks rather than fewer than none";
}

TEST_F(PayCheckTest, InAnotherLanguage) {
    LanguageName = "Deutsch";
    // The key of the commission heading also serves the section title and the table's column, so
    // its phrase appears in both places below.
    const QList<std::pair<const char*, const char*>> phrases = {
        {"DtoE.employee", "Name"},    {"DtoE.EN", "Nummer"},      {"DtoE.DateRange", "Zeitraum"},
        {"FtoH.hourly", "STUNDEN"},   {"H2.hw", "Stunden"},       {"N2.nhp", "Stundenlohn"},
        {"C.Commission", "PROVISION1"}, {"I.it", "Rechnungen"},  {"DtoE.EC", "Provision"},
        {"G2.gp", "Brutto"},          {"N2.np", "Netto"},         {"DtoE.Date", "Datum"},
        {"I.ItemID", "Artikel"},      {"PmtoR.qty", "Menge"},     {"PmtoR.price", "Preis"},
        {"PtoPl_G.PEAE", "Nummer fehlt"}, {"DtoE.Error", "Fehler"}, {"TitoT.TD2", "Heute"}};
    // The phrases go in before the first report is asked for, which is also when the screen first
    // opens and its captions are compared in the new language.
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    AddPayEmployee({"D1", "Udo", "Ernst", true, true, 10});
    AddItem("A1", 10);
    AddInvoice(1, QDate(2024, 3, 10), "D1", {{"A1", 1, 20}});
    AddDay("D1", QDate(2024, 3, 10), {"9:00:00 AM", "10:00:00 AM"});
    const QStringList lines = ReportLines("D1");
    // "From" and "To" have no phrase and stay English, as does "Commission" in the gross pay line
    // further down. STUNDEN has 7 letters and gets 22 blanks on each side, PROVISION1 has 10 and
    // gets 21.
    EXPECT_EQ(lines.mid(0, 13),
              (QStringList{"Name: Udo Ernst", "Nummer: D1",
                           "Zeitraum : From " + DateText(kMarch1) + " To " + DateText(kMarch31), QString(52, '_'),
                           QString(22, ' ') + "STUNDEN" + QString(22, ' '), QString(52, '_'),
                           "Stunden : 1", "Stundenlohn : 10.00", "", QString(52, '_'),
                           QString(21, ' ') + "PROVISION1" + QString(21, ' '), QString(52, '_'), "Rechnungen: 1"}));
    EXPECT_EQ(After(lines, "Provision: "), "2.00");
    EXPECT_EQ(After(lines, "Brutto : "), "(STUNDEN: 10.00)+(Commission: 2.00)");
    EXPECT_EQ(After(lines, "Netto : "), "12.00");
    // filter() also accepts a match inside a line, so the expression is anchored at both ends. The
    // date column may have any number of blanks because its width follows the local date form.
    EXPECT_EQ(lines.filter(QRegularExpression(R"(^\|Datum +\|Artikel \|Menge \| Preis\|PROVISION1 \|$)")).size(), 1);
    EXPECT_EQ(Report().Label5->text(), "Heute: " + DateText(QDate(2024, 4, 2)));

    Report().Text3->clear();
    // The same rule for phrases in a message: the translated text gets its exclamation mark from
    // the code, and the box's title is translated too.
    Report().ImgCom3_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Nummer fehlt!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Fehler");
}

// ---- the screen -------------------------------------------------------------------------

TEST_F(PayCheckTest, RefusalsSayWhyPutTheFocusInTheirBoxAndKeepTheReport) {
    AddPayEmployee({"C1", "Cy", "Rho", false, true});
    const QString before = Calculate("C1");
    const QString day = DateText(QDate(2024, 3, 10)), later = DateText(QDate(2024, 3, 11));
    // Each case breaks one thing and names the box that must be put right. A wrong order of the
    // dates is blamed on the from date.
    const struct {
        QString from, to, number;
        const char* message;
        const char* focus;
    } cases[] = {
        {"abc", day, "C1", "Please enter a date here", "Text1"},
        {day, "", "C1", "Please enter a date here", "Text2"},
        {day, day, "", "Please enter an employee number!", "Text3"},
        {later, day, "C1", R"(Please make sure "from date" is earlier date than "to date")", "Text1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Form20& f = Report();
        ClearRecordedMsgBoxes();
        f.Text1->setText(c.from);
        f.Text2->setText(c.to);
        f.Text3->setText(c.number);
        f.ImgCom3_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, c.message);
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        // Maps the name in the case to the actual box, so that the focus can be compared by
        // pointer.
        const QMap<QString, QLineEdit*> boxes = {{"Text1", f.Text1}, {"Text2", f.Text2}, {"Text3", f.Text3}};
        EXPECT_EQ(f.Window()->focusWidget(), boxes.value(c.focus));
        // The report made before the loop must survive all four refusals.
        EXPECT_EQ(f.ReportText(), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    }
    // Blanks are a number: an unknown one, reported with no pay.
    Form20& f = Report();
    // A number that no row has leaves the name box as it is, so the "Cy Rho" of the earlier report
    // would appear in the header if the box were not emptied here.
    f.Text4->clear();
    EXPECT_EQ(ReportLines("   ").mid(0, 2), (QStringList{"Employee Name: ", "Employee Number:    "}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PayCheckTest, TheBoxesCalendarsAndClearAll) {
    AddPayEmployee({"C1", "Cy", "Rho", false, true});
    test::AddEmployee({"C2", QStringLiteral("none"), {}, "Di", "Rho"});
    // A missing first name must count as empty text: the name then reads " Rho", with the blank
    // that joins the two parts still there.
    Sql("UPDATE Employee SET empfn = NULL WHERE empnumber = 'C2'");
    Form20& f = Report();
    const QString today = DateText(QDate(2024, 4, 2));
    EXPECT_EQ(f.Text1->text(), today);
    EXPECT_EQ(f.Text2->text(), today);
    EXPECT_EQ(f.Label5->text(), "Today's date: " + today);
    EXPECT_EQ(f.Text5->toPlainText(), "");
    EXPECT_TRUE(f.Text5->isReadOnly());
    for (QCalendarWidget* c : {f.MonthView1.get(), f.MonthView2.get()}) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(c->selectedDate(), QDate(2024, 4, 2));
    }

    f.ImgCom7_Click();
    EXPECT_TRUE(f.MonthView1->isVisible());
    EXPECT_TRUE(f.MonthView2->isHidden());
    f.MonthView1->setSelectedDate(kMarch1);
    // Choosing a date in code does not send clicked(), which comes from the mouse, so the signal
    // is sent by hand to run the screen's answer to a click.
    emit f.MonthView1->clicked(kMarch1);
    EXPECT_EQ(f.Text1->text(), DateText(kMarch1));
    EXPECT_TRUE(f.MonthView1->isHidden());
    f.ImgCom8_Click();
    f.ImgCom8_Click();
    EXPECT_TRUE(f.MonthView2->isHidden()) << "a second click hides it";
    // A click on today's date writes it back into the from box, which held 1 March until now.
    f.Label5_Click();
    EXPECT_EQ(f.Text1->text(), today);

    // The name lookup: trimmed, any letter case; a number no row has keeps the name.
    for (const auto& [typed, name] : {std::pair{" c1 ", "Cy Rho"}, std::pair{"Z9", "Cy Rho"}, std::pair{"C2", " Rho"}}) {
        f.Text3->setText(typed);
        f.Text3_LostFocus();
        EXPECT_EQ(f.Text4->text(), name) << typed;
    }

    // Fills the boxes and the report first, so that clearing them can be seen to work.
    Calculate("C1");
    f.ImgCom4_Click();
    for (QLineEdit* box : {f.Text1.get(), f.Text2.get(), f.Text3.get(), f.Text4.get()}) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(f.Text5->toPlainText(), "");
    EXPECT_EQ(f.ReportText(), "");
    f.ImgCom2_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(PayCheckTest, PrintPutsTheReportOnTheReportsPrinterAndEmptiesTheScreen) {
    {
        // The block lets the table handle go before the report is made and printed.
        auto t = OpenSetup6();
        t->Edit();
        t->SetValue("ReceiptFontName", "Courier New");
        t->SetValue("ReceiptFontSize", "9");
        t->Update();
    }
    AddPayEmployee({"C1", "Cy", "Rho", false, true});
    AddItem("A1", 10);
    AddInvoice(1, QDate(2024, 3, 10), "C1", {{"A1", 1, 20}});
    // The lines are kept now because Print empties the screen and the report with it.
    const QStringList lines = ReportLines("C1");
    Form20& f = Report();
    f.ImgCom1_Click();
    QStringList printed;
    for (const PrintedText& t : PrintRecording().texts) {
        printed << t.text;
        // The fixed-pitch face of the reports at the receipt's size: the
        // page holds the widest line.
        EXPECT_EQ(t.fontName, "Courier");
        EXPECT_EQ(t.fontSize, 9);
    }
    // Empty lines are taken out on both sides, so the comparison covers the order and the text of
    // the lines that carry something.
    printed.removeAll(QString());
    QStringList expected = lines;
    expected.removeAll(QString());
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(PrintRecording().documentNumber, 1) << "the document ended";
    for (QLineEdit* box : {f.Text1.get(), f.Text2.get(), f.Text3.get(), f.Text4.get()}) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(f.Text5->toPlainText(), "");

    // An empty report: its empty text goes to the printer, which puts
    // nothing on paper; the screen stays empty.
    const auto printedBefore = PrintRecording().texts.size();
    f.ImgCom1_Click();
    EXPECT_EQ(PrintRecording().texts.size(), printedBefore);
    EXPECT_EQ(f.ReportText(), "");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(PayCheckTest, ThePrintedPayCheckIsAPdfNamedForItWithItsColumnsAlignedWithinThePage) {
    // SetUp() turned recording on; this test needs the print job to produce a real file that can
    // be measured.
    RecordPrinting(false);
    {
        // The reports printer is the 80 mm roll: the narrowest paper a
        // report goes to.
        auto t = OpenLocalSetup();
        t->Edit();
        // Printer 0 is the first in the list, which the assertion below confirms to be the receipt
        // printer.
        t->SetValue("ReportsPrinter", "0");
        t->Update();
        auto receipt = OpenSetup6();
        receipt->Edit();
        receipt->SetValue("ReceiptFontName", "Arial");
        receipt->SetValue("ReceiptFontSize", "10");
        receipt->Update();
    }
    ASSERT_EQ(InstalledPrinters().first(), ReceiptPdfPrinterName);
    AddPayEmployee({"C1", "Cy", "Rho", true, true, 10});
    AddItem("A100", 10);
    AddItem("SIDE-SALAD-LARGE", 5);
    // The long item number and the four-digit price make the listing wider than the 52 characters
    // of the rules, which is the harder fit on narrow paper.
    AddInvoice(1, QDate(2024, 3, 4), "C1", {{"A100", 2, 10.00}, {"SIDE-SALAD-LARGE", 1, 1234.5}});
    AddDay("C1", QDate(2024, 3, 4), {"9:00:00 AM", "5:30:00 PM"});
    QStringList lines = ReportLines("C1");
    Report().ImgCom1_Click();

    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    // Exactly one file: a second one would mean that the report was split over two print jobs.
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    EXPECT_TRUE(files.first().startsWith("paycheck-report-")) << files.first().toStdString();
    const QList<test::PdfWord> words = test::PdfWords(PrintFolder() + "/" + files.first());
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/setup";

    // The words of each printed line, top to bottom: the report's lines that
    // are not empty.
    lines.removeAll(QString());
    QList<QList<test::PdfWord>> printed;
    for (const test::PdfWord& w : words) {
        // Words whose tops lie within one point of the line's first word belong to the same
        // printed line; a larger step starts the next one. This relies on the words arriving line
        // by line from the top.
        if (printed.isEmpty() || std::abs(printed.last().first().box.top() - w.box.top()) > 1) printed.append(QList<test::PdfWord>());
        printed.last().append(w);
    }
    // An assertion that stops the test, since the loops below use the same index for both lists.
    ASSERT_EQ(printed.size(), lines.size());
    // One pitch for every character: the rule's width over its length.
    const test::PdfWord& rule = printed.at(lines.indexOf(QString(52, '_'))).first();
    // The rule is one unbroken word of 52 characters that starts in column 0, so it gives both the
    // width of one character and the left edge that the other positions are measured from.
    const double pitch = rule.box.width() / 52, left = rule.box.left();
    // The 80 mm of the roll in points, at 72 to the inch: about 226.8.
    const double rollWidth = 80 / 25.4 * 72;
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines.at(i).toStdString());
        // Each word where its character stands in the line, in one pitch.
        qsizetype from = 0;
        const QStringList expected = lines.at(i).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(printed.at(i).size(), expected.size());
        for (int w = 0; w < expected.size(); ++w) {
            const test::PdfWord& word = printed.at(i).at(w);
            // The search goes on from the end of the previous word, so that repeated words such as
            // the three dashes of the deduction line each get their own column.
            from = lines.at(i).indexOf(expected.at(w), from);
            EXPECT_EQ(word.text, expected.at(w));
            // A word in column n must begin n characters from the left edge. A proportional font
            // would drift away from that by more than the 0.3 points allowed.
            EXPECT_NEAR(word.box.left(), left + from * pitch, 0.3) << word.text.toStdString();
            EXPECT_NEAR(word.box.width(), expected.at(w).size() * pitch, 0.3) << word.text.toStdString();
            EXPECT_GE(word.box.left(), 0);
            EXPECT_LE(word.box.right(), rollWidth) << "within the roll";
            from += expected.at(w).size();
        }
    }
    const auto widest = std::max_element(lines.begin(), lines.end(),
                                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
    // Makes sure that the check against the roll's width was a real test: with U.S. dates the
    // table takes 8 + 16 + 9 + 9 + 11 + 6 = 59 characters.
    EXPECT_GT(widest->size(), 52) << "the listing is wider than the rules";
}

TEST_F(PayCheckTest, CalculatePayOpensTheReportOnlyWithItsRight) {
    // The two employees have neighbouring rights, 4 and 5, and only 4 opens the report, so a check
    // of the wrong right would turn both results round.
    test::AddEmployee({"M4", Hashed("p4"), {4}});
    test::AddEmployee({"M5", Hashed("p5"), {5}});
    SetManagerPass(Hashed("boss"));
    for (const auto& [password, allowed] : {std::pair{"p5", false}, std::pair{"p4", true}}) {
        SCOPED_TRACE(password);
        AnswerLogIn(password);
        LogOutAtMainScreen();
        // Drops what logging in may have recorded, so the messages compared below come from the
        // menu entry alone.
        ClearRecordedMsgBoxes();
        ChooseMenu("cp");
        EXPECT_EQ(screen<Form20>().Visible(), allowed);
        EXPECT_EQ(Messages(), allowed ? QStringList() : QStringList{"Access Denied!"});
    }
}

}  // namespace
}  // namespace qv
