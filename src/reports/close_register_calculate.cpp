// Calculate Report: the period's figures into the screen's lists and boxes.

#include <QLineEdit>

#include "completion/roll_receipt.h"
#include "reports/close_register.h"
#include "reports/close_register_form.h"
#include "reports/report_dates.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {

void Form13::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    const WaitCursor wait;
    ResetKindCaptions();
    ClearResults();
    SaleTotal = 0;
    const std::optional<std::pair<QDate, QDate>> period = ReportPeriod(Text6, Text1);
    if (!period) return;
    const CloseRegisterFigures f = CalculateCloseRegister(period->first, period->second);
    Label15->setText(QString::number(f.charged) + QLatin1Char(' ') + Label15->text());
    Label16->setText(QString::number(f.checked) + QLatin1Char(' ') + Label16->text());
    Rows().SetColumns({f.invoices, f.totals, f.dateTimes});
    FitLists();
    SaleTotal = f.grandTotal;
    ShowAmount(Text2, f.grandTotal);
    ShowAmount(Text3, f.tax1);
    ShowAmount(Text4, f.taxed);
    ShowAmount(Text5, f.untaxed);
    ShowAmount(Text9, f.cash);
    ShowAmount(Text10, f.charges);
    ShowAmount(Text11, f.checks);
    if (!Text7->isHidden()) ShowAmount(Text7, f.tax2);
    ShowAmount(Text8, -f.pastRefunds);
}

// The plain captions of the two kinds, without the counts a calculation
// put in front of them.
void Form13::ResetKindCaptions() {
    Label15->setText(Tr(QStringLiteral("CHARGES:"), QStringLiteral("C.Charges")));
    Label16->setText(Tr(QStringLiteral("CHECKS:"), QStringLiteral("C.Checks")));
}

// A second tax that is not in use keeps its box as it is.
void Form13::ClearResults() {
    Rows().Clear();
    for (QLineEdit* box : {Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text9.get(), Text10.get(), Text11.get(),
                           Text8.get()})
        box->clear();
    if (!Text7->isHidden()) Text7->clear();
}

}  // namespace qv
