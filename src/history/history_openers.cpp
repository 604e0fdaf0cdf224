// The main screen's entries into the invoice history: the "History" menu's
// lookup, reprint and "Print Last Invoice", and the manager's "Refund" (its
// right pass6 is checked by the menu before it comes here).

#include "history/history_openers.h"

#include <QLineEdit>

#include "db/table_openers.h"
#include "history/invoice_history.h"
#include "mainscreen/main_screen.h"
#include "ui/reprint_flags.h"

namespace qv {

void OpenInvoiceLookup() { screen<Form15>().OpenLookup(); }

void OpenInvoiceReprint() { screen<Form15>().OpenReprint(); }

void OpenRefund() { screen<Form15>().OpenRefund(); }

// The most recent invoice: the highest number, not above the last number
// given out, that has an Invoice row; printed without showing the screen,
// even when receipt printing is switched off.
void PrintLastInvoice() {
    qlonglong last = 0;
    {
        auto setup = OpenSetup();
        if (!setup->Eof()) last = setup->Value(QStringLiteral("invnum")).toLongLong();
    }
    qlonglong number = 0;
    {
        auto invoices = OpenInvoice();
        number = invoices.db()
                     .SelectValue(QStringLiteral("SELECT max(invoiceid) FROM Invoice WHERE invoiceid BETWEEN 1 AND ?1"),
                                  {last})
                     .toLongLong();
    }
    if (number < 1) return;

    Form15& history = screen<Form15>();
    history.LoadUnseen();
    history.Text1->setText(QString::number(number));
    history.ImgCom3_Click();
    if (history.FoundInvoice() == 0) {
        // Told by Find; nothing to print.
        history.Unload();
        ShowMainScreen();
        return;
    }
    struct Force {
        Force() { ForceRollReprint = true; }
        ~Force() { ForceRollReprint = false; }
    } force;
    history.ImgCom1_Click();  // prints, closes the screen and shows the main screen
}

}  // namespace qv
