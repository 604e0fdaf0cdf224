// Coupon printing as a user drives it: the print list, the one-column print
// on the barcode printer (printed into the recorder, each line in its look
// and place), and the sheet's merge file and labels.

#include "coupons/coupon_printing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include "coupon_fixture.h"
#include "language/translation.h"
#include "platform/code39.h"
#include "platform/data_folder.h"
#include "platform/label_sheet.h"
#include "platform/printer.h"
#include "support/code39_bars.h"
#include "support/pdf_words.h"
#include "support/private_cups.h"
#include "support/stored_fields.h"
#include "support/main_screen_access.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::PrintedTexts;

// A stored line: text, font, size, colour, style, effect, alignment, spacing.
struct Line {
    // The defaults describe a plain black line at the left without extra room, so a test names
    // just the fields it is about. Numbers are kept as text, which lets tests store values such as
    // "1e308" or "-30" as they are.
    QString text, font = "Tahoma", size = "10", colour = "0", style = "Regular", effect = "none",
                  alignment = "Left", spacing = "0";
};

// The tests store coupons by SQL, list them through the screen's own boxes and buttons, print, and
// then compare what the recorder, the merge file or the label preview holds. Positions are in
// twips, 1440 to the inch, and expected ones are worked out by measuring with the same printer
// object after the job. Printer, recorder, margin and language are shared state, so the order
// matters: store, list, print, check what the job left, and only then change fonts to measure.
class CouponPrintingTest : public test::CouponTest {
protected:
    void SetUp() override {
        CouponTest::SetUp();
        // The setup field for the barcode printer is an index into the list of printers, so with
        // these two names "0" is Desk and "1" is Labeller.
        SetInstalledPrintersForTest(QStringList{"Desk", "Labeller"});
        RecordPrinting(true);
        // A global percentage of the paper's width; it is set anew for each test, so the test that
        // changes it to 0 does not affect the next.
        ReceiptMarginPercent = 10;
    }
    // Undone in the reverse order of SetUp, with the base class last. Passing nullopt takes the
    // made-up printer list away again.
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        CouponTest::TearDown();
    }

    static PrintCoupons& P() { return screen<PrintCoupons>(); }
    static void SetSetup(const QString& field, const QVariant& value) { test::SetLocalSetupField(field, value); }

    // A coupon stored as the designer stores it.
    static void Store(const QString& name, const QString& code, const QList<Line>& lines, const QString& size = "10",
                      const QString& alignment = "Center") {
        // Writes the rows directly, so a test can store values the designer refuses. The coupon
        // row is written even when there are no lines, which is how a coupon made of nothing but
        // its barcode comes about.
        Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "brcdfntsize", "pricedscnt", "percentagedscnt",
                                      "barcodeAlignment") VALUES (?1, ?2, ?3, 1, 0, ?4))",
            {name, code, size.toDouble(), alignment});
        for (int i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            Sql(R"(INSERT INTO "CouponLines" ("cpnname", "lineNo", "lntext", "fntname", "fntsize", "fntcolor",
                                              "fntstyle", "fnteffect", "txtalignment", "LineSpacing")
                   VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10))",
                {name, QString::number(i + 1), l.text, l.font, l.size, l.colour, l.style, l.effect, l.alignment,
                 l.spacing});
        }
    }
    // Goes through the controls as a user would, so the screen's checks apply: a name that is not
    // offered or already listed, or a refused number of copies, leaves the list as it was.
    static void List(const QString& name, const QString& copies) {
        P().Combo1->setEditText(name);
        P().Text10->setText(copies);
        P().Command2_Click();
    }
    static QStringList Entries(QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    static QStringList Choices() {
        QStringList texts;
        for (int i = 0; i < P().Combo1->count(); ++i) texts << P().Combo1->itemText(i);
        return texts;
    }
    // The screen opened anew, offering the coupons stored since.
    static void Reopen() {
        // Objects given to deleteLater() are destroyed when an event loop next runs, and none runs
        // in a test body. Delivering the deferred deletes by hand clears the old window away
        // before the screen is loaded again.
        P().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        P().Load();
    }
    static void Print() {
        // Both records are emptied before the click, so that what a test reads afterwards belongs
        // to this print alone. The merge file is not touched here; tests that need it gone remove
        // it themselves.
        PrintRecording().Clear();
        ClearRecordedMsgBoxes();
        P().ImgCom6_Click();
    }
    // The symbols printed: the left edges of their first bars, one per symbol.
    static QList<QRectF> Symbols() {
        QList<QRectF> symbols;
        const auto& rects = PrintRecording().rects;
        for (int i = 0; i < rects.size(); ++i)
            if (i == 0 || rects[i].rect.top() != rects[i - 1].rect.top()) symbols << rects[i].rect;
        return symbols;
    }
    static QString MergeFilePath() { return MapFixedPath(QStringLiteral("C:\\CMM.txt")); }
    static QByteArray MergeFileBytes() {
        QFile f(MergeFilePath());
        // A file that cannot be opened reads as empty, so a merge file that was not written fails
        // the comparison of its bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(CouponPrintingTest, TheScreenListsSavedCouponsWithTheirCopies) {
    Store("Spring Deal", "SPRING", {{"Spring"}});
    Store("example coupon", "EX2", {{"ex"}});
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("CPrnt");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    PrintCoupons& p = P();
    ASSERT_TRUE(p.IsLoaded());
    // The names are sorted without regard to letter case; by character code the capital "S" would
    // come first.
    EXPECT_EQ(Choices(), QStringList({"example coupon", "Spring Deal"}));
    // The prompt is just the text in the edit field and not one of the choices, which is why
    // listing it below adds nothing.
    EXPECT_EQ(p.Combo1->currentText(), "Select a Coupon");
    EXPECT_TRUE(p.OneColumn());

    const struct {
        const char* name;
        const char* copies;
        bool added;
    } cases[] = {
        {" spring deal ", "2", true},  // as typed, trimmed
        {"SPRING DEAL", "1", false},   // listed already
        {"Example Coupon", "1", true}, // its name in small letters is a coupon
        {"Autumn", "1", false},        {"Select a Coupon", "1", false}, {"", "1", false},
    };
    // The cases run one after another without clearing, because "SPRING DEAL" is refused only
    // while "spring deal" is still in the list.
    for (const auto& c : cases) List(c.name, c.copies);
    EXPECT_EQ(Entries(p.List1), QStringList({"spring deal", "Example Coupon"}));
    // The two lists run in parallel: row i of List2 holds the copies for row i of List1, so rows
    // must be added and removed in both.
    EXPECT_EQ(Entries(p.List2), QStringList({"2", "1"}));
    // With no row chosen this button empties both lists; further down, with a row chosen, it takes
    // out that row alone.
    p.Command9_Click();
    EXPECT_EQ(p.List1->count(), 0);
    EXPECT_EQ(p.List2->count(), 0);
    // Copies: a number, refused without a word when it is none; 0 to 1000,
    // as typed, and a number outside says so.
    for (const char* copies : {"x", "", "2.5 "}) List("Spring Deal", copies);
    EXPECT_EQ(Entries(p.List2), QStringList{"2.5"});
    EXPECT_TRUE(Messages().isEmpty());
    p.Command9_Click();
    // The range applies after rounding: 1000.6 becomes 1001 and is refused, while 1000.5 goes to
    // the even 1000 and is taken below.
    for (const char* copies : {"40000", "-40000", "1e9", "1e308", "1001", "-1", "1000.6"}) {
        SCOPED_TRACE(copies);
        ClearRecordedMsgBoxes();
        List("Spring Deal", copies);
        EXPECT_EQ(Messages(), QStringList{"Error: The Number of coupons needed for printing must be a number from 0 "
                                          "to 1000!"});
        EXPECT_EQ(p.List1->count(), 0);
        // The cursor goes back to the box with the refused number.
        EXPECT_EQ(p.Window()->focusWidget(), p.Text10.get());
    }
    ClearRecordedMsgBoxes();
    List("Spring Deal", "1000.5");  // 1000, the even neighbour
    EXPECT_EQ(Entries(p.List2), QStringList{"1000.5"});
    p.Command9_Click();
    List("Spring Deal", "2.5 ");
    List("example coupon", "0");
    p.List1->setCurrentRow(0);
    p.Command9_Click();
    EXPECT_EQ(Entries(p.List1), QStringList{"example coupon"});
    EXPECT_EQ(Entries(p.List2), QStringList{"0"});
    EXPECT_TRUE(Messages().isEmpty());

    // The two options exclude each other: this one chooses the sheet of labels, and ImgUnOpt8 goes
    // back to one column.
    p.ImgUnOpt9_Click();
    EXPECT_FALSE(p.OneColumn());
    p.ImgUnOpt8_Click();
    EXPECT_TRUE(p.OneColumn());
    // The designer opens it too.
    p.ImgCom1_Click();
    EXPECT_FALSE(p.IsLoaded());
    screen<Form59>().ImgCom11_Click();
    EXPECT_TRUE(P().IsLoaded());
}

TEST_F(CouponPrintingTest, LinesStandRightOrCentredLessTheMarginIn) {
    // From a width of 4000 go the 10 percent margin, 400, the fixed 86 and the text's own 1000,
    // which leaves 2514. Centred text starts at half of that, 1257.
    EXPECT_FLOAT_EQ(*CouponLineX(Qt::AlignRight, 4000, 1000), 2514);
    EXPECT_FLOAT_EQ(*CouponLineX(Qt::AlignHCenter, 4000, 1000), 1257);
    // Left-aligned text gets no position at all, so a caller has to test the result before using
    // its value.
    EXPECT_FALSE(CouponLineX(Qt::AlignLeft, 4000, 1000));
    ReceiptMarginPercent = 0;
    EXPECT_FLOAT_EQ(*CouponLineX(Qt::AlignRight, 4000, 1000), 2914) << "86 twips in, even without a margin";
}

TEST_F(CouponPrintingTest, OneColumnPrintsEachCopyLineByLineAndItsBarcode) {
    Store("Two Lines", "TWO1",
          {{.text = "Hello", .size = "14", .colour = "255", .style = "Bold", .effect = "Underline",
            .alignment = "Right"},
           {.text = "World", .size = "10", .colour = "65280", .style = "Italic", .effect = "Strikethru",
            .alignment = "Center", .spacing = "3"},
           {.text = "small", .style = "bold", .effect = "underline", .alignment = "left"}},
          "12", " left ");
    // Index 1 is "Labeller"; printing on the other printer would show in the device name below.
    SetSetup("BarcodePrinter", "1");
    PrintCoupons& p = P();
    p.Text8->setText("2");
    List("Two Lines", "3");
    Print();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Labeller");
    EXPECT_EQ(PrintedTexts(), QStringList({"Hello", "World", "small", "Hello", "World", "small", "Hello", "World",
                                           "small"}));
    const auto texts = PrintRecording().texts;
    const QList<QRectF> symbols = Symbols();
    // The checks below index symbols by copy, so the test must stop if the number is not three.
    ASSERT_EQ(symbols.size(), 3);

    // The job leaves "Helv" 10, plain, and the designer unloaded.
    Printer& printer = CurrentPrinter();
    // This has to be read before the measuring below, which changes the font of the very same
    // printer object.
    EXPECT_EQ(printer.FontName(), "Helv");
    EXPECT_EQ(printer.FontSize(), 10);
    EXPECT_FALSE(printer.FontBold() || printer.FontItalic() || printer.FontUnderline() || printer.FontStrikethru());
    EXPECT_EQ(printer.ForeColor(), QColor(Qt::black));
    EXPECT_FALSE(screen<Form59>().IsLoaded());

    // The sizes and widths as the printer measures them.
    const double w = printer.ScaleWidth();
    // The fonts are set up as the job sets them, because style and size change the widths and
    // heights. The printer keeps its attributes from one call to the next, so bold and underline
    // must be switched off before the next line is measured.
    printer.SetFontName("Tahoma");
    printer.SetFontSize(14);
    printer.SetFontBold(true);
    printer.SetFontUnderline(true);
    const double hello = printer.TextWidth("Hello"), helloLine = printer.TextHeight();
    printer.SetFontBold(false);
    printer.SetFontUnderline(false);
    printer.SetFontSize(10);
    printer.SetFontItalic(true);
    printer.SetFontStrikethru(true);
    const double world = printer.TextWidth("World"), worldLine = printer.TextHeight();
    printer.SetFontItalic(false);
    printer.SetFontStrikethru(false);
    const double smallLine = printer.TextHeight();
    // The barcode's line height comes from the barcode font at the coupon's stored size of 12.
    printer.SetFontName(BarcodeFontName);
    printer.SetFontSize(12);
    const double barcodeLine = printer.TextHeight();

    // Follows the print position down the page over all three copies, so a small error in one
    // line's height would add up and show in the last copy.
    double y = 0;
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy);
        y += 20;  // "2": twenty twips before every coupon
        // Each copy records three texts, so copy n starts at index 3n.
        const PrintedText& h = texts[copy * 3];
        EXPECT_NEAR(h.pos.y(), y, 0.5);
        // The right edge for text is the width less 10 percent and 86 twips, and the text ends
        // there. The centred line below takes half of what is left over, so it is centred within
        // that narrower area and not on the paper.
        EXPECT_NEAR(h.pos.x(), w - w * 10 / 100 - 86 - hello, 1);
        EXPECT_EQ(h.fontSize, 14);
        EXPECT_TRUE(h.bold);
        EXPECT_FALSE(h.italic);
        EXPECT_TRUE(h.underline);
        EXPECT_FALSE(h.strikeOut);
        EXPECT_EQ(h.colour, QColor(255, 0, 0));
        y += helloLine;
        const PrintedText& wo = texts[copy * 3 + 1];
        EXPECT_NEAR(wo.pos.y(), y, 0.5);
        EXPECT_NEAR(wo.pos.x(), (w - w * 10 / 100 - 86 - world) / 2, 1);
        EXPECT_FALSE(wo.bold);
        EXPECT_TRUE(wo.italic);
        EXPECT_FALSE(wo.underline);
        EXPECT_TRUE(wo.strikeOut);
        EXPECT_EQ(wo.colour, QColor(0, 255, 0));
        y += worldLine + 3 * 20;  // its spacing: room below it, in points
        // Words in small letters are no style, no effect, and no side.
        const PrintedText& s = texts[copy * 3 + 2];
        EXPECT_NEAR(s.pos.y(), y, 0.5);
        EXPECT_FALSE(s.bold || s.italic || s.underline || s.strikeOut);
        // "left" in small letters does not match the word "Left", so this line must not stand at
        // the left edge.
        EXPECT_GT(s.pos.x(), 100);
        y += smallLine;
        // The barcode at the left in black: " left " is the left word,
        // letter case and blanks aside.
        EXPECT_NEAR(symbols[copy].top(), y, 0.5);
        EXPECT_NEAR(symbols[copy].left(), 0, 0.5);
        // 12 points at 20 twips each. The step to the next coupon uses the line height of the
        // font, which need not equal the height of the bars.
        EXPECT_NEAR(symbols[copy].height(), 240, 0.5);
        y += barcodeLine;
    }
    for (const auto& t : texts) EXPECT_EQ(t.document, 0) << "one document";
    EXPECT_EQ(PrintRecording().documentNumber, 1);
}

