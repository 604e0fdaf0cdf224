// Print: the grid as the screen shows it, on the reports printer, as a plain
// table with the grid's own header row and first column as its headings.

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "completion/cash_drawer.h"
#include "platform/printer.h"
#include "ui/helpers.h"
#include "ui/long_job.h"

namespace qv {
namespace {

constexpr double kMargin = 60, kGap = 120, kRowPad = 60;

// What a cell prints: the separator of two day appointments as "|", the
// line breaks of a week or month cell as blanks, all on one line.
QString PrintedCellText(const QString& text) {
    QString printed = text;
    printed.replace(DayCellSeparator(), QStringLiteral("|"));
    printed.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    printed.replace(QLatin1Char('\r'), QLatin1Char(' '));
    printed.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return printed;
}

}  // namespace

QString FitTextToColumn(const QString& text, double width) {
    const Printer& printer = CurrentPrinter();
    if (printer.TextWidth(text) <= width) return text;
    // The longest beginning that fits: a beginning is never wider than a
    // longer one, so the search halves what is left each time.
    qsizetype fits = 0, wider = text.size();
    while (wider - fits > 1) {
        const qsizetype middle = (fits + wider) / 2;
        if (printer.TextWidth(text.left(middle)) <= width)
            fits = middle;
        else
            wider = middle;
    }
    return text.left(fits);
}

void Form22::ImgCom6_Click() { PrintAppointmentGrid(); }

void Form22::PrintAppointmentGrid() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    // A week or month view of years of dates runs to many pages.
    LongJob job(QStringLiteral("Printing the appointment book..."));
    SelectReportsPrinter();
    Printer& printer = CurrentPrinter();
    printer.SetDocName(QStringLiteral("Appointment Book"));
    const FlexGrid* grid = MSFlexGrid1;
    printer.SetFontName(grid->font().family());
    printer.SetFontSize(grid->font().pixelSize() * 3.0 / 4.0);
    QList<double> x;
    double right = kMargin;
    for (int c = 0; c < grid->Cols(); ++c) {
        x << right;
        right += grid->ColWidth(c) + kGap;
    }
    const double rowHeight = kRowPad + printer.TextHeight() + kRowPad;
    double y = 0;
    for (int r = 0; r < grid->Rows(); ++r) {
        job.Progress(r, grid->Rows());
        // A row that would pass the page's end begins the next page, its
        // line above it.
        if (r > 0 && y + rowHeight > printer.ScaleHeight()) {
            printer.NewPage();
            y = 0;
        }
        if (r > 0) printer.Line(0, y, right, y);
        y += kRowPad;
        for (int c = 0; c < grid->Cols(); ++c) {
            printer.SetCurrentX(x.at(c));
            printer.SetCurrentY(y);
            printer.Print(FitTextToColumn(PrintedCellText(grid->TextMatrix(r, c)), grid->ColWidth(c)));
        }
        y += printer.TextHeight() + kRowPad;
    }
    printer.EndDoc();
}

}  // namespace qv
