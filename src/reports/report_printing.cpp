#include "reports/report_printing.h"

#include <algorithm>
#include <exception>

#include "completion/cash_drawer.h"
#include "completion/receipt_settings.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "ui/long_job.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// One step of a report's output: a failure ends the step, not the report.
template <typename Step>
void GoOnPastFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Reports print in the receipt's font as the settings hold it now, whether
// or not a receipt was printed since the start.
void ReadReceiptFont() {
    auto t = OpenSetup6();
    if (t->Eof()) return;
    ReceiptFontName = t->Text(QStringLiteral("ReceiptFontName"));
    ReceiptFontSize = ReceiptFontSizeOf(t->Text(QStringLiteral("ReceiptFontSize")));
}

// The fixed-pitch face of the reports (the report boxes' Courier), at the
// size set, made smaller until the widest of `lines` fits the page.
void UseFixedPitchWithin(const QStringList& lines) {
    Printer& printer = CurrentPrinter();
    printer.SetFontName(QStringLiteral("Courier"));
    const auto widest = [&] {
        double width = 0;
        for (const QString& line : lines) width = std::max(width, printer.TextWidth(line));
        return width;
    };
    // A face's width grows with its size; what rounding leaves over is
    // taken off in small steps.
    for (int step = 0; step < 20 && widest() > printer.ScaleWidth(); ++step)
        printer.SetFontSize(printer.FontSize() * std::min(0.98, printer.ScaleWidth() / widest()));
}

}  // namespace

void PrintReport(const QStringList& lines, const ReportPrintout& printout) {
    LongJob job(QStringLiteral("Printing the report..."));
    const QString told = printout.name.isEmpty() ? QStringLiteral("The report") : QStringLiteral("\"%1\"").arg(printout.name);
    GoOnPastFailure([] { ReadReceiptFont(); });
    GoOnPastFailure([] { SelectReportsPrinter(); });
    // A year of lines takes seconds to draw: a printer that would refuse
    // them is named before, not after.
    if (!PrinterTakes(told)) return;
    CurrentPrinter().SetDocName(printout.name);
    if (printout.fixedPitch) GoOnPastFailure([&] { UseFixedPitchWithin(lines); });
    for (qsizetype i = 0; i < lines.size(); ++i) {
        job.Progress(i, lines.size());
        GoOnPastFailure([&] { CurrentPrinter().Print(lines.at(i)); });
    }
    GoOnPastFailure([&] { EndPrintout(told); });
}

}  // namespace qv
