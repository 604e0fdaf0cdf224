#include "staff/time_clock.h"

#include "db/table_openers.h"
#include "platform/text.h"

namespace qv {
namespace {

// An employee's rows of a day, in stored order, each its rowid and then its
// six time fields. SQLite's trim() drops blanks only, as TrimSpaces does.
const QString kDayRows = QStringLiteral(
    R"(SELECT rowid, "in1", "out1", "in2", "out2", "in3", "out3" FROM "TimeClock" )"
    R"(WHERE "Date" = ?1 AND trim("empnumber") = ?2 COLLATE BINARY ORDER BY rowid)");

QString IsoDate(const QDate& date) { return date.toString(Qt::ISODate); }

QStringList Times(const QVariantList& row) {
    QStringList times;
    for (qsizetype i = 1; i < row.size(); ++i) times << row.at(i).toString();
    return times;
}

// The next field a punch fills: the first empty one after in1 (a field
// the entry editor has filled out of turn is passed over); -1 for a full day.
int NextField(const QStringList& times) {
    for (int field = 1; field < times.size(); ++field)
        if (times.at(field).isEmpty()) return field;
    return -1;
}

}  // namespace

const QStringList& TimeClockFields() {
    static const QStringList fields = {QStringLiteral("in1"), QStringLiteral("out1"), QStringLiteral("in2"),
                                       QStringLiteral("out2"), QStringLiteral("in3"), QStringLiteral("out3")};
    return fields;
}

QString PunchTimeText(const QTime& time) {
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

PunchResult Punch(const QString& typedNumber, const QDateTime& now) {
    const QString time = PunchTimeText(now.time());
    const QVariantList day = {IsoDate(now.date()), TrimSpaces(typedNumber)};
    PunchResult result;
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    InOneTransaction(db, [&] {
        const QList<QVariantList> rows = db.SelectRows(kDayRows, day);
        // The time clock never makes a second row of a day, but one made
        // otherwise is punched as well; the result shows the last.
        for (const QVariantList& row : rows) {
            result.times = Times(row);
            const int field = NextField(result.times);
            if (field < 0) {
                result.limitReached = true;
                continue;
            }
            result.times[field] = time;
            db.Execute(QStringLiteral(R"(UPDATE "TimeClock" SET "%1" = ?1 WHERE rowid = ?2)")
                           .arg(TimeClockFields().at(field)),
                       {time, row.at(0)});
        }
        if (!rows.isEmpty()) return;
        db.Execute(QStringLiteral(R"(INSERT INTO "TimeClock" ("empnumber", "Date", "in1", "out1", "in2", "out2", "in3", "out3") )"
                                  R"(VALUES (?1, ?2, ?3, '', '', '', '', ''))"),
                   {typedNumber, IsoDate(now.date()), time});
        result.times = {time, QString(), QString(), QString(), QString(), QString()};
    });
    return result;
}

std::optional<QStringList> DayTimes(const QString& number, const QDate& date) {
    DbHandle file = OpenDatabase(DatabasePath);
    const QList<QVariantList> rows = file.db().SelectRows(kDayRows + QStringLiteral(" LIMIT 1"),
                                                          {IsoDate(date), TrimSpaces(number)});
    if (rows.isEmpty()) return std::nullopt;
    return Times(rows.first());
}

bool CorrectDay(const QString& number, const QDate& date, const QStringList& times) {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    bool found = false;
    InOneTransaction(db, [&] {
        const QList<QVariantList> rows =
            db.SelectRows(kDayRows + QStringLiteral(" LIMIT 1"), {IsoDate(date), TrimSpaces(number)});
        if (rows.isEmpty()) return;
        found = true;
        for (int field = 0; field < TimeClockFields().size() && field < times.size(); ++field) {
            const QString text = TrimSpaces(times.at(field));
            if (text.isEmpty()) continue;
            db.Execute(QStringLiteral(R"(UPDATE "TimeClock" SET "%1" = ?1 WHERE rowid = ?2)")
                           .arg(TimeClockFields().at(field)),
                       {text, rows.first().at(0)});
        }
    });
    return found;
}

}  // namespace qv
