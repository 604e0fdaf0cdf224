// Moving a whole placed order to another designation when the guests change
// tables; the lines not yet placed stay behind and go with the screen.

#include <QLineEdit>

#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "tables/open_order_lines.h"
#include "tables/order_screen.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

void Form53::ImgCom99_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom99")), Control(QStringLiteral("ClkImgCom99")));
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to move the customer(s)?"),
                    QStringLiteral("AtoB.AYSmoveCustomer"), QStringLiteral("?"))) != QLatin1String("vbYes"))
        return;
    const QString to = TextInputBox(Tr(QStringLiteral("Which table/area would you like to move the customer(s) to?"),
                                       QStringLiteral("UtoZ.WTA"), QStringLiteral("?")));
    if (InputBoxCancelled) {
        InputBoxCancelled = false;
        const QString canceled =
            Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(canceled, vbCritical, canceled);
        return;
    }
    if (!to.isEmpty()) {
        DbHandle t = OpenTableGrid();
        MoveOrder(t.db(), Text3->text().trimmed(), to);  // one statement: all lines move, or none
    }
    ImgCom65_Click();
}

}  // namespace qv
