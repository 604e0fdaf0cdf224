/*
 * Reads, adds and deletes bookings in the Appointments table, and turns time texts into minutes
 * and times of day. The reading functions select the same seven columns and hand each row to one
 * reader that goes by position. A booking picked from a grid is first loaded by
 * ReadPickedAppointment, and DeletePickedAppointment later compares that record with the file
 * before it removes anything. These functions open the database themselves, except AddAppointment,
 * which writes on the caller's.
 */
#include "appointments/appointment_records.h"

#include "db/database.h"
#include "db/loaded_record.h"
#include "db/table_openers.h"
#include "staff/paycheck.h"

namespace qv {
namespace {

QString IsoDay(const QDate& day) { return day.toString(Qt::ISODate); }

// The columns every reading selects first, in this order, each after
// `prefix` (a table's alias and a point, or nothing).
QString AppointmentColumns(const QString& prefix = QString()) {
    // ReadBooked takes these columns by position, so a change of order here must be made there
    // too. Further columns of a query go after them, as the employee's names do at 7 and 8.
    QStringList columns;
    for (const char* c : {"Date", "FromTime", "ToTime", "Name", "phone", "Comments", "employee"})
        columns << QStringLiteral("%1\"%2\"").arg(prefix, QLatin1String(c));
    return columns.join(QStringLiteral(", "));
}

// Every column an appointment is stored with but FromTime1 (the start once
// more).
const QStringList& StoredColumns() {
    // FromTime1 can stay out because it is derived from FromTime, which is in the list.
    static const QStringList columns = {QStringLiteral("Date"),     QStringLiteral("FromTime"), QStringLiteral("ToTime"),
                                        QStringLiteral("Name"),     QStringLiteral("phone"),    QStringLiteral("Comments"),
                                        QStringLiteral("employee")};
    return columns;
}

BookedAppointment ReadBooked(const QVariantList& row) {
    BookedAppointment a;
    // The first ten characters are the day, so "2024-03-05 10:00:00" reads as 2024-03-05. A text
    // that is no ISO date gives an invalid QDate.
    a.date = QDate::fromString(row.at(0).toString().left(10), Qt::ISODate);
    a.fromTime = row.at(1).toString();
    a.toTime = row.at(2).toString();
    a.name = row.at(3).toString();
    a.phone = row.at(4).toString();
    a.comments = row.at(5).toString();
    a.employee = row.at(6).toString();
    return a;
}

}  // namespace

QString DayCellSeparator() { return QString(3, QChar(1)); }

// Pads both numbers to two digits, so 9, 5 and true give "09:05 AM". The range is not checked
// here: an hour of the 24-hour clock would be written as it is.
QString AppointmentTimeText(int hour, int minutes, bool am) {
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(am ? QLatin1String("AM") : QLatin1String("PM"));
}

std::optional<int> StartMinutes(const QString& timeText) { return PunchMinutes(timeText); }

std::optional<int> EndMinutes(const QString& timeText) {
    const std::optional<int> minutes = PunchMinutes(timeText);
    // Only midnight itself moves: "12:00 AM" becomes 1440, while "12:30 AM" stays 30. A text that
    // is no time compares unequal to 0 and goes on as none.
    if (minutes == 0 && timeText.endsWith(QLatin1String("AM"))) return 24 * 60;
    return minutes;
}

QTime AppointmentTimeOfDay(const QString& timeText) {
    const std::optional<int> minutes = StartMinutes(timeText);
    // "01:30 PM" is 810 minutes, which gives 13:30. It must be the start's reading: the 1440 that
    // EndMinutes can give is hour 24, which QTime does not accept.
    return minutes ? QTime(*minutes / 60, *minutes % 60) : QTime();
}

// The upper bound is the day after `to`, excluded, which works because ISO dates sort as text in
// date order. The join gives one entry per matching employee row, so a booking whose number
// matches two of them comes back twice.
QList<BookedAppointment> AppointmentsOfDays(const QDate& from, const QDate& to) {
    QList<BookedAppointment> booked;
    DbHandle file = OpenDatabase(DatabasePath);
    // A day is stored as its ISO date, perhaps with a time after it: the
    // range takes the whole of each day.
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT %1, e."empfn", e."empln" )"
                       R"(FROM "Appointments" a JOIN "Employee" e ON a."employee" = e."empnumber" )"
                       R"(WHERE a."Date" >= ?1 AND a."Date" < ?2 )"
                       R"(ORDER BY a."Date", a."FromTime1", a."employee", a.rowid, e.rowid)")
            .arg(AppointmentColumns(QStringLiteral("a."))),
        {IsoDay(from), IsoDay(to.addDays(1))}, [&booked](const QVariantList& row) {
            BookedAppointment a = ReadBooked(row);
            a.employeeName = row.at(7).toString() + QLatin1Char(' ') + row.at(8).toString();
            booked << a;
        });
    return booked;
}

// Reads without the join, so employeeName stays empty. Blanks around the number are ignored on
// both sides: " 12" finds "12 ".
QList<BookedAppointment> AppointmentsOfEmployee(const QString& employee, const QDate& day) {
    QList<BookedAppointment> booked;
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT %1 FROM "Appointments" )"
                       R"(WHERE "Date" >= ?1 AND "Date" < ?2 AND trim("employee") = trim(?3) COLLATE BINARY )"
                       R"(ORDER BY rowid)")
            .arg(AppointmentColumns()),
        {IsoDay(day), IsoDay(day.addDays(1)), employee}, [&](const QVariantList& row) { booked << ReadBooked(row); });
    return booked;
}