// A coupon's barcode is drawn whole on the barcode printer's roll: narrowed
// to the paper's printable width while its bars stay readable (0.25 mm the
// narrowest), no higher than a page, and still read as its code. A code too
// long for the paper even so is refused before anything prints, and so is
// one too long for a label of the sheet.
TEST_F(CouponPrintingTest, ABarcodeIsDrawnWholeOnItsPaperOrRefusedBeforePrinting) {
    // Takes away the made-up printers of SetUp, so that the queues of the private print server can
    // be found with their real paper sizes.
    SetInstalledPrintersForTest(std::nullopt);
    test::PrivateCups cups(test::BarcodeRolls());
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    RecordPrinting(true);
    // With the asterisks these are 14 and 28 characters. A Code 39 character with its gap takes at
    // least 13 narrow widths, so at 0.25 mm the long code needs about 91 mm and cannot fit either
    // roll, while the short one can be narrowed to some 46 mm.
    const QString shortCode = "000000000001", longCode = "12345678901234567890123456";
    const struct {
        const char* queue;
        double paperMm;
        const char* size;  // 1638: the largest the designer takes
        QString code;
        bool printed;
    } cases[] = {
        {"Roll80", 80, "24", shortCode, true},  {"Roll58", 58, "24", shortCode, true},
        {"Roll80", 80, "1638", shortCode, true}, {"Roll58", 58, "1638", shortCode, true},
        {"Roll80", 80, "10", longCode, false},  {"Roll58", 58, "10", longCode, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + " " + c.size + " " + c.code.toStdString());
        // The number gives each case a coupon name of its own, so rows of earlier cases do not get
        // in the way.
        const QString name = QStringLiteral("Big %1").arg(++n);
        Store(name, c.code, {{.text = "Save 10%", .alignment = "Center"}}, c.size, "Center");
        // The box of choices was filled when the screen was loaded; without reopening, the new
        // coupon would not be offered and could not be listed.
        Reopen();
        // The position of a queue among the installed printers is not fixed, so it is looked up by
        // name.
        SetSetup("BarcodePrinter", QString::number(InstalledPrinters().indexOf(c.queue)));
        List(name, "1");
        Print();
        Printer& printer = CurrentPrinter();
        ASSERT_EQ(printer.DeviceName(), c.queue);
        // Makes sure the driver really reports the roll's width: 80 mm is about 4535 twips and 58
        // mm about 3288. A size of 1638 points is 32760 twips, far more than either, so the symbol
        // has to be shrunk.
        ASSERT_NEAR(printer.ScaleWidth(), c.paperMm / 25.4 * 1440, 20);
        const auto& bars = PrintRecording().rects;
        if (!c.printed) {
            EXPECT_EQ(Messages(), QStringList{"Print Coupons: " +
                                              BarcodesTooLongMessage({c.code}, QStringLiteral("the paper of the "
                                                                                              "printer \"%1\"")
                                                                                   .arg(c.queue))});
            EXPECT_TRUE(bars.isEmpty());
            EXPECT_TRUE(PrintRecording().texts.isEmpty());
            // The check has to come before the document is opened; a job begun and then dropped
            // would already have raised this number.
            EXPECT_EQ(PrintRecording().documentNumber, 0) << "nothing printed";
            continue;
        }
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
        test::ExpectBarsOnPaper(bars, printer.ScaleWidth(), printer.ScaleHeight(), "*" + c.code + "*");
    }

    // The sheet: the label's width is the room.
    Store("Sheet", longCode, {{.text = "Save 10%"}}, "10", "Center");
    Reopen();
    // A file left by an earlier print would make the check below fail, so it is removed first.
    QFile::remove(MergeFilePath());
    List("Sheet", "1");
    P().ImgUnOpt9_Click();
    Print();
    EXPECT_EQ(Messages(),
              QStringList{"Print Coupons: " + BarcodesTooLongMessage({longCode}, "a label of the sheet 5160")});
    EXPECT_FALSE(QFile::exists(MergeFilePath()));
    EXPECT_FALSE(P().Window()->findChild<QPrintPreviewDialog*>()) << "no sheets";
}

