// The regional settings screen through the real screen offscreen: what its
// load shows, the tax format frame's two heights, the language box, the
// save with its message and the restart of the main screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "setup/regional_settings.h"
#include "setup_fixture.h"
#include "support/main_screen_access.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Tests choose options by number through ImgUnOpt_Click() and read them back with
// OptionSelected(). A save that succeeds is followed by a restart of the main screen, so results
// are checked in the stored rows, in the copies in memory and on the main screen that comes back.
class RegionalSettingsTest : public test::SetupScreenTest {
protected:
    static Form41& Open() {
        Form41& s = screen<Form41>();
        s.Show();
        return s;
    }
    // isHidden() reports the control's own state, whereas isVisible() would also be false whenever
    // a parent is not on view.
    static bool Hidden(QWidget* w) { return w->isHidden(); }
    // The places that move with the tax format frame, in pixels, and the
    // screen's height.
    static QList<int> Geometry(Form41& s) {
        // The first two entries are heights and the rest are vertical positions. The layout test
        // relies on this when it starts its comparison at index 2, so new positions belong at the
        // end.
        QList<int> g{s.Frame10->height(), s.Height()};
        for (QWidget* w : {static_cast<QWidget*>(s.Frame3), static_cast<QWidget*>(s.Frame5),
                           static_cast<QWidget*>(s.Frame1), static_cast<QWidget*>(s.Frame4),
                           static_cast<QWidget*>(s.ImgCom2), static_cast<QWidget*>(s.ClkImgCom2),
                           static_cast<QWidget*>(s.Label4), static_cast<QWidget*>(s.Label8)})
            g << w->y();
        return g;
    }
    // Leaves the outcome to the caller, because some tests expect the save to be refused. Messages
    // are cleared after the load, so those counted afterwards come from the save alone.
    void Submit(Form41& s) {
        ExpectRestart();
        ClearRecordedMsgBoxes();
        s.ImgCom2_Click();
    }
};

