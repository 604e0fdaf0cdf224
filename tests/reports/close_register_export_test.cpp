// Export to Excel: a new workbook in the export folder, read back as a
// spreadsheet program reads it: numbers and texts where the report puts
// them, thin borders, the column chart of the invoice amounts at E3.

#include <QDir>
#include <QRegularExpression>

#include "reports/report_fixture.h"
#include "support/long_jobs.h"
#include "support/workbook_reader.h"
#include "ui/click_label.h"

namespace qv::test {
namespace {

const QDate kFrom(2026, 3, 10), kTo(2026, 3, 12);
using Kind = SheetCell::Kind;

class CloseRegisterExport : public ReportTest {
protected:
    QString ExportOnce() {
        const qsizetype before = opened.size();
        R().ImgCom2_Click();
        EXPECT_EQ(opened.size(), before + 1);
        return opened.isEmpty() ? QString() : opened.last();
    }
    static void ExpectText(const WorkbookReader& book, const QString& cell, const QString& text, bool bordered) {
        const SheetCell c = book.Cell(cell);
        EXPECT_EQ(c.kind, Kind::Text) << qPrintable(cell);
        EXPECT_EQ(c.text, text) << qPrintable(cell);
        EXPECT_EQ(c.bordered, bordered) << qPrintable(cell);
    }
    static void ExpectNumber(const WorkbookReader& book, const QString& cell, double value, const QString& format) {
        const SheetCell c = book.Cell(cell);
        EXPECT_EQ(c.kind, Kind::Number) << qPrintable(cell);
        // Exactly the amount shown: no binary remainder of a sum.
        EXPECT_EQ(c.number, value) << qPrintable(cell);
        EXPECT_EQ(c.numberFormat, format) << qPrintable(cell);
        EXPECT_TRUE(c.bordered) << qPrintable(cell);
    }
    static void ExpectEmptyBordered(const WorkbookReader& book, const QString& cell) {
        const SheetCell c = book.Cell(cell);
        EXPECT_EQ(c.kind, Kind::Empty) << qPrintable(cell);
        EXPECT_TRUE(c.bordered) << qPrintable(cell);
    }
};

TEST_F(CloseRegisterExport, TheReportWithItsChart) {
    AddSale({21, "2026-03-10", "11:00:00", "CC: VISA", nullptr, {{40, "10", "0"}}});
    AddSale({22, "2026-03-11", "12:00:00", "CC: AMEX", nullptr, {{30, "10", "5"}}});
    AddSale({20, "2026-03-12", "13:00:00", "Multiple: Cash ", "Cash=5.00;CC=46.90", {{51.9, "0", "0"}}});
    Calculate(kFrom, kTo);
    const QString path = ExportOnce();
    ASSERT_TRUE(path.startsWith(ExportFolder() + "/")) << qPrintable(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(Messages().isEmpty());

    const WorkbookReader book(path);
    EXPECT_EQ(book.SheetNames(), QStringList{"Sheet1"});
    ExpectText(book, "A1", "Close Register report for period: ", true);
    ExpectText(book, "B1", DateText(kFrom) + " - " + DateText(kTo), true);
    EXPECT_EQ(book.Cell("A2").kind, Kind::Empty);
    ExpectText(book, "A3", "Invoice #", true);
    ExpectText(book, "B3", "Amount", true);
    ExpectText(book, "C3", "Date - Time", true);
    EXPECT_FALSE(book.Cell("D3").bordered);
    EXPECT_EQ(book.Cell("A4").kind, Kind::Empty);
    // The invoices from row 5: numbers as numbers, amounts with their
    // decimals, the date and time as text.
    const struct {
        int id;
        double total;
        QDate date;
        QTime time;
    } invoices[] = {{20, 51.9, {2026, 3, 12}, {13, 0}}, {21, 44, {2026, 3, 10}, {11, 0}}, {22, 34.5, {2026, 3, 11}, {12, 0}}};
    int row = 5;
    for (const auto& i : invoices) {
        ExpectNumber(book, QString("A%1").arg(row), i.id, QString());
        ExpectNumber(book, QString("B%1").arg(row), i.total, "0.00");
        ExpectText(book, QString("C%1").arg(row), DateText(i.date) + " - " + LongTime(i.time), true);
        ++row;
    }
    EXPECT_EQ(book.Cell("A8").kind, Kind::Empty);
    const struct {
        const char* caption;
        double amount;
    } totals[] = {
        {"Refunds from past sales: ", 0},
        {"CASH:", 5},
        {"3 CHARGES:", 125.4},
        {"0 CHECKS:", 0},
        {"GST collected", 7},
        {"PST collected", 1.5},
        {"Taxed total for this register: ", 70},
        {"Untaxed total for this register: ", 51.9},
        {"Grand total without taxes for this register: ", 121.9},
        {"Grand total for this register: ", 130.4},
    };
    row = 9;  // n + 6
    for (const auto& t : totals) {
        ExpectText(book, QString("A%1").arg(row), t.caption, true);
        ExpectNumber(book, QString("B%1").arg(row), t.amount, "0.00");
        ++row;
    }
    EXPECT_EQ(book.LastRow(), 3 + 15);

    // The chart: clustered columns of B5:B7 on the sheet, top left at E3.
    const QString chart = book.Part("xl/charts/chart1.xml");
    ASSERT_FALSE(chart.isEmpty()) << qPrintable(book.Parts().join("\n"));
    EXPECT_TRUE(chart.contains("<c:barChart>"));
    EXPECT_TRUE(chart.contains("<c:barDir val=\"col\"/>"));
    EXPECT_TRUE(chart.contains("<c:grouping val=\"clustered\"/>"));
    EXPECT_EQ(chart.count("<c:ser>"), 1);
    EXPECT_TRUE(chart.contains("<c:f>Sheet1!$B$5:$B$7</c:f>"));
    EXPECT_FALSE(chart.contains("<c:cat>"));
    EXPECT_EQ(chart.count("<c:majorGridlines/>"), 2);
    EXPECT_TRUE(chart.contains("<c:legendPos val=\"t\"/>"));
    EXPECT_TRUE(chart.contains("<c:showVal val=\"1\"/>"));
    const QString drawing = book.Part("xl/drawings/drawing1.xml");
    const QRegularExpression from("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>");
    const QRegularExpressionMatch m = from.match(drawing);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(drawing);
    EXPECT_EQ(m.captured(1), "4");  // E
    EXPECT_EQ(m.captured(2), "2");  // 3
}

TEST_F(CloseRegisterExport, BeforeAnyCalculationWithoutASecondTax) {
    SetRegister("R1", "GST", "none");
    R().Text6->setText("=HYPERLINK(\"http://x\")");
    R().Text1->setText(DateText(kTo));
    const WorkbookReader book(ExportOnce());
    // The date box's text stays text, never a formula.
    ExpectText(book, "B1", "=HYPERLINK(\"http://x\") - " + DateText(kTo), true);
    const char* captions[] = {"Refunds from past sales: ", "CASH:", "CHARGES:", "CHECKS:", "GST collected",
                              "Taxed total for this register: ", "Untaxed total for this register: ",
                              "Grand total without taxes for this register: ", "Grand total for this register: "};
    int row = 6;
    for (const char* caption : captions) {
        ExpectText(book, QString("A%1").arg(row), caption, true);
        if (row == 13)
            ExpectNumber(book, "B13", 0, "0.00");
        else
            ExpectEmptyBordered(book, QString("B%1").arg(row));
        ++row;
    }
    EXPECT_EQ(book.LastRow(), 0 + 14);
    // The chart's source ends above its start: the two cells B4 and B5.
    EXPECT_TRUE(book.Part("xl/charts/chart1.xml").contains("<c:f>Sheet1!$B$4:$B$5</c:f>"));
}

// Amounts from a thousand up are grouped on the screen; the workbook holds
// the amounts themselves, shown with their grouping, and each reads back as
// exactly the amount the screen shows.
TEST_F(CloseRegisterExport, GroupedAmountsBecomeTheirNumbers) {
    AddSale({30, "2026-03-10", "11:00:00", "Cash", nullptr, {{1234.5, "0", "0"}}});
    AddSale({31, "2026-03-11", "11:00:00", "Cash", nullptr, {{50.05, "0", "0"}, {34.1, "0", "0"}}});
    Calculate(kFrom, kTo);
    ASSERT_EQ(Entries(R().List2), (QStringList{"1,234.50", "84.15"}));
    const WorkbookReader book(ExportOnce());
    ExpectNumber(book, "B5", 1234.5, "#,##0.00");
    ExpectNumber(book, "B6", 84.15, "0.00");
    ExpectNumber(book, "B8", 0, "0.00");            // refunds from past sales
    ExpectNumber(book, "B9", 1318.65, "#,##0.00");  // cash
}

TEST_F(CloseRegisterExport, EveryExportIsANewFile) {
    AddSale({21, "2026-03-10", "11:00:00", "Cash", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    const QString first = ExportOnce();
    const QString second = ExportOnce();
    EXPECT_NE(first, second);
    QStringList files = WorkbooksIn(ExportFolder()), expected{first, second};
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_EQ(WorkbookReader(second).Cell("B5").number, 44);
}

// No spreadsheet program on the machine: the workbook is written all the
// same, and the message says where it is, shown once the export's progress
// window has gone, with the normal pointer.
TEST_F(CloseRegisterExport, AWorkbookNoProgramOpensIsNamedWithItsPath) {
    AddSale({21, "2026-03-10", "11:00:00", "Cash", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    SetDesktopOpenerForTest([this](const QString& path) { opened.append(path); }, false);
    const ScreenAtMessages screen;
    int progressWindows = 0;
    {
        const AtJobProgress user;
        R().ImgCom2_Click();
        progressWindows = user.shown;
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    EXPECT_EQ(MessagePrompts(), QStringList{"No spreadsheet program opened the report's workbook " +
                                            QDir::toNativeSeparators(opened[0]) + "."});
    EXPECT_EQ(progressWindows, 1);
    ASSERT_EQ(screen.moments.size(), 1);
    EXPECT_EQ(screen.moments[0].progressWindows, 0);
    EXPECT_FALSE(screen.moments[0].busyPointer);
}

TEST_F(CloseRegisterExport, AnExportFolderThatCannotBeWrittenMakesNothingAndTellsNothing) {
    QFile blocker(ExportFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    R().ImgCom2_Click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace qv::test
