// Calculate Report of the Business Traffic Report through the real screen:
// each invoice's total from its lines and rate groups, the periods by day,
// month and year with the rules for totals of 0 or less, the two sorts with
// their exact order, the refusals of a period and the progress stages.

#include <QSignalSpy>

#include "reports/traffic_report_fixture.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Each test stores invoices with AddSale, runs Calculate on the screen and compares the listed
// rows, texts of period, total and count, with exact strings. The table-driven tests empty the
// Cross and Invoice tables before each case, so no case sees another's sales. Where taxes are not
// the subject, the lines carry rates of 0, which makes an invoice's total the plain sum of its
// prices. Both ends of this default period belong to it, and cases store sales on 9 and 13 March
// to prove that the neighbouring days stay out.
const QDate kFrom(2026, 3, 10), kTo(2026, 3, 12);

class TrafficCalculation : public TrafficTest {};

// Lines with the same pair of rates are summed before tax is worked out and rounded. Two lines of
// 0.25 at 10 % give 0.05 on 0.50, total 0.55; rounding 0.025 for each line could not give that.
// The expected taxes follow the sign of the rate, not of the amount: -10 at 8 % adds 0.80, while
// -50 at -8 % takes 4.00 off, so 150 + 12 - 50 - 4 = 108.00.
TEST_F(TrafficCalculation, InvoiceTotalsFromTheirLines) {
    const struct {
        const char* name;
        // With codependent set, 10.00 at 10 % and 5 % must still give 1.00 + 0.50. Taxing the
        // first tax as well would make the second 0.55 and the total 11.55.
        bool postTax, codependent;
        // Rounding follows this setting: 7 % of 10.125 is 0.70875, which becomes 0.709 at three
        // decimals and gives 10.834.
        int decimals;
        QList<SaleLine> lines;
        const char* row;  // total and count of the day
    } cases[] = {
        {"a negative group at positive rates pays its taxes like a sale: 8.00 + 0.80 and 0.10 on top of 90.00",
         true, false, 2, {{100, "8", "0"}, {-10, "8", "1"}}, "98.90 | 1"},
        {"a line refunded as the refund stores it (negated price and rates) takes its taxes back",
         true, false, 2, {{100, "8", "0"}, {50, "8", "0"}, {-50, "-8", "0"}}, "108.00 | 1"},
        {"rate texts that differ by blanks make one group: 10 % of 0.50 is 0.05",
         true, false, 2, {{0.25, "10", "0"}, {0.25, " 10 ", "0 "}}, "0.55 | 1"},
        {"the second tax is worked out on the group alone, co-dependent or not",
         true, true, 2, {{10, "10", "5"}}, "11.50 | 1"},
        {"taxes contained in the prices: the lines' sum",
         false, false, 2, {{11.5, "10", "5"}, {3, "0", "0"}}, "14.50 | 1"},
        {"three decimals", true, false, 3, {{10.125, "7", "0"}}, "10.834 | 1"},
        {"a rate that is no number taxes nothing", true, false, 2, {{10, "", "x"}}, "10.00 | 1"},
        {"an invoice without lines totals 0 and is not counted", true, false, 2, {}, "0.00 | 0"},
        {"an invoice refunded whole totals 0 and is not counted",
         true, false, 2, {{20, "10", "5"}, {-20, "-10", "-5"}}, "0.00 | 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case stores its invoice under number 101, so lines left from the case before would
        // be added to the new total.
        Sql("DELETE FROM \"Cross\"");
        Sql("DELETE FROM Invoice");
        // These three settings outlive a case, so each pass sets them all, even when a case tests
        // only one.
        PostTaxMode = c.postTax;
        TaxCodependent = c.codependent;
        DecimalPlaces = c.decimals;
        AddSale({101, "2026-03-11", "12:00:00", "Cash", nullptr, c.lines});
        CalculateTraffic(kFrom, kTo);
        EXPECT_EQ(Rows(), QStringList{Day(2026, 3, 11) + " | " + c.row});
    }
}

// An invoice cut down to what the period cases need; the total becomes the price of its single
// untaxed line.
struct Invoice {
    const char* date;
    double total;
};

// Only totals above 0 are summed and counted, and a period with nothing counted gets no row,
// except the earliest one, which is listed as 0.00 and 0. With 0 on 10 March and 5 and 7 on 11
// March, the rows are 10 March with 0.00 and 0, then 11 March with 12.00 and 2.
TEST_F(TrafficCalculation, PeriodsByDayMonthAndYear) {
    PostTaxMode = false;
    const struct {
        const char* name;
        int range;  // 1 day, 2 month, 3 year
        QDate from, to;
        QList<Invoice> invoices;  // in the order stored
        QStringList rows;
    } cases[] = {
        {"no invoice in the range", 1, kFrom, kTo, {{"2026-03-09", 5}, {"2026-03-13", 5}}, {}},
        {"From and To belong to the range", 1, kFrom, kTo,
         {{"2026-03-09", 1}, {"2026-03-10", 2}, {"2026-03-12", 3}, {"2026-03-13", 4}},
         {Row(Day(2026, 3, 10), "2.00", "1"), Row(Day(2026, 3, 12), "3.00", "1")}},
        {"From equal to To: one day", 1, kFrom, kFrom,
         {{"2026-03-10", 2}, {"2026-03-10", 2.5}, {"2026-03-11", 4}},
         {Row(Day(2026, 3, 10), "4.50", "2")}},
        {"invoices stored out of date order come out by date", 1, kFrom, kTo,
         {{"2026-03-12", 3}, {"2026-03-10", 1}, {"2026-03-12", 4}},
         {Row(Day(2026, 3, 10), "1.00", "1"), Row(Day(2026, 3, 12), "7.00", "2")}},
        {"all totals 0 or less: one row of the earliest day, with nothing counted", 1, kFrom, kTo,
         {{"2026-03-11", -5}, {"2026-03-10", 0}, {"2026-03-12", -1}},
         {Row(Day(2026, 3, 10), "0.00", "0")}},
        {"an earliest invoice of 0 before a later counted day", 1, kFrom, kTo,
         {{"2026-03-10", 0}, {"2026-03-11", 5}, {"2026-03-11", 7}},
         {Row(Day(2026, 3, 10), "0.00", "0"), Row(Day(2026, 3, 11), "12.00", "2")}},
        {"a day in the middle with nothing counted gets no row", 1, kFrom, kTo,
         {{"2026-03-10", 5}, {"2026-03-11", -2}, {"2026-03-11", 0}, {"2026-03-12", 3}},
         {Row(Day(2026, 3, 10), "5.00", "1"), Row(Day(2026, 3, 12), "3.00", "1")}},
        {"a day's sales of a thousand and more are grouped", 1, kFrom, kTo,
         {{"2026-03-10", 999.5}, {"2026-03-10", 235}},
         {Row(Day(2026, 3, 10), "1,234.50", "2")}},
        {"March of two years makes two months; no leading zero", 2, QDate(2025, 1, 1), QDate(2026, 12, 31),
         {{"2026-03-02", 20}, {"2025-03-05", 10}, {"2025-10-01", 1}, {"2026-03-20", 5}},
         {Row("3/2025", "10.00", "1"), Row("10/2025", "1.00", "1"), Row("3/2026", "25.00", "2")}},
        {"a month in the middle with nothing counted gets no row", 2, QDate(2026, 1, 1), QDate(2026, 3, 31),
         {{"2026-01-05", 1}, {"2026-02-05", -1}, {"2026-03-05", 2}},
         {Row("1/2026", "1.00", "1"), Row("3/2026", "2.00", "1")}},
        {"years", 3, QDate(2024, 1, 1), QDate(2026, 12, 31),
         {{"2024-12-31", 1}, {"2025-01-01", 2}, {"2025-06-01", 3}, {"2026-03-01", 0}},
         {Row("2024", "1.00", "1"), Row("2025", "5.00", "2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM \"Cross\"");
        Sql("DELETE FROM Invoice");
        // Numbers rise in the order stored, so in the cases stored out of date order, sorting by
        // number instead of date would fail.
        int id = 100;
        for (const Invoice& i : c.invoices) {
            ++id;
            AddSale({id, i.date, "12:00:00", "Cash", nullptr, {{i.total, "0", "0"}}});
        }
        // The range kind stays chosen on the screen from one case to the next, so it is set before
        // every Calculate.
        ChooseRange(c.range);
        CalculateTraffic(c.from, c.to);
        EXPECT_EQ(Rows(), c.rows);
        // A period without invoices is no error: the list stays empty, no message appears, and the
        // bar still runs to 100 and stays in sight.
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(T().ProgressBar1->value(), 100);
        EXPECT_FALSE(T().ProgressBar1->isHidden());
    }
}

// Unlike the rows, the working list keeps invoices of 0 or less: number 5 with -1.00 and number 6,
// which has no lines, with 0.00. Number 8 falls a day after the period and is left out.
TEST_F(TrafficCalculation, TheWorkingListsHoldEveryInvoiceOfTheRangeByDate) {
    PostTaxMode = false;
    AddSale({7, "2026-03-12", "12:00:00", "Cash", nullptr, {{3, "0", "0"}}});
    AddSale({5, "2026-03-10", "12:00:00", "Cash", nullptr, {{-1, "0", "0"}}});
    AddSale({6, "2026-03-10", "13:00:00", "Cash", nullptr, {}});
    AddSale({8, "2026-03-13", "12:00:00", "Cash", nullptr, {{9, "0", "0"}}});
    CalculateTraffic(kFrom, kTo);
    QStringList working;
    for (const TrafficInvoice& i : T().WorkingInvoices())
        working << i.number + " " + i.date.toString(Qt::ISODate) + " " + AmountText(i.total);
    EXPECT_EQ(working, QStringList({"5 2026-03-10 -1.00", "6 2026-03-10 0.00", "7 2026-03-12 3.00"}));
    // Clear All must empty the working list too, not just what the screen shows.
    T().ImgCom5_Click();
    EXPECT_TRUE(T().WorkingInvoices().isEmpty());
}

// Rows A, B, C ... of one invoice each day, sorted by a column.
TEST_F(TrafficCalculation, SortsLargestFirstSwapByExactSwap) {
    // The order among equal rows is part of what is tested, so a stable sort would fail. Totals A
    // 1, B 2, C 1, D 3: D trades places with A, which lands behind C, giving D, B, C, A where a
    // stable sort gives D, B, A, C.
    PostTaxMode = false;
    const struct {
        const char* name;
        // Totals are sorted by value although shown with grouping: 1,500.00 must come before
        // 999.00, which fails if reading stops at the separator.
        bool byTotal;
        QList<QList<double>> days;  // the invoices of each day, from 10 March on
        QList<int> order;           // the days after the sort
    } cases[] = {
        {"counts 5, 5, 7 give C, B, A", false, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}}, {2, 1, 0}},
        {"an equal total behind a swap is passed by the row it was swapped with: D, B, C, A", true,
         {{1}, {2}, {1}, {3}}, {3, 1, 2, 0}},
        {"totals of a thousand and more read with their grouping", true, {{999}, {1500}, {20}}, {1, 0, 2}},
        {"equal counts keep their order when nothing is swapped", false, {{1, 1}, {1, 1}, {1}}, {0, 1, 2}},
        {"one row", true, {{4}}, {0}},
        {"no row", true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM \"Cross\"");
        Sql("DELETE FROM Invoice");
        int id = 100;
        for (qsizetype d = 0; d < c.days.size(); ++d)
            for (double total : c.days.at(d))
                AddSale({++id, qPrintable(QDate(2026, 3, 10).addDays(d).toString(Qt::ISODate)), "12:00:00", "Cash",
                         nullptr, {{total, "0", "0"}}});
        CalculateTraffic(kFrom, QDate(2026, 3, 31));
        // The expected order is built from the rows as listed before the sort, so only their
        // places are tested here, not their contents.
        const QStringList before = Rows();
        // Stops the case when a row is missing, since the indexes in order would otherwise reach
        // past the end of the list.
        ASSERT_EQ(before.size(), c.order.size());
        c.byTotal ? T().ImgCom6_Click() : T().ImgCom2_Click();
        QStringList expected;
        for (int day : c.order) expected << before.at(day);
        EXPECT_EQ(Rows(), expected);
        // A sort leaves the bar hidden, whereas Calculate leaves it showing at 100.
        EXPECT_TRUE(T().ProgressBar1->isHidden());
    }
}

TEST_F(TrafficCalculation, AnotherRangeKindLeavesTheRowsUntilTheNextCalculate) {
    PostTaxMode = false;
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    AddSale({2, "2026-03-11", "12:00:00", "Cash", nullptr, {{3, "0", "0"}}});
    CalculateTraffic(kFrom, kTo);
    const QStringList days = {Row(Day(2026, 3, 10), "2.00", "1"), Row(Day(2026, 3, 11), "3.00", "1")};
    EXPECT_EQ(Rows(), days);
    ChooseRange(2);
    // Visibility is asked relative to the frame, so the answer does not depend on whether the
    // window itself is shown.
    EXPECT_TRUE(T().ImgOpt2->isVisibleTo(T().Frame2.get()));
    EXPECT_FALSE(T().ImgOpt1->isVisibleTo(T().Frame2.get()));
    EXPECT_FALSE(T().ImgUnOpt1->isHidden());
    EXPECT_EQ(Rows(), days);
    EXPECT_TRUE(T().ProgressBar1->isHidden());
    // The dates are still in their boxes, so the click alone regroups the same two invoices by
    // month: 2.00 + 3.00 = 5.00, count 2.
    T().ImgCom3_Click();
    EXPECT_EQ(Rows(), QStringList{Row("3/2026", "5.00", "2")});
}

TEST_F(TrafficCalculation, DatesThatMakeNoPeriodAreRefused) {
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    const QString notDates = "Error: Please input proper dates in the date boxes";
    const QString fromAfterTo = "Error: Please make sure \"from date\" is earlier date than \"to date\"";
    const struct {
        const char* from;
        const char* to;
        QString message;
    } cases[] = {
        {"", "", notDates},
        {"3/10/2026", "yesterday", notDates},
        {"3/32/2026", "3/12/2026", notDates},
        {"3/12/2026", "3/10/2026", fromAfterTo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // A good Calculate comes first, so that there is a row for the refusal to remove.
        CalculateTraffic(kFrom, kTo);
        ASSERT_EQ(Rows().size(), 1);
        ClearRecordedMsgBoxes();
        T().Text6->setText(c.from);
        T().Text1->setText(c.to);
        // Created after the good Calculate, so it records the refused run alone: a step to 10,
        // then straight to 100.
        QSignalSpy progress(T().ProgressBar1.get(), &QProgressBar::valueChanged);
        T().ImgCom3_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(T().Text6->text(), "");
        EXPECT_EQ(T().Text1->text(), "");
        // The cursor returns to the From box, ready for the dates to be typed again.
        EXPECT_EQ(T().Window()->focusWidget(), T().Text6.get());
        EXPECT_TRUE(Rows().isEmpty()) << "the rows of the last Calculate are gone";
        ASSERT_EQ(progress.size(), 2);
        EXPECT_EQ(progress.at(0).at(0).toInt(), 10);
        EXPECT_EQ(progress.at(1).at(0).toInt(), 100);
        EXPECT_FALSE(T().ProgressBar1->isHidden());
    }
}

TEST_F(TrafficCalculation, ClearAllThenCalculateAsksForDates) {
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    CalculateTraffic(kFrom, kTo);
    T().ImgCom5_Click();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(T().Text6->text(), "");
    EXPECT_EQ(T().Text1->text(), "");
    EXPECT_TRUE(T().ProgressBar1->isHidden());
    T().ImgCom3_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: Please input proper dates in the date boxes"});
}

TEST_F(TrafficCalculation, ProgressAtEachStage) {
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    for (int range = 1; range <= 3; ++range) {
        SCOPED_TRACE(range);
        ChooseRange(range);
        T().Text6->setText(DateText(kFrom));
        T().Text1->setText(DateText(kTo));
        // The signal fires only when the value changes, so the list below proves both the stages
        // and their order, for each range kind alike.
        QSignalSpy progress(T().ProgressBar1.get(), &QProgressBar::valueChanged);
        T().ImgCom3_Click();
        QList<int> values;
        for (const QList<QVariant>& v : progress) values << v.at(0).toInt();
        EXPECT_EQ(values, QList<int>({10, 30, 50, 60, 65, 75, 85, 90, 100}));
        EXPECT_EQ(Rows().size(), 1);
    }
}

TEST_F(TrafficCalculation, ADatabaseFailureIsToldAndTheScreenStaysUsable) {
    AddSale({1, "2026-03-10", "12:00:00", "Cash", nullptr, {{2, "0", "0"}}});
    // With the lines' table renamed away, reading the invoices' lines fails in the database
    // itself.
    Sql("ALTER TABLE \"Cross\" RENAME TO CrossAway");
    T().Text6->setText(DateText(kFrom));
    T().Text1->setText(DateText(kTo));
    T().ImgCom3->clicked();  // as the cashier's touch runs it
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().at(0).contains("Cross")) << qPrintable(Messages().at(0));
    EXPECT_TRUE(Rows().isEmpty());
    // The same screen must calculate correctly once the table is back, with nothing left over from
    // the failed run.
    Sql("ALTER TABLE CrossAway RENAME TO \"Cross\"");
    ClearRecordedMsgBoxes();
    CalculateTraffic(kFrom, kTo);
    EXPECT_EQ(Rows(), QStringList{Row(Day(2026, 3, 10), "2.00", "1")});
}

}  // namespace
}  // namespace qv::test
