// The receipt print settings screen through the real screen offscreen: what
// its load shows, what its save stores (without a message, a restart or the
// loss of the open sale), and the next receipt printed with the new settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "setup/receipt_print_settings.h"
#include "setup_fixture.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Switches() returns its values in this order and the tests compare them by position, so a
// reordering here changes what each expected list means. The entry at index n goes with option
// 2n+1 for Yes and 2n+2 for No: ReceiptCustomerPhone, at index 4, has options 9 and 10.
const char* const kSwitches[] = {"ReceiptLogo", "ReceiptBarcode", "ReceiptCustomerName", "ReceiptCustomerAddress",
                                 "ReceiptCustomerPhone"};

// Tests open the screen with Open(), work its controls by their handlers and save with Submit().
// They then compare the stored rows, read through Setup6(), Switches() and Local(), with the
// settings copies held in memory.
class ReceiptPrintSettingsTest : public test::SetupScreenTest {
protected:
    static Form60& Open() {
        Form60& s = screen<Form60>();
        s.Show();
        return s;
    }
    static QString Setup6(const char* field) { return OpenSetup6()->Text(field); }
    static QList<bool> Switches() {
        QList<bool> values;
        for (const char* field : kSwitches) values << Setup6YesNo(field);
        return values;
    }
    // Submit Changes: no message, no restart, the main screen on view.
    void Submit(Form60& s) {
        // Cleared first, so that Shown() below holds just what this save brings up and not
        // messages left from earlier steps.
        ClearRecordedMsgBoxes();
        // Called before the click although no restart is wanted, so that Restarted() below answers
        // for this save.
        ExpectRestart();
        s.ImgCom2_Click();
        EXPECT_TRUE(Shown().isEmpty()) << ShownTexts().join('\n').toStdString();
        EXPECT_FALSE(Restarted());
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
    }
};

TEST_F(ReceiptPrintSettingsTest, TheLoadShowsTheStoredSettings) {
    struct Case {
        const char* name;
        QVariant margin;
        // The slider position after the load brings the stored margin into 0 to 100: 150 becomes
        // 100, -5 becomes 0, and a missing value becomes 0.
        int shown;
        QVariant logo;  // the other switches: barcode on, the rest off
    };
    const Case cases[] = {
        {"as stored", 30, 30, true},
        {"above the range", 150, 100, false},
        {"below the range", -5, 0, QVariant()},  // no value: No
        {"no value", QVariant(), 0, false},
    };
    SetSetup6("ReceiptFontName", " Courier New ");
    // The size is a text field, and a text that is no number must come back unchanged rather than
    // be corrected by the load.
    SetSetup6("ReceiptFontSize", "big");
    SetSetup6("ReceiptBarcode", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal("horizontalreceiptmargin", c.margin);
        SetSetup6("ReceiptLogo", c.logo);
        Form60& s = Open();
        EXPECT_EQ(s.Slider1->value(), c.shown);
        EXPECT_EQ(s.Text1->text(), " Courier New ") << "as stored";
        EXPECT_EQ(s.Text2->text(), "big");
        // Options 1 and 2 are the Yes and No of one switch, so exactly one of them must be
        // selected. An empty QVariant gives false from toBool(), which makes No the expected side
        // for a missing value.
        EXPECT_EQ(s.OptionSelected(1), c.logo.toBool());
        EXPECT_EQ(s.OptionSelected(2), !c.logo.toBool());
        EXPECT_TRUE(s.OptionSelected(3));
        for (int no : {6, 8, 10}) EXPECT_TRUE(s.OptionSelected(no)) << no;
        EXPECT_EQ(s.Window()->focusWidget(), s.Text1.get());
        // The screen has to be closed here, or the next pass would not go through a fresh load
        // with the values it has just stored.
        Close<Form60>();
    }
    // The slider: whole percents from 0 to 100 in steps of 10.
    Form60& s = Open();
    EXPECT_EQ(s.Slider1->minimum(), 0);
    EXPECT_EQ(s.Slider1->maximum(), 100);
    EXPECT_EQ(s.Slider1->tickInterval(), 10);
    EXPECT_EQ(s.Slider1->singleStep(), 10);
    EXPECT_EQ(s.Slider1->pageStep(), 10);
}

TEST_F(ReceiptPrintSettingsTest, TheFontIsStoredTrimmedAndBlankBoxesAsTheDefaults) {
    const struct {
        const char* font;
        const char* size;
        const char* storedFont;
        const char* storedSize;
    } cases[] = {
        {"", "", "Arial", "8"},
        {"   ", "  ", "Arial", "8"},
        {"  Courier New ", " 11 ", "Courier New", "11"},
        {"Tahoma", "big", "Tahoma", "big"},  // stored as typed; printed at 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        Form60& s = Open();
        s.Text1->setText(c.font);
        s.Text2->setText(c.size);
        // Options 1 and 9 turn on the logo and the customer phone, the first and last entries of
        // the list expected below. The later passes click them when they are already on, so a
        // click must select the option and not toggle it.
        s.ImgUnOpt_Click(1);
        s.ImgUnOpt_Click(9);
        s.Slider1->setValue(40);
        Submit(s);
        EXPECT_EQ(Setup6("ReceiptFontName"), c.storedFont);
        EXPECT_EQ(Setup6("ReceiptFontSize"), c.storedSize);
        EXPECT_EQ(Switches(), QList<bool>({true, false, false, false, true}));
        EXPECT_EQ(Local("horizontalreceiptmargin"), "40");
        // The save must refresh the copy in memory as well as the row, since no restart follows
        // that would read the row again.
        EXPECT_EQ(ReceiptMarginPercent, 40);
    }
}

