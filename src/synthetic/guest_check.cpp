#include "completion/receipt_settings.h"
#include "synthetic/guest_check.h"

#include <QLineEdit>

#include "completion/cash_drawer.h"
#include "completion/logo_holder.h"
#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "ui/events.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/main_screen.h"
#include "platform/printer.h"
#include "sale/ticket_lines.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

void PrintRoll(const QList<PrintedTicketLine>& lines) {
    PrintReceiptHeader();  // the table form: TableReceiptMode is set by the caller
    for (const PrintedTicketLine& line : lines)
        PrintReceiptTicketLine(line.number, line.description, line.quantity, line.price);
    PrintReceiptTotals();
    CurrentPrinter().EndDoc();
    screen<Form31>().Unload();
}

void PrintPage(const QList<PrintedTicketLine>& lines) {
    Form6& page = screen<Form6>();
    page.Unload();
    page.Load();
    for (const PrintedTicketLine& line : lines) {
        page.SettleLogo();
        page.AddLine(line.number, line.description, line.itemId, line.quantity, line.price);
    }
    const QString money = CurrencySymbol + QLatin1Char(' ');
    page.Label11->setText(Tax1Name + QStringLiteral(": ") + money + FormatMoney(Tax1Amount));
    page.Label11->show();
    if (TrimSpaces(Tax2Name) != QLatin1String("none")) {
        page.Label12->setText(Tax2Name + QStringLiteral(": ") + money + FormatMoney(Tax2Amount));
        page.Label12->show();
    }
    // The page's total reads in English in every language.
    page.Label10->setText(QStringLiteral("TOTAL: ") + money + FormatMoney(SaleTotal));
    page.Label10->show();
    page.PrintPage();
    page.Unload();
}

}  // namespace

bool FreeTicketForGuestCheck() {
    const TicketLineKinds kinds = ReadTicketLineKinds();
    // A table's own lines, put on the ticket by a check-out, leave without a
    // question: they stay placed. Lines rung up at the register are asked
    // about, whatever else the ticket holds, and the question says what
    // becomes of each kind.
    if (kinds.ownLines > 0) {
        QString question = QStringLiteral("There is a sale in progress on the sales ticket!\n"
                                          "Clear it to bring the table's order to the register? ");
        if (kinds.tableLines > 0)
            question += QStringLiteral("The items rung up at the register go back to stock; the lines of \"%1\" "
                                       "stay ordered for it, to be checked out again.")
                            .arg(kinds.designation);
        else
            question += QStringLiteral("Its items go back to stock.");
        if (YesNoBox(question) != QLatin1String("vbYes")) return false;
    }
    ClearAllOnMainScreen();  // also voids a tip check of the cleared sale
    return true;
}

void PrintGuestCheck() {
    Tax1Amount = Tax2Amount = SaleTotal = 0;
    const bool printingOff = ReadReceiptSettings();
    SelectReceiptPrinter();

    const QList<PrintedTicketLine> lines = ReadPrintedTicketLines();
    TakeTicketTotals();
    // The table's lines took no stock at the register: they leave the ticket
    // as they came. Taken off before printing, so that a printer failure
    // never leaves a half table on the register's ticket.
    RemoveTicketLines();

    if (!printingOff) {
        const PrintoutOutcome check;
        RunHandler([&] {
            if (PrinterTakesPageInvoice())
                PrintPage(lines);
            else
                PrintRoll(lines);
        });
        check.Tell(QStringLiteral("The guest check"));
    }
    ClearAllOnMainScreen();
}

}  // namespace qv