TEST_F(CouponPrintingTest, CopiesAreRoundedToTheEvenNumber) {
    Store("A", "AAA", {{"a"}});
    Store("B", "BBB", {{"b"}});
    Store("C", "CCC", {{"c"}});
    // Halves go to the even neighbour: 2.5 gives two copies, 3.5 gives four, and 0 leaves the
    // coupon out. That makes six symbols in all.
    List("A", "2.5");
    List("B", "3.5");
    List("C", "0");
    Print();
    EXPECT_EQ(PrintedTexts(), QStringList({"a", "a", "b", "b", "b", "b"}));
    EXPECT_EQ(Symbols().size(), 6);
}

TEST_F(CouponPrintingTest, AnExternalCouponPrintsAnEmptyLineAndItsBarcode) {
    Store("First", "ONE", {{.text = "first", .size = "20", .colour = "255", .style = "Bold"}});
    Store("External", "EXT9", {}, "10", "Right");
    List("First", "1");
    List("External", "1");
    // No extra room between the coupons, so their distance is made up of line heights alone.
    P().Text8->setText("0");
    Print();
    // The empty line takes up room on the paper but does not appear among the printed texts.
    EXPECT_EQ(PrintedTexts(), QStringList{"first"});
    const QList<QRectF> symbols = Symbols();
    ASSERT_EQ(symbols.size(), 2);
    Printer& printer = CurrentPrinter();
    printer.SetFontName(BarcodeFontName);
    printer.SetFontSize(10);
    // The width includes both asterisks, since they are part of the symbol that is aligned.
    const double barcodeLine = printer.TextHeight(), width = printer.TextWidth("*EXT9*");
    // The empty line in the font the last line left: the first coupon's barcode.
    EXPECT_NEAR(symbols[1].top(), symbols[0].top() + barcodeLine + barcodeLine, 1);
    const double w = printer.ScaleWidth();
    EXPECT_NEAR(symbols[1].left(), w - w * 10 / 100 - 86 - width, 1) << "at the right";
}

