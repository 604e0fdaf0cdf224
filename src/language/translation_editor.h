#pragma once
// "Add/Edit Language": a shop translates the program's phrases into its own
// language here. The editor asks for the language's name, then shows the
// phrases one at a time in slot order, each English text above its
// translation; Skip> and Submit step forward (in skip mode to the next phrase
// not yet translated). Everything stays in memory until "< Back " or the last
// phrase, which save the language's rows of all 28 phrase tables at once;
// the main screen shows them from its next start.
//
// Opened modeless from the regional settings screen:
//   OpenTranslationEditor();
//
// The editor's own texts are always English.

#include <QString>
#include <QStringList>

#include "db/schema.h"
#include "ui/click_label.h"
#include "ui/screen.h"

class QLineEdit;

namespace qv {

class Form48 : public Screen {
public:
    Form48() : Screen("Form48") {}

    static constexpr int kDesignWidth = 5895;
    static constexpr int kDesignHeight = 6495;
    static constexpr int kLastSlot = schema::kPhraseSlots - 1;
    static inline const QString kNone = QStringLiteral("none");

    Ctl<ClickLabel> Label5{this}, Label2{this}, Label4{this}, Label27{this};
    Ctl<QLineEdit> Text2{this};  // the language's name, locked
    Ctl<QLineEdit> Text1{this};  // the English text of the current slot, locked
    Ctl<QLineEdit> Text8{this};  // its translation, typed
    // Skip mode: on while ImgChk2 shows.
    Ctl<ClickLabel> ImgChk2{this}, ImgUnChk2{this};
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label1{this};   // Skip>
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label36{this};  // Submit
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label3{this};   // < Back

    // The screen's variables, kept for the whole run: an opening overwrites
    // what its read gives.
    QStringList EnglishPhrases = QStringList(schema::kPhraseSlots);
    QStringList Translations = QStringList(schema::kPhraseSlots);
    int CurrentSlot = 0;
    QString EditedLanguageName;
    // Whether AtoB held a row of the language when the editor opened.
    bool LanguageExists = false;

    void ImgCom2_Click();  // Skip>
    void ImgCom4_Click();  // Submit
    // "< Back ": saves a named language, then closes. A failed save is shown
    // and the editor stays open with its translations.
    void ImgCom1_Click();
    void ImgUnChk2_Click();  // skip mode on
    void ImgChk2_Click();    // skip mode off
    bool SkipMode() { return !ImgChk2->isHidden(); }

    // The English rows of every phrase table, whether the language exists,
    // and its translations; then slot 0 is shown.
    void LoadEnglishPhrases();
    // The language's row of every phrase table read into Translations; the
    // slots of a table without one read "none".
    void LoadTranslations();
    void ClearTranslations();
    // The language's row of every phrase table rewritten from Translations
    // (added where a table has none), all tables in one transaction: all of
    // it is stored or none of it.
    void SaveLanguage();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildButtons();
    void ShowSlot(int slot);
    // Skip mode: the first slot after the current one whose translation
    // `untranslated` says is still to do, or the last slot.
    int NextSlotToDo(bool (*untranslated)(const QString& trimmed)) const;
    bool TranslationTyped();  // the blank-translation message when not
    void LastSlotStep();
    // Saves a named language: false (the failure shown) when the save failed.
    bool SaveNamedLanguage();
};

// What the regional settings screen's "Add/Edit Language" does: the editor
// is loaded (its load asks for the name and reads the language) and shown
// modeless; it is closed again at once when the name was not given.
void OpenTranslationEditor();

}  // namespace qv
