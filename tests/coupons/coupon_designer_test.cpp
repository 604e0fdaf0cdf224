// The designer screen: opened from the main screen's menu, its first texts
// and lists, Clear All and external mode, the example coupon, the way out,
// and the designer in another language.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QTextBlock>

#include "coupon_fixture.h"
#include "language/translation.h"
#include "coupons/coupon_printing.h"
#include "coupons/coupon_rules_screen.h"
#include "support/main_screen_access.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::LineFields;

// Works the real designer through its widgets and click handlers and compares fields, lists,
// preview and recorded messages with what is expected. FieldTexts flattens the fields into one
// list, and kFirstTexts is the state a fresh or cleared designer must match. D() hands out the
// same loaded screen until it is unloaded, so what is typed in one step is still there in the
// next. Rows, phrases and the language are therefore set before the designer that is to show them
// is fetched.
class CouponDesignerTest : public test::CouponTest {
protected:
    static QStringList Items(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    // The fields' texts: name, code, price, percentage, size, barcode
    // alignment, then the nine line fields.
    static QStringList FieldTexts() {
        Form59& d = D();
        // The order has to match kFirstTexts entry by entry. The combo boxes give their edit text
        // rather than a list index, so prompts such as "Select", which stand in no list, are
        // compared too.
        return {d.Combo2->currentText(), d.Text12->text(),        d.Text4->text(),         d.Text6->text(),
                d.Text5->text(),         d.Combo1->currentText(), d.Text17->text(),        d.Text14->text(),
                d.Combo6->currentText(), d.Text15->text(),        d.Combo3->currentText(), d.Combo4->currentText(),
                d.Combo5->currentText(), d.Combo7->currentText(), d.Text13->text()};
    }
};

// Equal texts belong to different fields: the two "0" are price and percentage, the first "10" and
// "Left" are the barcode's, the second ones the line's.
const QStringList kFirstTexts = {"Name a New or Select an Existing Coupon",
                                 "000000000001",
                                 "0",
                                 "0",
                                 "10",
                                 "Left",
                                 "1",
                                 "none",
                                 "Tahoma",
                                 "10",
                                 "Select",
                                 "Regular",
                                 "none",
                                 "Left",
                                 "1"};

TEST_F(CouponDesignerTest, TheMenuOpensTheDesignerAsItWasLeft) {
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("CD");
    // An ASSERT, since the next lines use the pointer.
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    Form59& d = D();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(FieldTexts(), kFirstTexts);
    EXPECT_FALSE(d.ExternalMode());
    EXPECT_TRUE(d.Label8->isHidden());
    EXPECT_TRUE(d.RTB1->toPlainText().isEmpty());

    // A designer left loaded and hidden (as printing leaves it) is shown as it stands.
    d.Text12->setText("LEFT AS IT WAS");
    // Hiding keeps the screen loaded, so the menu must bring back the typed code instead of the
    // first texts.
    d.Hide();
    entry->trigger();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Text12->text(), "LEFT AS IT WAS");

    // This way out unloads the screen, unlike Hide, which is why the next opening starts from the
    // first texts.
    d.ImgCom1_Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    // Opened again: everything afresh.
    entry->trigger();
    EXPECT_EQ(FieldTexts(), kFirstTexts);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CouponDesignerTest, TheListsAreSortedIgnoringCase) {
    // Added before D() is first called, so that the lists are filled with these rows there. By
    // character code "Zebra" would come before "apple days" and "Éclair" after both; the expected
    // order takes É as e, and "Éc" goes before "Ex".
    Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode") VALUES ('apple days', 'AD'), ('Zebra', 'Z'), ('Éclair', 'E'))");
    Form59& d = D();
    EXPECT_EQ(Items(d.Combo2), QStringList({"apple days", "Éclair", "Example Coupon", "Zebra"}));
    EXPECT_EQ(Items(d.Combo4), QStringList({"Bold", "BoldItalic", "Italic", "Regular"}));
    // Compared by character code, "none" would come last, since small letters follow capitals.
    EXPECT_EQ(Items(d.Combo5), QStringList({"none", "Strikethru", "Underline"}));
    EXPECT_EQ(Items(d.Combo7), QStringList({"Center", "Left", "Right"}));
    EXPECT_EQ(Items(d.Combo1), QStringList({"Center", "Left", "Right"}));
    EXPECT_TRUE(Items(d.Combo6).contains("Tahoma"));
    EXPECT_EQ(Items(d.Combo6).size(), QFontDatabase::families().size());
    // The colour box has no entries of its own: a colour is typed as a number or set by the
    // chooser that Combo3_DropDown opens.
    EXPECT_TRUE(Items(d.Combo3).isEmpty());
    // A new name goes to its place at once, not to the end until reopened.
    Design("banana bread", "BB", "1");
    Save();
    EXPECT_EQ(Items(d.Combo2), QStringList({"apple days", "banana bread", "Éclair", "Example Coupon", "Zebra"}));
    // Typed with blanks around it, it is listed as stored: trimmed, in its place.
    Design("  cherry pie ", "CP", "1");
    // Untrimmed, the leading blanks would put the name at the head of the list.
    Save();
    EXPECT_EQ(Items(d.Combo2),
              QStringList({"apple days", "banana bread", "cherry pie", "Éclair", "Example Coupon", "Zebra"}));
}

