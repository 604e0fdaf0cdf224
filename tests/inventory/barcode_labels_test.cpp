// The barcode label screen as a user drives it: its kept settings, the list
// of items, the label printer's column of labels (printed into the recorder)
// and the sheet format's merge file.

#include "inventory/barcode_labels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include "db/table_openers.h"
#include "inventory/inventory_import.h"
#include "platform/code39.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "support/code39_bars.h"
#include "support/private_cups.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "support/stored_fields.h"
#include "support/test_workbooks.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

QStringList Entries(QListWidget* list) {
    QStringList e;
    for (int i = 0; i < list->count(); ++i) e << list->item(i)->text();
    return e;
}

// Drives the screen with two made-up printers and with printing turned into a record, so the tests
// compare texts, fonts, positions and bars instead of paper. TearDown takes both back, since they
// are settings outside the fixture that the next test would otherwise inherit.
class BarcodeLabelsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetInstalledPrintersForTest(QStringList{"Desk", "Labeller"});
        RecordPrinting(true);
        CurrencySymbol = QStringLiteral("$");
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        ScreenTest::TearDown();
    }

    // Loading shows the hint about a missing barcode font each time. It is cleared here so that a
    // test's message checks see only what its own actions caused.
    Form24& Open() {
        Form24& f = screen<Form24>();
        f.Load();
        ClearRecordedMsgBoxes();
        return f;
    }
    static void Close(Form24& f) {
        f.Unload();
        // Deferred deletions otherwise wait for an event loop, which these tests do not run
        // between cases. Carrying them out here keeps widgets of one case from lingering into the
        // next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void SetSetup(const QString& field, const QVariant& value) { test::SetLocalSetupField(field, value); }
    static QString Setup(const QString& field) {
        auto t = OpenLocalSetup();
        return t->Text(field);
    }
    // The item number goes in exactly as given, blanks included, which the tests use to store "b2
    // ". Taxes left out are passed as an empty QVariant, not as 0.
    static void AddItem(const QString& id, const QString& description, double supply, double markup,
                        const QVariant& tax = QVariant(), const QVariant& tax2 = QVariant()) {
        auto t = OpenInventory();
        t.db().Execute("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, tax, tax2) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                       {id, description, supply, markup, tax, tax2});
    }
    // Goes through the same boxes and button as the user and reports nothing itself: a refused
    // line shows only in the unchanged lists or in a recorded message, so callers have to check
    // those.
    static void AddLine(Form24& f, const QString& item, const QString& count) {
        f.Combo1->setEditText(item);
        f.Text10->setText(count);
        f.Command1_Click();
    }
    static QStringList Messages() { return test::MessageTexts(); }
    // The texts printed, in order, and their fonts.
    static QStringList PrintedTexts() { return test::PrintedTexts(); }
    static QString MergeFilePath() { return MapFixedPath(QStringLiteral("C:\\BCMM.txt")); }
    static QByteArray MergeFileBytes() {
        QFile f(MergeFilePath());
        // A file that cannot be opened gives empty bytes, which differ from any expected content
        // because that starts with the header line.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(BarcodeLabelsTest, TheSettingsComeFromTheRegistersSetupRow) {
    const struct {
        QVariant stored;
        QStringList boxes;  // Text4, Text5, Text6, Text7, Text8, Text11
    } cases[] = {
        {"12/30/9/3/2/5163", {"12", "30", "9", "3", "2", "5163"}},
        {"", {"10", "10", "10", "1", "1", "5160"}},
        {QVariant(), {"10", "10", "10", "1", "1", "5160"}},
        {"12/30", {"12", "30", "10", "1", "1", "5160"}},
        {"12/x/9/3/2/", {"12", "10", "9", "3", "2", "5160"}},
        {"inf/1e999/ 8 /7.5/0/ A4 ", {"10", "10", " 8 ", "7.5", "0", " A4 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        SetSetup("barcodefont", c.stored);
        ClearRecordedMsgBoxes();
        Form24& f = screen<Form24>();
        // Loaded directly and not through Open, which would clear the message checked below.
        f.Load();
        EXPECT_EQ((QStringList{f.Text4->text(), f.Text5->text(), f.Text6->text(), f.Text7->text(), f.Text8->text(),
                               f.Text11->text()}),
                  c.boxes);
        // The preview takes the sizes: pixels are points x 4/3.
        EXPECT_EQ(f.Text1->font().pixelSize(), qRound(c.boxes[1].toDouble() * 4 / 3));
        EXPECT_EQ(f.Text2->font().pixelSize(), qRound(c.boxes[0].toDouble() * 4 / 3));
        EXPECT_EQ(f.Text1->font().family(), BarcodeFontName);
        EXPECT_EQ(f.Text9->text(), "1");
        EXPECT_EQ(f.Text10->text(), "1");
        EXPECT_FALSE(f.SheetFormat());
        EXPECT_FALSE(f.ListMode());
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.startsWith(
            "If you do not see barcodes initially in the label(s) shown on your screen, not a problem, this only "
            "means your PC is missing a barcode font, but your printer will still print"));
        EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbInformation);
        EXPECT_EQ(RecordedMsgBoxes()[0].title, "Restaurant Quorvel");
        Close(f);
    }
}

TEST_F(BarcodeLabelsTest, AnotherLanguageTakesItsPhrasesAndFitsThem) {
    LanguageName = "Deutsch";
    // Two literals are split after an escape because a hex escape in C++ runs on over all
    // following hex digits: the c of "Zurück" and the b of "Überschrift" would otherwise be read
    // as part of the character code.
    const QList<QPair<const char*, const char*>> phrases = {
        {"I.IYDN", "Keine Strichcodes zu sehen?"}, {"KtoN.NAP", "Kein Problem,"}, {"UtoZ.WSP", "der Drucker druckt sie."},
        {"L2.LOLT", "Liste der zu druckenden Etiketten"}, {"C.caii", "Artikelnummer"},
        {"PmtoR.PrintLabel", "Etiketten drucken"}, {"AtoB.Back", "Zur\xC3\xBC" "ck"}, {"AtoB.AUS", "Bogen schon benutzt"},
        {"S.SAP", "Beginnen an der Stelle"}, {"AtoB.AMPI", "Mehrere Artikel diesem Druckauftrag hinzuf\xC3\xBCgen"},
        {"PtoPl_G.PEAN", "Bitte eine Zahl eingeben"}, {"DtoE.Error", "Fehler"},
        {"PmtoR.printingFormat", "Druckformat mit einer sehr, sehr langen \xC3\x9C" "berschrift f\xC3\xBCr den Rahmen"},
    };
    // The phrases must be in the table before Load, which puts them on the controls and into the
    // opening message.
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    Form24& f = screen<Form24>();
    f.Load();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    // Three separate phrases are joined with blanks into this one message, so a translation has to
    // read well as a sequence.
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "Keine Strichcodes zu sehen? Kein Problem, der Drucker druckt sie.");
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Restaurant Quorvel");
    EXPECT_EQ(f.Frame1->title(), "Liste der zu druckenden Etiketten:");
    EXPECT_EQ(f.Combo1->currentText(), "Artikelnummer");
    EXPECT_EQ(f.Label34->text(), "Etiketten drucken");
    EXPECT_EQ(f.Label35->text(), QString::fromUtf8("<Zurück"));
    EXPECT_EQ(f.Label12->text(), "(Bogen schon benutzt?) Beginnen an der Stelle:");
    EXPECT_EQ(f.Command1->text(), "Add") << "not translated";
    // The long frame caption is fitted: its font comes down from 8.25 pt.
    EXPECT_LT(f.Frame4->font().pixelSize(), qRound(8.25 * 4 / 3));

    // The prompt of this language is refused like the English one.
    f.ImgUnChk4_Click();
    // The combo box shows its prompt as ordinary text, so Add could take it for an item number.
    // The check has to go by the translated prompt, not by the English wording.
    AddLine(f, "Artikelnummer", "1");
    EXPECT_EQ(f.List1->count(), 0);
    f.Text4->setText("x");
    ClearRecordedMsgBoxes();
    f.ImgCom6_Click();
    EXPECT_EQ(Messages(), QStringList{"Fehler: Bitte eine Zahl eingeben."});
}

TEST_F(BarcodeLabelsTest, BackKeepsTheSettingsAsTypedOnlyWithABarcodeSize) {
    // Only the barcode size decides whether the row is written. With " 14" all six boxes are
    // stored as they stand, even the x in Text7 and the blank after the 2; with no usable number
    // there, the old row stays whole.
    const struct {
        const char* barcodeSize;
        const char* stored;
    } cases[] = {
        {" 14", "12/ 14/9/x/2 /5163"},
        {"abc", "12/30/9/3/2/5163"},
        {"", "12/30/9/3/2/5163"},
        {"inf", "12/30/9/3/2/5163"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcodeSize);
        SetSetup("barcodefont", "12/30/9/3/2/5163");
        Form24& f = Open();
        f.Text5->setText(c.barcodeSize);
        f.Text7->setText("x");
        f.Text8->setText("2 ");
        f.ImgCom1_Click();
        EXPECT_EQ(Setup("barcodefont"), c.stored);
        EXPECT_FALSE(f.IsLoaded()) << "the screen closes either way";
        // The click has already unloaded the screen, so only the pending deletions are left to do
        // before the next case opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BarcodeLabelsTest, AddRefusesSilentlyAndClearTakesTheSelectedLineOrAll) {
    for (const char* id : {"A1", "B2", "C3"}) AddItem(id, "Thing", 1, 0);
    Form24& f = Open();
    f.ImgUnChk4_Click();
    // Written straight into the two lists, past the checks of Add, to get an entry with a trailing
    // blank. List1 and List2 belong together row by row, so both need an entry.
    f.List1->addItem("A1 ");
    f.List2->addItem("1");
    // Numbers are compared without regard to case or outer blanks, so "a1" counts as a duplicate
    // of "A1 ". Accepted entries are trimmed but keep their case: " c3 " becomes "c3". B2 is
    // refused four times for its count and then accepted as "b2", so a refusal leaves nothing
    // behind.
    const struct {
        const char* item;
        const char* count;
        bool added;
    } cases[] = {
        {"a1", "1", false},  // A1 is there, with a blank after it
        {"Choose an Item ID", "1", false},
        {"   ", "1", false},
        {"B2", "x", false},
        {"B2", "inf", false},
        {"B2", "40000", false},  // no 16-bit count
        {"B2", "", false},
        {" c3 ", " 3 ", true},
        {"b2", "2", true},
    };
    // The expected lists grow along with the accepted cases and are compared after each one, so a
    // number added without its count, or the other way round, fails at the case that caused it.
    QStringList items{"A1 "}, counts{"1"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x " + c.count);
        AddLine(f, c.item, c.count);
        if (c.added) {
            items << QString::fromLatin1(c.item).trimmed();
            counts << QString::fromLatin1(c.count).trimmed();
        }
        EXPECT_EQ(Entries(f.List1), items);
        EXPECT_EQ(Entries(f.List2), counts);
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // Row 1 is "c3". It has to leave both lists together, or "b2" would take over the count 3.
    f.List1->setCurrentRow(1);
    f.Command9_Click();
    EXPECT_EQ(Entries(f.List1), (QStringList{"A1 ", "b2"}));
    EXPECT_EQ(Entries(f.List2), (QStringList{"1", "2"}));
    // In Qt clearSelection leaves the current row as it is, so this only works if the button goes
    // by the selection: with nothing selected it empties the lists.
    f.List1->clearSelection();
    f.Command9_Click();
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.List2->count(), 0);
}

TEST_F(BarcodeLabelsTest, TheButtonCaptionsAreReadWholeOnTheirButtons) {
    Form24& f = Open();
    for (int round = 0; round < 2; ++round) {  // also where list mode moved them
        SCOPED_TRACE(round);
        const struct {
            QLabel* caption;
            QWidget* button;
        } buttons[] = {{f.Label34, f.ImgCom6}, {f.Label35, f.ImgCom1}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.caption->text().toStdString());
            // heightForWidth gives the height the text needs once wrapped to the label's width; a
            // larger value than the label's height would cut off a line.
            EXPECT_LE(b.caption->heightForWidth(b.caption->width()), b.caption->height()) << "every line in its box";
            EXPECT_TRUE(b.button->geometry().contains(b.caption->geometry()));
            EXPECT_NEAR(b.caption->geometry().center().y(), b.button->geometry().center().y(), 1);
        }
        f.ImgUnChk4_Click();
    }
}

TEST_F(BarcodeLabelsTest, ListModeMakesRoomAndOffersEveryItemNumber) {
    AddItem("A1", "Cola", 1, 50);
    AddItem("b2 ", "Tea", 1, 50);
    AddItem("C3", "Pie", 1, 50);
    Form24& f = Open();
    // Measured before list mode is first switched on, so both rounds compare with the original
    // layout and a shift that adds up from round to round is found.
    const int height = f.Height();
    const int previewTop = f.Text1->y();
    const int buttonTop = f.ImgCom1->y();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.ImgUnChk4_Click();
        EXPECT_TRUE(f.ListMode());
        EXPECT_FALSE(f.Frame1->isHidden());
        // The growth is in twips, 15 to the pixel at 96 dpi, while the widgets' positions are in
        // pixels; hence the division by 15 below. The form's height may be off by one pixel, 15
        // twips, from rounding.
        EXPECT_NEAR(f.Height(), height + Form24::kListModeGrowth, 15) << "whole pixels";
        EXPECT_EQ(f.Text1->y(), previewTop + Form24::kListModeGrowth / 15);
        EXPECT_EQ(f.ImgCom1->y(), buttonTop + Form24::kListModeGrowth / 15);
        // In the second round this also shows that the box was emptied in between, as it would
        // otherwise offer six entries.
        ASSERT_EQ(f.Combo1->count(), 3);
        EXPECT_EQ(f.Combo1->itemText(1), "b2 ") << "as stored, in stored order";
        if (round == 0) {
            EXPECT_EQ(f.Combo1->currentText(), "Choose an Item ID");
            AddLine(f, "A1", "2");
        }
        f.ImgChk4_Click();
        EXPECT_NEAR(f.Height(), height, 15);
        EXPECT_EQ(f.Text1->y(), previewTop);
        EXPECT_TRUE(f.Frame1->isHidden());
        EXPECT_EQ(f.Combo1->count(), 0);
        EXPECT_EQ(Entries(f.List1), QStringList{"A1"}) << "the list stays";
    }
}

