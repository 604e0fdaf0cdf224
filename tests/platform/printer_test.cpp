// The printer: which printer each task's setting makes current, our PDF
// printers, and what the printing operations put on the page, read back from
// the recording device.

#include "platform/printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <limits>
#include <stdexcept>
#include <functional>
#include <tuple>

#include "completion/cash_drawer.h"
#include "db/db_error.h"
#include "db/table_openers.h"
#include "support/code39_bars.h"
#include "support/pdf_words.h"
#include "support/screen_fixture.h"
#include "ui/events.h"
#include "ui/long_job.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::DecodeCode39;
using test::PdfPageSizes;
using test::PdfWords;

class PrinterTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetInstalledPrintersForTest(QStringList{"Zeta", "alpha", "Mid"});
        RecordPrinting(true);
        ReceiptFontName.clear();
        ReceiptFontSize = 0;
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        ReceiptFontName.clear();
        ReceiptFontSize = 0;
        ScreenTest::TearDown();
    }
    static void Store(const QMap<QString, QString>& fields) {
        auto setup = OpenLocalSetup();
        setup->Edit();
        for (auto it = fields.begin(); it != fields.end(); ++it) setup->SetValue(it.key(), it.value());
        setup->Update();
    }
    static QList<PrintedText> Texts() { return PrintRecording().texts; }
};

TEST_F(PrinterTest, ThePrintersAreTheSystemsSortedThenOurTwoPdfOnes) {
    EXPECT_EQ(InstalledPrinters(), (QStringList{"alpha", "Mid", "Zeta", "Receipt (PDF)", "Page (PDF)"}));
}

TEST_F(PrinterTest, EachTaskSelectsItsStoredPrinter) {
    using Selector = void (*)();
    struct Case {
        const char* name;
        QMap<QString, QString> setup;
        QList<Selector> selectors;  // run in order
        QString device;
        QString fontName;  // as the printer has it afterwards
        double fontSize;
        QString receiptFont = "Courier New";
    };
    const Case cases[] = {
        {"a position picks that printer, with the receipt font",
         {{"ReceiptPrinter", "2"}},
         {SelectReceiptPrinter},
         "Zeta",
         "Courier New",
         12},
        {"nothing chosen yet and none stored: the receipt PDF printer",
         {{"KitchenPrinter", "none"}},
         {SelectKitchenPrinter},
         "Receipt (PDF)",
         "Courier New",
         12},
        {"nothing chosen yet and none stored: the page PDF printer for reports",
         {{"ReportsPrinter", "none"}},
         {SelectReportsPrinter},
         "Page (PDF)",
         "Courier New",
         12},
        {"none keeps the printer chosen before, and still sets the font",
         {{"BarPrinter", "0"}, {"ReceiptPrinter", "none"}},
         {SelectBarPrinter, SelectReceiptPrinter},
         "alpha",
         "Courier New",
         12},
        {"a position no printer has keeps the printer chosen before",
         {{"ReportsPrinter", "1"}, {"ReceiptPrinter", "5"}},
         {SelectReportsPrinter, SelectReceiptPrinter},
         "Mid",
         "Courier New",
         12},
        {"a report with no printer of its own after a receipt on the roll: the page PDF printer",
         {{"ReceiptPrinter", "3"}},
         {SelectReceiptPrinter, SelectReportsPrinter},
         "Page (PDF)",
         "Courier New",
         12},
        {"a report whose printer is no longer installed, after a receipt: the page PDF printer",
         {{"ReceiptPrinter", "0"}, {"ReportsPrinter", "7"}},
         {SelectReceiptPrinter, SelectReportsPrinter},
         "Page (PDF)",
         "Courier New",
         12},
        {"the PDF printers are in the list too",
         {{"ReceiptPrinter", "4"}},
         {SelectReceiptPrinter},
         "Page (PDF)",
         "Courier New",
         12},
        {"the barcode printer keeps the printer's font",
         {{"BarcodePrinter", "1"}},
         {SelectBarcodePrinter},
         "Mid",
         "Arial",
         10},
        {"no receipt font known yet: the printer keeps its own",
         {{"ReceiptPrinter", "0"}},
         {SelectReceiptPrinter},
         "alpha",
         "Arial",
         10,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentPrinter().Reset();
        Store({{"ReceiptPrinter", "none"},
               {"ReportsPrinter", "none"},
               {"BarcodePrinter", "none"},
               {"KitchenPrinter", "none"},
               {"BarPrinter", "none"}});
        Store(c.setup);
        ReceiptFontName = c.receiptFont;
        ReceiptFontSize = c.receiptFont.isEmpty() ? 0 : 12;
        for (Selector s : c.selectors) s();
        EXPECT_EQ(CurrentPrinter().DeviceName(), c.device);
        EXPECT_EQ(CurrentPrinter().FontName(), c.fontName);
        EXPECT_EQ(CurrentPrinter().FontSize(), c.fontSize);
    }
}

TEST_F(PrinterTest, WithNoPrinterInstalledAReceiptBecomesAPdfFile) {
    RecordPrinting(false);
    SetInstalledPrintersForTest(QStringList{});
    SelectReceiptPrinter();
    Printer& p = CurrentPrinter();
    ASSERT_EQ(p.DeviceName(), "Receipt (PDF)");
    // A roll less its two quarter-inch margins, so the roll receipt is chosen.
    EXPECT_NEAR(p.ScaleWidth(), 80 / 25.4 * 1440 - 720, 10);
    EXPECT_GT(p.ScaleHeight(), 14625);
    EXPECT_TRUE(QDir(PrintFolder()).entryList(QDir::Files).isEmpty()) << "nothing printed yet, no file";
    p.Print("Thank you!");
    p.EndDoc();
    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile pdf(PrintFolder() + "/" + files.first());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // A second document is a second file.
    p.Print("Again");
    p.EndDoc();
    EXPECT_EQ(QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files).size(), 2);
}

