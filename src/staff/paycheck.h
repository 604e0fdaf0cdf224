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
// "PM" at the end, in any letter case, makes an hour of 1 to 12 an
// afternoon one and "AM" makes the hour 12 the hour after midnight; the
// seconds do not count. "9:05:33 AM" is 545, "4:30 pm" 990, "12:10:00 AM"
// 10, "17:30" 1050. None for a text that gives no hour and two minute
// digits, an hour beyond 0 to 23 (1 to 12 before "AM" or "PM") or minutes
// above 59.
std::optional<int> PunchMinutes(const QString& text);

struct WorkedTime {
    long long minutes = 0;
    // The days of pairs left out, in order, each once: a time that could not
    // be read, or an out before its in.
    QList<QDate> unreadDays;
    QList<QDate> backwardDays;
    // The days of an in whose out was forgotten: no punch closed it within
    // the longest night shift.
    QList<QDate> openDays;
};
// The minutes the employee's pairs of the range add, each counted as it
// really passed in the shop's time zone. Punches pair in time order across
// midnight: a shift whose out is the next day's first punch, no more than
// 12 hours after its in, belongs to the day it began on, and that day's
// pairs begin with its next punch. A pair missing a time (a text of one
// character or none) adds nothing.
WorkedTime SumWorkedTime(const QString& empnumber, const QDate& from, const QDate& to);

struct CommissionEarned {
    long long invoices = 0;  // the employee's invoices of the range
    // The lines' amounts times their items' percent, summed exactly and
    // rounded once to money.
    double total = 0;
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
