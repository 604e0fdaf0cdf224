// Calculate Report: the period's figures into the screen's lists and boxes.

#include <QLineEdit>

#include "completion/roll_receipt.h"
#include "reports/close_register.h"
#include "reports/close_register_form.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {

void Form13::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    const WaitCursor wait;
    ResetKindCaptions();
    ClearResults();
    SaleTotal = 0;
    const std::optional<std::pair<QDate, QDate>> period = Period();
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

// From and To as the boxes hold them; none, the user told, when either is
// no date or From comes after To.
std::optional<std::pair<QDate, QDate>> Form13::Period() {
    const std::optional<QDate> from = ReadDateText(Text6->text()), to = ReadDateText(Text1->text());
    if (!from || !to) {
        RefusePeriod(Tr(QStringLiteral("Please input proper dates in the date boxes"), QStringLiteral("Pl_ItoPl.PIAPD")));
        return std::nullopt;
    }
    if (*from > *to) {
        RefusePeriod(LanguageIsEnglish()
                         ? QStringLiteral("Please make sure \"from date\" is earlier date than \"to date\"")
                         : QStringList{Phrase(QStringLiteral("Pl_ItoPl.PMS")), Phrase(QStringLiteral("FtoH.fromdate")),
                                       Phrase(QStringLiteral("I.IEDT")), Phrase(QStringLiteral("TitoT.TD"))}
                               .join(QLatin1Char(' ')));
        return std::nullopt;
    }
    return std::make_pair(*from, *to);
}

void Form13::RefusePeriod(const QString& message) {
    Text6->clear();
    Text1->clear();
    Text6->setFocus();
    MsgBox(message, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
