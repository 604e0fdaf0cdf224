// Print and Export to Excel: the report as the screen shows it, on the
// reports printer or in a new workbook with a chart of the invoice amounts.
// Neither changes the screen or tells anything; a line or cell whose amount
// box is empty is left out of the print and left empty in the workbook.

#include <QLineEdit>
#include <QListView>

#include "reports/close_register_form.h"
#include "reports/report_export.h"
#include "reports/report_lists.h"
#include "reports/report_printing.h"
#include "reports/report_texts.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/decimal.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {

// Turns what the screen shows into a printed report or an Excel workbook. TotalLines reads the
// amount boxes and captions afresh at each call and gives both outputs the same totals in the same
// order, each with a printed caption, a sheet caption and an optional amount. Print and Export put
// the period heading and the rows from Rows() in front of them. They differ over a missing amount:
// Print drops the line, while Export keeps the caption and leaves the amount cell blank.
QList<Form13::TotalLine> Form13::TotalLines() {
    const auto english = [](const char* text) { return QString::fromLatin1(text); };
    const auto translated = [](const char* text, const char* key) {
        return Tr(QString::fromLatin1(text), QString::fromLatin1(key), QStringLiteral(": "));
    };
    // Taken from the live label, so the caption is already in the screen's language and carries
    // whatever Calculate or the load put into it.
    const auto label = [](QLabel* l) { return l->text(); };
    // The total without taxes is counted again from the two boxes.
    const double untaxedTotals = (Decimal(MoneyAmount(Text4->text())) + Decimal(MoneyAmount(Text5->text()))).Money();
    QList<TotalLine> lines{
        {translated("Refunds from past sales: ", "PmtoR.RFPS"), english("Refunds from past sales: "),
         BoxAmountText(Text8->text())},
        {Tr(QStringLiteral("CASH:"), QStringLiteral("C.Cash")) + QLatin1Char(' '), english("CASH:"),
         BoxAmountText(Text9->text())},
        {label(Label15) + QLatin1Char(' '), label(Label15), BoxAmountText(Text10->text())},
        {label(Label16) + QLatin1Char(' '), label(Label16), BoxAmountText(Text11->text())},
        {label(Label8) + QLatin1Char(' '), label(Label8), BoxAmountText(Text3->text())},
    };
    // isHidden is true only when the label itself was hidden, whereas isVisible would also fail
    // while the whole window is not shown. With the second tax hidden there are 9 lines instead of
    // 10.
    if (!Label12->isHidden())
        lines.append({label(Label12) + QLatin1Char(' '), label(Label12), BoxAmountText(Text7->text())});
    lines.append({translated("Taxed total for this register: ", "TtoTh.TTFTR"),
                  english("Taxed total for this register: "), BoxAmountText(Text4->text())});
    lines.append({translated("Untaxed total for this register: ", "UtoZ.UTF"),
                  english("Untaxed total for this register: "), BoxAmountText(Text5->text())});
    // Has no box of its own, so its amount is always set and the line is always printed. A taxed
    // total of 100.00 and an untaxed one of 25.50 give 125.50; the tax boxes play no part.
    lines.append({translated("Grand total without taxes for this register: ", "FtoH.GTW"),
                  english("Grand total without taxes for this register: "), AmountText(untaxedTotals)});
    lines.append({translated("Grand total for this register: ", "FtoH.GTF"), english("Grand total for this register: "),
                  BoxAmountText(Text2->text())});
    return lines;
}

void Form13::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    const QString period = Text6->text() + QStringLiteral(" - ") + Text1->text();
    QStringList lines{
        Tr(QStringLiteral("Close Register report for period: "), QStringLiteral("C.CRRFP"), QStringLiteral(": ")) +
            period,
        QString(),
        LanguageIsEnglish() ? QStringLiteral("/ Invoice # / Amount / Date - Time /")
                            : QStringLiteral("/ ") + Phrase(QStringLiteral("I.invoice")) + QStringLiteral(" # / ") +
                                  Phrase(QStringLiteral("AtoB.Amount")) + QStringLiteral(" / ") +
                                  Phrase(QStringLiteral("DtoE.DateTime")) + QStringLiteral(" /"),
        QString(),
    };
    const ReportRows& rows = Rows();
    const QString gap = QStringLiteral("   ");
    // The three texts are joined by fixed gaps without padding, so the columns line up only when
    // their texts are equally long.
    for (int i = 0; i < rows.Count(); ++i)
        lines.append(rows.Entry(i, 0) + gap + rows.Entry(i, 1) + gap + rows.Entry(i, 2));
    lines.append(QString());
    // The check also guards the dereference, as the amount is an optional.
    for (const TotalLine& t : TotalLines())
        if (t.amount) lines.append(t.printed + *t.amount);
    PrintReport(lines, {QStringLiteral("Close Register Report")});
}

void Form13::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    ReportWorkbook book;
    // The headings stay English in every language, unlike the printed ones.
    book.Heading(QStringLiteral("Close Register report for period: "), Text6->text() + QStringLiteral(" - ") + Text1->text(),
                 {QStringLiteral("Invoice #"), QStringLiteral("Amount"), QStringLiteral("Date - Time")});
    const ReportRows& rows = Rows();
    const int n = rows.Count();
    // The invoices start at sheet row 5. Sheet columns count from 1 and entries from 0, hence
    // column - 1.
    for (int i = 0; i < n; ++i)
        for (int column = 1; column <= 3; ++column) {
            book.Cell(5 + i, column, rows.Entry(i, column - 1));
            book.Border(5 + i, column);
        }
    // Leaves one empty row after the invoices: three of them fill rows 5 to 7, row 8 stays blank
    // and the totals start at row 9.
    int row = n + 6;
    for (const TotalLine& t : TotalLines()) {
        book.Cell(row, 1, t.sheet);
        book.Border(row, 1);
        if (t.amount) book.Cell(row, 2, *t.amount);
        book.Border(row, 2);
        ++row;
    }
    // Done once all the cells are written, so that the widths take in the totals' captions too.
    book.FitColumns(QStringLiteral("A:D"));
    book.BorderRange(QStringLiteral("A1:B1"));
    // Charts the amount column of the invoices alone: three invoices give b5:b7, which stops short
    // of the totals.
    book.ColumnChart(QStringLiteral("b5:b%1").arg(n + 4), false, QStringLiteral("E3"));
    book.Show();
}

}  // namespace qv
