#pragma once
// The X-Charge card program as the register speaks to it: its command line,
// given as a list of arguments (no shell, so no value can change the
// command), and the result file it writes, read whole and then removed since
// it holds card data.

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// The result file, in the form the program has always named it.
inline constexpr const char* XChargeResultFile = "C:\\POS\\XCResultFile.txt";
// The same on this machine (in the data folder).
QString XChargeResultPath();

struct XChargeTransaction {
    QString type;    // "PURCHASE", "DEBITPURCHASE", "RETURN" or "DEBITRETURN"
    QString amount;  // digits and a point
    QString merchant, receipt, clerk, user, password;
};

// The program's switches, one argument each; every value stays inside its
// own argument, spaces and slashes included.
QStringList XChargeArguments(const XChargeTransaction& t);

// The result file's lines as the register reads them: line 1 the outcome
// ("TRANSACTION RESULT: SUCCESS"), line 3 the approval code from its 14th
// character ("APPROVALCODE:004217"), line 8 the card number, and the line
// labelled "AMOUNT" the amount approved ("AMOUNT: 25.00").
struct XChargeResult {
    QString outcome;               // line 1 behind its label, trimmed
    bool approved = false;         // that outcome is exactly "SUCCESS"
    QString approval;              // line 3 from its 14th character, as the program wrote it
    QString lastFour;              // the last four characters of line 8
    std::optional<double> amount;  // the amount line's value, digits and a point
};
XChargeResult ParseXChargeResult(const QByteArray& content);

// Reads the result file once the program has finished writing it (its
// content no longer changes between two looks). Empty when it is gone.
QByteArray ReadSettledResultFile();

// Removes the result file; false when it is still there afterwards.
bool RemoveResultFile();

}  // namespace qv