TEST_F(PrinterTest, TextGoesWhereThePositionIsInItsFontAndEndsTheLine) {
    Printer& p = CurrentPrinter();
    p.SetFontName("Courier New");
    p.SetFontSize(12);
    p.SetFontBold(true);
    p.SetCurrentX(600);
    p.SetCurrentY(300);
    const double line = p.TextHeight();
    EXPECT_GT(line, 12 * 20 * 0.9);
    p.Print("Invoice #: 17");
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 300 + line);
    p.SetFontBold(false);
    p.Print();  // a blank line moves down only
    EXPECT_DOUBLE_EQ(p.CurrentY(), 300 + 2 * line);
    // A right-aligned text: its width puts its end at the given edge.
    const double right = 4000;
    p.SetCurrentX(right - p.TextWidth("12.50"));
    p.Print("12.50");
    p.Line(0, 2000, 4000, 2000);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    p.PaintPicture(logo, 100, 2100);
    p.PaintPicture(logo, 100, 2500, 300, 150);
    p.EndDoc();

    const QList<PrintedText> texts = Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "Invoice #: 17");
    EXPECT_NEAR(texts[0].pos.x(), 600, 0.5);
    EXPECT_NEAR(texts[0].pos.y(), 300, 0.5);
    EXPECT_EQ(texts[0].fontName, "Courier New");
    EXPECT_EQ(texts[0].fontSize, 12);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_NEAR(texts[1].pos.y(), 300 + 2 * line, 0.5);
    EXPECT_GT(texts[1].pos.x(), 3000);
    ASSERT_EQ(PrintRecording().lines.size(), 1);
    EXPECT_EQ(PrintRecording().lines[0].line, QLineF(0, 2000, 4000, 2000));
    ASSERT_EQ(PrintRecording().pictures.size(), 2);
    EXPECT_EQ(PrintRecording().pictures[0].rect, QRectF(100, 2100, 600, 300));  // 15 twips to a pixel
    EXPECT_EQ(PrintRecording().pictures[1].rect, QRectF(100, 2500, 300, 150));
    EXPECT_EQ(PrintRecording().pictures[1].image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_EQ(p.CurrentY(), 0);
}

