// RePrint: the invoice the screen shows printed again on the receipt
// printer, as a roll receipt or, on a printer whose page takes it, as the
// full-page invoice. The user's reprint, "Print Last Invoice", the card copy
// of a card sale and the refunds' printouts all come here.

#include <QLineEdit>

#include "completion/cash_drawer.h"
#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "completion/sale_state_guard.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "history/history_messages.h"
#include "history/invoice_history.h"
#include "mainscreen/main_screen.h"
#include "ui/printout_outcome.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"

namespace qv {
void Form15::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Reprint();
}

void Form15::Reprint() {
    const long invoice = found_.number;
    if (invoice == 0) {
        // Pressed before any invoice was found: nothing to print.
        ShowInvoiceNotFound();
        return;
    }

    bool printing = true;
    {
        auto setup = OpenLocalSetup();
        printing = !setup->YesNo(QStringLiteral("printeroff")) || ForceRollReprint;
    }
    if (printing) {
        // A reprint prints a past invoice under its own clerk, customer and
        // payment; the sale in progress gets its own back afterwards.
        const SaleStateGuard keep;
        // The amount handed over belongs to the register's last sale, not to
        // the invoice reprinted: no "Collected" from it.
        TenderedAmount = 0;
        // A printer that fails is told; the screen closes all the same.
        const PrintoutOutcome printout;
        RunHandler([invoice] {
            SelectReceiptPrinter();
            if (PrinterTakesPageInvoice())
                PrintPageInvoice(int(invoice), PageInvoiceUse::Reprint);
            else
                PrintRollReceipt(int(invoice));
        });
        printout.Tell((CardCopyReprint     ? QStringLiteral("The card holder's copy of invoice %1")
                       : RefundReceiptMode ? QStringLiteral("The refund's receipt of invoice %1")
                                           : QStringLiteral("The copy of invoice %1"))
                          .arg(invoice));
    }

    if (CardCopyReprint) {
        // The card copy unloads the screen itself.
        CardCopyReprint = false;
        return;
    }
    Unload();
    ShowMainScreen();
}

}  // namespace qv