TEST_F(RegionalSettingsTest, TheLoadShowsTheStoredSettings) {
    struct Case {
        const char* name;
        // Null and "none" both mean a single tax, but an empty string counts as a second tax whose
        // name is blank.
        QVariant tax2;
        bool addedAtEnd;
        // Only a text that reads as 2 selects option 5 in these cases, and the spaces in " 2 " do
        // not matter. Both "3" and "two" lead to option 6.
        const char* decimals;
        bool codependent;
        // These are option numbers: 25 is one tax and 24 two, 4 adds tax at the end and 3 includes
        // it in the prices, 5 and 6 are two and three decimal places, 7 and 8 are independent and
        // codependent taxes.
        int taxes, insertion, places, independence;
        // True just when taxes is 24 and insertion is 3. Either condition alone leaves the frame
        // short.
        bool tall;
    };
    const Case cases[] = {
        {"one tax added at the end", "none", true, "2", false, 25, 4, 5, 7, false},
        {"no second tax stored is one tax", QVariant(), false, "2", false, 25, 3, 5, 7, false},
        {"two taxes added at the end stay short", "PST", true, "3", true, 24, 4, 6, 8, false},
        {"two taxes included open tall", "PST", false, "two", true, 24, 3, 6, 8, true},
        {"an empty second name is a second tax", "", false, " 2 ", false, 24, 3, 5, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal("tax1", "GST");
        SetLocal("tax2", c.tax2);  // an invalid value writes Null
        SetLocal("decimals", c.decimals);
        SetLocal("TaxCodependent", c.codependent);
        SetSetup6("PostTaxInsertion", c.addedAtEnd);
        Form41& s = Open();
        for (int option : {c.taxes, c.insertion, c.places, c.independence}) EXPECT_TRUE(s.OptionSelected(option)) << option;
        EXPECT_EQ(s.Text8->text(), "GST");
        EXPECT_EQ(Hidden(s.Text9), c.taxes == 25);
        EXPECT_EQ(Hidden(s.Label25), c.taxes == 25);
        // With one tax the box is hidden and keeps its caption text instead of a stored name, so
        // there is nothing to compare.
        if (c.taxes == 24) {
            EXPECT_EQ(s.Text9->text(), c.tax2.toString());
        }
        EXPECT_EQ(s.TallTaxFormat(), c.tall);
        // Sizes are in twips, 15 to a pixel here: 1815 gives 121 pixels and 855 gives 57. The
        // difference of 960 twips is the same amount taken off the screen's height below.
        EXPECT_EQ(s.Frame10->height(), TwipsToPixels(c.tall ? 1815 : 855));
        EXPECT_EQ(s.Height(), c.tall ? Form41::kDesignHeight : Form41::kDesignHeight - 960);
        EXPECT_EQ(s.Combo2->currentText(), "United States of America - Dollars - $");
        EXPECT_EQ(s.Combo1->currentText(), "English");
        Close<Form41>();
    }
    // Checked once after the loop, so odd values such as "two" or a Null tax name must load
    // without a message in each case.
    EXPECT_TRUE(Shown().isEmpty()) << ShownTexts().join("\n").toStdString();
}

TEST_F(RegionalSettingsTest, TheFrameIsTallOnlyForTwoTaxesIncludedInThePrices) {
    Form41& s = Open();
    // The screen opens with one tax added at the end, so this first measurement is the short
    // layout that the later ones are compared with.
    const QList<int> shortLayout = Geometry(s);
    EXPECT_EQ(s.Frame3->y(), TwipsToPixels(2040 - 960));

    s.ImgUnOpt_Click(24);
    EXPECT_FALSE(s.TallTaxFormat()) << "taxes added at the end";
    s.ImgUnOpt_Click(3);
    ASSERT_TRUE(s.TallTaxFormat());
    const QList<int> tallLayout = Geometry(s);
    EXPECT_EQ(s.Frame3->y(), TwipsToPixels(2040));
    // Starts after the two heights. Each control below the frame must move by the whole 960 twips,
    // which is 64 pixels, or the controls would overlap or drift apart.
    for (int i = 2; i < tallLayout.size(); ++i) EXPECT_EQ(tallLayout[i] - shortLayout[i], 64) << "control " << i;
    s.ImgUnOpt_Click(8);
    EXPECT_EQ(Geometry(s), tallLayout) << "the independence options move nothing";

    s.ImgUnOpt_Click(25);
    // The layout has to return to exactly the first measurement. Moving controls by a relative
    // step on each click, without regard to the current state, would add up over these repeated
    // changes.
    EXPECT_EQ(Geometry(s), shortLayout);
    EXPECT_TRUE(s.OptionSelected(8)) << "kept while the frame is short";
    s.ImgUnOpt_Click(24);
    EXPECT_EQ(Geometry(s), tallLayout);
    s.ImgUnOpt_Click(4);
    EXPECT_EQ(Geometry(s), shortLayout);

    // The other order gives the same heights and places.
    s.ImgUnOpt_Click(25);
    s.ImgUnOpt_Click(3);
    EXPECT_EQ(Geometry(s), shortLayout);
    s.ImgUnOpt_Click(24);
    EXPECT_EQ(Geometry(s), tallLayout);
}

TEST_F(RegionalSettingsTest, TheLanguageBoxTakesOnlyListedLanguages) {
    for (const char* language : {"Deutsch", "ENGLISH ", "  Espanol"}) {
        auto t = OpenPhraseTableAtoB();
        t->AddNew();
        t->SetValue("Language", language);
        t->Update();
    }
    Form41& s = Open();
    QStringList listed;
    for (int i = 0; i < s.Combo1->count(); ++i) listed << s.Combo1->itemText(i);
    EXPECT_EQ(listed, QStringList({"  Espanol", "Deutsch", "English", "ENGLISH "})) << "sorted, kept as stored";

    // Matching ignores case and outer spaces, and the box then takes the spelling from the list,
    // not the one typed. Text without a match is replaced by the prompt to select a language.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"deutsch", "Deutsch"},
        {" espanol ", "  Espanol"},
        {"english", "ENGLISH "},  // the last of two that match
        {"Klingon", "Select your language"},
        {"", "Select your language"},
    };
    for (const auto& c : cases) {
        s.Combo1->setEditText(c.typed);
        // Setting the text from code does not move the focus, so the handler is called directly.
        s.Combo1_LostFocus();
        EXPECT_EQ(s.Combo1->currentText(), c.shown) << c.typed;
    }

    // A language that is not listed is not stored.
    SetLocal("Language", "English");
    // The focus handler is not called this time, so the unknown name is still in the box when the
    // save starts and the save itself has to turn it down.
    s.Combo1->setEditText("Klingon");
    Submit(s);
    EXPECT_EQ(Local("Language"), "English");
    EXPECT_EQ(LanguageName, "English");
}