TEST_F(PrinterTest, ALineThatWouldPassThePageEndStartsANewPage) {
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Page (PDF)"));
    const double line = p.TextHeight();
    p.SetCurrentY(p.ScaleHeight() - line);  // still fits
    p.Print("last on page 1");
    p.SetCurrentX(500);
    p.Print("first on page 2");
    EXPECT_DOUBLE_EQ(p.CurrentY(), line);
    p.EndDoc();
    p.Print("next document");
    const QList<PrintedText> texts = Texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].page, 0);
    EXPECT_NEAR(texts[0].pos.y(), p.ScaleHeight() - line, 0.5);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_NEAR(texts[1].pos.y(), 0, 0.5);
    EXPECT_NEAR(texts[1].pos.x(), 500, 0.5);
    EXPECT_EQ(texts[2].document, 1);
    EXPECT_EQ(texts[2].page, 0);
}

// No text leaves the paper, whoever prints it: a text wider than the room
// from its x to the printable width's end goes on over lines of its own,
// each from that x (over a page's end too), broken after a blank or inside a
// word longer than a line, and nothing of it is lost.
TEST_F(PrinterTest, ATextWiderThanThePaperGoesOnOverLinesInsideIt) {
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Receipt (PDF)"));  // 80 mm less its margins
    const double w = p.ScaleWidth(), line = p.TextHeight(), end = p.ScaleHeight();
    const QString dish = "1 Grilled Atlantic salmon fillet with lemon butter sauce, roasted potatoes and seasonal greens";
    const struct {
        const char* name;
        QString text;
        double x, y;
        int lines, lastPage;
        double firstX, nextX, firstY;
    } cases[] = {
        {"a text that fits keeps its place", "Soup", 200, 0, 1, 0, 200, 0, 0},
        {"a long dish from the edge", dish, 0, 0, 3, 0, 0, 0, 0},
        {"from an indent: every line under its start", dish, 1500, 0, 4, 0, 1500, 1500, 0},
        {"a word longer than a line is broken", QString(90, 'W'), 0, 0, 5, 0, 0, 0, 0},
        {"placed left of the paper: from its edge", "Quay Diner", -700, 0, 1, 0, 0, 0, 0},
        {"placed where not a letter fits: the next line's edge", "Location: Front", w - 20, 0, 1, 0, 0, 0, line},
        {"over a page's end: at the top of the next, still indented", dish, 1500, end - line, 4, 1, 1500, 1500,
         end - line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        p.SetCurrentX(c.x);
        p.SetCurrentY(c.y);
        p.Print(c.text);
        EXPECT_EQ(p.CurrentX(), 0);
        p.EndDoc();
        const QList<PrintedText> texts = Texts();
        ASSERT_EQ(texts.size(), c.lines);
        QString printed;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const PrintedText& t = texts[i];
            EXPECT_NEAR(t.pos.x(), i == 0 ? c.firstX : c.nextX, 0.5) << t.text.toStdString();
            EXPECT_LE(t.pos.x() + p.TextWidth(t.text), w + 0.5) << t.text.toStdString();
            if (i > 0 && t.page == texts[i - 1].page) {
                EXPECT_NEAR(t.pos.y(), texts[i - 1].pos.y() + line, 0.5);
            }
            printed += t.text;
        }
        EXPECT_NEAR(texts.first().pos.y(), c.firstY, 0.5);
        EXPECT_EQ(texts.last().page, c.lastPage);
        // The texts hold no hyphen of their own: those printed mark words
        // broken over lines.
        EXPECT_EQ(printed.remove(' ').remove('-'), QString(c.text).remove(' ')) << "whole and in order";
        if (!QString(c.text).contains(' ')) {
            for (qsizetype i = 0; i + 1 < texts.size(); ++i) EXPECT_TRUE(texts[i].text.endsWith('-')) << i;
        }
    }
}