TEST_F(CouponPrintingTest, ACodeCode39CannotHoldPrintsAsTextAndIsNamed) {
    // "_" and "#" are outside the character set of Code 39. Two coupons share this code, to show
    // that the message names it once although both are printed as text.
    Store("Cafe", "caf_#1", {{"coffee"}});
    Store("Plain", "PLAIN", {{"plain"}});
    Store("Cafe Too", "caf_#1", {{"tea"}});
    const QStringList told = {"Print Coupons: A Code 39 barcode cannot hold these Coupon Codes; their coupons show "
                              "the code as text instead:\r\ncaf_#1"};
    for (const char* coupon : {"Cafe", "Plain", "Cafe Too"}) List(coupon, "1");
    P().Text8->setText("0");
    Print();
    EXPECT_EQ(Messages(), told) << "each code once";
    EXPECT_EQ(Symbols().size(), 1) << "bars for PLAIN alone";
    EXPECT_EQ(PrintedTexts().count("caf_#1"), 2);
    // The sheet of the first one.
    PrintCoupons& p = P();
    // No row is chosen, so this clears the whole list before the first coupon is listed again for
    // the sheet.
    p.Command9_Click();
    List("Cafe", "1");
    p.ImgUnOpt9_Click();
    p.Text9->setText("1");
    Print();
    EXPECT_EQ(Messages(), told);
    auto* preview = p.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
    ASSERT_TRUE(preview);
    // Closing alone leaves the window to a later delete; delivering it now makes sure the preview
    // is gone before the test ends.
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In a language whose phrases are a little longer than the English ones,
// the boxed headings "Coupon" and "Qty." keep their boxes over their lists,
// and every caption stays whole in its place.
TEST_F(CouponPrintingTest, CaptionsOfAnotherLanguageKeepTheirPlace) {
    P().Show();
    // The English places are taken first as the measure. The screens are then reset, so that the
    // window is built again under the other language.
    const QList<test::LabelPlace> english = test::LabelPlaces(P().Window());
    ResetScreens();
    test::AddPrefixedEnglishLanguage("Pfx", "Pfx ");
    // The name must be set before the phrases are loaded, and both before the screen is first
    // used, so that its captions are made from the new phrases.
    LanguageName = "Pfx";
    LoadLanguagePhrases();
    PrintCoupons& p = P();
    p.Show();
    test::ExpectCaptionsInPlace(english, p.Window());
    EXPECT_EQ(p.Label14->text(), "Pfx COUPONS");
    EXPECT_EQ(p.Label13->text(), "Pfx Qty.");
    // Each heading is compared with the list beneath it, so that a longer phrase can neither move
    // the box nor change its width.
    for (const auto& [heading, list] : {std::pair{p.Label14.get(), p.List1.get()}, std::pair{p.Label13.get(), p.List2.get()}}) {
        EXPECT_EQ(heading->x(), list->x());
        EXPECT_EQ(heading->width(), list->width()) << "the box over its list, not shrunk to the text";
        EXPECT_EQ(heading->alignment(), Qt::AlignCenter);
    }
}

TEST_F(CouponPrintingTest, AnAlignmentWordOfTheDesignersLanguagePrintsOnItsSide) {
    LanguageName = "Deutsch";
    // The language's words take the place of the English ones: here "Rechts" means right, while
    // "Right" is an unknown word and centres. For the barcode the letter case is ignored, so
    // "RECHTS" counts as well.
    PhraseTable.insert("L2.Left", "Links");
    PhraseTable.insert("R2.Right", "Rechts");
    PhraseTable.insert("C2.Center", "Mitte");
    Store("Herbst", "HERBST", {{.text = "rechts", .alignment = "Rechts"}, {.text = "english", .alignment = "Right"}},
          "10", "RECHTS");
    List("Herbst", "1");
    Print();
    ASSERT_EQ(PrintedTexts(), QStringList({"rechts", "english"}));
    Printer& printer = CurrentPrinter();
    const double w = printer.ScaleWidth(), limit = w - w * 10 / 100 - 86;
    printer.SetFontName("Tahoma");
    printer.SetFontSize(10);
    const auto& texts = PrintRecording().texts;
    EXPECT_NEAR(texts[0].pos.x(), limit - printer.TextWidth("rechts"), 1);
    EXPECT_NEAR(texts[1].pos.x(), (limit - printer.TextWidth("english")) / 2, 1) << "another language's word centres";
    // The size of 10 set above stays in force when the font name changes, and it matches the size
    // this coupon's barcode is stored with.
    printer.SetFontName(BarcodeFontName);
    ASSERT_EQ(Symbols().size(), 1);
    EXPECT_NEAR(Symbols()[0].left(), limit - printer.TextWidth("*HERBST*"), 1);
}

TEST_F(CouponPrintingTest, ACouponDeletedSinceItWasListedIsLeftOut) {
    Store("Gone", "GONE", {{"gone"}});
    Store("Here", "HERE", {{"here"}});
    List("Gone", "1");
    List("Here", "1");
    // The name remains in the screen's list, so the print has to look the coupon up again and
    // cannot rely on what was true when it was listed.
    Sql(R"(DELETE FROM "Coupons" WHERE "cpnname" = 'Gone')");
    Print();
    EXPECT_EQ(PrintedTexts(), QStringList{"here"});
    EXPECT_EQ(Symbols().size(), 1) << "no barcode of the default code";

    // The sheet makes nothing of it either.
    P().List1->setCurrentRow(1);
    P().Command9_Click();
    P().ImgUnOpt9_Click();
    QFile::remove(MergeFilePath());
    Print();
    EXPECT_FALSE(QFile::exists(MergeFilePath()));
    EXPECT_FALSE(P().Window()->findChild<QPrintPreviewDialog*>());
}

TEST_F(CouponPrintingTest, ACouponSavedSinceTheDesignerWasLoadedIsPrinted) {
    // The designer is loaded before the coupon exists, so whatever it read at that moment does not
    // include "Late"; the print has to find the coupon all the same.
    screen<Form59>().Load();
    Store("Late", "LATE", {{"late"}});
    List("Late", "1");
    Print();
    EXPECT_EQ(PrintedTexts(), QStringList{"late"});
}

TEST_F(CouponPrintingTest, PrintNeedsASpacingAndAList) {
    Store("A", "AAA", {{"a"}});
    // The spacing is checked when printing starts and not when a coupon is listed, so the coupon
    // goes into the list normally here.
    P().Text8->setText("one");
    List("A", "1");
    Print();
    EXPECT_EQ(Messages(), QStringList{"Error: Please enter a number in the following field!"});
    EXPECT_TRUE(PrintedTexts().isEmpty());
    // The sheet is stopped alike.
    P().ImgUnOpt9_Click();
    // The sheet has no use for a vertical gap in this test, yet the same check stops it before the
    // merge file is written.
    Print();
    EXPECT_EQ(Messages(), QStringList{"Error: Please enter a number in the following field!"});
    EXPECT_FALSE(QFile::exists(MergeFilePath()));
    // Below 0 a coupon would print over the one above; far above, each
    // would take a page.
    P().ImgUnOpt8_Click();
    for (const char* spacing : {"-30", "145", "1e308"}) {
        P().Text8->setText(spacing);
        Print();
        EXPECT_EQ(Messages(),
                  QStringList{"Error: The Vertical spacing between coupons must be a number from 0 to 144!"})
            << spacing;
        EXPECT_TRUE(PrintedTexts().isEmpty());
        EXPECT_EQ(P().Window()->focusWidget(), P().Text8.get());
    }
    // The upper limit itself is still allowed, while 145 above was refused.
    P().Text8->setText("144");
    Print();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(PrintedTexts(), QStringList{"a"});
    P().Text8->setText("1");
    // An empty list is no error: nothing is printed, no message appears, and the designer is not
    // left loaded.
    P().Command9_Click();
    Print();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(PrintedTexts().isEmpty());
    EXPECT_FALSE(screen<Form59>().IsLoaded());
}

// A stored line spacing the designer would refuse (a row of another tool or
// an older file) leaves no room, as one that is no number: no line is
// printed over another, and no line takes a page of its own.
TEST_F(CouponPrintingTest, AStoredLineSpacingOutsideItsRangeAddsNothing) {
    // "-30" and "1e308" are outside the range, and 72 is the largest spacing accepted. The fourth
    // line is there to show where the third one's room ends.
    Store("Odd", "ODD", {{.text = "one", .spacing = "-30"}, {.text = "two", .spacing = "1e308"}, {.text = "three",
                         .spacing = "72"}, {.text = "four"}});
    P().Text8->setText("0");
    List("Odd", "1");
    Print();
    EXPECT_TRUE(Messages().isEmpty());
    const auto texts = PrintRecording().texts;
    ASSERT_EQ(texts.size(), 4);
    Printer& printer = CurrentPrinter();
    printer.SetFontName("Tahoma");
    printer.SetFontSize(10);
    const double line = printer.TextHeight();
    EXPECT_NEAR(texts[1].pos.y(), texts[0].pos.y() + line, 0.5);
    EXPECT_NEAR(texts[2].pos.y(), texts[1].pos.y() + line, 0.5);
    // 72 points are 1440 twips, a full inch below the third line; the two lines before it are
    // followed directly by the next.
    EXPECT_NEAR(texts[3].pos.y(), texts[2].pos.y() + line + 72 * 20, 0.5);
    for (const auto& t : texts) EXPECT_EQ(t.page, 0) << "one page";
}

TEST_F(CouponPrintingTest, ASecondPressWhilePrintingDoesNothing) {
    Store("A", "AAA", {{"a"}});
    List("A", "1");
    PrintCoupons& p = P();
    // Clicks waiting in the queue run during the print's first pause.
    QTimer::singleShot(0, [&p] {
        p.ImgCom6_Click();
        p.ImgCom1_Click();
    });
    Print();
    EXPECT_EQ(PrintedTexts(), QStringList{"a"});
    // A second job would raise this to 2 and print the text again.
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_TRUE(p.IsLoaded());
    // The mark must be cleared when the job ends, or no later press could print.
    EXPECT_FALSE(p.Printing());
}

TEST_F(CouponPrintingTest, TheSheetsMergeFile) {
    Store("Two", "000000000001", {{"first line"}, {QString::fromUtf8("Crème brûlée")}});
    Store("Other", "OTHER", {{"other"}});
    Store("Bare", "BARE", {});
    Store("Nothing", "", {});
    Store("No Code", " ", {{"no code"}});
    // A record has one column per line and one for the code, parted by tabs; a skipped label is a
    // record of single blanks. The accented letters are one byte each, as in Latin-1. The literal
    // is split after \xE9 because the following "e" is a hex digit and would be read as part of
    // the escape.
    const QByteArray header = "Line1\tLine2\tLine3\r\n", blank = " \t \t \r\n",
                     record = "first line\tCr\xE8me br\xFBl\xE9" "e\t*000000000001*\r\n";
    const QString onlyFirst =
        "Information: Only the first coupon type will be printed!\r\nBecause the \"Full Sheet\" option can only "
        "print one coupon type at a time.";
    // A start of n puts n - 1 blank records before the copies: start 3 gives two, start 30 gives
    // 29. The columns follow the coupon: one without lines has just the code, and a blank code
    // adds no column. With neither, the heading, the skipped label and the copy are all empty
    // rows.
    const struct {
        const char* what;
        QStringList coupons;
        QString copies, start;
        QByteArray bytes;
        QStringList messages;
    } cases[] = {
        {"two lines, start 3, two copies", {"Two"}, "2", "3", header + blank + blank + record + record, {}},
        {"start 1", {"Two"}, "1", "1", header + record, {}},
        {"the last position of the sheet", {"Two"}, "1", "30", header + QByteArray(blank).repeated(29) + record, {}},
        {"no copies", {"Two"}, "0", "2", header + blank, {}},
        {"two coupons: the first only", {"Two", "Other"}, "1", "1", header + record, {onlyFirst}},
        {"no lines but a code", {"Bare"}, "2", "2", "Line1\r\n \r\n*BARE*\r\n*BARE*\r\n", {}},
        {"no lines, no code", {"Nothing"}, "1", "2", "\r\n\r\n\r\n", {}},
        {"a blank code", {"No Code"}, "1", "1", "Line1\r\nno code\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintCoupons& p = P();
        // The screen stays open from case to case, so the coupons of the last one have to be
        // cleared first.
        p.Command9_Click();
        for (const QString& coupon : c.coupons) List(coupon, c.copies);
        p.ImgUnOpt9_Click();
        p.Text9->setText(c.start);
        Print();
        EXPECT_EQ(MergeFileBytes(), c.bytes);
        EXPECT_EQ(Messages(), c.messages);
        // Unlike the one-column print, which unloads the designer, the sheet keeps it loaded,
        // though hidden.
        EXPECT_TRUE(screen<Form59>().IsLoaded()) << "the designer stays loaded";
        EXPECT_FALSE(screen<Form59>().Window()->isVisible());
        auto* preview = p.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
        ASSERT_TRUE(preview);
        EXPECT_FALSE(preview->isModal());
        // The preview is found by its object name, so the old one has to be gone before the next
        // case looks for its own.
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(PrintedTexts().isEmpty()) << "nothing on the barcode printer itself";
    }
}

TEST_F(CouponPrintingTest, TheSheetRefusesAStartThatIsNoCountAndAnUnknownProduct) {
    Store("Two", "TWO", {{"first"}});
    List("Two", "1");
    P().ImgUnOpt9_Click();
    // Text that is no number gets the general message; a number outside the sheet gets the one
    // that names the range.
    for (const char* start : {"x", ""}) {
        P().Text9->setText(start);
        Print();
        EXPECT_EQ(Messages(), QStringList{"Error: Please enter a number in the following field!"}) << start;
        EXPECT_FALSE(QFile::exists(MergeFilePath()));
    }
    // A position the sheet does not have: 5160 has thirty.
    for (const char* start : {"0", "-3", "31", "3000", "40000", "1e308"}) {
        P().Text9->setText(start);
        Print();
        // The upper limit of 30 is the number of labels on the sheet chosen, and it is checked
        // before the file is written.
        EXPECT_EQ(Messages(), QStringList{"Error: The Start at position must be a number from 1 to 30!"}) << start;
        EXPECT_FALSE(QFile::exists(MergeFilePath()));
        EXPECT_FALSE(P().Window()->findChild<QPrintPreviewDialog*>());
    }
    P().Text9->setText("1");
    // The start position is set back to a good one first, so that the unknown product is what
    // stops the print.
    P().Text11->setText("9999");
    Print();
    EXPECT_EQ(Messages(), QStringList{"Error: " + UnknownLabelProductMessage("9999")});
    EXPECT_FALSE(P().Window()->findChild<QPrintPreviewDialog*>());

    // In another language: the format typed and the formats there are, in
    // the phrase of the format's caption.
    LanguageName = "Deutsch";
    // The message is put together from phrases the language already has: the word for an error and
    // the caption of the format box. The format typed is quoted without its outer blanks.
    PhraseTable.insert("KtoN.Label", "Etikettenformat:");
    PhraseTable.insert("DtoE.Error", "Fehler");
    P().Text11->setText(" 9999 ");
    Print();
    EXPECT_EQ(Messages(), QStringList{"Fehler: \"9999\"? Etikettenformat: 5160, 5163"});
    EXPECT_FALSE(P().Window()->findChild<QPrintPreviewDialog*>());
}

TEST_F(CouponPrintingTest, TheSheetsLabelsFromTheStartPositionOn) {
    Store("Sheet", "SHEET1",
          {{.text = "LEFTLINE", .size = "12", .alignment = "Left"},
           {.text = "RIGHTLINE", .size = "12", .colour = "255", .style = "BoldItalic", .alignment = "Right"},
           {.text = "MIDLINE", .size = "12", .alignment = "Center"}},
          "10", "Right");
    SetSetup("BarcodePrinter", "3");  // the page PDF printer
    List("Sheet", "2");
    P().ImgUnOpt9_Click();
    // The box counts positions from 1, while the label places count from 0, so the two copies
    // stand on places 3 and 4.
    P().Text9->setText("4");
    Print();
    auto* preview = P().Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
    ASSERT_TRUE(preview);
    QPrinter* printer = preview->printer();
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat) << "on the barcode printer: a PDF file";
    EXPECT_TRUE(printer->outputFileName().startsWith(PrintFolder()));
    // Asks for the sheet to be drawn on the preview's own printer, which writes the PDF file that
    // is read next.
    emit preview->paintRequested(printer);  // as the user's Print does
    const QList<test::PdfWord> words = test::PdfWords(printer->outputFileName());
    ASSERT_FALSE(words.isEmpty());
    const LabelProduct product = *FindLabelProduct("5160");
    // Finds the nth occurrence of a word, counting from 0. The counter goes down only when the
    // text matches, because the second half of the condition is not evaluated otherwise. A word
    // that is not there comes back with page -1.
    const auto find = [&words](const QString& text, int nth) {
        for (const test::PdfWord& w : words)
            if (w.text == text && nth-- == 0) return w;
        return test::PdfWord{-1, {}, {}};
    };
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        const LabelPlace place = PlaceOfLabel(product, 3 + copy);
        // Label places are in inches and the PDF's words in points, 72 to the inch.
        const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
        const test::PdfWord left = find("LEFTLINE", copy), right = find("RIGHTLINE", copy), mid = find("MIDLINE", copy);
        // Stops if the word is missing, which would give page -1, so that an empty box is not
        // compared with the label's edges.
        ASSERT_EQ(left.page, 0);
        EXPECT_NEAR(left.box.left(), label.left(), 1.5);
        EXPECT_NEAR(right.box.right(), label.right(), 1.5);
        EXPECT_NEAR(mid.box.center().x(), label.center().x(), 1.5);
        // Heights grow downwards: the third line stands below the second, and the last line still
        // ends above the label's lower edge.
        EXPECT_GT(mid.box.top(), right.box.top());
        EXPECT_GT(label.bottom(), mid.box.bottom());
    }
    // Index 2 asks for a third occurrence, which would mean that one label too many was filled.
    EXPECT_EQ(find("LEFTLINE", 2).page, -1) << "two copies";
    preview->close();
}

}  // namespace
}  // namespace qv