TEST_F(ReceiptPrintSettingsTest, RestoreDefaultsPutsThemOnTheScreenOnly) {
    SetSetup6("ReceiptFontName", "Courier New");
    SetSetup6("ReceiptFontSize", "11");
    // Every stored value starts different from its default, so a restore that wrote to the row at
    // once would show up in the checks after Main Menu.
    for (const char* field : kSwitches) SetSetup6(field, true);
    SetLocal("horizontalreceiptmargin", 30);

    // Restore Defaults, then Main Menu: nothing stored.
    Form60& s = Open();
    s.ImgCom3_Click();
    EXPECT_EQ(s.Text1->text(), "Arial");
    EXPECT_EQ(s.Text2->text(), "8");
    EXPECT_EQ(s.Slider1->value(), 0);
    for (int no : {2, 4, 6, 8, 10}) EXPECT_TRUE(s.OptionSelected(no)) << no;
    s.ImgCom1_Click();
    EXPECT_EQ(Setup6("ReceiptFontName"), "Courier New");
    EXPECT_EQ(Switches(), QList<bool>({true, true, true, true, true}));
    EXPECT_EQ(Local("horizontalreceiptmargin"), "30");

    // Restore Defaults, then Submit Changes.
    Form60& again = Open();
    again.ImgCom3_Click();
    Submit(again);
    EXPECT_EQ(Setup6("ReceiptFontName"), "Arial");
    EXPECT_EQ(Setup6("ReceiptFontSize"), "8");
    EXPECT_EQ(Switches(), QList<bool>({false, false, false, false, false}));
    EXPECT_EQ(Local("horizontalreceiptmargin"), "0");
    EXPECT_EQ(ReceiptMarginPercent, 0);
}

TEST_F(ReceiptPrintSettingsTest, InAnotherLanguageTheCaptionsArePhrases) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    // Phrases are loaded at the start, so the language has to be stored before this call for the
    // captions to change.
    StartAgain();
    Form60& s = Open();
    EXPECT_EQ(s.Frame1->title(), "de IRFS");
    EXPECT_EQ(s.Label1->text(), "Font:") << "kept in every language";
    EXPECT_EQ(s.Label2->text(), "de Font");
    EXPECT_EQ(s.Label13->text(), "de Yes");
    EXPECT_EQ(s.Label14->text(), "de no");
    EXPECT_EQ(s.Label15->text(), "de SubmitChanges");
}

TEST_F(ReceiptPrintSettingsTest, ASaveKeepsTheOpenSaleAndItsReceiptPrintsWithTheNewSettings) {
    RecordPrinting(true);
    DrawerDevice = "none";
    PolePort = "none";
    AddItem({.id = "A1", .supply = 4, .description = "Soup"});
    // Finds the first printed text that is the company name. When there is none it records a
    // failure and returns an empty record, so the caller goes on and its own comparisons fail too.
    auto header = [](const QList<PrintedText>& printed) {
        for (const PrintedText& t : printed)
            if (t.text == "Company Name") return t;
        ADD_FAILURE() << "no company name printed";
        return PrintedText{};
    };
    const PrintedText before = header(SellForCash("A1"));
    EXPECT_EQ(before.fontName, "Arial");
    EXPECT_EQ(before.fontSize, 8);

    // Being readable as a number is not enough for a size: "-3" and "inf" fall back to 8 just as
    // "big" does, while the fraction in "9.5" is kept.
    const struct {
        const char* size;
        double printed;
    } cases[] = {{"11", 11}, {"big", 8}, {"-3", 8}, {"inf", 8}, {"9.5", 9.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The sale is rung up before the settings screen opens, so it is still unpaid when the
        // save runs.
        Ring("A1", "2");
        Form60& s = Open();
        s.Text1->setText("Courier New");
        s.Text2->setText(c.size);
        s.ImgUnOpt_Click(3);  // the barcode
        s.Slider1->setValue(50);
        Submit(s);
        // An assertion that ends the test, because the next line reads the first element and the
        // list must not be empty there.
        ASSERT_EQ(Lines().size(), 1) << "the open sale stays";
        EXPECT_EQ(Lines()[0].qty, 2);

        PrintRecording().Clear();
        // Static because its address is handed to the input box answers, so it stays valid after
        // this pass of the loop ends.
        static QStringList prompts;
        test::AnswerInputBoxes({"1000"}, &prompts);
        TenderAtMainScreen();
        const QList<PrintedText> printed = PrintRecording().texts;
        const PrintedText after = header(printed);
        EXPECT_EQ(after.fontName, "Courier New");
        EXPECT_EQ(after.fontSize, c.printed);
        // A margin of 50 leaves half the width, so the centre moves from W/2 to W/4 and the text
        // starts further left.
        EXPECT_LT(after.pos.x(), before.pos.x()) << "centred on a receipt half as wide";
        EXPECT_FALSE(PrintRecording().rects.isEmpty()) << "the invoice number as a barcode";
    }
    RecordPrinting(false);
}

}  // namespace
}  // namespace qv