TEST_F(PrinterTest, TheBarcodeFontPrintsCode39Bars) {
    Printer& p = CurrentPrinter();
    p.SetFontName(BarcodeFontName);
    p.SetFontSize(12);
    const double width = p.TextWidth("*1207*");
    EXPECT_GT(width, 0);
    p.SetCurrentX(300);
    p.SetCurrentY(100);
    p.Print("*1207*");
    EXPECT_DOUBLE_EQ(p.CurrentY(), 100 + p.TextHeight());
    p.EndDoc();
    const QList<PrintedRect> bars = PrintRecording().rects;
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(bars.size(), 6 * 5);
    EXPECT_EQ(DecodeCode39(bars), "*1207*");
    double left = 1e9, right = 0;
    for (const PrintedRect& b : bars) {
        left = std::min(left, b.rect.left());
        right = std::max(right, b.rect.right());
        EXPECT_NEAR(b.rect.top(), 100, 0.5);
    }
    EXPECT_NEAR(left, 300, 0.5);
    EXPECT_NEAR(right - left, width, 1);  // what centring measures is what is drawn
}

// Text in the barcode font that Code 39 cannot hold is printed as the
// number it stands for, in a font that has its letters: never a blank
// where the label's barcode should be.
TEST_F(PrinterTest, TextCode39CannotHoldPrintsAsTheNumber) {
    const struct {
        const char* given;
        const char* printed;
    } cases[] = {
        {"*ÉCLAIR_1*", "ÉCLAIR_1"},
        {"*Dvořák*", "Dvořák"},
        {"A#1", "A#1"},
        {" *12:30* ", "12:30"},
    };
    Printer& p = CurrentPrinter();
    p.SetFontName(BarcodeFontName);
    p.SetFontSize(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        PrintRecording().Clear();
        const double width = p.TextWidth(QString::fromUtf8(c.given));
        p.SetCurrentX(300);
        p.SetCurrentY(100);
        p.Print(QString::fromUtf8(c.given));
        EXPECT_TRUE(PrintRecording().rects.isEmpty()) << "no bars";
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_EQ(Texts()[0].text, QString::fromUtf8(c.printed));
        EXPECT_EQ(Texts()[0].fontName, QString::fromLatin1(BarcodeTextFontName));
        EXPECT_NEAR(Texts()[0].pos.x(), 300, 0.5);
        EXPECT_GT(width, 0) << "measured as printed, so that centring holds";
        p.SetFontName("Arial");
        EXPECT_NEAR(width, p.TextWidth(QString::fromUtf8(c.printed)), 0.5);
        p.SetFontName(BarcodeFontName);
    }
    p.EndDoc();
}

TEST_F(PrinterTest, AFontSizeNoPrinterTakesIsIgnored) {
    Printer& p = CurrentPrinter();
    p.SetFontName(BarcodeFontName);
    p.SetFontSize(12);
    for (double size : {0.0, -4.0, 2160.5, 1e300, 99999999999999.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        p.SetFontSize(size);
        EXPECT_EQ(p.FontSize(), 12);
    }
    p.SetFontSize(kLargestFontSize);
    EXPECT_EQ(p.FontSize(), kLargestFontSize);
}

TEST_F(PrinterTest, APrintedScreenKeepsItsTextWhereTheScreenShowsIt) {
    QWidget page;
    page.resize(400, 300);
    QFont font;
    font.setPixelSize(16);
    QLabel total("Total: 5.00", &page), corner("Page # 2", &page);
    for (QLabel* label : {&total, &corner}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
    }
    total.setGeometry(100, 50, 200, 30);
    corner.setGeometry(300, 250, 100, 30);
    Printer& p = CurrentPrinter();
    p.Print("before");
    p.PrintForm(page);
    p.EndDoc();
    const QList<PrintedText> texts = Texts();
    for (const auto& [text, x, y] : {std::tuple{"Total: 5.00", 100, 50}, std::tuple{"Page # 2", 300, 250}}) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.text == text; });
        ASSERT_NE(it, texts.end()) << text;
        EXPECT_EQ(it->page, 1) << "a page of its own";
        EXPECT_NEAR(it->pos.x(), x * 15, 15) << text << ": 15 twips to a pixel";
        EXPECT_NEAR(it->pos.y(), y * 15, 15) << text;
    }
}

