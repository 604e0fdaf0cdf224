// Print and Export to Excel: the report box's text as it stands, a report or
// a message, on the reports printer or read back into a new workbook.

#include "platform/text.h"
#include "reports/customized_reports_form.h"
#include "reports/report_export.h"
#include "reports/report_printing.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The chart of the amounts a report's table ends with, by the number of its
// columns: the itemized tables' counts and amounts, the detailed ones'
// quantities and amounts (and commissions) down to the first totals line.
struct ChartOfTable {
    int columns;
    const char* source;  // followed by the last row
    const char* topLeft;
};
constexpr ChartOfTable kCharts[] = {{3, "b4:c", "E3"}, {4, "c4:d", "F3"}, {5, "c4:e", "G3"}};

}  // namespace

void Form25::ImgCom13_Click() {
    PressButtonPause(ImgCom13, ClkImgCom13);
    // Each CR LF ends a line; nothing follows the last one. The table is
    // printed in a fixed pitch, so that its columns line up on paper too.
    QStringList lines = report_.split(kLineEnd);
    if (report_.endsWith(kLineEnd)) lines.removeLast();
    PrintReport(lines, {QStringLiteral("Customized Report"), true});
}

// Line k of the text is row k of the sheet: a plain line goes into column A,
// a table row's cells side by side from column A (a cell of blanks takes no
// column), rules and empty lines leave their rows empty.
void Form25::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    const WaitCursor wait;
    ReportWorkbook book;
    int row = 0, lastRowCells = 0;
    for (const QString& line : report_.split(kLineEnd)) {
        ++row;
        const QString text = TrimSpaces(line);
        if (text.isEmpty() || text.startsWith(QLatin1String("---")) || text.endsWith(QLatin1String("---"))) continue;
        if (!text.startsWith(QLatin1Char('|')) && !text.endsWith(QLatin1Char('|'))) {
            book.Cell(row, 1, text);
            book.Border(row, 1);
            continue;
        }
        int column = 0;
        for (const QString& piece : text.split(QLatin1Char('|'))) {
            const QString cell = TrimSpaces(piece);
            if (cell.isEmpty()) continue;
            book.Cell(row, ++column, cell);
            book.Border(row, column);
        }
        lastRowCells = column;
    }
    book.FitColumns(QStringLiteral("A:E"));
    for (const ChartOfTable& chart : kCharts)
        if (chart.columns == lastRowCells)
            book.ColumnChart(QLatin1String(chart.source) + QString::number(row - 2), false,
                             QLatin1String(chart.topLeft));
    book.Show();
}

}  // namespace qv
