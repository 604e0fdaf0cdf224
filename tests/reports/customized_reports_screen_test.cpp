// The customized reports screen: its load, the options and the subject list,
// Clear All, the calendars, the date check, the way in from the menu; Print
// and Export to Excel of the text the report box holds.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QTest>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "language/translation.h"
#include "mainscreen/passwords.h"
#include "reports/customized_reports_form.h"
#include "reports/report_fixture.h"
#include "support/long_jobs.h"
#include "support/pdf_words.h"
#include "support/workbook_reader.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

const QDate kToday(2026, 3, 14);
using Kind = SheetCell::Kind;

class CustomizedReportsScreen : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        StartWithoutSubjects();
        AddItem("C1", "Coffee", "DRINKS");
        AddItem("T1", "Tea", "DRINKS");
        AddCustomer(1, "Ann", "Lee");
        AddCustomer(2, "Bo", "Ray");
        AddEmployee("E1", "Cy", "Day", false);
        AddClass("DRINKS");
        AddClass("FOOD");
    }
    static Form25& S() { return screen<Form25>(); }
    static bool Shown(QWidget* w) { return !w->isHidden(); }
    // Which of the six options show selected.
    static QList<bool> Options() {
        Form25& s = S();
        return {Shown(s.ImgOpt1), Shown(s.ImgOpt2), Shown(s.ImgOpt3), Shown(s.ImgOpt4), Shown(s.ImgOpt5), Shown(s.ImgOpt6)};
    }
    static void Calculate(const QDate& from, const QDate& to) {
        S().Text3->setText(DateText(from));
        S().Text2->setText(DateText(to));
        S().ImgCom12_Click();
    }
    QString ExportOnce() {
        const qsizetype before = opened.size();
        S().ImgCom9_Click();
        EXPECT_EQ(opened.size(), before + 1);
        return opened.isEmpty() ? QString() : opened.last();
    }
};

TEST_F(CustomizedReportsScreen, LoadsWithTheItemsListedAndNoText) {
    Form25& s = S();
    s.Load();
    EXPECT_EQ(Options(), QList<bool>({true, false, false, false, true, false}));
    EXPECT_EQ(s.SubjectEntries(), QStringList({"C1", "T1"}));
    EXPECT_EQ(s.Combo1->currentText(), "");
    EXPECT_TRUE(s.Combo1->isHidden());
    EXPECT_TRUE(s.Label1->isHidden());
    EXPECT_EQ(s.Label1->text(), "Product/Service");
    EXPECT_EQ(s.Text3->text(), DateText(kToday));
    EXPECT_EQ(s.Text2->text(), DateText(kToday));
    EXPECT_TRUE(s.MonthView1->isHidden());
    EXPECT_TRUE(s.MonthView2->isHidden());
    EXPECT_EQ(s.Text4->toPlainText(), "");
    EXPECT_EQ(s.Text4->font().family(), "Courier");
}

// In a language whose phrases are a little longer than the English ones,
// the two "Calendar" captions stay centred on their buttons and every
// caption stays whole in its place.
TEST_F(CustomizedReportsScreen, CaptionsOfAnotherLanguageKeepTheirPlace) {
    S().Load();
    const QList<LabelPlace> english = LabelPlaces(S().Window());
    const QRect calendar = S().Label25->geometry();
    ResetScreens();
    AddPrefixedEnglishLanguage("Pfx", "Pfx ");
    LanguageName = "Pfx";
    LoadLanguagePhrases();
    Form25& s = S();
    s.Load();
    ExpectCaptionsInPlace(english, s.Window());
    for (QLabel* caption : {s.Label25.get(), s.Label19.get()}) {
        EXPECT_EQ(caption->text(), "Pfx Calendar");
        EXPECT_EQ(caption->alignment(), Qt::AlignCenter);
        EXPECT_EQ(caption->size(), calendar.size()) << "across its button, not at its top left";
    }
}

