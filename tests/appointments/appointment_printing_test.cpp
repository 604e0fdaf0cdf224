// Print: the grid as shown, each cell at its column's place, cut to its
// column's width by the printer's font, lines between the rows, rows past a
// page's end on the next page.

#include "appointment_fixture.h"
#include "platform/printer.h"
#include "support/pdf_words.h"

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

TEST_F(AppointmentPrintingTest, ATextIsCutToItsColumnByThePrintersWidth) {
    Store({kToday, "10:00 AM", "11:00 AM", "Annabel", "a", "1"});
    Form22& f = Book();
    FlexGrid& g = *f.MSFlexGrid1;
    Printer& printer = CurrentPrinter();
    printer.SetFontName("MS Sans Serif");
    printer.SetFontSize(8.25);
    const double whole = printer.TextWidth("Annabel");
    const struct {
        int width;
        const char* printed;
    } cases[] = {
        {int(std::ceil(whole)), "Annabel"},
        {int(std::ceil(printer.TextWidth("Annab"))), "Annab"},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        PrintRecording().Clear();
        g.SetColWidth(1, c.width);
        f.ImgCom6_Click();
        bool found = false;
        for (const PrintedText& t : Printed())
            if (t.pos.x() == 60 + g.ColWidth(0) + 120 && QString("Annabel").startsWith(t.text) && !t.text.isEmpty())
                found = found || t.text == c.printed;
        EXPECT_EQ(found, QString(c.printed) != "") << c.width;
    }
    EXPECT_EQ(FitTextToColumn("Annabel", whole), "Annabel");
    EXPECT_EQ(FitTextToColumn("Annabel", whole - 0.5), "Annabe");
    EXPECT_EQ(FitTextToColumn("Annabel", 0), "");
}

TEST_F(AppointmentPrintingTest, WeekCellsPrintOnOneLineAndAnEmptiedGridAnEmptyPage) {
    Store({kToday.addDays(-1), "10:00 AM", "11:00 AM", "Ann", "a\nb", "1"});
    Form22& f = Book();
    f.ImgUnOpt2_Click();
    f.ImgCom6_Click();
    // Cut as a whole to the width of its widest line.
    bool cell = false;
    for (const PrintedText& t : Printed())
        cell = cell || (t.text.startsWith("Ann 10:00 AM-1") && QString("Ann 10:00 AM-11:00 AM a b").startsWith(t.text));
    EXPECT_TRUE(cell);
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