TEST_F(BarcodeLabelsTest, TheLabelPrinterLineIsCentredLessTheMargin) {
    // The line is centred in the width left after the margin, less a fixed 86: with 10 percent,
    // 4000 becomes 3600 and (3600 - 1000 - 86) / 2 = 1257. The same 86 comes back in the
    // description's position in the next test.
    const struct {
        int margin;
        double x;
    } cases[] = {{0, 1457}, {10, 1257}, {50, 457}};
    for (const auto& c : cases) {
        ReceiptMarginPercent = c.margin;
        EXPECT_DOUBLE_EQ(LabelLineX(4000, 1000), c.x) << c.margin;
    }
}

TEST_F(BarcodeLabelsTest, TheLabelPrinterPrintsTheCountOfLabelsInOneDocument) {
    ReceiptMarginPercent = 10;
    Form24& f = Open();
    f.Text1->setText("*a1*");
    f.Text2->setText("Cola");
    f.Text3->setText("$ 1.50");
    f.Text5->setText("12");
    f.Text4->setText("20");  // the sheet's sizes: not the label printer's
    // 2.5 becomes 2, where rounding halves upwards would give 3 labels; the four texts expected
    // below are two for each label.
    f.Text7->setText("2.5");  // two labels: halves go to the even count
    f.Text8->setText("3");
    f.ImgCom6_Click();

    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(PrintedTexts(), (QStringList{"Cola", "$ 1.50", "Cola", "$ 1.50"}));
    Printer& p = CurrentPrinter();
    // The printer's font is back at this one after the labels. This has to be checked before the
    // lines below set other fonts in order to measure with them.
    EXPECT_EQ(p.FontName(), "Helv");
    EXPECT_EQ(p.FontSize(), 10);
    p.SetFontName("Arial");
    p.SetFontSize(12);
    // The expected positions are computed from the printer's own measures, so the test does not
    // depend on the metrics of the fonts installed on the machine.
    const double line = p.TextHeight(), cola = p.TextWidth("Cola");
    p.SetFontName(BarcodeFontName);
    const double barcode = p.TextWidth("*A1*");
    const double barcodeLine = p.TextHeight();
    ASSERT_GT(barcode, 0);
    EXPECT_DOUBLE_EQ(p.TextWidth("*a1*"), barcode) << "lower case scans as the stored upper case";
    const double w = p.ScaleWidth();
    const auto& texts = PrintRecording().texts;
    for (int label = 0; label < 2; ++label) {
        SCOPED_TRACE(label);
        // A label takes a gap of 30, the barcode's line and two lines of text, and the next one
        // starts right below it. The description stands under the barcode's line and the price one
        // text line lower.
        const double top = 30 + label * (30 + barcodeLine + 2 * line);
        const PrintedText& description = texts[label * 2];
        EXPECT_EQ(description.fontName, "Arial");
        EXPECT_EQ(description.fontSize, 12) << "at the barcode's size";
        EXPECT_NEAR(description.pos.x(), (w - w * 10 / 100 - 86 - cola) / 2, 1);
        EXPECT_NEAR(description.pos.y(), top + barcodeLine, 1);
        EXPECT_NEAR(texts[label * 2 + 1].pos.y(), top + barcodeLine + line, 1);
    }
    // The symbol: its bars from the centred x, one em (12 pt) high.
    const auto& bars = PrintRecording().rects;
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_NEAR(bars.first().rect.left(), LabelLineX(w, barcode), 1);
    EXPECT_NEAR(bars.first().rect.top(), 30, 1);
    // 12 pt at 20 twips to the point are 240.
    EXPECT_NEAR(bars.first().rect.height(), 240, 1);
    EXPECT_EQ(bars.size() % 2, 0) << "two symbols alike";
    // Documents are numbered from 0 in the recorded items, while documentNumber counts those
    // finished: all items in document 0 and a count of 1 mean one print job for both labels.
    for (const auto& r : PrintRecording().rects) EXPECT_EQ(r.document, 0);
    for (const auto& t : texts) EXPECT_EQ(t.document, 0) << "one document";
    EXPECT_EQ(PrintRecording().documentNumber, 1);
}

