// The regional settings screen's buttons: Submit Changes (the shop's tax
// insertion, then the register's own settings, then the restart), Restore
// Defaults, Main Menu and Add/Edit Language.

#include <QComboBox>
#include <QLineEdit>

#include "db/table_openers.h"
#include "language/translation_editor.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/register_settings.h"
#include "platform/text.h"
#include "setup/regional_settings.h"
#include "setup/settings_rows.h"
#include "ui/helpers.h"
#include "ui/language.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"
#include "ui/sorted_lists.h"

namespace qv {

void Form41::Combo1_LostFocus() { MatchListedLanguage(); }

// Only a listed language can be chosen: any other text is the prompt, in
// every language, and is not stored.
void Form41::MatchListedLanguage() { MatchListedEntry(Combo1, kLanguagePrompt); }

void Form41::ImgCom2_Click() {
    if (!settingsLoad_.AllowsSaving()) return;
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (!StoreSettings()) return;
    ConfirmSettingsSaved();
    RestartMainScreen();
}

bool Form41::StoreSettings() {
    // The currency box's own rule does not run: its text is taken as it is.
    MatchListedLanguage();
    const bool addedAtEnd = OptionSelected(4);
    const bool shared = SaveSettings(SettingsFile::Shared, [&] {
        auto t = OpenSetup6();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        row.SetValue(QStringLiteral("PostTaxInsertion"), addedAtEnd);
        row.Update();
    });
    if (!shared) return false;
    PostTaxMode = addedAtEnd;

    const QString language = TrimSpaces(Combo1->currentText());
    const bool languageChosen = language != kLanguagePrompt;
    const QString decimals = OptionSelected(5) ? QStringLiteral("2") : QStringLiteral("3");
    const QString tax1 = TrimSpaces(Text8->text());
    const QString tax2 = OptionSelected(25) ? QStringLiteral("none") : TrimSpaces(Text9->text());
    // A text without a symbol (the prompt, or a typed one) would store a
    // currency the register cannot show: the stored one stays.
    const QString currency = Combo2->currentText();
    const std::optional<QString> symbol = CurrencySymbolOf(currency);
    const bool local = SaveSettings(SettingsFile::Local, [&] {
        auto t = OpenLocalSetup();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        row.SetValue(QStringLiteral("TaxCodependent"), !OptionSelected(7));
        if (languageChosen) row.SetValue(QStringLiteral("Language"), language);
        row.SetValue(QStringLiteral("decimals"), decimals);
        row.SetValue(QStringLiteral("tax1"), tax1);
        row.SetValue(QStringLiteral("tax2"), tax2);
        if (symbol) row.SetValue(QStringLiteral("Curency"), currency);
        row.Update();
    });
    if (!local) return false;
    if (languageChosen) LanguageName = language;
    DecimalPlaces = decimals.toInt();
    if (symbol) {
        CurrencySymbol = *symbol;
        CurrencySetting = currency;
    }
    // The main screen shows the new names and symbol at once; it is loaded
    // again right after, and is not loaded here only for that.
    ShowNewTaxNamesAndSymbol(tax1, tax2);
    return true;
}

void Form41::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    for (int option : {4, 5, 25, 7}) ImgUnOpt_Click(option);
    Text8->setText(LanguageIsEnglish() ? QStringLiteral("Tax") : Phrase(QStringLiteral("TtoTh.tax")));
    Text9->setText(QStringLiteral("none"));
    Combo2->setEditText(QStringLiteral("United States of America - Dollars - $"));
    Combo1->setEditText(QStringLiteral("English"));
}

void Form41::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

void Form41::ImgCom11_Click() {
    PressButtonPause(ImgCom11, ClkImgCom11);
    // This screen stays open under the editor; a language added there is in
    // its list from its next opening.
    OpenTranslationEditor();
}

}  // namespace qv