TEST_F(CustomizedReportsScreen, EachSubjectFillsTheListAfresh) {
    Form25& s = S();
    s.ImgUnOpt_Click(6);
    EXPECT_FALSE(s.Combo1->isHidden());
    EXPECT_EQ(s.Combo1->currentText(), "Select Item");
    const struct {
        int option;
        const char* caption;
        QStringList entries;
    } cases[] = {{2, "Customer", {"Ann Lee", "Bo Ray"}},
                 {3, "Employee", {"Cy Day"}},
                 {4, "Class/Department", {"DRINKS", "FOOD"}},
                 {1, "Product/Service", {"C1", "T1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        s.ImgUnOpt_Click(c.option);
        EXPECT_EQ(s.Label1->text(), c.caption);
        EXPECT_EQ(s.SubjectEntries(), c.entries);
        EXPECT_EQ(s.Combo1->currentText(), "Select Item");
    }
    // The detailed depth chosen again reads the table again.
    AddItem("B2", "Bun");
    s.Combo1->setEditText("C1");
    s.ImgUnOpt_Click(6);
    EXPECT_EQ(s.SubjectEntries(), QStringList({"C1", "T1", "B2"}));
    EXPECT_EQ(s.Combo1->currentText(), "Select Item");
}

TEST_F(CustomizedReportsScreen, ClearAllGoesBackToItemizedProducts) {
    Form25& s = S();
    s.ImgUnOpt_Click(6);
    s.ImgUnOpt_Click(2);
    s.Text3->setText("1/1/2026");
    s.Combo1->setEditText("Ann Lee");
    Calculate(QDate(2026, 3, 1), QDate(2026, 3, 14));
    ASSERT_EQ(s.Text4->toPlainText(), "No data matches your request.");
    s.ImgCom14_Click();
    EXPECT_EQ(Options(), QList<bool>({true, false, false, false, true, false}));
    EXPECT_TRUE(s.Combo1->isHidden());
    EXPECT_TRUE(s.Label1->isHidden());
    EXPECT_EQ(s.Combo1->currentText(), "");
    // The customers stay listed until the detailed depth is chosen again.
    EXPECT_EQ(s.SubjectEntries(), QStringList({"Ann Lee", "Bo Ray"}));
    EXPECT_EQ(s.Text3->text(), DateText(kToday));
    EXPECT_EQ(s.Text2->text(), DateText(kToday));
    EXPECT_EQ(s.Text4->toPlainText(), "");
    EXPECT_EQ(s.ReportText(), "");
    s.ImgUnOpt_Click(6);
    EXPECT_EQ(s.SubjectEntries(), QStringList({"C1", "T1"}));
}

TEST_F(CustomizedReportsScreen, EachCalendarWritesItsOwnBox) {
    Form25& s = S();
    s.ImgCom6_Click();
    EXPECT_FALSE(s.MonthView1->isHidden());
    EXPECT_TRUE(s.MonthView2->isHidden());
    s.MonthView1->setSelectedDate(QDate(2026, 2, 3));
    s.MonthView1_DateClick();
    EXPECT_EQ(s.Text3->text(), DateText(QDate(2026, 2, 3)));
    EXPECT_EQ(s.Text2->text(), DateText(kToday));
    EXPECT_TRUE(s.MonthView1->isHidden());
    s.ImgCom2_Click();
    s.ImgCom2_Click();  // shown, then hidden again unclicked
    EXPECT_TRUE(s.MonthView2->isHidden());
    s.ImgCom2_Click();
    s.MonthView2->setSelectedDate(QDate(2026, 2, 9));
    s.MonthView2_DateClick();
    EXPECT_EQ(s.Text2->text(), DateText(QDate(2026, 2, 9)));
    EXPECT_EQ(s.Text3->text(), DateText(QDate(2026, 2, 3)));
}

TEST_F(CustomizedReportsScreen, DatesThatMakeNoPeriodAreRefused) {
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3)}));
    Form25& s = S();
    Calculate(kToday, kToday);
    const QString report = s.ReportText();
    ASSERT_TRUE(report.contains("|Coffee         |2       |$3.00|")) << qPrintable(report);
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"abc", "3/14/2026"}, {"3/14/2026", ""}, {"3/14/2026", "3/13/2026"}, {"inf", "3/14/2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ClearRecordedMsgBoxes();
        s.Text3->setText(c.from);
        s.Text2->setText(c.to);
        s.ImgCom12_Click();
        EXPECT_EQ(Messages(), QStringList{"Error: Please make sure \"from date\" is earlier date than \"to date\""});
        EXPECT_EQ(s.ReportText(), report);
    }
}

