#include "reports/report_printing.h"

#include <exception>

#include "completion/cash_drawer.h"
#include "platform/printer.h"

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

}  // namespace

void PrintReport(const QStringList& lines) {
    GoOnPastFailure([] { SelectReportsPrinter(); });
    for (const QString& line : lines) GoOnPastFailure([&] { CurrentPrinter().Print(line); });
    GoOnPastFailure([] { CurrentPrinter().EndDoc(); });
}

}  // namespace qv
