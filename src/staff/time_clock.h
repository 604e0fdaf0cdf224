#pragma once
// The TimeClock table: one row per employee and day, the day's punches in
// six text fields (in1, out1, in2, out2, in3, out3), "" for a field not yet
// punched. The punch screen fills them, the entry editor corrects them and
// the paycheck report reads them.
//
// An employee's rows are found by the number trimmed (blanks only), letter
// case counting, and the day.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace qv {

// The six time fields in their order.
const QStringList& TimeClockFields();

// A punch time as the table keeps it, the same in every locale, since the
// paycheck report reads it and registers in other locales share the table:
// "9:05:33 AM", "12:40:07 PM", "12:10:00 AM" for ten past midnight.
QString PunchTimeText(const QTime& time);

struct PunchResult {
    QStringList times;          // the row's six fields after the punch
    bool limitReached = false;  // the day's row had all six filled: nothing written
};

// One punch of the employee typed (as typed) at `now`: the first empty field
// after in1 of the day's row gets the time, or a new row is made for the
// day. The walk and the write are one transaction, so two registers
// punching one number at the same moment make one row, not two.
PunchResult Punch(const QString& typedNumber, const QDateTime& now);

// The six fields of the employee's first row of `date`; none without one.
std::optional<QStringList> DayTimes(const QString& number, const QDate& date);

// Writes each non-blank text (trimmed) of `times` into its field of the
// employee's first row of `date`; blank texts leave their fields as stored.
// False when there is no such row.
bool CorrectDay(const QString& number, const QDate& date, const QStringList& times);

}  // namespace qv