// Thousands of labels keep the screen alive while they print, under the
// busy pointer, gone once they are done.
TEST_F(BarcodeLabelsTest, ManyLabelsPrintUnderTheBusyPointer) {
    Form24& f = Open();
    f.Text1->setText("*a1*");
    f.Text2->setText("Cola");
    f.Text3->setText("$ 1.50");
    f.Text5->setText("12");
    f.Text7->setText("3000");
    f.Text8->setText("3");
    EXPECT_GT(test::BusyTicksDuring([&] { f.ImgCom6_Click(); }), 0);
    // A null pointer means that no override cursor is left. One left behind would keep the whole
    // application under the busy pointer.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Description and price are the two texts of a label. Its barcode is recorded as rectangles
    // and does not count here.
    EXPECT_EQ(PrintedTexts().size(), 2 * 3000);
}

TEST_F(BarcodeLabelsTest, ZeroLabelsANonNumberOrAnUnprintableFontSizePrintsNothing) {
    const QString settings = "Error: Please enter a number in the fields for font size and column(s) number.";
    const struct {
        // A pointer to member lets each row name the box it spoils, while the other boxes keep the
        // values that Load gave them.
        Ctl<QLineEdit> Form24::*box;
        const char* text;
        bool refused;
    } cases[] = {
        {&Form24::Text7, "0", false},   {&Form24::Text7, "-3", false}, {&Form24::Text7, "40000", true},
        {&Form24::Text7, "", true},     {&Form24::Text4, "big", true}, {&Form24::Text6, "1,5,5", true},
        {&Form24::Text8, "inf", true},  {&Form24::Text5, "nan", true},
        // font sizes no printer takes: the page would come out unreadable
        {&Form24::Text5, "1e300", true}, {&Form24::Text4, "99999999999999", true}, {&Form24::Text6, "2161", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Form24& f = Open();
        PrintRecording().Clear();
        f.Text1->setText("*A1*");
        f.Text2->setText("Cola");
        (f.*c.box)->setText(c.text);
        if (c.refused) {
            // Both formats have to refuse the value. The sheet goes first, then the choice returns
            // to the label printer and its messages are cleared, so that the common checks below
            // see only the second attempt.
            f.ImgUnOpt9_Click();  // the sheet is refused alike, before its file is written
            f.ImgCom6_Click();
            EXPECT_EQ(Messages(), QStringList{settings});
            EXPECT_EQ(RecordedMsgBoxes().value(0).icon, vbCritical);
            EXPECT_FALSE(QFile::exists(MergeFilePath()));
            f.ImgUnOpt8_Click();
            ClearRecordedMsgBoxes();
        }
        f.ImgCom6_Click();
        EXPECT_EQ(Messages(), c.refused ? QStringList{settings} : QStringList{});
        EXPECT_TRUE(PrintedTexts().isEmpty());
        EXPECT_TRUE(PrintRecording().rects.isEmpty());
        Close(f);
    }
}

TEST_F(BarcodeLabelsTest, LabelsGoToTheBarcodePrinterOrTheCurrentOne) {
    // The setting is a position in the list of installed printers, counted from 0, so "1" is
    // Labeller. Text that is no number leaves the current printer in use.
    const struct {
        const char* setting;
        const char* printer;
    } cases[] = {{"1", "Labeller"}, {"none", "Desk"}, {"", "Desk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        SetSetup("BarcodePrinter", c.setting);
        // Selected anew for each case, because the first one leaves Labeller as the current
        // printer and the later cases expect Desk.
        ASSERT_TRUE(CurrentPrinter().Select("Desk"));
        Form24& f = Open();
        f.Text1->setText("*A1*");
        f.ImgCom6_Click();
        EXPECT_EQ(CurrentPrinter().DeviceName(), c.printer);
        Close(f);
    }
}

TEST_F(BarcodeLabelsTest, ListPricesAddTheRowsOwnTaxesUnlessTaxesComeOnTop) {
    // The price is supply plus markup, 2 + 50% = 3.00, and both taxes are taken from that amount
    // and added: 3.00 + 0.30 + 0.15 = 3.45. One tax on top of the other would give 3.465. A supply
    // of 0 counts as 0.0001, so a markup of 4999900% makes 5.00, and 5.50 with 10% tax.
    const struct {
        double supply, markup;
        std::optional<double> tax, tax2;
        bool postTax;
        int decimals;
        const char* price;
    } cases[] = {
        {2, 50, 10, 5, false, 2, "$ 3.45"},
        {2, 50, 10, 5, true, 2, "$ 3.00"},
        {2, 50, std::nullopt, 5, false, 2, "$ 3.15"},  // a Null adds nothing
        {2, 50, std::nullopt, std::nullopt, false, 3, "$ 3.000"},
        {0, 50, std::nullopt, std::nullopt, false, 2, "$ 0.00"},  // 0.0001 + 0.0001 x 50%
        {0, 4999900, 10, 0, false, 2, "$ 5.50"},
        {1000, 10, 0, 0, false, 2, "$ 1,100.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // ListLabelPrice takes these two from globals and not as arguments, so each case sets both
        // and depends on no earlier one.
        PostTaxMode = c.postTax;
        DecimalPlaces = c.decimals;
        EXPECT_EQ(ListLabelPrice(c.supply, c.markup, c.tax, c.tax2), c.price);
    }
}

// A label is for an item: a number no item has would print a barcode with
// no description and no price. It is refused with a message naming it.
TEST_F(BarcodeLabelsTest, AnItemNumberNoItemHasIsRefusedWithAMessage) {
    AddItem("A1", "Cola", 2, 50);
    Form24& f = Open();
    f.ImgUnChk4_Click();
    // The message names the number without the blanks typed around it.
    AddLine(f, " zz9 ", "2");
    EXPECT_EQ(Messages(), QStringList{"Barcode Labels: No item has the item number \"zz9\": it was not added to the "
                                      "list."});
    EXPECT_EQ(RecordedMsgBoxes().value(0).icon, vbCritical);
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.List2->count(), 0);
    ClearRecordedMsgBoxes();
    AddLine(f, "a1", "2");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // The list keeps the number as typed, in small letters, although the item is stored as "A1".
    EXPECT_EQ(Entries(f.List1), QStringList{"a1"});

    // A list whose every item is gone by the print prints nothing, not the
    // preview.
    OpenInventory().db().Execute("DELETE FROM Inventory");
    // A recognisable text in the preview: if the emptied list were taken for one that was empty
    // from the start, a label with this barcode would be printed.
    f.Text1->setText("*SINGLE*");
    f.ImgCom6_Click();
    EXPECT_EQ(Messages(), QStringList{"Barcode Labels: No item has these item numbers any more; they were taken off "
                                      "the list and get no labels:\r\na1"});
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
    EXPECT_EQ(f.List1->count(), 0);
}

TEST_F(BarcodeLabelsTest, AListPrintsEveryLineWithItsOwnDescriptionAndPrice) {
    // The expected prices follow from these rows: A1 is 2 + 50% = 3.00, plus 10% tax 3.30; B2 has
    // a supply of 0, counted as 0.0001, and comes out at 0.00 after rounding.
    AddItem("A1", "Cola", 2, 50, 10, QVariant());
    AddItem("ZZ9", "Gone", 1, 0);
    AddItem("B2", "Tea", 0, 50);
    Form24& f = Open();
    f.Text1->setText("*SINGLE*");
    f.ImgUnChk4_Click();
    AddLine(f, "a1", "2");
    AddLine(f, "ZZ9", "1");
    AddLine(f, "B2", "1");
    // Deleted at another register after it was listed: its line gets no
    // label, and every later line keeps its own description and price.
    OpenInventory().db().Execute("DELETE FROM Inventory WHERE ItemID = 'ZZ9'");
    // The first round meets the deleted item and takes its line off the list. The second, with
    // "a1" removed as well, prints only Tea and has no message, as the missing item is reported
    // once and not at each print.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PrintRecording().Clear();
        f.ImgCom6_Click();
        if (round == 0) {
            EXPECT_EQ(Messages(), QStringList{"Barcode Labels: No item has these item numbers any more; they were "
                                              "taken off the list and get no labels:\r\nZZ9"});
            EXPECT_EQ(PrintedTexts(), (QStringList{"Cola", "$ 3.30", "Cola", "$ 3.30", "Tea", "$ 0.00"}));
            EXPECT_EQ(Entries(f.List1), (QStringList{"a1", "B2"}));
            // List3 carries the descriptions row by row with List1 and List2. Any removal has to
            // take the same row from each of them, or Tea would be printed with the wrong text.
            EXPECT_EQ(Entries(f.List3), (QStringList{"Cola", "Tea"}));
            ClearRecordedMsgBoxes();
        } else {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
            EXPECT_EQ(PrintedTexts(), (QStringList{"Tea", "$ 0.00"}));
        }
        for (const auto& t : PrintRecording().texts) EXPECT_EQ(t.document, 0) << "one document";
        // Removing a line keeps every later line with its own.
        f.List1->setCurrentRow(0);
        f.Command9_Click();
    }
    EXPECT_EQ(f.Text1->text(), "*B2*") << "the preview shows the last line printed";
    // Text7 holds the number of copies, so it now shows the count of the last line, B2.
    EXPECT_EQ(f.Text7->text(), "1");
}

// List mode with no line added falls back to the single label in the preview. This differs from a
// list whose items have all been deleted, which prints nothing.
TEST_F(BarcodeLabelsTest, AnEmptyListPrintsThePreview) {
    Form24& f = Open();
    f.ImgUnChk4_Click();
    f.Text1->setText("*A1*");
    f.Text2->setText("Cola");
    f.Text3->setText("$ 1.00");
    f.ImgCom6_Click();
    EXPECT_EQ(PrintedTexts(), (QStringList{"Cola", "$ 1.00"}));
}

TEST_F(BarcodeLabelsTest, TheSheetsMergeFileHoldsTheUsedPositionsThenTheLabels) {
    AddItem("A1", QString::fromUtf8("Crème brûlée"), 2, 50);
    AddItem("B2", "Tea", 1, 100);
    // Records end in CR LF and their fields are separated by tabs. A used label position is a full
    // record with one blank in each field, so that it takes up its place on the sheet.
    const QByteArray header = "Barcode\tDescription\tPrice\r\n";
    const QByteArray blank = " \t \t \r\n";
    const QByteArray single = "*X9*\tCola\t$ 1.00\r\n";
    // Accented letters are single bytes in the file, not UTF-8. The final e is written as an
    // escape because a plain e after the preceding escape would be read as another hex digit of
    // it.
    const QByteArray a1 = "*A1*\tCr\xE8me br\xFBl\xE9\x65\t$ 3.00\r\n";
    const QByteArray b2 = "*B2*\tTea\t$ 2.00\r\n";
    // A start of n puts n - 1 blank records in front: 4 gives three, and 0 or -2 count as 1. A
    // start of 2.5 becomes 2 and gives one. With a list the number of copies comes from its lines,
    // so Text7 stays at 1 while A1 appears twice.
    const struct {
        const char* start;
        const char* count;
        bool list;
        QByteArray bytes;
    } cases[] = {
        {"1", "2", false, header + single + single},
        {"4", "2", false, header + blank + blank + blank + single + single},
        {"0", "2", false, header + single + single},
        {"-2", "2", false, header + single + single},
        {"2.5", "2", false, header + blank + single + single},  // halves go to the even position
        {"3", "0", false, header + blank + blank},
        {"1", "1", true, header + a1 + a1 + b2},
        {"3", "1", true, header + blank + blank + a1 + a1 + b2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.list ? " list" : " single"));
        // Without this, a file left by the previous case could pass for the result of this one.
        QFile::remove(MergeFilePath());
        Form24& f = Open();
        f.Text1->setText("*X9*");
        f.Text2->setText("Cola");
        f.Text3->setText("$ 1.00");
        f.Text7->setText(c.count);
        f.ImgUnOpt9_Click();
        f.Text9->setText(c.start);
        if (c.list) {
            f.ImgUnChk4_Click();
            AddLine(f, "A1", "2");
            AddLine(f, "B2", "1");
        }
        f.ImgCom6_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join("\n").toStdString();
        EXPECT_EQ(MergeFileBytes(), c.bytes);
        EXPECT_TRUE(PrintedTexts().isEmpty()) << "nothing on the label printer";
        auto* preview = f.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
        ASSERT_TRUE(preview);
        // The click returns while the preview is open, which lets the test read the file and close
        // the dialog; a modal one would hold the click until somebody closed it.
        EXPECT_FALSE(preview->isModal());
        preview->close();
        Close(f);
    }
}

