/*
 * Asks for the parts of a custom item, one input box at a time. Each Ask function repeats its
 * question until the answer is usable or the box is cancelled, and a cancel comes back as an empty
 * optional. The Ask functions read the shared flag InputBoxCancelled but do not reset it;
 * TellCanceled reports the cancel and clears the flag.
 */
#include "synthetic/custom_item_prompts.h"

#include "dialogs/input_boxes.h"
#include "sale/stock_messages.h"
#include "synthetic/synthetic_items.h"
#include "ui/dialog_results.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {

// The texts are returned by position: the question, name, description, sale price, then the two
// tax rates. Both branches must keep that order. The tax names come from the caller, so "VAT"
// gives "Please input the amount of the VAT in percent:".
CustomItemTexts CustomItemPrompts(const QString& tax1, const QString& tax2) {
    if (LanguageIsEnglish())
        return {QStringLiteral("Are you sure you want to create a \"Custom Item\"?"),
                QStringLiteral("Please Input the Name of the custom item:"),
                QStringLiteral("Please input the Description for the custom item:"),
                QStringLiteral("Please input the \"Sale Price\":"),
                QStringLiteral("Please input the amount of the ") + tax1 + QStringLiteral(" in percent:"),
                QStringLiteral("Please input the amount of the ") + tax2 + QStringLiteral(" in percent:")};
    const auto p = [](const char* key) { return Phrase(QLatin1String(key)); };
    // The tax name stands between two phrases, so the sentence has the same order of parts in each
    // translated language.
    const auto rate = [&](const QString& tax) {
        return p("Pl_ItoPl.PITA") + QLatin1Char(' ') + tax + QLatin1Char(' ') + p("I.inpercent") + QLatin1Char(':');
    };
    return {p("AtoB.AYSCreate") + QStringLiteral(" \"") + p("C.Custom") + QStringLiteral("\"?"),
            p("Pl_ItoPl.PITNO") + QLatin1Char(':'),
            p("Pl_ItoPl.VOF2") + QLatin1Char(':'),
            p("Pl_ItoPl.PIT") + QStringLiteral(" \"") + p("S.SP") + QStringLiteral("\":"),
            rate(tax1),
            rate(tax2)};
}

std::optional<QString> AskText(const QString& prompt) {
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        // Tested before the text, because an empty answer means asking again and a cancelled box
        // must end the loop. An answer of blanks alone is not empty and is returned.
        if (InputBoxCancelled) return std::nullopt;
        if (!answer.isEmpty()) return answer;
    }
}

std::optional<double> AskNumber(const QString& prompt) {
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        if (InputBoxCancelled) return std::nullopt;
        // Tests whether a number was read, not its value, so 0 is accepted. Text that is no number
        // brings the question back without a message, and no range is checked here.
        if (const std::optional<double> value = ParseNumber(answer)) return value;
    }
}

std::optional<double> AskSalePrice(const QString& prompt) {
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        if (InputBoxCancelled) return std::nullopt;
        // Two kinds of refusal: text that is no number just brings the question back, while a
        // number that LineQuantity refuses gets the message with the limits first.
        if (!ParseNumber(answer)) continue;
        if (const std::optional<double> price = LineQuantity(answer, false)) return price;
        // Format 'f' with 0 decimals writes the limit as a whole number, never with an exponent.
        MsgBox(QStringLiteral("The sale price must be above 0 and at most %1!")
                   .arg(Regional().toString(kLargestLineQuantity, 'f', 0)),
               vbCritical, QStringLiteral("Error"));
    }
}

// Repeats until the number is not taken by another class, or passes on the cancel from AskText.
// The return value is the answer as typed, not the number made from it, so a caller that gives
// numberOf has to apply it again to get the number.
std::optional<QString> AskUnusedItemNumber(const QString& prompt, const QString& itemClass, const QString& what,
                                           QString (*numberOf)(const QString& answer)) {
    for (;;) {
        const std::optional<QString> answer = AskText(prompt);
        if (!answer) return std::nullopt;
        // Without numberOf the answer itself is the number.
        const QString number = numberOf ? numberOf(*answer) : *answer;
        QString takenClass;
        if (!ItemNumberTakenByAnotherClass(number, itemClass, &takenClass)) return answer;
        // Trimming and upper case serve the message only; the check above had the number as it was
        // made.
        MsgBox(QStringLiteral("\"") + number.trimmed().toUpper() +
                   QStringLiteral("\" is the item number of an inventory item of the class \"") + takenClass +
                   QStringLiteral("\".\nPlease choose another ") + what + QStringLiteral("!"),
               vbCritical, QStringLiteral("Error"));
    }
}

void TellCanceled() {
    const QString canceled =
        Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
    MsgBox(canceled, vbCritical, canceled);
    // Cleared once the cancel has been told, so that later code reading the flag does not take
    // this cancel for a new one.
    InputBoxCancelled = false;
}

}  // namespace qv
