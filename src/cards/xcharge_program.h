#pragma once
// The X-Charge card program as the register speaks to it: its command line,
// given as a list of arguments (no shell, so no value can change the
// command), and the result file it writes, read whole and then removed since
// it holds card data.

#include <QString>
#include <QStringList>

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

struct XChargeResult {
    bool approved = false;  // line 1 ends in "SUCCESS"
    QString approval;       // line 3 from its 14th character, as the program wrote it
    QString lastFour;       // the last four characters of line 8
};
XChargeResult ParseXChargeResult(const QByteArray& content);

// Reads the result file once the program has finished writing it (its
// content no longer changes between two looks). Empty when it is gone.
QByteArray ReadSettledResultFile();

// Removes the result file; false when it is still there afterwards.
bool RemoveResultFile();

}  // namespace qv