// A description (and any text of an item) imported with a TAB and line
// breaks is stored on one line, so that its label's record stays one line of
// the merge file and no label of another item follows it.
TEST_F(BarcodeLabelsTest, AnImportedDescriptionStaysOneLineOnItsLabel) {
    // Cells are addressed by row and column, both from 1: row 1 holds the heading and row 2 the
    // item. Three text columns get control characters, because the import has to clean more than
    // the description.
    test::SheetCells cells;
    cells[{1, 1}] = QStringLiteral("Item ID");
    cells[{2, 1}] = QStringLiteral("E1");
    cells[{2, 2}] = QStringLiteral("Espresso\tdouble\r\nshot\n");
    cells[{2, 6}] = QStringLiteral("Hot\tdrinks");
    cells[{2, 13}] = QStringLiteral("Roaster\r\nNorth");
    Form46& import = screen<Form46>();
    import.Load();
    import.Text1->setText(test::WriteWorkbook(test::WorkbookForm::Xls, cells, Folder(), "items.xls"));
    import.ImgCom2_Click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Information: Operation completed!\r\n")) << Messages()[0].toStdString();
    auto t = OpenInventory();
    // Each tab or line break becomes one blank, with CR LF counting as a single break. The final
    // LF turns into a trailing blank, which is kept.
    EXPECT_EQ(t.db().SelectValue("SELECT itemdescription FROM Inventory WHERE ItemID = 'E1'").toString(),
              "Espresso double shot ");
    EXPECT_EQ(t.db().SelectValue("SELECT Class FROM Inventory WHERE ItemID = 'E1'").toString(), "HOT DRINKS");
    EXPECT_EQ(t.db().SelectValue("SELECT supplierid FROM Inventory WHERE ItemID = 'E1'").toString(), "ROASTER NORTH");
    ClearRecordedMsgBoxes();

    Form24& f = Open();
    f.ImgUnOpt9_Click();
    f.Text9->setText("1");
    f.ImgUnChk4_Click();
    AddLine(f, "E1", "1");
    f.ImgCom6_Click();
    const QByteArray bytes = MergeFileBytes();
    // One line end belongs to the header and one to the item, so a further one would mean that a
    // break in the description had split the record.
    EXPECT_EQ(bytes.count("\r\n"), 2) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n*E1*\tEspresso double shot \t$ ")) << bytes.toStdString();
}

