#pragma once
// The figures of the paycheck report: the hours an employee worked from the
// time clock, the commission earned on the employee's sales, and the
// itemized listing of the lines sold, over a range of days (both days
// included). Only read; nothing is written.
//
// Hours and commission count the rows of the employee: TimeClock.empnumber
// and Invoice.salesperson, trimmed, equal to the employee's number, trimmed,
// letter case counting. The listing selects the lines by the employee's
// name, as the report has always listed them.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// A punch time as minutes after midnight: the hour (the digits before the
// first other character), then two minute digits after that one character;
// "PM" at the end adds twelve hours to an hour other than 12, "AM" at the
// end makes the hour 12 the hour after midnight; the seconds do not count.
// "9:05:33 AM" is 545, "12:10:00 AM" 10, "17:30" 1050. None for a text that
// gives no hour and two minute digits, an hour beyond 0 to 23 or minutes
// above 59.
std::optional<int> PunchMinutes(const QString& text);

struct WorkedTime {
    long long minutes = 0;
    // The days of rows holding a time that could not be read (its pair was
    // left out), in order, each once.
    QList<QDate> unreadDays;
};
// Each pair of the employee's rows adds its out-minute less its in-minute,
// with its sign; a pair missing a time (a text of one character or none)
// adds nothing.
WorkedTime SumWorkedTime(const QString& empnumber, const QDate& from, const QDate& to);

struct CommissionEarned {
    long long invoices = 0;  // the employee's invoices of the range
    double total = 0;        // the lines' amounts times their items' percent
};
// A line whose item is not in the inventory earns nothing; a refund line
// (its amount negated) takes its commission back.
CommissionEarned SumCommission(const QString& empnumber, const QDate& from, const QDate& to);

// The itemized listing of the lines sold in the range by the employees whose
// first name, one blank and last name are `name`, by invoice date: the
// table with its totals, or no line when no line was sold.
QStringList ListingLines(const QString& name, const QDate& from, const QDate& to);

// A report title in its line of 52: as many blanks before it as after it,
// half of what the title leaves (a half rounded to even); none for a title
// that fills the line.
QString CenteredTitle(const QString& title);

}  // namespace qv
