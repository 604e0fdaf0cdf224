// "Tip Receipt": the open ticket printed as a roll check with blank tip and
// total lines and a signature line; the tip typed afterwards goes on the
// ticket as the untaxed line "TIP / Gratuity", so that TENDER charges it.

#include <QLineEdit>

#include "completion/cash_drawer.h"
#include "completion/logo_holder.h"
#include "completion/receipt_settings.h"
#include "completion/roll_receipt.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "platform/printer.h"
#include "sale/ticket_lines.h"
#include "synthetic/synthetic_items.h"
#include "synthetic/tip_receipt.h"
#include "ui/sale_in_progress.h"

namespace qv {

double TipAmount = 0;

namespace {

// The check itself, in the roll form whatever the printer's page; false,
// told, when it did not come out.
bool PrintCheck(const QList<PrintedTicketLine>& lines) {
    PrintReceiptHeader();
    TakeTicketTotals();
    for (const PrintedTicketLine& line : lines)
        PrintReceiptTicketLine(line.number, line.description, line.quantity, line.price);
    PrintTipReceiptFooter();
    const bool printed = EndPrintout(QStringLiteral("The check for the tip"));
    screen<Form31>().Unload();
    return printed;
}

// Asks the tip and rings it up when it is above 0.
void AskAndRingUpTip() {
    const QString answer = TextInputBox(
        Tr(QStringLiteral("Please enter the TIP amount:"), QStringLiteral("PtoPl_G.PETT"), QStringLiteral(":")),
        QStringLiteral("0.00"));
    // The tip is money as its line shows it: its row's cost is the same
    // rounded amount, so that the tip shows no profit of its own.
    TipAmount = RoundMoney(ParseNumber(answer).value_or(0));
    if (InputBoxCancelled) {
        InputBoxCancelled = false;
        return;
    }
    if (TipAmount <= 0) return;
    if (!WithinAmountLimit(TipAmount)) {
        MsgBox(AmountLimitMessage(), vbCritical,
               Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    SyntheticItem tip;
    tip.number = tip.typed = tip.itemClass = QStringLiteral("TIP");
    tip.description = QStringLiteral("TIP / Gratuity");
    tip.amount = TipAmount;
    tip.commission = 100;
    RingUpSyntheticItem(tip);
}

}  // namespace

void Form1::ImgCom30_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom30")), Control(QStringLiteral("ClkImgCom30")));
    const QList<PrintedTicketLine> lines = ReadPrintedTicketLines();
    if (lines.isEmpty()) {
        MsgBox(Tr(QStringLiteral("The sales ticket is empty, there are no products/services entered!"),
                  QStringLiteral("TtoTh.TSTI"), QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Text1->setFocus();
        return;
    }
    Tax1Amount = Tax2Amount = SaleTotal = 0;
    SelectReceiptPrinter();
    const bool printingOff = ReadReceiptSettings();
    // Nothing printed, nothing to sign: no tip is asked and the sale stays
    // as it was.
    if (printingOff) return;

    // The header shows the next invoice number and the time now while both
    // flags are set. The check counts as printed only once it is: a check
    // that fails leaves the sale as it was.
    const bool printedBefore = TipReceiptPrinted;
    TipReceiptPrinting = true;
    TipReceiptPrinted = true;
    bool printed = false;
    try {
        printed = PrintCheck(lines);
    } catch (...) {
        TipReceiptPrinting = false;
        TipReceiptPrinted = printedBefore;
        throw;
    }
    TipReceiptPrinting = false;
    if (!printed) {
        TipReceiptPrinted = printedBefore;
        return;
    }
    AskAndRingUpTip();
}

}  // namespace qv