// Code 39 holds digits, capitals, the blank and "-.$/+%" (small letters
// scan as capitals): another item number prints its label with the number
// as text, and the user is told which.
TEST_F(BarcodeLabelsTest, AnItemNumberCode39CannotHoldPrintsAsTextWithAMessage) {
    Form24& f = Open();
    // Both É and the underscore are outside the Code 39 set. The number is shown without its
    // asterisks, the start and stop characters of a barcode, and is printed as the label's first
    // text.
    f.Text1->setText(QString::fromUtf8("*ÉCLAIR_1*"));
    f.Text2->setText("Eclair");
    f.Text3->setText("$ 2.00");
    f.ImgCom6_Click();
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("Barcode Labels: A Code 39 barcode cannot hold these item numbers; "
                                                        "their labels show the number as text instead:\r\nÉCLAIR_1")});
    EXPECT_EQ(PrintedTexts(), (QStringList{QString::fromUtf8("ÉCLAIR_1"), "Eclair", "$ 2.00"}));

    ClearRecordedMsgBoxes();
    PrintRecording().Clear();
    // Small letters, the hyphen and the point are all allowed, so the barcode is drawn as bars and
    // only description and price are left among the texts.
    f.Text1->setText("*a1-B.2*");
    f.ImgCom6_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(PrintedTexts(), (QStringList{"Eclair", "$ 2.00"})) << "the number a symbol";
}

