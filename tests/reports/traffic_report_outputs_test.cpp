// Print and Export to Excel of the Business Traffic Report: the rows as the
// screen shows them after a sort, the period as the boxes read now, the
// printed lines in the screen's language and the workbook in English, read
// back with liborcus with its chart of the sales and invoices.

#include <QRegularExpression>

#include "reports/traffic_report_fixture.h"
#include "support/workbook_reader.h"
#include "ui/language.h"

namespace qv::test {
namespace {

// Prints and exports a report built from four sales on three days, then compares the printed lines
// and the saved workbook's cells and chart with fixed expectations. Printing and exporting take
// the rows already in the lists, so a test that wants rows calculates first; the period is read
// from the date boxes at that moment. By date, by total and by number of invoices the three days
// fall in three different orders, so the order of the output shows which sort it followed.
const QDate kFrom(2026, 3, 10), kTo(2026, 3, 12);
using Kind = SheetCell::Kind;

class TrafficOutputs : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        PostTaxMode = false;
        // The 10th makes 600 + 634.50 = 1,234.50 on one invoice, the 11th 20 + 5 = 25.00 on two,
        // the 12th 99.99 on one. The expected rows below depend on these figures, and only the
        // first total is large enough for a thousands separator.
        AddSale({1, "2026-03-10", "11:00:00", "Cash", nullptr, {{600, "0", "0"}, {634.5, "0", "0"}}});
        AddSale({2, "2026-03-11", "11:00:00", "Cash", nullptr, {{20, "0", "0"}}});
        AddSale({3, "2026-03-11", "12:00:00", "Cash", nullptr, {{5, "0", "0"}}});
        AddSale({4, "2026-03-12", "12:00:00", "Cash", nullptr, {{99.99, "0", "0"}}});
    }
    // Exports and returns the path of the workbook that was opened. The count is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value; if nothing new was
    // opened, the check fails and the path is an earlier one or empty.
    QString ExportOnce() {
        const qsizetype before = opened.size();
        T().ImgCom9_Click();
        EXPECT_EQ(opened.size(), before + 1);
        return opened.isEmpty() ? QString() : opened.last();
    }
    // Must spell the same two dates that the tests type into the boxes, since the period is output
    // as typed.
    static QString TypedPeriod() { return "3/1/2026 - 3/31/2026"; }
};

// The dates are typed after the calculation without calculating again. The new range covers the
// same sales, so it is the kept order, with the 11th first, that shows the rows were not computed
// anew.
TEST_F(TrafficOutputs, PrintedAfterASortWithTheDatesTypedSince) {
    CalculateTraffic(kFrom, kTo);
    T().ImgCom2_Click();  // by invoices: the 11th first
    T().Text6->setText("3/1/2026");
    T().Text1->setText("3/31/2026");
    T().ImgCom4_Click();
    EXPECT_EQ(PrintedLines(), QStringList({"Traffic report for period: " + TypedPeriod(), "",
                                           "Date Range / Total / Number of Invoices", "",
                                           Day(2026, 3, 11) + "   25.00   2", Day(2026, 3, 10) + "   1,234.50   1",
                                           Day(2026, 3, 12) + "   99.99   1"}));
    EXPECT_TRUE(T().ProgressBar1->isHidden());
    EXPECT_TRUE(Messages().isEmpty());
}

// A day typed with a time of day is the day as read, in the boxes and on paper.
TEST_F(TrafficOutputs, ADateTypedWithATimePrintsAsTheDayRead) {
    // The first sale was made at 11:00 on the 10th, before the typed 12:00. Its row still appears
    // below, so the time of day takes no part in the range.
    T().Text6->setText("2026-03-10 12:00");
    T().Text1->setText("2026-03-11T23:59:59");
    T().ImgCom3_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(T().Text6->text(), DateText(kFrom));
    EXPECT_EQ(T().Text1->text(), DateText(QDate(2026, 3, 11)));
    T().ImgCom4_Click();
    const QStringList printed = PrintedLines();
    EXPECT_EQ(printed.value(0),
              "Traffic report for period: " + DateText(kFrom) + " - " + DateText(QDate(2026, 3, 11)));
    // The first four lines are the title, a blank, the headings and another blank; the rows start
    // at index 4.
    EXPECT_EQ(printed.mid(4), (QStringList{Day(2026, 3, 10) + "   1,234.50   1", Day(2026, 3, 11) + "   25.00   2"}));
}

