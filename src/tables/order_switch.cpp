// Moving a whole placed order to another designation when the guests change
// tables; the lines not yet placed stay behind and go with the screen. An
// order that left the table since the screen showed it is not moved.

#include <QLineEdit>

#include "dialogs/input_boxes.h"
#include "dialogs/yes_no_box.h"
#include "db/database.h"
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
    // The guests moved are the ones the screen showed: when their order has
    // left the table meanwhile (moved, or paid and the table seated again),
    // no one else's order moves in its place.
    if (!to.isEmpty() &&
        !OnOrderShown([&](Database& shared, const QString& designation,
                          const QList<OrderLine>&) { MoveOrder(shared, designation, to); },  // all lines, or none
                      QStringLiteral("Nothing moved"),
                      [&](const QStringList&) { return QStringLiteral(", so nothing was moved to \"%1\".").arg(to); }))
        return;
    ImgCom65_Click();
}

}  // namespace qv
