/*
 * Shows the message boxes used around invoice lookup and refunds, and asks whether a card refund
 * goes back to the card. Texts and titles go through Tr or Phrase where a phrase key is given;
 * some refusals have no key and stay in English under a title that still follows the language.
 * Apart from AskCardRefund, the box functions only inform and return nothing, so stopping a refund
 * is up to the caller.
 */
#include "history/history_messages.h"

#include <QStringList>

#include "ui/msgbox.h"
#include "ui/regional.h"
#include "dialogs/yes_no_box.h"
#include "ui/phrases.h"

namespace qv {
namespace {

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// Refusals read "Information" in English and "Error" in other languages.
QString RefusalTitle() {
    // Chosen by hand rather than through Tr, since the two titles are different words and not
    // translations of each other.
    return LanguageIsEnglish() ? QStringLiteral("Information") : Phrase(QStringLiteral("DtoE.Error"));
}

}  // namespace

void ShowInvoiceNotFound() {
    MsgBox(Tr(QStringLiteral("There either is no record of any previous transactions or there is no transaction "
                             "found by this criteria!"),
              QStringLiteral("TtoTh.TEIN"), QStringLiteral("!")),
           vbCritical, ErrorTitle());
}

void ShowRefundedIndividually() {
    MsgBox(Tr(QStringLiteral("This invoice already has some items refunded individually!"),
              QStringLiteral("TtoTh.TIAH"), QStringLiteral("!")),
           vbCritical, ErrorTitle());
}

// In English the title reads "Information" although the icon is still the critical one.
void ShowItemAlreadyRefunded() {
    MsgBox(Tr(QStringLiteral("This item was already refunded!"), QStringLiteral("TtoTh.TIWA"), QStringLiteral("!")),
           vbCritical, RefusalTitle());
}

void ShowSelectLineFirst() {
    MsgBox(Tr(QStringLiteral("You need to select (or click on) an item from the table first!"),
              QStringLiteral("UtoZ.YNTS"), QStringLiteral("!")),
           vbCritical, RefusalTitle());
}

void ShowDiscountNotRefundedAlone() {
    MsgBox(QStringLiteral("This line is a discount or coupon of the sale: it is not refunded on its own. Each item "
                          "refunded gives back its price and taxes less its share of the sale's discounts and "
                          "coupons, and Refund All gives back what was paid."),
           vbCritical, RefusalTitle());
}

void ShowNegativeRefund() {
    MsgBox(QStringLiteral("This line took money off the sale: refunding it would give back a negative amount, which a "
                          "refund never does. Nothing was refunded."),
           vbCritical, RefusalTitle());
}

void ShowSalePaidOut() {
    MsgBox(QStringLiteral("This sale paid money out: a refund of it would give back a negative amount, which a refund "
                          "never does. Nothing was refunded."),
           vbCritical, RefusalTitle());
}

void ShowRefundChange(double amount) {
    // The amount is joined on after Tr, so the phrase gets a colon and a space as its ending; the
    // English text already carries them.
    MsgBox(Tr(QStringLiteral("Transaction done! CHANGE: "), QStringLiteral("TitoT.TDC"), QStringLiteral(": ")) +
               FormatMoneyGrouped(amount),
           vbInformation, Tr(QStringLiteral("Thank you!"), QStringLiteral("TtoTh.TY"), QStringLiteral("!")));
}

void ShowTransactionCompleted() {
    MsgBox(Tr(QStringLiteral("Transaction completed!"), QStringLiteral("TitoT.TCompleted")), vbInformation,
           Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

bool AskCardRefund() {
    const QString quote = QStringLiteral("\"");
    QStringList lines;
    if (LanguageIsEnglish()) {
        lines << QStringLiteral("This was a Charge payment.")
              << QStringLiteral("Would you like to credit this refund back")
              << QStringLiteral("to the same charge card?")
              << QStringLiteral("[Select ") + quote + QStringLiteral("NO") + quote +
                     QStringLiteral(", for cash refund]");
    } else {
        // The full stop, question mark and brackets are added here around the phrases, and the
        // word NO stays untranslated.
        lines << Phrase(QStringLiteral("TtoTh.TWAC")) + QLatin1Char('.') << Phrase(QStringLiteral("UtoZ.WYL"))
              << Phrase(QStringLiteral("TitoT.TTSC")) + QLatin1Char('?')
              << QStringLiteral("[") + Phrase(QStringLiteral("S.Select")) + QLatin1Char(' ') + quote +
                     QStringLiteral("NO") + quote + QStringLiteral(", ") + Phrase(QStringLiteral("FtoH.ForCash")) +
                     QStringLiteral("]");
    }
    // Only the exact answer "vbYes" counts; anything else YesNoBox returns gives false, which
    // OfferCardRefund settles as cash without trying the card.
    return YesNoBox(lines.join(QStringLiteral("\r\n"))) == QLatin1String("vbYes");
}

}  // namespace qv
