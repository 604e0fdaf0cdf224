// Print: the grid as shown, each cell at its column's place, a text wider
// than its column going on over more lines of its row, lines between the
// rows, rows past a page's end on the next page, columns past its side on
// pages of their own.

#include "appointment_fixture.h"
#include "platform/printer.h"
#include "support/pdf_words.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::kToday;

class AppointmentPrintingTest : public test::AppointmentTest {
protected:
    void SetUp() override {
        AppointmentTest::SetUp();
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        AddEmployee("1", "Ada", "Moss");
        AddEmployee("2", "Bo", "Lind");
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        AppointmentTest::TearDown();
    }
    static QList<PrintedText> Printed() { return PrintRecording().texts; }
    static const PrintedText* Find(const QString& text) {
        for (const PrintedText& t : PrintRecording().texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

TEST_F(AppointmentPrintingTest, TheDayGridPrintsAtItsColumnsWidthsWithLinesBetweenRowsOverTwoPages) {
    Store({kToday, "10:00 AM", "10:30 AM", "Ann", "a", "1"});
    Store({kToday, "10:30 AM", "11:00 AM", "Bob", "b", "1"});
    Form22& f = Book();
    const FlexGrid& g = *f.MSFlexGrid1;
    f.ImgCom6_Click();
    const RecordingPaintDevice& rec = PrintRecording();
    EXPECT_EQ(rec.documentNumber, 1);
    const PrintedText* header = Find("Ada Moss");
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(header->pos.y(), 60);
    EXPECT_DOUBLE_EQ(header->pos.x(), 60 + g.ColWidth(0) + 120);
    EXPECT_EQ(header->fontName, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(header->fontSize, 8.25);
    EXPECT_DOUBLE_EQ(Find("Bo Lind")->pos.x(), 60 + g.ColWidth(0) + 120 + g.ColWidth(1) + 120);
    EXPECT_DOUBLE_EQ(Find("6:00 AM")->pos.x(), 60);
    EXPECT_TRUE(Find("10:00 AM-10:30 AM|Bob")) << "the separator of shared cells";
    EXPECT_TRUE(Find("|b"));

    // One line between each pair of rows, across the whole table.
    EXPECT_EQ(rec.lines.size(), 73);
    const double width = 60 + g.ColWidth(0) + 120 + g.ColWidth(1) + 120 + g.ColWidth(2) + 120;
    for (const PrintedLine& l : rec.lines) {
        EXPECT_DOUBLE_EQ(l.line.x1(), 0);
        EXPECT_DOUBLE_EQ(l.line.x2(), width);
        EXPECT_DOUBLE_EQ(l.line.y1(), l.line.y2());
        EXPECT_LE(l.line.y1(), rec.PageSize().height());
    }
    // 74 rows do not fit a page: the rest go on the next, from its top.
    const PrintedText* last = Find("12:00 AM");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->page, 1);
    int firstOnSecond = 1000;
    for (const PrintedText& t : Printed())
        if (t.page == 1) firstOnSecond = std::min(firstOnSecond, int(t.pos.y()));
    EXPECT_EQ(firstOnSecond, 60);
    for (const PrintedText& t : Printed()) EXPECT_LE(t.pos.y(), rec.PageSize().height());
}

TEST_F(AppointmentPrintingTest, ATextWiderThanItsColumnGoesOnOverMoreLines) {
    Store({kToday, "10:00 AM", "11:00 AM", "Annabel", "a", "1"});
    Form22& f = Book();
    FlexGrid& g = *f.MSFlexGrid1;
    Printer& printer = CurrentPrinter();
    printer.SetFontName("MS Sans Serif");
    printer.SetFontSize(8.25);
    const double whole = printer.TextWidth("Annabel"), line = printer.TextHeight();
    const struct {
        int width;
        QStringList printed;
    } cases[] = {
        {int(std::ceil(whole)), {"Annabel"}},
        // A word broken over lines carries a hyphen, in the room it takes.
        {int(std::ceil(printer.TextWidth("Anna-"))), {"Anna-", "bel"}},
        {1, {"A", "n", "n", "a", "b", "e", "l"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        PrintRecording().Clear();
        g.SetColWidth(1, c.width);
        f.ImgCom6_Click();
        QStringList printed;
        double top = -1;
        const double slot = Find("10:00 AM")->pos.y();  // below the employees' names
        for (const PrintedText& t : Printed()) {
            if (t.pos.x() != 60 + g.ColWidth(0) + 120 || t.pos.y() < slot || printed.size() >= c.printed.size())
                continue;
            if (!printed.isEmpty() || t.text == c.printed.first()) {
                if (!printed.isEmpty()) {
                    EXPECT_DOUBLE_EQ(t.pos.y(), top + printed.size() * line);
                }
                if (printed.isEmpty()) top = t.pos.y();
                printed << t.text;
            }
        }
        EXPECT_EQ(printed, c.printed);
    }
    EXPECT_EQ(printer.FitText("Annabel", whole), "Annabel");
    EXPECT_EQ(printer.FitText("Annabel", whole - 0.5), "Annabe");
    EXPECT_EQ(printer.FitText("Annabel", 0), "");
}

// Thirty bookings in one slot make that employee's column far wider than a
// page: it wraps within the page, and the other employees' columns follow
// on pages of their own, each with the times again. Every booking and every
// employee is printed, nothing past the page's edges.
TEST_F(AppointmentPrintingTest, ThirtyBookingsInOneSlotArePrintedWhole) {
    QStringList employees = {"Ada Moss", "Bo Lind"};
    for (int e = 3; e <= 20; ++e) {
        AddEmployee(QString::number(e), QStringLiteral("Staff%1").arg(e), QStringLiteral("Member%1").arg(e));
        employees << QStringLiteral("Staff%1 Member%1").arg(e);
    }
    QStringList guests;
    {
        DbHandle file = OpenDatabase(DatabasePath);
        for (int i = 1; i <= 30; ++i) {
            guests << QStringLiteral("Guest%1").arg(i, 2, 10, QLatin1Char('0'));
            AddAppointment(file.db(), {kToday, "10:00 AM", "10:30 AM", guests.last(), "555-0101",
                                       QStringLiteral("note%1").arg(i), "1"});
        }
    }
    Form22& f = Book();
    ASSERT_GT(f.MSFlexGrid1->ColWidth(1), 12240) << "the column of the thirty bookings wider than a page";
    f.ImgCom6_Click();
    const RecordingPaintDevice& rec = PrintRecording();
    EXPECT_EQ(rec.documentNumber, 1);
    Printer& printer = CurrentPrinter();
    QString all;
    int times = 0;
    for (const PrintedText& t : Printed()) {
        all += t.text + "\n";
        if (t.text == "10:00 AM") ++times;
        EXPECT_LE(t.pos.x() + printer.TextWidth(t.text), rec.PageSize().width() + 1) << t.text.toStdString();
        EXPECT_LE(t.pos.y() + printer.TextHeight(), rec.PageSize().height() + 1) << t.text.toStdString();
    }
    for (const QString& name : employees + guests)
        EXPECT_TRUE(all.contains(name + "\n") || all.contains(name + "|") || all.contains(name + " "))
            << name.toStdString() << " printed whole";
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(all.contains(QStringLiteral("note%1").arg(i))) << i;
    EXPECT_GE(times, 2) << "the times again beside the columns that follow";
    for (const PrintedLine& l : rec.lines) EXPECT_LE(l.line.x2(), rec.PageSize().width());
}

TEST_F(AppointmentPrintingTest, WeekCellsPrintTheirLinesAndAnEmptiedGridAnEmptyPage) {
    Store({kToday.addDays(-1), "10:00 AM", "11:00 AM", "Ann", "a\nb", "1"});
    Form22& f = Book();
    f.ImgUnOpt2_Click();
    const FlexGrid& g = *f.MSFlexGrid1;
    QString cell;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 1).isEmpty()) cell = g.TextMatrix(r, 1);
    ASSERT_FALSE(cell.isEmpty());
    f.ImgCom6_Click();
    // The cell's lines one under the other in its column.
    QStringList printed;
    for (const PrintedText& t : Printed())
        if (t.pos.x() == 60 + g.ColWidth(0) + 120 && !t.text.isEmpty() && t.text != "Ada Moss") printed << t.text;
    QString expected = cell;
    expected.replace("\r\n", "\n").replace('\r', '\n');
    EXPECT_EQ(printed.join('\n'), expected);
    EXPECT_EQ(PrintRecording().lines.size(), 8);

    PrintRecording().Clear();
    f.ImgCom3_Click();  // Clear All empties the grid
    f.ImgCom6_Click();
    EXPECT_TRUE(PrintRecording().lines.isEmpty());
    for (const PrintedText& t : Printed()) EXPECT_EQ(t.text, "");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// Clear All empties the grid; Print gives it as it stands, on a PDF of
// one page.
TEST_F(AppointmentPrintingTest, PrintAfterClearAllIsAPdfOfOnePage) {
    Store({kToday, "10:00 AM", "10:30 AM", "Ann", "a", "1"});
    RecordPrinting(false);
    Form22& f = Book();
    f.ImgCom3_Click();
    f.ImgCom6_Click();
    EXPECT_EQ(test::PrintFolderPdfPages(), QList<int>{1});
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
