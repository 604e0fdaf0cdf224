// "Add/Edit Language" on the regional settings screen: the translation
// editor opens over it, and a language translated there and chosen on the
// screen is what the main screen and its boxes show after the restart.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "db/schema.h"
#include "dialogs/input_boxes.h"
#include "language/translation_editor.h"
#include "setup/regional_settings.h"
#include "setup_fixture.h"
#include "ui/language.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// The settings screen fills its language list only when it loads, and the editor walks its phrases
// forward from the first. The tests therefore reload the screen to see a new language and call
// Translate in slot order.
class TranslationRoundTripTest : public test::SetupScreenTest {
protected:
    static Form41& OpenRegional() {
        Form41& s = screen<Form41>();
        s.Show();
        return s;
    }
    // Skip> up to the phrase, its translation typed and submitted.
    static void Translate(Form48& e, int slot, const QString& text) {
        while (e.CurrentSlot < slot) e.ImgCom2_Click();
        // A slot already passed ends the loop at once, and the text would then go to whatever
        // phrase is on show.
        e.Text8->setText(text);
        e.ImgCom4_Click();
    }
};

TEST_F(TranslationRoundTripTest, ACancelledNameClosesTheEditorAndTheSettingsScreenStays) {
    Form41& s = OpenRegional();
    QStringList prompts;
    // Queued before the click, because the name is asked for inside ImgCom11_Click.
    test::AnswerInputBoxes({test::kCancel}, &prompts);
    s.ImgCom11_Click();
    EXPECT_EQ(prompts, QStringList{"Please enter the Name of the Language"});
    EXPECT_FALSE(screen<Form48>().IsLoaded());
    EXPECT_TRUE(s.Visible());
    EXPECT_TRUE(Shown().isEmpty()) << ShownTexts().join("\n").toStdString();
}

TEST_F(TranslationRoundTripTest, ALanguageTranslatedInTheEditorIsShownAfterTheRestart) {
    Form41& s = OpenRegional();
    test::AnswerInputBoxes({"Français"}, nullptr);
    s.ImgCom11_Click();
    Form48& e = screen<Form48>();
    ASSERT_TRUE(e.Visible());
    EXPECT_TRUE(s.Visible()) << "the settings screen stays under the editor";
    EXPECT_EQ(e.Label3->text(), "< Back ") << "the editor's texts are English";

    Translate(e, test::PhraseSlotOf("C", "Cancel"), "Annuler");
    Translate(e, test::PhraseSlotOf("O", "OK"), "D'accord");
    Translate(e, test::PhraseSlotOf("KtoN", "MainMenu"), "Menu principal");
    e.ImgCom1_Click();
    ASSERT_FALSE(e.IsLoaded());
    EXPECT_EQ(s.Combo1->findText("Français"), -1) << "the list is filled at the screen's load";

    Close<Form41>();
    Form41& again = OpenRegional();
    ASSERT_NE(again.Combo1->findText("Français"), -1);
    // Typed in lower case on purpose: the row below must hold "Français", the spelling of the
    // list. The LostFocus handler is called by hand because setEditText moves no focus.
    again.Combo1->setEditText("français");
    again.Combo1_LostFocus();
    ExpectRestart();
    again.ImgCom2_Click();
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(Local("Language"), "Français");
    EXPECT_EQ(LanguageName, "Français");
    EXPECT_EQ(PhraseTable.value("O.OK").toString(), "D'accord");
    EXPECT_EQ(PhraseTable.value("C.Cancel").toString(), "Annuler");
    // A phrase skipped in the editor reads "none" in the table.
    EXPECT_EQ(PhraseTable.value("AtoB.a").toString(), "none");

    QString ok, cancel;
    // TextInputBox is modal, so the captions are read by a handler registered beforehand, which
    // also has to press a button to let the call return.
    WhenModal("Form43", [&](Screen& box) {
        auto& b = static_cast<InputBoxScreen&>(box);
        ok = b.Label2->text();
        cancel = b.Label26->text();
        b.ImgCom72_Click();
    });
    TextInputBox("?");
    EXPECT_EQ(ok, "D'accord");
    EXPECT_EQ(cancel, "Annuler");
}

TEST_F(TranslationRoundTripTest, ALanguageRenamedInTheEditorStillLoadsUnderItsStoredName) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    StartAgain();
    ASSERT_EQ(Phrase("O.OK"), "de OK");
    // Saved in capitals: the register still names it "Deutsch".
    test::AnswerInputBoxes({"DEUTSCH"}, nullptr);
    OpenTranslationEditor();
    Form48& e = screen<Form48>();
    // Nothing is skipped here, so "Gut" lands on the first phrase, AtoB.a, while O.OK must keep
    // its earlier translation.
    e.Text8->setText("Gut");
    e.ImgCom4_Click();
    e.ImgCom1_Click();
    StartAgain();
    EXPECT_EQ(Phrase("AtoB.a"), "Gut");
    EXPECT_EQ(Phrase("O.OK"), "de OK");
}

}  // namespace
}  // namespace qv