TEST_F(CouponDesignerTest, ClearAllAndExternalMode) {
    Form59& d = D();
    Design("Anything", "ANY", "3", {"one"});
    d.Text5->setText("30");
    d.Combo1->setEditText("Right");
    // Typed but not added as a line, so Clear All has both listed lines and half-made fields to
    // reset.
    Fill({.number = "7", .text = "typed", .size = "22", .colour = " 255", .style = "Bold"});
    // The text colour is state that FieldTexts does not show, so it is changed here and checked on
    // its own below.
    SetForeColor(d.Combo3, Qt::red);
    // Clearing has to come before the switch: Clear All itself leaves external mode, as the press
    // of ImgCom3 below shows, and would undo it.
    d.ImgCom6_Click();  // External Coupons: Clear All first
    EXPECT_TRUE(d.ExternalMode());
    EXPECT_EQ(FieldTexts(), kFirstTexts);
    EXPECT_TRUE(ListedLines().isEmpty());
    // isHidden tells whether the widget itself was hidden, so it works though this test never
    // shows the window. The casts give the differently typed pointers the one type the list needs.
    for (QWidget* hidden :
         {(QWidget*)d.Frame1.get(), (QWidget*)d.Frame2.get(), (QWidget*)d.ImgCom7.get(), (QWidget*)d.ImgCom8.get(),
          (QWidget*)d.ImgCom4.get(), (QWidget*)d.Label19.get(), (QWidget*)d.Label37.get(), (QWidget*)d.Label38.get(),
          (QWidget*)d.Label26.get(), (QWidget*)d.Text16.get(), (QWidget*)d.Label1.get(), (QWidget*)d.Combo1.get(),
          (QWidget*)d.Label2.get(), (QWidget*)d.Text5.get(), (QWidget*)d.Label24.get(), (QWidget*)d.RTB1.get(),
          (QWidget*)d.ClkImgCom7.get()})
        EXPECT_TRUE(hidden->isHidden()) << hidden->metaObject()->className();
    // What an external coupon still needs stays: name, code, price and percentage, with their
    // buttons.
    for (QWidget* shown :
         {(QWidget*)d.Combo2.get(), (QWidget*)d.Text12.get(), (QWidget*)d.Text4.get(), (QWidget*)d.Text6.get(),
          (QWidget*)d.ImgCom5.get(), (QWidget*)d.ImgCom2.get(), (QWidget*)d.ImgCom3.get(), (QWidget*)d.ImgCom6.get(),
          (QWidget*)d.ImgCom9.get(), (QWidget*)d.ImgCom11.get(), (QWidget*)d.ImgCom1.get()})
        EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(d.Combo3->palette().color(QPalette::Text), QColor(Qt::black));

    // Clear All brings the ordinary designer back, with the preview shown again and the preview
    // and sample both empty.
    d.ImgCom3_Click();
    EXPECT_FALSE(d.ExternalMode());
    EXPECT_FALSE(d.RTB1->isHidden());
    EXPECT_TRUE(d.ClkImgCom7->isHidden());
    EXPECT_EQ(FieldTexts(), kFirstTexts);
    EXPECT_TRUE(d.RTB1->toPlainText().isEmpty());
    EXPECT_TRUE(d.Text16->toPlainText().isEmpty());
}

