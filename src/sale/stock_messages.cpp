/*
 * Words the messages of ringing an item up and holds the rules that decide when they appear.
 * LineQuantity judges a typed quantity without showing anything; a caller that gets none back
 * passes the same text to ShowQuantityMessage, which works out the reason again. WarnAboutStock
 * compares a stock figure with the item's settings and shows up to two warnings, but it neither
 * refuses a line nor changes the stock. Texts that depend on the language are either fixed English
 * or put together from phrases.
 */
#include "sale/stock_messages.h"

#include "db/database.h"
#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"

#include <cmath>

namespace qv {
namespace {

// Shared by the low stock and the empty stock message, so both carry the same title.
QString LowStockTitle() {
    return Tr(QStringLiteral("LOW STOCK !"), QStringLiteral("KtoN.Lowstock"), QStringLiteral(" !"));
}

}  // namespace

void ShowQuantityMessage() {
    if (LanguageIsEnglish()) {
        MsgBox(QStringLiteral("Make sure the quantity field has a numeric value entered!\r"
                              "If using a Barcode scaner, make sure the cursor is in the \"Item #:\" field "
                              "before scanning!"),
               vbCritical, QStringLiteral("Restaurant Quorvel"));
    } else {
        MsgBox(Phrase(QStringLiteral("KtoN.MSTQ")) + QStringLiteral("!\r") + Phrase(QStringLiteral("I.IUAB")) +
                   QStringLiteral(" \"") + Phrase(QStringLiteral("I.Item")) + QStringLiteral(":\"!"),
               vbCritical, Phrase(QStringLiteral("DtoE.Error")));
    }
}

void ShowWeighMessage() {
    const QString text = LanguageIsEnglish() ? QStringLiteral(
                                                   "This item needs to be weighed!\n"
                                                   "Please place it on the Weigh Scale and click \"OK\".")
                                             : Phrase(QStringLiteral("T2.TINT")) + QStringLiteral("!\n") +
                                                   Phrase(QStringLiteral("Pl_ItoPl.PPIO")) + QStringLiteral(" \"OK\".");
    MsgBox(text, vbInformation, Tr(QStringLiteral("Weigh Item"), QStringLiteral("UtoZ2.WI")));
}

void ShowLowStockMessage(const QString& stock) {
    const QString text =
        LanguageIsEnglish()
            ? QStringLiteral("Your stock is low for this item ! You have only ") + stock +
                  QStringLiteral(
                      " qty. of this item left! Please go to the Low stock report to find out about other items "
                      "you may be running low on!")
            : Phrase(QStringLiteral("UtoZ.YSI")) + QLatin1Char(' ') + stock + QLatin1Char(' ') +
                  Phrase(QStringLiteral("PmtoR.QOT")) + QLatin1Char('!');
    MsgBox(text, vbInformation, LowStockTitle());
}

void ShowEmptyStockMessage(const QString& stock) {
    const QString text = LanguageIsEnglish()
                             ? QStringLiteral("Your stock quantity is ") + stock +
                                   QStringLiteral(
                                       " for this item!\r\nPlease go to \"Inventory\" and add quantity for "
                                       "this item or mark it as \"Do not track quantity\"!")
                             : Phrase(QStringLiteral("UtoZ.YSQ")) + QLatin1Char(' ') + stock + QLatin1Char(' ') +
                                   Phrase(QStringLiteral("FtoH.ForThis")) + QStringLiteral("!\r\n") +
                                   Phrase(QStringLiteral("PtoPl_G.PGTT")) + QStringLiteral(" \"") +
                                   Phrase(QStringLiteral("I.inventory")) + QStringLiteral("\" ") +
                                   Phrase(QStringLiteral("AtoB.andadd")) + QLatin1Char(' ') +
                                   Phrase(QStringLiteral("TtoTh.TIOM")) + QStringLiteral(" \"") +
                                   Phrase(QStringLiteral("DtoE.DNTQ")) + QStringLiteral("\"!");
    MsgBox(text, vbInformation, LowStockTitle());
}

// Both limits are inclusive, so 1000000 passes and 1000001 does not. With `returns`, 0 and
// -1000000 pass as well; without it, 0 is refused along with the negative numbers.
std::optional<double> LineQuantity(const QString& typed, bool returns) {
    const std::optional<double> quantity = ParseNumber(typed);
    if (!quantity || std::abs(*quantity) > kLargestLineQuantity) return std::nullopt;
    if (!returns && *quantity <= 0) return std::nullopt;
    return quantity;
}

// Meant for text that LineQuantity has refused with the same `returns`. It does not check this: a
// quantity that is in range would still bring up the range message.
void ShowQuantityMessage(const QString& typed, bool returns) {
    if (!ParseNumber(typed)) return ShowQuantityMessage();
    // Fixed notation without decimals writes the limit out in full digits instead of an exponent
    // form.
    const QString largest = Regional().toString(kLargestLineQuantity, 'f', 0);
    // In the first text the single argument fills both places of %1, giving the lower and the
    // upper limit.
    MsgBox(returns ? QStringLiteral("The quantity must lie between -%1 and %1!").arg(largest)
                   : QStringLiteral("The quantity must be above 0 and at most %1!").arg(largest),
           vbCritical, QStringLiteral("Restaurant Quorvel"));
}

void WarnAboutStock(const Recordset& item) { WarnAboutStock(item, item.Number(QStringLiteral("stock"))); }

// The two tests are independent. With the alert on at level 5 and tracked stock, a stock of 3
// shows the low stock message only, while 0 shows both, one after the other. Setting dtq silences
// the second message but not the first. At check-out the figure passed in is the counted stock
// before the current line is taken off.
void WarnAboutStock(const Recordset& item, double stock) {
    const QString stockText = NumberText(stock);
    if (item.YesNo(QStringLiteral("lsa")) && stock <= item.Number(QStringLiteral("lsan"))) ShowLowStockMessage(stockText);
    if (!item.YesNo(QStringLiteral("dtq")) && stock <= 0) ShowEmptyStockMessage(stockText);
}

// RingUp shows nothing for a number it cannot find, so making this offer is up to its caller.
void OfferUnknownItem(const QString& typed) {
    const QString question =
        LanguageIsEnglish()
            ? QStringLiteral("No such item in inventory ! Would you like to insert this item in inventory now?")
            : Phrase(QStringLiteral("KtoN.NSI")) + QLatin1Char('?');
    // Any answer other than "vbYes" leaves without opening the editor.
    if (YesNoBox(question) != QLatin1String("vbYes")) return;
    screen<Form2>().OpenForNewItem(typed);
}

}  // namespace qv