TEST_F(CustomizedReportsScreen, TheChosenOptionsPickTheReport) {
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3, 2)}));
    Form25& s = S();
    s.ImgUnOpt_Click(3);
    Calculate(kToday, kToday);
    EXPECT_TRUE(s.ReportText().startsWith("-------")) << qPrintable(s.ReportText());
    EXPECT_TRUE(s.ReportText().contains("|Cy Day           |1    |$3.00|")) << qPrintable(s.ReportText());
    s.ImgUnOpt_Click(6);
    s.ImgUnOpt_Click(2);
    s.Combo1->setEditText("Bo Ray");
    s.ImgCom12_Click();
    EXPECT_TRUE(s.ReportText().startsWith("Bo Ray\r\n")) << qPrintable(s.ReportText());
    EXPECT_EQ(s.Text4->toPlainText(), QString(s.ReportText()).replace("\r\n", "\n"));
}

TEST_F(CustomizedReportsScreen, OpenedFromTheMenuWithItsRightAndLeftByMainMenu) {
    StartMainScreenWithoutPasswords();
    Sql("INSERT INTO Employee (empnumber, EmpPass, pass11) VALUES ('2', ?1, 0), ('3', ?2, 1)",
        {HashPassword("2222"), HashPassword("3333")});
    QAction* entry = MainMenuEntry("cstrep");
    ASSERT_TRUE(entry->isEnabled());
    SetSessionPassword(TypedPassword("2222"));
    entry->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_FALSE(S().IsLoaded());
    ClearRecordedMsgBoxes();
    SetSessionPassword(TypedPassword("3333"));
    entry->trigger();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(S().Visible());
    S().ImgCom15_Click();
    EXPECT_FALSE(S().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

// ---- Print ------------------------------------------------------------------------------

TEST_F(CustomizedReportsScreen, PrintsTheBoxLineByLine) {
    {
        auto t = OpenSetup6();
        t->Edit();
        t->SetValue("ReceiptFontName", "Arial");
        t->SetValue("ReceiptFontSize", "9");
        t->Update();
    }
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3)}));
    Form25& s = S();
    Calculate(kToday, kToday);
    s.ImgCom13_Click();
    const QString rule(32, '-');
    EXPECT_EQ(PrintedLines(), QStringList({rule, "|Product/Service|Quantity|Sales|", rule, "|Coffee         |2       |$3.00|",
                                           "|Tea            |0       |$0.00|", rule}));
    // In the receipt's size and the reports' fixed pitch, so that the
    // columns line up on paper.
    for (const PrintedText& t : PrintRecording().texts) {
        EXPECT_EQ(t.fontName, "Courier");
        EXPECT_EQ(t.fontSize, 9);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// The box after Clear All holds nothing, and that is what is printed: one
// empty page, not no document at all.
TEST_F(CustomizedReportsScreen, PrintAfterClearAllIsOneEmptyPage) {
    RecordPrinting(false);
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3)}));
    Form25& s = S();
    Calculate(kToday, kToday);
    s.ImgCom14_Click();
    ASSERT_EQ(s.ReportText(), "");
    s.ImgCom13_Click();
    EXPECT_EQ(PrintFolderPdfPages(), QList<int>{1});
    EXPECT_TRUE(Messages().isEmpty());
}

// A report long enough to show its progress window, printed into a PDF.
class CustomizedReportsPrintout : public CustomizedReportsScreen {
protected:
    void SetUp() override {
        CustomizedReportsScreen::SetUp();
        RecordPrinting(false);
        for (int n = 0; n < 300; ++n) AddItem(QStringLiteral("I%1").arg(n), QStringLiteral("Item %1").arg(n));
        AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3)}));
        S().Show();
        Calculate(kToday, kToday);
        ASSERT_GT(S().ReportText().count("\r\n"), 300);
    }
    static void PressPrint() { QTest::mouseClick(S().ImgCom13, Qt::LeftButton); }
};