TEST_F(RegionalSettingsTest, RestoreDefaultsThenSubmitStoresTheDefaults) {
    SetLocal("tax1", "GST");
    SetLocal("tax2", "PST");
    SetLocal("TaxCodependent", true);
    SetLocal("decimals", "3");
    SetLocal("Curency", "Japan - Yen - \u00A5");
    // Stored in lower case on purpose: the save must replace it with the listed spelling,
    // "English", which is checked below.
    SetLocal("Language", "english");
    SetSetup6("PostTaxInsertion", false);
    StartAgain();
    Form41& s = Open();
    // Makes sure the screen starts tall, since otherwise the check for a short frame after the
    // restore would prove nothing.
    ASSERT_TRUE(s.TallTaxFormat());

    s.ImgCom3_Click();
    EXPECT_FALSE(s.TallTaxFormat());
    EXPECT_TRUE(Hidden(s.Text9));
    Submit(s);

    EXPECT_TRUE(Setup6YesNo("PostTaxInsertion"));
    EXPECT_FALSE(LocalYesNo("TaxCodependent"));
    EXPECT_EQ(Local("decimals"), "2");
    EXPECT_EQ(Local("tax1"), "Tax");
    // A single tax is saved as the word "none", not as Null or an empty text, and an empty text
    // would be read as a second tax at the next load.
    EXPECT_EQ(Local("tax2"), "none");
    EXPECT_EQ(Local("Curency"), "United States of America - Dollars - $");
    EXPECT_EQ(Local("Language"), "English");
    EXPECT_TRUE(PostTaxMode);
    EXPECT_EQ(DecimalPlaces, 2);
    // The symbol is the last part of the currency setting, after the final dash, while
    // CurrencySetting keeps the whole text.
    EXPECT_EQ(CurrencySymbol, "$");
    EXPECT_EQ(CurrencySetting, "United States of America - Dollars - $");

    EXPECT_TRUE(Restarted());
    EXPECT_FALSE(screen<Form41>().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(RegionalSettingsTest, TheMainScreenShowsTheSavedTaxesAndSymbol) {
    struct Case {
        bool twoTaxes;
        const char* second;
        bool secondShown;
    };
    // The last case types a second name but chooses one tax, so "PST" must be dropped and "none"
    // stored. The middle case has a blank name and must still show the second tax on the main
    // screen.
    for (const Case& c : {Case{true, "PST", true}, Case{true, "", true}, Case{false, "PST", false}}) {
        SCOPED_TRACE(c.second);
        Form41& s = Open();
        s.ImgUnOpt_Click(c.twoTaxes ? 24 : 25);
        s.Text8->setText("  GST ");
        s.Text9->setText(c.second);
        s.Combo2->setEditText("Japan - Yen - \u00A5");
        Submit(s);
        EXPECT_EQ(Local("tax1"), "GST");
        EXPECT_EQ(Local("tax2"), c.twoTaxes ? c.second : "none");
        EXPECT_EQ(MainScreenControlAs<QLabel>(QStringLiteral("Label3"))->text(), "GST");
        EXPECT_EQ(!MainScreenControl(QStringLiteral("Label15"))->isHidden(), c.secondShown);
        // This Text8 is a control of the main screen and not the Text8 of the settings screen,
        // which holds the first tax name.
        EXPECT_EQ(!MainScreenControl(QStringLiteral("Text8"))->isHidden(), c.secondShown);
        EXPECT_EQ(!MainScreenControl(QStringLiteral("Label12"))->isHidden(), c.secondShown);
        if (c.secondShown) {
            EXPECT_EQ(MainScreenControlAs<QLabel>(QStringLiteral("Label15"))->text(), c.second);
        }
        // Label12 belongs to the second tax and is hidden when there is one tax, but its symbol is
        // checked in that case too.
        for (const char* label : {"Label10", "Label11", "Label12", "Label13", "Label14"})
            EXPECT_EQ(MainScreenControlAs<QLabel>(QLatin1String(label))->text(), "\u00A5") << label;
    }
}

TEST_F(RegionalSettingsTest, TheConfirmationIsInTheSavedLanguage) {
    AddGermanPhrases();
    struct Case {
        const char* name;
        const char* language;
        const char* phrase;  // the German I.IUS
        const char* text;
        // Title and text fall back together: when the German phrase is blank, the title is in
        // English as well, although a German title exists.
        const char* title;
    };
    const Case cases[] = {
        {"English", "English", "de IUS", "Info updated succesfully!", "Information"},
        {"German", "Deutsch", "de IUS", "de IUS", "de Information"},
        {"German without the phrase", "Deutsch", "  ", "Info updated succesfully!", "Information"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The phrase is written again in each pass because the last case blanks it. The block
            // ends the handle's life before the main screen starts again and loads the phrases.
            auto t = OpenPhraseTableI();
            // Edit() works on the current record, so the test must stop if the German row was not
            // found.
            ASSERT_TRUE(t->FindFirst("\"Language\" = 'Deutsch'"));
            t->Edit();
            t->SetValue("IUS", c.phrase);
            t->Update();
        }
        SetLocal("Language", c.language);
        StartAgain();
        Form41& s = Open();
        EXPECT_EQ(s.Combo1->currentText(), c.language);
        Submit(s);
        ASSERT_FALSE(Shown().isEmpty());
        const MsgBoxRecord m = Shown().first();  // a copy: Shown() gives a list made for the call
        EXPECT_EQ(m.prompt, c.text);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.icon, vbInformation);
    }
}

TEST_F(RegionalSettingsTest, InAnotherLanguageTheCaptionsArePhrases) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    // A currency that is not in the list is not shown. The box displays the translated prompt in
    // its place.
    SetLocal("Curency", "Atlantis - Shells - S");
    StartAgain();
    Form41& s = Open();
    EXPECT_EQ(s.Frame10->title(), "de taxFormat");
    EXPECT_EQ(s.Frame4->title(), "");
    EXPECT_EQ(s.Label4->text(), "de SubmitChanges");
    // The two captions explain the tax options. With a price of 100 and taxes of 5 and 10 percent,
    // the second tax is 10 by the first formula and 10.5 by the next one, which taxes 105.
    EXPECT_EQ(s.Label5->text(), "de tax1 = (de price) * de tax1\r\nde tax2 = (de price) * de tax2");
    EXPECT_EQ(s.Label6->text(), "de tax1 = (de price) * de tax1\r\nde tax2 = {(de price) + de tax1} * de tax2");
    EXPECT_EQ(s.Text8->text(), "Tax") << "the stored name";
    EXPECT_EQ(s.Text9->text(), "de tax #2") << "a single tax leaves the translated text";
    EXPECT_EQ(s.Combo2->currentText(), "de SYC");
    // Part of a listed currency is not a match, so the box goes back to the prompt.
    s.Combo2->setEditText("Dollars");
    s.Combo2_LostFocus();
    EXPECT_EQ(s.Combo2->currentText(), "de SYC");
    s.Combo1->setEditText("Klingon");
    s.Combo1_LostFocus();
    EXPECT_EQ(s.Combo1->currentText(), "Select your language") << "in every language";
    s.ImgCom3_Click();
    // The restored default name is a phrase too, so it follows the language, unlike the stored
    // name "Tax" shown after the load.
    EXPECT_EQ(s.Text8->text(), "de tax");
}