TEST_F(CouponDesignerTest, TheExampleCouponInAnyLetterCaseAndLanguage) {
    Form59& d = D();
    d.ImgCom4_Click();
    EXPECT_EQ(d.Combo2->currentText(), "Example Coupon");
    EXPECT_EQ(Column(1), QStringList({"EXAMPLE COUPON", "1.00 off your next order"}));
    EXPECT_EQ(d.Text4->text(), "1");
    EXPECT_EQ(d.Combo1->currentText(), "Center");
    // Just the beginning is compared, as the preview goes on below the coupon's lines.
    EXPECT_TRUE(d.RTB1->toPlainText().startsWith("EXAMPLE COUPON\n1.00 off your next order\n"));

    d.ImgCom3_Click();
    d.Combo2->setEditText("  example COUPON");
    // Called directly in place of a real change of focus. Leaving the name field finds the coupon
    // despite the leading blanks and the other letter case, and loads its two lines.
    d.Combo2_LostFocus();
    EXPECT_EQ(ListedLines().size(), 2);

    // Gone from the list: the fields are only reset, the mode stays.
    d.ImgCom6_Click();
    // Taken from the box alone; the stored coupon is still in its table. That no lines appear
    // shows that the button goes by the list.
    d.Combo2->removeItem(d.Combo2->findText("Example Coupon"));
    d.ImgCom4_Click();
    EXPECT_TRUE(ListedLines().isEmpty());
    EXPECT_TRUE(d.ExternalMode());
}

TEST_F(CouponDesignerTest, RulesAndPrintingOpenOverTheDesigner) {
    Form59& d = D();
    d.Show();
    d.ImgCom9_Click();
    // Opened while the rules screen is still up, so neither screen may hold up the click that
    // opens it.
    d.ImgCom11_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(screen<CouponRules>().Window()->isVisible());
    EXPECT_TRUE(screen<PrintCoupons>().Window()->isVisible());
    EXPECT_TRUE(d.Window()->isVisible()) << "the designer stays as it was";
}

// In a language whose phrases are a little longer than the English ones,
// the right-aligned captions end where they did and "<Back" stays across its
// button: every caption whole in its place.
TEST_F(CouponDesignerTest, CaptionsOfAnotherLanguageKeepTheirPlace) {
    D().Show();
    // The English places are measured first, while that designer is loaded. ResetScreens then
    // drops it, so that the next D() builds its captions from the new phrases.
    const QList<test::LabelPlace> english = test::LabelPlaces(D().Window());
    const QRect back = D().Label35->geometry();
    ResetScreens();
    test::AddPrefixedEnglishLanguage("Pfx", "Pfx ");
    LanguageName = "Pfx";
    LoadLanguagePhrases();
    Form59& d = D();
    d.Show();
    test::ExpectCaptionsInPlace(english, d.Window());
    // The "<" is not part of the phrase, so the prefix comes after it.
    EXPECT_EQ(d.Label35->text(), "<Pfx Back");
    EXPECT_EQ(d.Label35->geometry(), back);
    EXPECT_EQ(d.Label35->alignment(), Qt::AlignCenter);
}