// A label's barcode is drawn whole on the label printer's paper: narrowed
// to its printable width while its bars stay readable (0.25 mm the
// narrowest), no higher than a page, and still read as the item number. An
// item number too long for the paper even so is refused before anything
// prints; on the sheet, one too long for a label, before anything is
// written.
TEST_F(BarcodeLabelsTest, ABarcodeIsDrawnWholeOnItsPaperOrRefusedBeforePrinting) {
    // The made-up printers of SetUp have to go first, so that the list shows the queues of the
    // private CUPS server, whose paper sizes this test is about.
    SetInstalledPrintersForTest(std::nullopt);
    test::PrivateCups cups(test::BarcodeRolls());
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    RecordPrinting(true);
    // With its two asterisks the short number has 14 characters and the long one 28. Even with
    // wide bars only twice as wide as narrow ones, a character and its gap take 13 narrow widths,
    // 3.25 mm at 0.25 mm each: about 46 mm for the short number, which fits both rolls, and 91 mm
    // for the long one, which fits neither.
    const QString shortNumber = "000000000001", longNumber = "12345678901234567890123456";
    const struct {
        const char* queue;
        double paperMm;
        const char* size;  // 2160: the largest the screen takes
        QString number;
        bool printed;
    } cases[] = {
        {"Roll80", 80, "30", shortNumber, true},   {"Roll58", 58, "30", shortNumber, true},
        {"Roll80", 80, "2160", shortNumber, true}, {"Roll58", 58, "2160", shortNumber, true},
        {"Roll80", 80, "10", longNumber, false},   {"Roll58", 58, "10", longNumber, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + " " + c.size + " " + c.number.toStdString());
        // The setting takes a position in the list, and the server decides the order of its
        // queues, so the position is looked up by name.
        SetSetup("BarcodePrinter", QString::number(InstalledPrinters().indexOf(c.queue)));
        Form24& f = Open();
        f.Text1->setText("*" + c.number + "*");
        f.Text2->setText("Cola");
        f.Text3->setText("$ 1.50");
        f.Text5->setText(c.size);
        PrintRecording().Clear();
        f.ImgCom6_Click();
        Printer& printer = CurrentPrinter();
        ASSERT_EQ(printer.DeviceName(), c.queue);
        // Confirms that the queue really has the paper the case is about: 80 mm are about 4535
        // twips and 58 mm about 3288, at 1440 to the inch.
        ASSERT_NEAR(printer.ScaleWidth(), c.paperMm / 25.4 * 1440, 20);
        const auto& bars = PrintRecording().rects;
        if (!c.printed) {
            EXPECT_EQ(Messages(),
                      QStringList{"Barcode Labels: " +
                                  BarcodesTooLongMessage({"*" + c.number + "*"},
                                                         QStringLiteral("the paper of the printer \"%1\"").arg(c.queue))});
            EXPECT_TRUE(bars.isEmpty());
            EXPECT_TRUE(PrintRecording().texts.isEmpty());
            // Not even an empty document may have been started, as that could feed paper; the
            // length is checked before the print job begins.
            EXPECT_EQ(PrintRecording().documentNumber, 0) << "nothing printed";
        } else {
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
            test::ExpectBarsOnPaper(bars, printer.ScaleWidth(), printer.ScaleHeight(), "*" + c.number + "*");
            if (QLatin1String(c.size) == QLatin1String("30")) {
                EXPECT_EQ(PrintedTexts(), (QStringList{"Cola", "$ 1.50"}));
            }
        }
        Close(f);
    }

    // Removed first, so that the missing file at the end proves that this click wrote none.
    QFile::remove(MergeFilePath());
    Form24& f = Open();
    f.Text1->setText("*" + longNumber + "*");
    f.ImgUnOpt9_Click();
    f.ImgCom6_Click();
    EXPECT_EQ(Messages(), QStringList{"Barcode Labels: " + BarcodesTooLongMessage({"*" + longNumber + "*"},
                                                                                  "a label of the sheet 5160")});
    EXPECT_FALSE(QFile::exists(MergeFilePath()));
    EXPECT_FALSE(f.Window()->findChild<QPrintPreviewDialog*>()) << "no sheets";
    Close(f);
}