TEST_F(RegionalSettingsTest, ASwitchToAnotherLanguageConfirmsInEnglish) {
    // The phrases are those loaded at the start, none for English.
    AddGermanPhrases();
    Form41& s = Open();
    // Typed in lower case and submitted without the focus handler, so the save has to find the
    // listed spelling by itself.
    s.Combo1->setEditText("deutsch");
    Submit(s);
    EXPECT_EQ(Local("Language"), "Deutsch");
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_EQ(Shown().first().prompt, "Info updated succesfully!");
    // The restart loads the phrases of the newly stored language, so the main screen is already
    // German although the message before it was English.
    EXPECT_EQ(MainMenuEntry("Inv")->text(), "de inventory") << "the main screen came back in German";
}

TEST_F(RegionalSettingsTest, TheOpenSaleIsClearedBeforeTheRestart) {
    AddClass("FOOD", 5, 0);
    AddItem({.id = "A1", .supply = 2, .stock = 10});
    Ring("A1", "3");
    ASSERT_EQ(Lines().size(), 1);
    // Ringing up takes the quantity from stock at once: 10 less 3 leaves 7. Clearing the sale must
    // therefore put the 3 back, or the stock would stay short for goods that were not sold.
    ASSERT_DOUBLE_EQ(Stock("A1"), 7);
    Form41& s = Open();
    Submit(s);
    ASSERT_TRUE(Restarted());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_DOUBLE_EQ(Stock("A1"), 10);
    EXPECT_EQ(GridRows(), 0);
}

