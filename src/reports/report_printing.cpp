#include "reports/report_printing.h"

#include <exception>

#include "completion/cash_drawer.h"
#include "completion/receipt_settings.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "ui/globals.h"
#include "ui/regional.h"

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

}  // namespace

void PrintReport(const QStringList& lines) {
    GoOnPastFailure([] { ReadReceiptFont(); });
    GoOnPastFailure([] { SelectReportsPrinter(); });
    for (const QString& line : lines) GoOnPastFailure([&] { CurrentPrinter().Print(line); });
    GoOnPastFailure([] { CurrentPrinter().EndDoc(); });
}

}  // namespace qv