// Nothing is calculated here, so the boxes still hold today. The blank line after the headings is
// printed only when rows follow it.
TEST_F(TrafficOutputs, PrintedWithoutRows) {
    T().ImgCom4_Click();
    const QString today = DateText(QDate(2026, 3, 14));
    EXPECT_EQ(PrintedLines(), QStringList({"Traffic report for period: " + today + " - " + today, "",
                                           "Date Range / Total / Number of Invoices"}));
}

TEST_F(TrafficOutputs, InAnotherLanguageThePrintIsTranslatedAndTheWorkbookNot) {
    LanguageName = "Deutsch";
    const QList<std::pair<const char*, const char*>> phrases = {
        {"TitoT.TRF", "Verkehrsbericht"}, {"DtoE.DateRange", "Zeitraum"}, {"TitoT.total", "Summe"},
        {"KtoN.NOI", "Anzahl der Rechnungen"}};
    // The phrases go in before the screen is first asked for, and fromUtf8 keeps letters beyond
    // ASCII whole.
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    // The range kind is chosen before calculating, so the three days fall into one month: 1,234.50
    // + 25.00 + 99.99 = 1,359.49 on four invoices.
    ChooseRange(2);
    CalculateTraffic(kFrom, kTo);
    T().ImgCom4_Click();
    const QString period = DateText(kFrom) + " - " + DateText(kTo);
    EXPECT_EQ(PrintedLines(), QStringList({"Verkehrsbericht: " + period, "",
                                           "Zeitraum / Summe / Anzahl der Rechnungen", "", "3/2026   1,359.49   4"}));
    const WorkbookReader book(ExportOnce());
    EXPECT_EQ(book.Cell("A1").text, "Traffic report for period: ");
    EXPECT_EQ(book.Cell("A3").text, "Date Range");
    EXPECT_EQ(book.Cell("B3").text, "Total");
    EXPECT_EQ(book.Cell("C3").text, "Number of Invoices");
    EXPECT_EQ(book.Cell("A5").text, "3/2026");
    EXPECT_EQ(book.Cell("A5").kind, Kind::Text) << "a month is no day";
}

