#pragma once
// The appointment book's records: one row of Appointments per booking, added
// by Submit and removed by Delete, never changed in place. No column is a
// key: two bookings may be equal in every column.
//
// Times are stored as eight-character texts, "09:05 AM": the hour in two
// digits (01 to 12), ":", two minute digits, a blank and AM or PM; the start
// once more as a time of day in FromTime1, which the grids sort by.
//
// The grids read the appointments joined with their employees; an
// appointment whose employee is no longer on file stays stored but shows in
// no grid.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace qv {

class Database;
class LoadedRecord;
enum class StoredState;

// Between two appointments' texts in one cell of the day grid: three
// characters of code 1.
QString DayCellSeparator();

// ---- time texts ----

// The time text of an hour (1 to 12), minutes and AM or PM: "09:05 AM".
QString AppointmentTimeText(int hour, int minutes, bool am);
// A time text as minutes after midnight: 12 AM is the hour after the
// midnight that begins the day. None for a text that is no time.
std::optional<int> StartMinutes(const QString& timeText);
// The same for the end of an appointment, but "12:00 AM" is the midnight that
// ends the day (24 x 60): a booking from 9:00 PM to 12:00 AM ends that night.
std::optional<int> EndMinutes(const QString& timeText);
// A time text as the time of day FromTime1 stores; invalid for no time.
QTime AppointmentTimeOfDay(const QString& timeText);

// ---- the grids' reading ----

// One appointment as the grids show it, with the name of its employee.
struct BookedAppointment {
    QDate date;
    QString fromTime, toTime, name, phone, comments, employee;
    QString employeeName;  // empfn, one blank, empln
};

// The appointments of the days `from` to `to` (both included) whose employee
// is on file (the employee number compared without regard to letter case, as
// the file compares text), ordered by day, start and employee number, in
// stored order where those agree.
QList<BookedAppointment> AppointmentsOfDays(const QDate& from, const QDate& to);

// The appointments of one day whose employee, trimmed, is `employee`
// trimmed (exactly), in stored order, whether or not the employee is on file.
QList<BookedAppointment> AppointmentsOfEmployee(const QString& employee, const QDate& day);

// ---- customers' names ----

// A customer's name split at every blank: the first three words and the
// number of blanks (two blanks in a row give an empty word).
struct NameWords {
    QString words[3];
    int blanks = 0;
};
NameWords SplitName(const QString& name);

// ---- employees ----

// Every employee's name (empfn, one blank, empln), in stored order.
QStringList EmployeeNames();
// The number of the first employee in stored order whose name is `name`
// exactly (blanks and letter case count); none when no one has it.
std::optional<QString> EmployeeNumberOfName(const QString& name);

// ---- writing ----

struct NewAppointment {
    QDate date;
    QString fromTime, toTime;  // time texts
    QString name, phone, comments, employee;
};
// Deletes the first appointment in stored order that equals `appointment`
// in its day, times, name, phone, comments and employee, compared exactly
// (letter case and blanks count). False when none does.
bool DeleteFirstAppointment(const NewAppointment& appointment);
// Adds the row on `shared` (the shared file, perhaps inside a transaction of
// the caller); FromTime1 is the start's time of day.
void AddAppointment(Database& shared, const NewAppointment& appointment);

// ---- an appointment picked from a grid ----

// The rows stored with every value of `picked` as it was read (its day,
// times, name, phone, comments and employee), in stored order: the
// appointment as the book loaded it. Rows equal in all of these are one
// appointment to the book; the first is the one a delete removes.
LoadedRecord ReadPickedAppointment(const BookedAppointment& picked);
// Deletes the first of those rows while they are all still stored as
// picked (checked in the delete's transaction); else deletes nothing and
// says how they stand.
StoredState DeletePickedAppointment(const LoadedRecord& picked);

}  // namespace qv