// Print pressed again while the report prints, and a key typed: dropped,
// not kept to run once the printout is over.
TEST_F(CustomizedReportsPrintout, ASecondPressDuringThePrintoutPrintsNothingMore) {
    AtJobProgress user([](QProgressDialog&) {
        QueueClick(S().ImgCom13);
        QCoreApplication::postEvent(S().Text2, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    });
    const QString to = S().Text2->text();
    PressPrint();
    QCoreApplication::processEvents();  // what the main loop would run next
    EXPECT_EQ(user.shown, 1);
    const QList<int> pages = PrintFolderPdfPages();
    ASSERT_EQ(pages.size(), 1) << "one printout";
    EXPECT_GE(pages.first(), 2) << "the whole report";
    EXPECT_EQ(S().Text2->text(), to);
    // Once it is over, Print prints again.
    PressPrint();
    EXPECT_EQ(PrintFolderPdfPages().size(), 2);
}

// Cancel in the progress window: the printout stops, no file is left (not
// even a part of one), nothing is told, and the next Print is whole.
TEST_F(CustomizedReportsPrintout, CancelStopsThePrintoutAndLeavesNoFile) {
    {
        AtJobProgress user([](QProgressDialog& d) { QueueClick(CancelButton(d)); });
        PressPrint();
        QCoreApplication::processEvents();
        EXPECT_EQ(user.shown, 1);
    }
    EXPECT_EQ(PrintFolderPdfPages(), QList<int>{});
    EXPECT_TRUE(Messages().isEmpty());
    PressPrint();
    const QList<int> pages = PrintFolderPdfPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GE(pages.first(), 2);
}

// The same for Export to Excel: no workbook is left or handed over.
TEST_F(CustomizedReportsPrintout, CancelStopsTheExportAndLeavesNoFile) {
    AtJobProgress user([](QProgressDialog& d) { QueueClick(CancelButton(d)); });
    QTest::mouseClick(S().ImgCom9, Qt::LeftButton);
    EXPECT_EQ(user.shown, 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(ExportFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

// While a report is made, each of its stages shows in the box, painted
// before the next begins; Cancel leaves the report that was there before.
TEST_F(CustomizedReportsPrintout, TheStagesShowWhileTheReportIsMadeAndCancelKeepsTheLastReport) {
    Form25& s = S();
    const QString before = s.ReportText();
    s.ImgUnOpt_Click(2);  // customers: all three stages
    QStringList painted;
    PaintWatcher watcher(s.Text4->viewport(), [&] {
        if (painted.isEmpty() || painted.last() != s.Text4->toPlainText()) painted << s.Text4->toPlainText();
    });
    Calculate(kToday, kToday);
    ASSERT_GE(painted.size(), 4);
    EXPECT_EQ(painted.mid(0, 3), QStringList({"Gathering Subjects...", "Gathering Invoices...", "Calculating Report..."}));
    EXPECT_TRUE(painted.last().contains("|Ann Lee")) << qPrintable(painted.last());

    s.ImgUnOpt_Click(1);
    Calculate(kToday, kToday);
    ASSERT_EQ(s.ReportText(), before);
    AtJobProgress user([](QProgressDialog& d) { QueueClick(CancelButton(d)); });
    s.ImgUnOpt_Click(2);
    QTest::mouseClick(s.ImgCom12, Qt::LeftButton);
    EXPECT_EQ(user.shown, 1);
    EXPECT_EQ(s.ReportText(), before);
    EXPECT_TRUE(Messages().isEmpty());
}

// ---- Export to Excel ------------------------------------------------------------------------

// The chart's series (one a column of its source) and its top left cell
// (column and row counted from 0).
struct ChartPlace {
    QString source;
    QString column, row;
};
ChartPlace ChartOf(const WorkbookReader& book) {
    const QString chart = book.Part("xl/charts/chart1.xml");
    if (chart.isEmpty()) return {};
    QStringList series;
    for (const QRegularExpressionMatch& f : QRegularExpression("<c:f>(.*?)</c:f>").globalMatch(chart)) series << f.captured(1);
    const QRegularExpressionMatch at = QRegularExpression("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>")
                                           .match(book.Part("xl/drawings/drawing1.xml"));
    return {series.join(","), at.captured(1), at.captured(2)};
}

TEST_F(CustomizedReportsScreen, ExportsEachShapeOfReport) {
    AddItem("=X", "=HYPERLINK(\"x\")", "DRINKS");
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3), Sold("T1", 1, 1.5)}));
    Form25& s = S();
    const struct {
        int subject;
        bool detailed;
        const char* name;
        int columns;
        const char* source;
        const char* column;
        int lastRow;
    } cases[] = {
        {1, false, "", 3, "Sheet1!$B$4:$B$6,Sheet1!$C$4:$C$6", "4", 6},
        {3, true, "Cy Day", 5, "Sheet1!$C$4:$C$9,Sheet1!$D$4:$D$9,Sheet1!$E$4:$E$9", "6", 10},
        {1, true, "C1", 4, "Sheet1!$C$4:$C$7,Sheet1!$D$4:$D$7", "5", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.ImgCom14_Click();
        if (c.detailed) s.ImgUnOpt_Click(6);
        s.ImgUnOpt_Click(c.subject);
        s.Combo1->setEditText(c.name);
        Calculate(kToday, kToday);
        const WorkbookReader book(ExportOnce());
        EXPECT_EQ(book.LastRow(), c.lastRow);
        const ChartPlace chart = ChartOf(book);
        EXPECT_EQ(chart.source, c.source);
        EXPECT_EQ(chart.column, c.column);
        EXPECT_EQ(chart.row, "2");
        // Every table row's cells side by side from column A, with borders.
        const int headings = c.detailed ? 3 : 2;
        for (int column = 1; column <= c.columns; ++column) {
            const SheetCell heading = book.Cell(QString("%1%2").arg(QChar('A' + column - 1)).arg(headings));
            EXPECT_EQ(heading.kind, Kind::Text);
            EXPECT_TRUE(heading.bordered);
        }
        EXPECT_EQ(book.Cell(QString("%1%2").arg(QChar('A' + c.columns)).arg(headings)).kind, Kind::Empty);
    }
    // The itemized table read back: names as text, a name with "=" too;
    // counts and amounts as numbers.
    s.ImgCom14_Click();
    Calculate(kToday, kToday);
    const WorkbookReader book(ExportOnce());
    EXPECT_EQ(book.Cell("A1").kind, Kind::Empty);
    EXPECT_EQ(book.Cell("A2").text, "Product/Service");
    EXPECT_EQ(book.Cell("C2").text, "Sales");
    EXPECT_EQ(book.Cell("A3").kind, Kind::Empty);
    EXPECT_EQ(book.Cell("A4").text, "Coffee");
    EXPECT_EQ(book.Cell("B4").kind, Kind::Number);
    EXPECT_EQ(book.Cell("B4").number, 2);
    EXPECT_EQ(book.Cell("C4").kind, Kind::Number);
    EXPECT_EQ(book.Cell("C4").number, 3);
    EXPECT_EQ(book.Cell("A6").kind, Kind::Text);
    EXPECT_EQ(book.Cell("A6").text, "=HYPERLINK(\"x\")");
    EXPECT_TRUE(book.Cell("A6").bordered);
}

TEST_F(CustomizedReportsScreen, ExportsOddTexts) {
    // An empty box: an empty sheet without a chart.
    {
        const WorkbookReader book(ExportOnce());
        EXPECT_EQ(book.LastRow(), 0);
        EXPECT_TRUE(ChartOf(book).source.isEmpty());
    }
    // One item: the chart of its one row.
    Sql("DELETE FROM Inventory WHERE ItemID = 'T1'");
    AddSale(SaleOf(1, "2026-03-14", "E1", {Sold("C1", 2, 3)}));
    Calculate(kToday, kToday);
    {
        const WorkbookReader book(ExportOnce());
        EXPECT_EQ(ChartOf(book).source, "Sheet1!$B$4:$B$4,Sheet1!$C$4:$C$4");
        EXPECT_EQ(ChartOf(book).column, "4");
    }
    // A last row whose description is blanks: its cells move left, and two
    // cells make no chart.
    AddItem("Z", "   ", "DRINKS");
    Calculate(kToday, kToday);
    {
        const WorkbookReader book(ExportOnce());
        EXPECT_EQ(book.Cell("A5").number, 0);
        EXPECT_EQ(book.Cell("B5").number, 0);
        EXPECT_EQ(book.Cell("C5").kind, Kind::Empty);
        EXPECT_TRUE(ChartOf(book).source.isEmpty());
    }
    // A message: a plain line in A1.
    Calculate(QDate(2026, 1, 1), QDate(2026, 1, 2));
    {
        const WorkbookReader book(ExportOnce());
        EXPECT_EQ(book.Cell("A1").text, "No data matches your request.");
        EXPECT_TRUE(book.Cell("A1").bordered);
        EXPECT_EQ(book.LastRow(), 1);
    }
}

}  // namespace
}  // namespace qv::test