// Our PDF printers print where an office printer can: x = 0, y = 0 is a
// quarter inch in from the paper's corner, and the scale width and height
// are the paper less its margins; the PDF's page is the whole paper.
TEST_F(PrinterTest, ThePdfPrintersKeepAQuarterInchMargin) {
    RecordPrinting(false);
    const struct {
        const char* printer;
        double paperWidth;  // points
    } cases[] = {{"Page (PDF)", 0}, {"Receipt (PDF)", 80 / 25.4 * 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        QDir(PrintFolder()).removeRecursively();
        Printer& p = CurrentPrinter();
        ASSERT_TRUE(p.Select(c.printer));
        p.Print("Corner");
        p.SetCurrentX(p.ScaleWidth() - p.TextWidth("End"));
        p.Print("End");
        p.EndDoc();
        const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QString path = PrintFolder() + "/" + files.first();
        const QList<QSizeF> pages = PdfPageSizes(path);
        ASSERT_EQ(pages.size(), 1);
        const double paperWidth = c.paperWidth > 0 ? c.paperWidth : pages[0].width();
        EXPECT_NEAR(pages[0].width(), paperWidth, 1);
        EXPECT_NEAR(p.ScaleWidth(), (paperWidth - 36) * 20, 20);
        const QList<test::PdfWord> words = PdfWords(path);
        ASSERT_EQ(words.size(), 2);
        EXPECT_NEAR(words[0].box.left(), 18, 0.5) << "a quarter inch from the left edge";
        EXPECT_GE(words[0].box.top(), 18) << "and from the top";
        EXPECT_LT(words[0].box.top(), 18 + 3);
        EXPECT_NEAR(words[1].box.right(), paperWidth - 18, 1) << "the right margin as wide";
        EXPECT_LE(words[1].box.bottom(), pages[0].height() - 18);
    }
}

// A screen larger than the printable area comes out whole, drawn smaller
// with its shape kept.
TEST_F(PrinterTest, AScreenLargerThanThePrintableAreaIsDrawnSmallerWhole) {
    QWidget page;
    page.resize(1000, 1400);  // 15,000 x 21,000 twips: more than a sheet less its margins
    QFont font;
    font.setPixelSize(16);
    QLabel first("Top left", &page), last("Bottom right", &page);
    for (QLabel* label : {&first, &last}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
    }
    first.setGeometry(0, 0, 200, 30);
    last.setGeometry(800, 1370, 200, 30);
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Page (PDF)"));
    p.PrintForm(page);
    p.EndDoc();
    const double fit = std::min(p.ScaleWidth() / 15000, p.ScaleHeight() / 21000);
    ASSERT_LT(fit, 1);
    const QList<PrintedText> texts = Texts();
    for (const auto& [text, x, y] : {std::tuple{"Top left", 0, 0}, std::tuple{"Bottom right", 800, 1370}}) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.text == text; });
        ASSERT_NE(it, texts.end()) << text;
        EXPECT_EQ(it->page, 0);
        EXPECT_NEAR(it->pos.x(), x * 15 * fit, 15) << text;
        EXPECT_NEAR(it->pos.y(), y * 15 * fit, 15) << text;
        EXPECT_LT(it->pos.y(), p.ScaleHeight()) << text;
    }
}

