#include "ui/printout_outcome.h"

#include "platform/printer.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

PrintoutOutcome::PrintoutOutcome() : failuresBefore_(CurrentPrinter().Failures()) {}

bool PrintoutOutcome::Failed() const { return CurrentPrinter().Failures() != failuresBefore_; }

bool PrintoutOutcome::Tell(const QString& printout, const QString& afterwards) const {
    if (!Failed()) return true;
    QString why = CurrentPrinter().Failure();
    while (why.endsWith(QLatin1Char('.'))) why.chop(1);  // the system's own sentence
    QString message = QStringLiteral("%1 could not be printed: %2.").arg(printout, why);
    if (!afterwards.isEmpty()) message += QLatin1Char(' ') + afterwards;
    MsgBox(message, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
    return false;
}

bool EndPrintout(const QString& printout, const QString& afterwards) {
    const PrintoutOutcome outcome;
    CurrentPrinter().EndDoc();
    return outcome.Tell(printout, afterwards);
}

}  // namespace qv
