// The regional settings screen's currency box: the built-in list, the
// stored currency shown at load, the rule when the box is left, and
// "Add a Currency", whose entries last as long as the screen.

#include <QComboBox>

#include "dialogs/input_boxes.h"
#include "platform/text.h"
#include "setup/currency_list.h"
#include "setup/regional_settings.h"
#include "ui/click_label.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/screen.h"
#include "ui/sorted_lists.h"

namespace qv {

QString Form41::CurrencyPrompt() {
    return LanguageIsEnglish() ? QStringLiteral("Select your currency") : Phrase(QStringLiteral("S.SYC"));
}

void Form41::FillCurrencies() { SetSortedItems(Combo2, BuiltInCurrencies()); }

void Form41::ShowStoredCurrency(const QString& stored) {
    // Only the very text stored: one that differs in letter case or blanks
    // names no entry, and the box keeps its prompt.
    for (int i = 0; i < Combo2->count(); ++i)
        if (Combo2->itemText(i) == stored) Combo2->setEditText(stored);
}

void Form41::Combo2_LostFocus() { MatchListedEntry(Combo2, CurrencyPrompt()); }

void Form41::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    AddCurrency();
}

void Form41::AddCurrency() {
    const QString prompts[] = {
        Tr(QStringLiteral("Please Input the currency's Country:"), QStringLiteral("Pl_ItoPl.Pitc"), QStringLiteral(":")),
        Tr(QStringLiteral("Please Input the Name of the Currency:"), QStringLiteral("Pl_ItoPl.PITN"),
           QStringLiteral(":")),
        Tr(QStringLiteral("Please input the Symbol or Code of the Currency:"), QStringLiteral("Pl_ItoPl.Pits"),
           QStringLiteral(":")),
    };
    QStringList parts;
    for (const QString& prompt : prompts) {
        QString answer;
        // Asked again until something is given; Cancel leaves everything as it was.
        do {
            answer = TextInputBox(prompt, QString());
            if (InputBoxCancelled || ProgramEnding()) {
                InputBoxCancelled = false;
                return;
            }
        } while (TrimSpaces(answer).isEmpty());
        parts << answer;
    }
    const QString composed = parts.join(QStringLiteral(" - "));
    Combo2->setEditText(composed);
    for (int i = 0; i < Combo2->count(); ++i)
        if (Combo2->itemText(i) == composed) return;
    const QString entry = TrimSpaces(composed);
    AddSortedItem(Combo2, entry);
    Combo2->setEditText(entry);
}

}  // namespace qv
