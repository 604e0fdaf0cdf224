#include "ui/printout_outcome.h"

#include "platform/printer.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// The printer's failures as outcomes watch them: those that came while
// none watched are noted, with the last one's reason, for the click.
int g_watching = 0;     // outcomes alive
int g_accounted = 0;    // the printer's Failures() up to which each is watched or noted
int g_unwatched = 0;    // noted since the click began
QString g_unwatchedWhy;

void NoteUnwatched() {
    const int failures = CurrentPrinter().Failures();
    if (failures > g_accounted) {
        g_unwatched += failures - g_accounted;
        g_unwatchedWhy = CurrentPrinter().Failure();
    }
    g_accounted = failures;
}

QString NotPrinted(const QString& printout, QString why) {
    while (why.endsWith(QLatin1Char('.'))) why.chop(1);  // the system's own sentence
    return QStringLiteral("%1 could not be printed: %2.").arg(printout, why);
}

void TellNotPrinted(const QString& message, const QString& afterwards) {
    MsgBox(afterwards.isEmpty() ? message : message + QLatin1Char(' ') + afterwards, vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace

PrintoutOutcome::PrintoutOutcome() : failuresBefore_(CurrentPrinter().Failures()) {
    if (g_watching++ == 0) NoteUnwatched();
}

PrintoutOutcome::~PrintoutOutcome() {
    if (--g_watching == 0) g_accounted = CurrentPrinter().Failures();
}

bool PrintoutOutcome::Failed() const { return CurrentPrinter().Failures() != failuresBefore_; }

QString PrintoutOutcome::Message(const QString& printout) const {
    return Failed() ? NotPrinted(printout, CurrentPrinter().Failure()) : QString();
}

bool PrintoutOutcome::Tell(const QString& printout, const QString& afterwards) const {
    const QString message = Message(printout);
    if (message.isEmpty()) return true;
    TellNotPrinted(message, afterwards);
    return false;
}

bool EndPrintout(const QString& printout, const QString& afterwards) {
    const PrintoutOutcome outcome;
    CurrentPrinter().EndDoc();
    return outcome.Tell(printout, afterwards);
}

bool PrinterTakes(const QString& printout, const QString& afterwards) {
    const QString refusal = CurrentPrinter().Refusal();
    if (refusal.isEmpty()) return true;
    TellNotPrinted(NotPrinted(printout, refusal), afterwards);
    return false;
}

UntoldPrintouts::UntoldPrintouts() {
    if (g_watching > 0) return;  // inside a printout: its outcome tells
    g_accounted = CurrentPrinter().Failures();
    g_unwatched = 0;
}

void UntoldPrintouts::Tell() {
    if (g_watching > 0) return;
    NoteUnwatched();
    if (g_unwatched == 0) return;
    g_unwatched = 0;
    TellNotPrinted(NotPrinted(QStringLiteral("A printout"), g_unwatchedWhy), QString());
}

}  // namespace qv
