// A free-text message about the order, printed for the kitchen or the bar
// on each printer whose print option is ticked. Nothing is stored and the
// order lines stay as they are.

#include <QLineEdit>

#include "dialogs/input_boxes.h"
#include "platform/printer.h"
#include "tables/order_screen.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

// Asks for the text, then lets PrintTickedCopies choose the printers and call back once for each
// ticked copy. With no option ticked nothing prints and no message follows.
void Form53::ImgCom97_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom97")), Control(QStringLiteral("ClkImgCom97")));
    const QString message =
        TextInputBox(Tr(QStringLiteral("Please Input the Message for the Kitchen/Bar:"), QStringLiteral("Pl_ItoPl.PITM"),
                        QStringLiteral(":")));
    // Cancel is told by the shared flag, not by an empty text, so an empty answer still prints.
    // The flag is cleared here so that a later prompt is not taken as cancelled.
    if (InputBoxCancelled) {
        InputBoxCancelled = false;
        const QString canceled = Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(canceled, vbCritical, canceled);
        return;
    }
    const bool english = LanguageIsEnglish();
    const QString table = english ? QStringLiteral("Table#: ") : Phrase(QStringLiteral("TtoTh.table")) + QStringLiteral("#: ");
    const QString waiter = Tr(QStringLiteral("Waiter"), QStringLiteral("UtoZ.waiter")) + QStringLiteral(": ");
    const QString banner = Tr(QStringLiteral("MESSAGE"), QStringLiteral("KtoN.Message"));
    // The callback only writes the lines: PrintTickedCopies selects the printer beforehand and
    // ends the document afterwards.
    const UnprintedCopies unprinted = PrintTickedCopies([&](Printer& p, const QString& title) {
        p.Print(title);
        p.Print(TicketTime());
        p.Print(table + Text3->text().trimmed());
        p.Print();
        p.Print(waiter + Text4->text().trimmed());
        p.Print(QStringLiteral("*** ") + banner + QStringLiteral(" ***"));
        p.Print();
        p.Print(message);
    });
    // The waiter's copy has no reader in missedBy, so if it alone fails the general request is
    // shown. If the kitchen and bar copies both fail, the text names "the kitchen and the bar".
    if (!unprinted.told.isEmpty())
        MsgBox(unprinted.told.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                   (unprinted.missedBy.isEmpty()
                        ? QStringLiteral("Please check the printer.")
                        : QStringLiteral("The message did not reach %1: please check the printer.")
                              .arg(unprinted.missedBy.join(QStringLiteral(" and ")))),
               vbExclamation, QStringLiteral("Printing failed"));
}

}  // namespace qv