// The inner SELECT picks the lowest matching rowid, so of two equal bookings one stays. The result
// tells whether a row was removed.
bool DeleteFirstAppointment(const NewAppointment& a) {
    DbHandle file = OpenDatabase(DatabasePath);
    // Found and deleted in one statement: a row another register deleted
    // meanwhile is not looked for again.
    return file.db().Execute(
               QStringLiteral(
                   R"(DELETE FROM "Appointments" WHERE rowid = (SELECT rowid FROM "Appointments" )"
                   R"(WHERE "Date" >= ?1 AND "Date" < ?2 AND "FromTime" = ?3 COLLATE BINARY )"
                   R"(AND "ToTime" = ?4 COLLATE BINARY AND "Name" = ?5 COLLATE BINARY AND "phone" = ?6 COLLATE BINARY )"
                   R"(AND "Comments" = ?7 COLLATE BINARY AND "employee" = ?8 COLLATE BINARY ORDER BY rowid LIMIT 1))"),
               {IsoDay(a.date), IsoDay(a.date.addDays(1)), a.fromTime, a.toTime, a.name, a.phone, a.comments,
                a.employee}) > 0;
}

// The count of blanks so far is also the index of the word being filled. "Anna Maria de la Cruz"
// gives Anna, Maria, de and 4 blanks: after the third blank the letters are dropped, but counting
// goes on.
NameWords SplitName(const QString& name) {
    NameWords split;
    for (const QChar c : name) {
        if (c == QLatin1Char(' '))
            ++split.blanks;
        else if (split.blanks < 3)
            split.words[split.blanks] += c;
    }
    return split;
}

QStringList EmployeeNames() {
    QStringList names;
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(QStringLiteral(R"(SELECT "empfn", "empln" FROM "Employee" ORDER BY rowid)"), {},
                         [&names](const QVariantList& row) {
                             names << row.at(0).toString() + QLatin1Char(' ') + row.at(1).toString();
                         });
    return names;
}

std::optional<QString> EmployeeNumberOfName(const QString& name) {
    DbHandle file = OpenDatabase(DatabasePath);
    // Builds the name just as EmployeeNames does, so a name from that list finds its row. Without
    // ifnull a missing first or last name would make the whole text null and match nothing.
    const QList<QVariantList> rows = file.db().SelectRows(
        QStringLiteral(R"(SELECT "empnumber" FROM "Employee" )"
                       R"(WHERE (ifnull("empfn", '') || ' ' || ifnull("empln", '')) = ?1 COLLATE BINARY )"
                       R"(ORDER BY rowid LIMIT 1)"),
        {name});
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().at(0).toString();
}

void AddAppointment(Database& shared, const NewAppointment& a) {
    Recordset t = shared.OpenRecordset(QStringLiteral("Appointments"));
    t.AddNew();
    t.SetValue(QStringLiteral("Date"), a.date);
    t.SetValue(QStringLiteral("FromTime"), a.fromTime);
    // Derived here so that it agrees with FromTime. Sorting by the text would put "01:00 PM"
    // before "09:00 AM".
    t.SetValue(QStringLiteral("FromTime1"), AppointmentTimeOfDay(a.fromTime));
    t.SetValue(QStringLiteral("ToTime"), a.toTime);
    t.SetValue(QStringLiteral("Name"), a.name);
    t.SetValue(QStringLiteral("phone"), a.phone);
    t.SetValue(QStringLiteral("Comments"), a.comments);
    t.SetValue(QStringLiteral("employee"), a.employee);
    t.Update();
}

// Matches on the values as they were read, so `picked` must be passed unaltered; employeeName
// takes no part.
LoadedRecord ReadPickedAppointment(const BookedAppointment& picked) {
    DbHandle file = OpenDatabase(DatabasePath);
    LoadedRecord loaded;
    loaded.ReadRows(file.db(), QStringLiteral("Appointments"), StoredColumns(),
                    QStringLiteral(R"("Date" >= ?1 AND "Date" < ?2 AND "FromTime" = ?3 COLLATE BINARY )"
                                   R"(AND "ToTime" = ?4 COLLATE BINARY AND "Name" = ?5 COLLATE BINARY )"
                                   R"(AND "phone" = ?6 COLLATE BINARY AND "Comments" = ?7 COLLATE BINARY )"
                                   R"(AND "employee" = ?8 COLLATE BINARY)"),
                    {IsoDay(picked.date), IsoDay(picked.date.addDays(1)), picked.fromTime, picked.toTime, picked.name,
                     picked.phone, picked.comments, picked.employee});
    return loaded;
}

StoredState DeletePickedAppointment(const LoadedRecord& picked) {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    StoredState state = StoredState::Deleted;
    // The check and the delete share a transaction, so no other register can change the rows
    // between them. A result of Unchanged means that the delete was carried out.
    InOneTransaction(db, [&] {
        // With no rows loaded there is nothing to compare or delete, and the booking counts as
        // deleted.
        state = picked.Rows().isEmpty() ? StoredState::Deleted : picked.Now(db);
        if (state == StoredState::Unchanged)
            db.Execute(QStringLiteral(R"(DELETE FROM "Appointments" WHERE rowid = ?1)"), {picked.RowId()});
    });
    return state;
}

}  // namespace qv