TEST_F(TrafficOutputs, TheWorkbookAfterASortWithItsChart) {
    CalculateTraffic(kFrom, kTo);
    // The order by total is 1,234.50, 99.99, 25.00. Compared as text, "1,234.50" would come last,
    // so this also shows that amounts are sorted as numbers.
    T().ImgCom6_Click();  // by total: the 10th first
    T().Text6->setText("3/1/2026");
    T().Text1->setText("3/31/2026");
    const QString path = ExportOnce();
    ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    EXPECT_TRUE(T().ProgressBar1->isHidden());
    EXPECT_TRUE(Messages().isEmpty());

    const WorkbookReader book(path);
    EXPECT_EQ(book.SheetNames(), QStringList{"Sheet1"});
    // Checks a text cell's kind, content and border together, naming the cell in each failure.
    const auto text = [&](const char* cell, const QString& expected, bool bordered) {
        const SheetCell c = book.Cell(cell);
        EXPECT_EQ(c.kind, Kind::Text) << cell;
        EXPECT_EQ(c.text, expected) << cell;
        EXPECT_EQ(c.bordered, bordered) << cell;
    };
    text("A1", "Traffic report for period: ", true);
    text("B1", TypedPeriod(), true);
    // The border stops at the period in B1, although the headings below reach column C.
    EXPECT_FALSE(book.Cell("C1").bordered);
    text("A3", "Date Range", true);
    text("B3", "Total", true);
    text("C3", "Number of Invoices", true);
    EXPECT_EQ(book.Cell("A4").kind, Kind::Empty);
    // The expected rows in sorted order. The number format follows the amount as the screen shows
    // it: 1,234.50 has a separator and gets the grouped format, the smaller amounts the plain one.
    const struct {
        QDate day;
        double total;
        const char* format;
        int count;
    } rows[] = {{{2026, 3, 10}, 1234.5, "#,##0.00", 1}, {{2026, 3, 12}, 99.99, "0.00", 1}, {{2026, 3, 11}, 25, "0.00", 2}};
    int row = 5;
    for (const auto& r : rows) {
        SCOPED_TRACE(row);
        const SheetCell day = book.Cell(QString("A%1").arg(row)), total = book.Cell(QString("B%1").arg(row)),
                        count = book.Cell(QString("C%1").arg(row));
        EXPECT_EQ(day.kind, Kind::Number) << "a day is a date of the sheet";
        // A sheet stores a date as a count of days from 30 December 1899, so 46091 is 10 March
        // 2026.
        EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(day.number)), r.day);
        EXPECT_EQ(total.kind, Kind::Number);
        EXPECT_EQ(total.number, r.total) << "the amount as shown, grouping and all";
        EXPECT_EQ(total.numberFormat, r.format);
        EXPECT_EQ(count.kind, Kind::Number);
        EXPECT_EQ(count.number, r.count);
        EXPECT_TRUE(day.bordered && total.bordered && count.bordered);
        ++row;
    }
    // Three rows from row 5 end at row 7, with no line of sums after them.
    EXPECT_EQ(book.LastRow(), 7);

    // Clustered columns with the periods along the axis and a series each of
    // the totals and the counts, at E3.
    const QString chart = book.Part("xl/charts/chart1.xml");
    ASSERT_FALSE(chart.isEmpty()) << qPrintable(book.Parts().join("\n"));
    EXPECT_TRUE(chart.contains("<c:barDir val=\"col\"/>"));
    EXPECT_TRUE(chart.contains("<c:grouping val=\"clustered\"/>"));
    EXPECT_EQ(chart.count("<c:ser>"), 2);
    // Each series names its own categories, so the one range of periods appears twice.
    EXPECT_EQ(chart.count("<c:f>Sheet1!$A$5:$A$7</c:f>"), 2);
    EXPECT_TRUE(chart.contains("<c:f>Sheet1!$B$5:$B$7</c:f>"));
    EXPECT_TRUE(chart.contains("<c:f>Sheet1!$C$5:$C$7</c:f>"));
    // An axis holds at most one such element, so two of them mean gridlines on two axes.
    EXPECT_EQ(chart.count("<c:majorGridlines/>"), 2);
    EXPECT_TRUE(chart.contains("<c:legendPos val=\"t\"/>"));
    EXPECT_TRUE(chart.contains("<c:showVal val=\"1\"/>"));
    // The lazy part of the pattern skips the column offset that stands between the column and the
    // row. The drawing counts both from zero, so column 4 is E and row 2 is the third row.
    const QRegularExpressionMatch at =
        QRegularExpression("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>")
            .match(book.Part("xl/drawings/drawing1.xml"));
    ASSERT_TRUE(at.hasMatch());
    EXPECT_EQ(at.captured(1), "4");  // E
    EXPECT_EQ(at.captured(2), "2");  // 3
}

TEST_F(TrafficOutputs, AWorkbookWithoutRows) {
    const WorkbookReader book(ExportOnce());
    EXPECT_EQ(book.Cell("C3").text, "Number of Invoices");
    EXPECT_EQ(book.LastRow(), 3);
    const QString chart = book.Part("xl/charts/chart1.xml");
    ASSERT_FALSE(chart.isEmpty());
    // Rows start at row 5 and end at row 4 plus their number: 7 for three rows, but 4 for none.
    // The reversed range 5 to 4 is then written from its upper corner, as 4 to 5, which covers two
    // blank cells.
    EXPECT_TRUE(chart.contains("<c:f>Sheet1!$B$4:$B$5</c:f>")) << "A5:c4 taken top down";
}

TEST_F(TrafficOutputs, EveryExportIsANewWorkbook) {
    CalculateTraffic(kFrom, kTo);
    // The two exports run in the order written, and the first file must still exist after the
    // second.
    const QString first = ExportOnce(), second = ExportOnce();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
}

}  // namespace
}  // namespace qv::test
