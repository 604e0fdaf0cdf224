// Print and Export to Excel: the traffic rows as the screen shows them,
// after any sort, with the period the date boxes hold now, on the reports
// printer or in a new workbook with a column chart of the sales and the
// invoices of each period. Neither recalculates or tells anything.

#include <QLineEdit>
#include <QProgressBar>

#include "reports/report_export.h"
#include "reports/report_lists.h"
#include "reports/report_printing.h"
#include "reports/report_texts.h"
#include "reports/traffic_report_form.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {

void Form12::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    ProgressBar1->hide();
    const QString period = Text6->text() + QStringLiteral(" - ") + Text1->text();
    const QString slash = QStringLiteral(" / ");
    QStringList lines{
        Tr(QStringLiteral("Traffic report for period: "), QStringLiteral("TitoT.TRF"), QStringLiteral(": ")) + period,
        QString(),
        LanguageIsEnglish() ? QStringLiteral("Date Range / Total / Number of Invoices")
                            : Phrase(QStringLiteral("DtoE.DateRange")) + slash + Phrase(QStringLiteral("TitoT.total")) +
                                  slash + Phrase(QStringLiteral("KtoN.NOI")),
        QString(),
    };
    const ReportRows& rows = Rows();
    const QString gap = QStringLiteral("   ");
    for (int i = 0; i < rows.Count(); ++i)
        lines.append(rows.Entry(i, 0) + gap + rows.Entry(i, 1) + gap + rows.Entry(i, 2));
    PrintReport(lines, {QStringLiteral("Traffic Report")});
}

// The workbook is in English whatever the screen's language.
void Form12::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    ProgressBar1->hide();
    ReportWorkbook book;
    book.Heading(QStringLiteral("Traffic report for period: "), Text6->text() + QStringLiteral(" - ") + Text1->text(),
                 {QStringLiteral("Date Range"), QStringLiteral("Total"), QStringLiteral("Number of Invoices")});
    const ReportRows& rows = Rows();
    const int n = rows.Count();
    for (int i = 0; i < n; ++i) {
        const int row = 5 + i;
        book.Cell(row, 1, rows.Entry(i, 0));
        book.Border(row, 1);
        book.Cell(row, 2, BoxAmountText(rows.Entry(i, 1)).value_or(QString()));
        book.Border(row, 2);
        book.Cell(row, 3, rows.Entry(i, 2));
        book.Border(row, 3);
    }
    book.FitColumns(QStringLiteral("A:C"));
    book.BorderRange(QStringLiteral("A1:B1"));
    // The periods name the columns; a series each of the sales and of the
    // invoices.
    book.ColumnChart(QStringLiteral("A5:c%1").arg(n + 4), true, QStringLiteral("E3"));
    book.Show();
}

}  // namespace qv
