#pragma once
// The checkbook's reports as fixed-column text (every line ends with CR LF):
// the income and spending report, every chosen entry on a line of its own by
// date, and spending and earning totalled by payee or by category. An entry
// counts when its account, category and payee (trimmed, letter case ignored)
// are among the chosen names and its date lies in the range.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

enum class ReportKind { IncomeAndSpending, SpendingByCategory, SpendingByPayee };

struct ReportChoices {
    QStringList accounts, categories, payees;  // in the order they were added
    QDate from, to;
    ReportKind kind = ReportKind::IncomeAndSpending;
};

// An entry as the reports read it.
struct ReportEntry {
    QString account;
    QDate date;
    QString checkId;
    QString payee;
    double deposit = 0, withdrawal = 0;
    QString category;
};

// The report over `entries` (in stored order).
QString ReportText(const ReportChoices& choices, const QList<ReportEntry>& entries);

// The whole calculation: the chosen entries copied from the shared file into
// the register's scratch table AccountingTemp2 (names bound, the lists of
// 100 names or more taken whole, as every layout matches the names again),
// read back and laid out; the scratch table is dropped on every way out, and
// the register's AccountingTemp is left empty.
QString CalculateReport(const ReportChoices& choices);

}  // namespace qv
