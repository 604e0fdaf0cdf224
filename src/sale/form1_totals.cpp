// The ticket's totals: untaxed and taxed items, tax 1, tax 2 and the grand
// total, each shown as money text in its box. Item entry shows them as
// ringing a line up worked them out; RefreshPrices rebuilds them from the
// stored lines (at start-up, after a line edit). Both sum the lines' decimals
// and compute the taxes per group of lines with the same pair of rates.

#include <QLabel>
#include <QLineEdit>

#include "completion/pole_display.h"
#include "ui/regional.h"
#include "platform/text.h"
#include "mainscreen/form1.h"
#include "sale/ticket_lines.h"
#include "ui/settings_copies.h"

namespace qv {

// Each box shows its total as money text; tender reads the grand total back
// from its box. With taxes added on top the grand total takes them in; with
// taxes contained in the prices the tax boxes only show how much of the
// total they are.
void Form1::ShowTotals(const TicketTotals& totals) {
    Text3->setText(FormatMoneyGrouped(totals.untaxed));
    Text4->setText(FormatMoneyGrouped(totals.taxed));
    Text2->setText(FormatMoneyGrouped(totals.tax1));
    Text8->setText(FormatMoneyGrouped(totals.tax2));
    Text5->setText(FormatMoneyGrouped(totals.grandTotal));
}

void Form1::RefreshPrices() {
    const QString zero = FormatMoneyGrouped(0);
    for (QLineEdit* box : {Text2.get(), Text8.get(), Text3.get(), Text4.get(), Text5.get()}) box->setText(zero);
    const QList<TicketLineAmount> lines = ReadTicketLines();
    if (lines.isEmpty()) return;
    ShowTotals(TotalsOfTicket(lines, PostTaxMode, TaxCodependent));
    ShowTicketTotalOnPole();
}

// Line 1 of the pole is emptied, line 2 shows the new total.
void Form1::ShowTicketTotalOnPole() {
    if (!PoleInUse()) return;
    PoleTotalCaption = QStringLiteral("TOTAL:");
    PoleTotalValue =
        TrimSpaces(ControlAs<QLabel>(QStringLiteral("Label11"))->text()) + QLatin1Char(' ') + TrimSpaces(Text5->text());
    Pole_Clear_1();
    Pole_Clear_2();
    Pole_Total_2();
}

// "Tax-Exempt Sale": lines rung up while it is ticked carry no taxes; lines
// already on the ticket keep theirs.
bool Form1::TaxExemptSale() { return !Control(QStringLiteral("ImgChk3"))->isHidden(); }

void Form1::ImgUnChk3_Click() {
    Control(QStringLiteral("ImgChk3"))->show();
    Control(QStringLiteral("ImgUnChk3"))->hide();
    Text1->setFocus();
}

void Form1::ImgChk3_Click() {
    Control(QStringLiteral("ImgChk3"))->hide();
    Control(QStringLiteral("ImgUnChk3"))->show();
    Text1->setFocus();
}

}  // namespace qv