TEST_F(BarcodeLabelsTest, TheSheetStopsWithAMessageBeforeAnythingIsWritten) {
    // In the third case the merge file is written before the unknown format is noticed, so only
    // the preview is missing. 99999 is a number but too large for a 16-bit position, and gets the
    // same message as "abc". The null message stands for one that contains the file's path, known
    // only at run time.
    const struct {
        const char* start;
        const char* product;
        bool folderInTheWay;
        const char* message;
        bool written;
    } cases[] = {
        {"abc", "5160", false, "Error: Please enter a number in the following field!", false},
        {"99999", "5160", false, "Error: Please enter a number in the following field!", false},
        {"1", "9999", false, "Error: There is no label format \"9999\". The label formats known are 5160, 5163.", true},
        {"1", "5160", true, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        QFile::remove(MergeFilePath());
        // A folder with the file's name makes it impossible to open that file for writing, on any
        // system and whatever the user's rights.
        if (c.folderInTheWay) QDir().mkpath(MergeFilePath());
        Form24& f = Open();
        f.Text1->setText("*A1*");
        f.ImgUnOpt9_Click();
        f.Text9->setText(c.start);
        f.Text11->setText(c.product);
        f.ImgCom6_Click();
        const QString expected = c.message ? QString::fromLatin1(c.message)
                                           : "Error: The label file " + MergeFilePath() +
                                                 " cannot be written; no labels were made.";
        EXPECT_EQ(Messages(), QStringList{expected});
        // QFile::exists is also true for the folder placed there, so that case has to be left out
        // of the answer.
        EXPECT_EQ(QFile::exists(MergeFilePath()) && !c.folderInTheWay, c.written);
        EXPECT_FALSE(f.Window()->findChild<QPrintPreviewDialog*>()) << "no sheets";
        Close(f);
        // Takes away the folder, which QFile::remove at the start of the next case could not do. A
        // plain file is left to that call.
        QDir(MergeFilePath()).removeRecursively();
    }
}

}  // namespace
}  // namespace qv
