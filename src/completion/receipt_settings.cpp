/*
 * Fills the shared sale state that receipt printing later reads, names and messages from the
 * register's Setup row and amounts from the main screen.
 */
#include "completion/receipt_settings.h"

#include <QLineEdit>

#include "completion/roll_receipt.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"

namespace qv {

double ReceiptFontSizeOf(const QString& stored) {
    const std::optional<double> size = ParseNumber(stored);
    // An unparsable text, zero or a negative size falls back: "0" gives 8, "10" stays 10.
    return size && *size > 0 ? *size : 8.0;
}

bool ReadReceiptSettings() {
    auto setup = OpenLocalSetup();
    Tax1Name = setup->Text(QStringLiteral("tax1"));
    Tax2Name = setup->Text(QStringLiteral("tax2"));
    EndMessage1 = setup->Text(QStringLiteral("endmsg"));
    EndMessage2 = setup->Text(QStringLiteral("endmsg2"));
    EndMessage3 = setup->Text(QStringLiteral("endmsg3"));
    // Returned, not stored: the caller decides whether to print, and PrintRollReceipt ignores it.
    return setup->YesNo(QStringLiteral("printeroff"));
}

void TakeTicketTotals() {
    const ShownTotals shown = ShownTicketTotals();
    Tax1Amount = shown.tax1;
    Tax2Amount = shown.tax2;
    SaleTotal = shown.grandTotal;
}

}  // namespace qv