// Texts in Hebrew and Arabic printed beside numbers: on paper each text
// reads in the order the screen shows it (a line begun in Latin left to
// right, its Hebrew words where they were typed; one begun in Hebrew right
// to left), and the numbers beside it keep their places (a receipt line,
// and a line of the checkbook's payee report).
TEST_F(PrinterTest, EachTextPrintsInTheScreensOrderWithTheNumbersBesideItInPlace) {
    RecordPrinting(false);
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Receipt (PDF)"));
    const struct {
        const char* name;
        QString line;
        QStringList order;  // the words left to right, "A" for a word of Arabic
    } cases[] = {
        {"a receipt line", "1  مرحبا (1)", {"1", "A", "(1)"}},
        {"a payee report line", "12/1/2026  מרים     -12.34   طعام", {"12/1/2026", "מרים", "-12.34", "A"}},
        {"begun in Latin", "Pizza פיצה Margherita מרגריטה large", {"Pizza", "פיצה", "Margherita", "מרגריטה", "large"}},
        {"begun in Hebrew", "2  פיצה Margherita גדולה (1)", {"2", "גדולה", "Margherita", "פיצה", "(1)"}},
    };
    for (const auto& c : cases) p.Print(c.line);
    ASSERT_TRUE(p.EndDoc());
    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QList<test::PdfWord> words = PdfWords(PrintFolder() + "/" + files.first());
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        QStringList expected;
        for (const QString& w : cases[i].order) expected << test::ComparableWord(w);
        // The lines one under the other, in the order printed, below the
        // roll's quarter-inch margin.
        EXPECT_EQ(test::LineWords(words, 0, 18 + (i + 0.5) * p.TextHeight() / 20), expected);
    }
}

