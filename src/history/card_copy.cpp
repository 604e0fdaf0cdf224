#include "history/card_copy.h"

#include <QLineEdit>

#include "ui/events.h"
#include "history/invoice_history.h"
#include "mainscreen/main_screen.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"

namespace qv {

void PrintCardCopy() {
    if (!TipReceiptPrinted) {
        // Find reprints while the flag is set. The sale is stored by now: a
        // failure is shown and the register goes on, and the flag never
        // outlives the card copy, also when the invoice is not found.
        CardCopyReprint = true;
        RunHandler([] {
            Form15& history = screen<Form15>();
            history.LoadUnseen();
            history.Text1->setText(SaleInvoiceNumber);
            history.ImgCom3_Click();
        });
        CardCopyReprint = false;
        screen<Form15>().Unload();
        ShowMainScreen();
    }
    TipReceiptPrinted = false;
}

}  // namespace qv
