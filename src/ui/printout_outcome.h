#pragma once
// A printout that did not come out is told, naming it and why: a receipt
// whose PDF could not be written on a full disk, a report its printer's
// queue refused. A printout may be several documents (a page invoice prints
// each sheet as its own); it is told once.
//
//   const PrintoutOutcome outcome;
//   ... print, EndDoc once or more ...
//   outcome.Tell(QStringLiteral("The guest check"));
//
//   EndPrintout(QStringLiteral("The report"));   // EndDoc, and told when it failed

#include <QString>

namespace qv {

class PrintoutOutcome {
public:
    PrintoutOutcome();  // watches the current printer's documents from now on

    // Whether a document ended since then did not come out.
    bool Failed() const;
    // When one did not: the message "<printout> could not be printed: <why>."
    // and then `afterwards` (what the user can do). True when all came out.
    bool Tell(const QString& printout, const QString& afterwards = QString()) const;

private:
    int failuresBefore_;
};

// Ends the current printer's document (see Printer::EndDoc) and tells the
// user, as above, when it did not come out; true when it did.
bool EndPrintout(const QString& printout, const QString& afterwards = QString());

}  // namespace qv
