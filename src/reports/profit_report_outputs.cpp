// Print and Export to Excel: the profit report as the screen shows it, on
// the reports printer or in a new workbook with a chart of the three
// amounts of every invoice. Neither reads a table or tells anything; the
// period is what the date boxes hold when the button is pressed.

#include <QLineEdit>
#include <QProgressBar>

#include "reports/profit_report_form.h"
#include "reports/report_export.h"
#include "reports/report_lists.h"
#include "reports/report_printing.h"
#include "reports/report_texts.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// An amount of the lists written again in the money form; the lists hold
// nothing else.
QString AmountAgain(const QString& text) { return BoxAmountText(text).value_or(QString()); }

}  // namespace

void Form28::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    ProgressBar1->hide();
    const bool english = LanguageIsEnglish();
    const QString period = Text6->text() + QStringLiteral(" - ") + Text7->text();
    const QString gap = QStringLiteral("   ");
    QStringList lines{
        english ? QStringLiteral("Profit report for period: ") + period
                : Phrase(QStringLiteral("PmtoR.PRFP")) + QStringLiteral(": ") + period,
        QString(),
        english ? QStringLiteral("Invoice # / Final Price Total / Supply Price Total / Total Profit")
                : Phrase(QStringLiteral("I.invoice")) + QStringLiteral(" # / ") + Phrase(QStringLiteral("FtoH.FPT")) +
                      QStringLiteral(" / ") + Phrase(QStringLiteral("S.SPT")) + QStringLiteral(" / ") +
                      Phrase(QStringLiteral("TitoT.TP")),
        QString(),
    };
    const ReportRows& rows = Rows();
    for (int i = 0; i < rows.Count(); ++i)
        lines.append(rows.Entry(i, 0) + gap + AmountAgain(rows.Entry(i, 1)) + gap + AmountAgain(rows.Entry(i, 2)) +
                     gap + AmountAgain(rows.Entry(i, 3)));
    lines.append(QString());
    lines.append((english ? QStringLiteral("Totals : ") : Phrase(QStringLiteral("TitoT.Totals")) + QStringLiteral(" : ")) +
                 QStringList{Text1->text(), Text2->text(), Text3->text(), Text5->text()}.join(gap));
    PrintReport(lines, {QStringLiteral("Profit Report")});
}

// The workbook is English in every language.
void Form28::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    ProgressBar1->hide();
    ReportWorkbook book;
    book.Cell(1, 1, QStringLiteral("Profit report for period: "));
    book.Cell(1, 2, Text6->text() + QStringLiteral(" - ") + Text7->text());
    const char* headings[] = {"Invoice #", "Final Price Total", "Supply Price Total", "Total Profit"};
    for (int c = 0; c < 4; ++c) book.Cell(3, 2 + c, QString::fromLatin1(headings[c]));
    book.BorderRange(QStringLiteral("B3:E3"));
    const ReportRows& rows = Rows();
    const int n = rows.Count();
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) {
            book.Cell(i + 6, 2 + c, c == 0 ? rows.Entry(i, 0) : AmountAgain(rows.Entry(i, c)));
            book.Border(i + 6, 2 + c);
        }
    const int totals = n + 7;
    const QString cells[] = {QStringLiteral("Totals: "), Text1->text(), AmountAgain(Text2->text()),
                             AmountAgain(Text3->text()), AmountAgain(Text5->text())};
    for (int c = 0; c < 5; ++c) {
        if (!cells[c].isEmpty()) book.Cell(totals, 1 + c, cells[c]);
        book.Border(totals, 1 + c);
    }
    book.FitColumns(QStringLiteral("B:G"));
    book.BorderRange(QStringLiteral("A1:B1"));
    // The chart's source is B5 down to the last row, by columns: column B
    // gives the invoice numbers as the categories, and C, D and E a series
    // each, named by their headings in row 3. With no rows it is row 5
    // alone.
    book.ColumnChart(n == 0 ? QStringLiteral("b5:e5") : QStringLiteral("b6:e%1").arg(n + 5), true, QStringLiteral("G3"),
                     3);
    book.Show();
}

}  // namespace qv