TEST_F(CouponDesignerTest, InAnotherLanguage) {
    LanguageName = "Deutsch";
    const struct {
        const char* key;
        const char* phrase;
    } phrases[] = {
        {"L2.Left", "Links"},
        {"R2.Right", "Rechts"},
        {"C2.Center", "Mitte"},
        {"N2.NAN", "Gutschein benennen"},
        {"S.Select", "Waehlen"},
        {"DtoE2.DC", "Loeschen"},
        {"S2.sc", "Speichern"},
        {"T2.Text", "Text"},
        {"C2.cc", "Code"},
        {"O.Out", "Fremde"},
        {"C2.COUPONS", "GUTSCHEINE"},
        {"AtoB.Back", " Zurueck"},
        {"T2.TIT", "Namen eingeben"},
        {"FtoH2.FITC", "Code eingeben"},
        {"FtoH2.FITP", "Rabatt eingeben"},
        {"AtoB2.AFC", "Speichern druecken"},
        {"C2.CTC", "Zeile fuer Zeile"},
        {"DtoE.Error", "Fehler"},
        {"I.Information", "Hinweis"},
        {"I.IUS", "Gespeichert"},
        {"P2.PSAV", "Bitte gueltige"},
        {"AtoB2.Alignment", "Ausrichtung"},
        {"T2.TLN", "Zeile gibt es schon"},
    };
    // Put in before D() is called, because the captions and lists checked below are already in the
    // language when it returns.
    for (const auto& p : phrases) PhraseTable.insert(p.key, QString::fromUtf8(p.phrase));
    Form59& d = D();
    EXPECT_EQ(d.Combo2->currentText(), "Gutschein benennen");
    EXPECT_EQ(d.Label25->text(), "Loeschen");
    EXPECT_EQ(d.Label7->text(), "Code:");
    EXPECT_EQ(d.Label32->text(), "#");
    EXPECT_EQ(d.Label34->text(), "Fremde GUTSCHEINE");
    EXPECT_EQ(d.Label35->text(), "< Zurueck");
    // Four phrases joined by semicolons and closed by a full stop, in the order name, code,
    // discount, save.
    EXPECT_EQ(d.Label8->text(), "Namen eingeben; Code eingeben; Rabatt eingeben; Speichern druecken.");
    EXPECT_EQ(d.Frame1->title(), "Zeile fuer Zeile");
    // The alignment words in their order; the first texts stay English
    // until Clear All.
    EXPECT_EQ(Items(d.Combo7), QStringList({"Links", "Mitte", "Rechts"}));
    EXPECT_EQ(Items(d.Combo1), QStringList({"Links", "Mitte", "Rechts"}));
    EXPECT_EQ(d.Combo7->currentText(), "Left");
    EXPECT_EQ(d.Combo3->currentText(), "Select");
    // The prompt "Select" would be refused as a colour before the alignment is looked at. With "0"
    // in its place, "Left" is the first field that fails, as it is not among Links, Mitte and
    // Rechts.
    d.Combo3->setEditText("0");
    d.ImgCom7_Click();
    // Title and prompt joined by a colon; the prompt itself is made of two phrases and an
    // exclamation mark.
    EXPECT_EQ(Messages(), QStringList{"Fehler: Bitte gueltige Ausrichtung!"});

    d.ImgCom3_Click();
    EXPECT_EQ(d.Combo7->currentText(), "Links");
    EXPECT_EQ(d.Combo3->currentText(), "Waehlen");
    EXPECT_EQ(d.Combo2->currentText(), "Gutschein benennen");
    d.Combo2->setEditText("Herbst");
    d.Text12->setText("HERBST");
    d.Text4->setText("2");
    // Small letters on purpose: the barcode's word must work in the preview and be stored as
    // typed, not replaced by the list's spelling.
    d.Combo1->setEditText("rechts");
    AddLine({.text = "Herbst", .alignment = "Rechts"});
    // The line's word compared exactly, the barcode's ignoring case.
    EXPECT_EQ(d.RTB1->document()->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignRight);
    // Block 0 is the coupon's one line and block 1 the barcode below it.
    EXPECT_EQ(d.RTB1->document()->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
    // The English word is no word of this language.
    AddLine({.number = "2", .text = "English word", .alignment = "Right"});
    // Still one line: the second was refused, as the alignment is tested against the words of the
    // current language.
    EXPECT_EQ(ListedLines().size(), 1);
    ClearRecordedMsgBoxes();
    Save();
    EXPECT_EQ(Messages(), QStringList{"Hinweis: Gespeichert"});
    const auto stored = Stored("Herbst");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->alignment, "rechts");
    // Counted from 0, column 7 of a stored line is txtalignment, so the word is stored in the
    // language it was chosen in.
    EXPECT_EQ(StoredLines("Herbst").first().at(7), "Rechts");

    // The example coupon keeps its English name.
    d.ImgCom4_Click();
    EXPECT_EQ(d.Combo2->currentText(), "Example Coupon");
    EXPECT_EQ(ListedLines().size(), 2);
}

}  // namespace
}  // namespace qv
