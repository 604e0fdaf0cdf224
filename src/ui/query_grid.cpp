/*
 * Runs a query on the shared database and turns its stored values into the text a grid shows.
 * Start hands the executed query to the base model; the remaining rows are then read in one loop
 * or in rounds from the event loop. The Show and Mask methods collect field names that data()
 * looks up when a cell is displayed, and they do not repaint a grid already on view.
 */
#include "ui/query_grid.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include "db/schema.h"
#include "db/table_openers.h"
#include "ui/regional.h"

namespace qv {

const QString QueryGridModel::kMask = QStringLiteral("********");

void QueryGridModel::Start(const QString& sql, const QVariantList& params) {
    auto handle = OpenDatabase(DatabasePath);
    QSqlQuery query(handle.db().SqlConnection());
    if (!query.prepare(sql)) throw DbError(ErrGeneral, query.lastError().text());
    for (const QVariant& p : params) query.addBindValue(p);
    if (!query.exec()) throw DbError(ErrGeneral, query.lastError().text());
    // Reached only once the query has run: a failed prepare or exec throws earlier, and the model
    // keeps its former result.
    setQuery(std::move(query));
}

void QueryGridModel::Run(const QString& sql, const QVariantList& params) {
    Start(sql, params);
    // Read to the end, so that the statement lets go of the tables.
    while (canFetchMore()) fetchMore();
}

void QueryGridModel::RunReadingOnLater(const QString& sql) {
    Start(sql, {});
    ReadOn();
}

void QueryGridModel::ReadOn() {
    // With 40 pages to go, three rounds read 16, 16 and 8, and other events get their turn in
    // between.
    for (int page = 0; page < 16 && canFetchMore(); ++page) fetchMore();
    // Gone with its grid, the model reads no further.
    if (canFetchMore()) QTimer::singleShot(0, this, [this] { ReadOn(); });
}

QSet<QString> YesNoFieldsOf(const QString& table) {
    QSet<QString> fields;
    for (const schema::Table& t : schema::MainTables()) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        for (const schema::Column& c : t.columns)
            if (c.type == schema::ColType::Bool) fields.insert(c.name.toLower());
    }
    return fields;
}

QString GridCellText(const QVariant& value, bool yesNo) {
    // Tested before yesNo, so that a Null Yes/No field stays empty instead of turning into True or
    // False.
    if (value.isNull()) return QString();
    if (yesNo) return YesNoValue(value) ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double) return NumberText(value.toDouble());
    return value.toString();
}

void QueryGridModel::ShowYesNoOf(const QString& table) { yesNo_.unite(YesNoFieldsOf(table)); }

namespace {

// The fields of `table` of one stored kind, lower-cased.
void AddFieldsOfType(const QString& table, schema::ColType type, QSet<QString>& fields) {
    for (const schema::Table& t : schema::MainTables()) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        for (const schema::Column& c : t.columns)
            if (c.type == type) fields.insert(c.name.toLower());
    }
}

}  // namespace

void QueryGridModel::ShowDatesOf(const QString& table) { AddFieldsOfType(table, schema::ColType::Date, dates_); }

void QueryGridModel::ShowTimesOf(const QString& table) { AddFieldsOfType(table, schema::ColType::Time, times_); }

void QueryGridModel::MaskField(const QString& field) { masked_.insert(field.toLower()); }

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    const QVariant v = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole) return v;
    // This is the result column's name, so an aliased field is looked up by its alias.
    const QString field = record().fieldName(index.column()).toLower();
    // Comes before the Null test, so that a masked field holding Null shows the asterisks too.
    if (masked_.contains(field)) return kMask;
    if (v.isNull()) return v;
    if (dates_.contains(field)) {
        const QDate date = QDate::fromString(v.toString(), Qt::ISODate);
        // A value that does not parse as an ISO date goes on to the general form below.
        if (date.isValid()) return ShortDate(date);
    }
    if (times_.contains(field)) {
        const QTime time = QTime::fromString(v.toString(), Qt::ISODate);
        if (time.isValid()) return ShortTime(time);
    }
    return GridCellText(v, yesNo_.contains(field));
}

}  // namespace qv
