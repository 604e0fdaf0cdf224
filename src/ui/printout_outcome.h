#pragma once
// A printout that did not come out is told, naming it and why: a receipt
// whose PDF could not be written on a full disk, a report its printer's
// queue refused, a kitchen ticket whose printer is not there (it went to a
// PDF file, named with its path). A printout may be several documents (a
// page invoice prints each sheet as its own); it is told once.
//
//   const PrintoutOutcome outcome;
//   ... print, EndDoc once or more ...
//   outcome.Tell(QStringLiteral("The guest check"));
//
//   EndPrintout(QStringLiteral("The report"));   // EndDoc, and told when it failed
//
// No failure goes untold: a document that did not come out while no outcome
// watched is told at the end of the click it happened in (UntoldPrintouts).

#include <QString>

namespace qv {

class PrintoutOutcome {
public:
    PrintoutOutcome();  // watches the current printer's documents from now on
    ~PrintoutOutcome();
    PrintoutOutcome(const PrintoutOutcome&) = delete;
    PrintoutOutcome& operator=(const PrintoutOutcome&) = delete;

    // Whether a document ended since then did not come out.
    bool Failed() const;
    // When one did not: "<printout> could not be printed: <why>."; empty
    // when all came out. The caller tells it, in a message of its own.
    QString Message(const QString& printout) const;
    // Tells the message above, then `afterwards` (what the user can do).
    // True when all came out.
    bool Tell(const QString& printout, const QString& afterwards = QString()) const;

private:
    int failuresBefore_;
};

// Ends the current printer's document (see Printer::EndDoc) and tells the
// user, as above, when it did not come out; true when it did.
bool EndPrintout(const QString& printout, const QString& afterwards = QString());

// Before a long printout draws anything (a year's report): when the current
// printer would not take it now (its queue stopped), that is told at once,
// as above, and false returned: nothing is to be drawn for it.
bool PrinterTakes(const QString& printout, const QString& afterwards = QString());

// A click's printouts: a document of the click that did not come out while
// no PrintoutOutcome watched (a printout that forgot to look) is told at the
// click's end, so that none is ever lost without a word. What an outcome
// watched is that outcome's to tell.
class UntoldPrintouts {
public:
    UntoldPrintouts();  // the click begins: what came before is not its own
    void Tell();        // the click ends
};

}  // namespace qv
