// The workbook every report exports: a screen's text written as typed input
// is read, never as a formula, and the column chart of a range whose first
// column names the rows.

#include "reports/report_export.h"
#include "reports/report_texts.h"
#include "support/data_folder_fixture.h"
#include "support/qt_printers.h"
#include "support/workbook_reader.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv::test {
namespace {

using Kind = SheetCell::Kind;

class ReportWorkbookTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        CurrencySymbol = "$";
        SetDesktopOpenerForTest([](const QString&) {});
    }
    void TearDown() override {
        SetDesktopOpenerForTest({});
        DataFolderTest::TearDown();
    }
};

// The day as the spreadsheet counts it.
double Serial(const QDate& date) { return double(QDate(1899, 12, 30).daysTo(date)); }

TEST_F(ReportWorkbookTest, TypedTextsBecomeNumbersDatesOrText) {
    const QString point = Regional().decimalPoint(), group = Regional().groupSeparator();
    const QDate day(2026, 3, 10);
    const struct {
        QString typed;
        Kind kind;
        double number;
        QString format;
        QString text;
    } cases[] = {
        {"12", Kind::Number, 12, "", ""},
        {"-3" + point + "5", Kind::Number, -3.5, "0.0", ""},
        {"1" + group + "234" + point + "50", Kind::Number, 1234.5, "#,##0.00", ""},
        {"$12" + point + "50", Kind::Number, 12.5, "\"$\"0.00", ""},
        {" 0" + point + "125 ", Kind::Number, 0.125, "0.000", ""},
        // A date is a number shown in the regional date form.
        {DateText(day), Kind::Number, Serial(day), "m/d/yyyy", ""},
        {"2026-03-10", Kind::Number, Serial(day), "m/d/yyyy", ""},
        {"=1+1", Kind::Text, 0, "", "=1+1"},
        {"=HYPERLINK(\"http://x\",\"click\")", Kind::Text, 0, "", "=HYPERLINK(\"http://x\",\"click\")"},
        {"+5*2", Kind::Text, 0, "", "+5*2"},
        {"inf", Kind::Text, 0, "", "inf"},
        {"nan", Kind::Text, 0, "", "nan"},
        {"1e999", Kind::Text, 0, "", "1e999"},
        {"12 apples", Kind::Text, 0, "", "12 apples"},
        {"2/30/2026", Kind::Text, 0, "", "2/30/2026"},
        {QString(300, 'x'), Kind::Text, 0, "", QString(300, 'x')},
        {"   ", Kind::Empty, 0, "", ""},
    };
    Workbook book;
    int row = 1;
    for (const auto& c : cases) SetTypedCell(book, row++, 1, c.typed);
    const WorkbookReader read(book.SaveNew());
    row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const SheetCell cell = read.Cell(QString("A%1").arg(row++));
        EXPECT_EQ(cell.kind, c.kind);
        // Date formats follow the regional short form (en_US here).
        const bool isDate = c.format.contains('y');
        if (!isDate || QLocale::system().language() == QLocale::C) {
            EXPECT_EQ(cell.numberFormat, c.format);
        }
        if (isDate) {
            EXPECT_TRUE(cell.numberFormat.contains("yyyy"));
        }
        EXPECT_DOUBLE_EQ(cell.number, c.number);
        EXPECT_EQ(cell.text, c.text);
    }
}

TEST_F(ReportWorkbookTest, AChartWhoseFirstColumnNamesTheRows) {
    ReportWorkbook book;
    const QStringList rows[] = {{"Day", "Sales", "Invoices"}, {"Monday", "120.50", "12"}, {"Tuesday", "98.00", "9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) book.Cell(r + 1, c + 1, rows[r][c]);
    book.ColumnChart("A2:C3", true, "E3");
    book.ColumnChart("B3:B2", false, "E20");
    const QString path = book.Show();
    ASSERT_FALSE(path.isEmpty());
    const WorkbookReader read(path);

    // The labels give the categories of both series.
    const QString labelled = read.Part("xl/charts/chart1.xml");
    EXPECT_EQ(labelled.count("<c:ser>"), 2);
    EXPECT_EQ(labelled.count("<c:f>Sheet1!$A$2:$A$3</c:f>"), 2);
    EXPECT_TRUE(labelled.contains("<c:f>Sheet1!$B$2:$B$3</c:f>"));
    EXPECT_TRUE(labelled.contains("<c:f>Sheet1!$C$2:$C$3</c:f>"));
    // A range given bottom up is read top down.
    const QString single = read.Part("xl/charts/chart2.xml");
    EXPECT_EQ(single.count("<c:ser>"), 1);
    EXPECT_TRUE(single.contains("<c:f>Sheet1!$B$2:$B$3</c:f>"));
    EXPECT_FALSE(single.contains("<c:cat>"));
}

}  // namespace
}  // namespace qv::test