TEST_F(RegionalSettingsTest, MainMenuStoresNothing) {
    Form41& s = Open();
    s.ImgUnOpt_Click(24);
    // Option 6 would store three decimal places, so the check for "2" below shows that leaving by
    // Main Menu drops this choice.
    s.ImgUnOpt_Click(6);
    s.Text9->setText("PST");
    s.ImgCom1_Click();
    EXPECT_EQ(Local("tax2"), "none");
    EXPECT_EQ(Local("decimals"), "2");
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(RegionalSettingsTest, AFileThatCannotBeReadOrWrittenIsNamedAndNothingRestarts) {
    // The shop's file gone after the main screen's load.
    DatabasePath = "C:\\pos\\gone.mdb";
    // The shop's settings and the register's come from different files, so losing the shop's file
    // gives one message and the register's values still appear.
    Form41& s = Open();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().first().title, "Error");
    EXPECT_TRUE(Shown().first().prompt.contains(MapFixedPath("C:\\pos\\gone.mdb"))) << ShownTexts().join("").toStdString();
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.Text8->text(), "Tax") << "the register's own settings are shown";

    s.Text8->setText("VAT");
    // The load failed, so the save is refused as a whole. The register's own file could be
    // written, yet its tax name must stay "Tax".
    Submit(s);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().first().title, "Error");
    EXPECT_FALSE(Restarted());
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(Local("tax1"), "Tax");

    // Read whole at its load, then the shop's file goes before the save.
    Close<Form41>();
    // Points the shop's path at the register's own file, which can be read, so this load succeeds
    // and the failure can be placed at the save alone.
    DatabasePath = LocalDatabaseFile;
    ClearRecordedMsgBoxes();
    Form41& again = Open();
    ASSERT_TRUE(Shown().isEmpty()) << ShownTexts().join("\n").toStdString();
    again.Text8->setText("VAT");
    // Changed after the load and before the save, so it is the write that fails. The message
    // differs from the one for a failed load.
    DatabasePath = "C:\\pos\\gone.mdb";
    Submit(again);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().first().title, "Error");
    EXPECT_TRUE(Shown().first().prompt.startsWith("The settings could not be saved to the file"));
    EXPECT_TRUE(Shown().first().prompt.contains(MapFixedPath("C:\\pos\\gone.mdb")));
    EXPECT_FALSE(Restarted());
    EXPECT_TRUE(again.Visible());
    // Both files are saved together or not at all: the failed write to the shop's file must leave
    // the register's row unchanged.
    EXPECT_EQ(Local("tax1"), "Tax");
}

TEST_F(RegionalSettingsTest, TheMenuEntryNeedsTheTechnicalSetupRight) {
    QAction* entry = MainMenuEntry("rss");
    // The entry stays enabled whoever is logged in. The right is checked when it is triggered, so
    // the test goes through the menu and not through Open(), which shows the screen directly.
    ASSERT_TRUE(entry->isEnabled());
    SessionPassword = "1234";  // nobody's
    entry->trigger();
    EXPECT_FALSE(screen<Form41>().IsLoaded());
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().first().prompt, "Access Denied!");

    SessionPassword = "disabled";
    entry->trigger();
    EXPECT_TRUE(screen<Form41>().Visible());
}

}  // namespace
}  // namespace qv
