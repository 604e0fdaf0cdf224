// Print: the grid as the screen shows it, on the reports printer, as a plain
// table with the grid's own header row and first column as its headings.
// Every booking comes out whole: a cell wider than its column goes on over
// more lines of its row, and columns that do not fit across the page are
// printed on pages of their own after it, each with the first column again.

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "completion/cash_drawer.h"
#include "platform/printer.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/long_job.h"
#include "ui/printout_outcome.h"

namespace qv {
namespace {

constexpr double kMargin = 60, kGap = 120, kRowPad = 60;

// What a cell prints: the separator of two day appointments as "|"; the
// line breaks of a week or month cell part its lines.
QStringList PrintedCellLines(const QString& text) {
    QString printed = text;
    printed.replace(DayCellSeparator(), QStringLiteral("|"));
    printed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    printed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return printed.split(QLatin1Char('\n'));
}

// The cell's lines, each in lines no wider than `width` in the printer's
// font, broken after a blank or "|" where it can, so that names and bookings
// stay whole where they can.
QStringList CellLines(const QString& text, double width) {
    QStringList lines;
    for (const QString& line : PrintedCellLines(text)) lines << CurrentPrinter().WrapText(line, width);
    return lines;
}

// The columns printed on one run of pages: the first column and the others
// that fit beside it, with where each starts and where the table ends.
struct ColumnRun {
    QList<int> columns;
    QList<double> x;
    double right = 0;
};

// The grid's columns at their widths, each no wider than a page leaves it
// beside the first column, in runs as wide as the page.
QList<ColumnRun> ColumnRuns(const QList<double>& widths, double pageWidth) {
    QList<ColumnRun> runs;
    if (widths.isEmpty()) return runs;
    const auto first = [&] {
        ColumnRun run;
        run.columns << 0;
        run.x << kMargin;
        run.right = kMargin + widths.first() + kGap;
        return run;
    };
    runs << first();
    for (int c = 1; c < widths.size(); ++c) {
        if (runs.last().columns.size() > 1 && runs.last().right + widths.at(c) + kGap > pageWidth) runs << first();
        ColumnRun& run = runs.last();
        run.columns << c;
        run.x << run.right;
        run.right += widths.at(c) + kGap;
    }
    return runs;
}

}  // namespace

void Form22::ImgCom6_Click() { PrintAppointmentGrid(); }

void Form22::PrintAppointmentGrid() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    // A week or month view of years of dates runs to many pages.
    LongJob job(QStringLiteral("Printing the appointment book..."));
    SelectReportsPrinter();
    const QString told = QStringLiteral("The appointments");
    if (!PrinterTakes(told)) return;
    Printer& printer = CurrentPrinter();
    printer.SetDocName(QStringLiteral("Appointment Book"));
    const FlexGrid* grid = MSFlexGrid1;
    printer.SetFontName(grid->font().family());
    printer.SetFontSize(grid->font().pixelSize() * 3.0 / 4.0);

    // The first column takes at most half the page; any other at most what
    // the page leaves beside the first.
    const double page = printer.ScaleWidth(), lineHeight = printer.TextHeight();
    QList<double> widths;
    for (int c = 0; c < grid->Cols(); ++c) {
        const double room = c == 0 ? (page - kMargin - kGap) / 2 : page - widths.first() - kMargin - 2 * kGap;
        widths << std::max(1.0, std::min(double(grid->ColWidth(c)), room));
    }
    const QList<ColumnRun> runs = ColumnRuns(widths, page);
    const int rows = grid->Rows();
    for (qsizetype n = 0; n < runs.size(); ++n) {
        const ColumnRun& run = runs.at(n);
        if (n > 0) printer.NewPage();
        double y = 0;
        for (int r = 0; r < rows; ++r) {
            job.Progress(n * rows + r, runs.size() * rows);
            QList<QStringList> cells;
            qsizetype height = 1;
            for (int c : run.columns) {
                cells << CellLines(grid->TextMatrix(r, c), widths.at(c));
                height = std::max(height, cells.last().size());
            }
            // A row that would pass the page's end begins the next page, its
            // line above it; a row taller than a page goes on over pages.
            if (r > 0 && y > 0 && y + kRowPad + height * lineHeight + kRowPad > printer.ScaleHeight()) {
                printer.NewPage();
                y = 0;
            }
            if (r > 0) printer.Line(0, y, run.right, y);
            y += kRowPad;
            for (qsizetype line = 0; line < height; ++line) {
                if (line > 0 && y + lineHeight > printer.ScaleHeight()) {
                    printer.NewPage();
                    y = 0;
                }
                for (qsizetype i = 0; i < cells.size(); ++i) {
                    if (line >= cells.at(i).size()) continue;
                    printer.SetCurrentX(run.x.at(i));
                    printer.SetCurrentY(y);
                    printer.Print(cells.at(i).at(line));
                }
                y += lineHeight;
            }
            y += kRowPad;
        }
    }
    EndPrintout(told);
}

}  // namespace qv