TEST_F(PrinterTest, AReceiptPdfIsAsLongAsTheReceipt) {
    RecordPrinting(false);
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Receipt (PDF)"));
    const double line = p.TextHeight();
    const double metre = p.ScaleHeight();
    const struct {
        const char* name;
        int lines;
        double startY;        // where the first line goes
        QList<double> pages;  // their lengths in twips
    } cases[] = {
        {"five lines", 5, 0, {5 * line}},
        {"thirty lines", 30, 0, {30 * line}},
        {"past a metre: the rest on a page of its own", 3, metre - line, {metre, 2 * line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        p.SetCurrentY(c.startY);
        for (int i = 0; i < c.lines; ++i) p.Print(QStringLiteral("%1  Dish of the house (1)").arg(i + 1));
        p.EndDoc();
        const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QList<QSizeF> sizes = PdfPageSizes(PrintFolder() + "/" + files.first());
        ASSERT_EQ(sizes.size(), c.pages.size());
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            EXPECT_NEAR(sizes[i].width(), 80 / 25.4 * 72, 1) << "the roll's width";
            EXPECT_NEAR(sizes[i].height(), c.pages[i] / 20 + 36, 1.5) << "page " << i << ", and its two margins";
        }
    }
}

// A document begun and ended comes out, an empty one as one empty page (a
// report that holds one empty line is a sheet of paper too); a printer that
// was only set up (a drawer kick's font) sends nothing; a document called off
// or cut short by a failure leaves no file, not even a temporary one, and
// the next one is whole.
TEST_F(PrinterTest, ADocumentBegunAndEndedComesOutAndOneCalledOffLeavesNothing) {
    RecordPrinting(false);
    using Steps = std::function<void(Printer&)>;
    const Steps emptyLine = [](Printer& p) { p.Print(); };
    const struct {
        const char* name;
        const char* printer;
        Steps steps;
        QList<int> pdfPages;  // of each file in the print folder
    } cases[] = {
        {"an empty line on a page", "Page (PDF)", emptyLine, {1}},
        {"an empty line on the roll", "Receipt (PDF)", emptyLine, {1}},
        {"empty lines past the page's end", "Page (PDF)",
         [](Printer& p) {
             while (p.CurrentY() + p.TextHeight() <= p.ScaleHeight()) p.Print();
             p.Print();
         },
         {2}},
        {"set up only, then ended", "Page (PDF)",
         [](Printer& p) {
             p.SetFontName("Arial");
             p.SetFontSize(10);
         },
         {}},
        {"an empty line, then another printer chosen", "Page (PDF)",
         [](Printer& p) {
             p.Print();
             p.Select("Receipt (PDF)");
         },
         {1}},
        {"a page called off", "Page (PDF)",
         [](Printer& p) {
             p.Print("Half a report");
             p.NewPage();
             p.Print("and more");
             p.AbortDoc();
         },
         {}},
        {"a roll called off", "Receipt (PDF)",
         [](Printer& p) {
             p.Print("Half a receipt");
             p.AbortDoc();
         },
         {}},
        // A click that fails half-way through its printout: the next
        // printout's end must not send the half.
        {"a page cut short by a failure in its click", "Page (PDF)",
         [](Printer& p) {
             RunHandler([&p] {
                 p.Print("Guest check for table 4");
                 p.NewPage();
                 p.Print("Onion soup");
                 throw DbError(ErrFileNotFound, "Could not find the database file 'x'.");
             });
         },
         {}},
        {"a roll cut short by a failure in its click", "Receipt (PDF)",
         [](Printer& p) {
             RunHandler([&p] {
                 p.Print("Half a receipt");
                 throw std::runtime_error("no room left");
             });
         },
         {}},
        {"a long printout cut short by a failure", "Page (PDF)",
         [](Printer& p) {
             try {
                 LongJob job(QStringLiteral("Printing the report..."));
                 p.Print("Half a report");
                 job.Progress();
                 throw std::runtime_error("no room left");
             } catch (const std::runtime_error&) {
             }
         },
         {}},
        // A screen loaded by a printout runs its load in a click of its own:
        // the load's failure leaves the printout that was under way whole.
        {"a failure in a click run inside a printout", "Page (PDF)",
         [](Printer& p) {
             p.Print("Page one");
             p.NewPage();
             RunHandler([] { throw DbError(ErrFileNotFound, "Could not find the database file 'x'."); });
             p.Print("Page two");
         },
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(PrintFolder()).removeRecursively();
        Printer& p = CurrentPrinter();
        ASSERT_TRUE(p.Select(c.printer));
        c.steps(p);
        p.EndDoc();
        EXPECT_EQ(test::PrintFolderPdfPages(), c.pdfPages);
        // Whatever came before, the next document is whole and on its own.
        p.Print("Next");
        p.EndDoc();
        const QList<int> after = test::PrintFolderPdfPages();
        EXPECT_EQ(after.size(), c.pdfPages.size() + 1);
    }
}

// On the recorder a document called off is taken back: nothing of it was
// printed, and the next document is counted as the first.
TEST_F(PrinterTest, ARecordedDocumentCalledOffIsTakenBack) {
    Printer& p = CurrentPrinter();
    p.Print("Kept");
    p.EndDoc();
    p.Print("Called off");
    p.Line(0, 0, 100, 0);
    p.NewPage();
    p.Print("on its second page");
    p.AbortDoc();
    p.Print();
    p.EndDoc();
    EXPECT_EQ(PrintRecording().documentNumber, 2);
    QStringList texts;
    for (const PrintedText& t : Texts()) texts << QStringLiteral("%1/%2 %3").arg(t.document).arg(t.page).arg(t.text);
    EXPECT_EQ(texts, QStringList{"0/0 Kept"});
    EXPECT_TRUE(PrintRecording().lines.isEmpty());
}

}  // namespace
}  // namespace qv
