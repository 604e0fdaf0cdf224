/*
 * Keeps loaded rows together with the query and parameters that find them again. TakeRow, ReadRow
 * and ReadRows each append one part, numbered from 0 in call order, and Now reruns the queries in
 * that order up to the first difference. The record's own row must be loaded first, since only
 * part 0 can give Deleted.
 */
#include "db/loaded_record.h"

#include "db/database.h"
#include "db/schema.h"

namespace qv {

QString LoadedRecord::SelectSql(const QString& table, const QStringList& columns, const QString& condition) {
    QStringList names{QStringLiteral("rowid")};
    for (const QString& c : columns) names << schema::Quoted(c);
    // Now compares row lists position by position, so the order must be fixed.
    return QStringLiteral("SELECT %1 FROM %2 WHERE (%3) ORDER BY rowid")
        .arg(names.join(QLatin1Char(',')), schema::Quoted(table), condition);
}

void LoadedRecord::TakeRow(const Recordset& table, const QStringList& columns) {
    Part part{columns, SelectSql(table.TableName(), columns, QStringLiteral("rowid = ?1")), {table.RowId()}, {}};
    // Same layout as SelectSql's result, rowid first, or Now would see an untouched row as
    // different.
    QVariantList row{table.RowId()};
    for (const QString& c : columns) row << table.Value(c);
    part.rows << row;
    parts_ << part;
}

void LoadedRecord::TakeRow(const Recordset& table) {
    QStringList columns;
    for (int i = 0; i < table.FieldCount(); ++i) columns << table.FieldName(i);
    TakeRow(table, columns);
}

bool LoadedRecord::ReadRow(Database& db, const QString& table, const QStringList& columns, qint64 rowid) {
    Part part{columns, SelectSql(table, columns, QStringLiteral("rowid = ?1")), {rowid}, {}};
    part.rows = db.SelectRows(part.sql, part.params);
    // Kept even when empty, so that later parts keep their numbers and a row appearing under this
    // rowid counts as Changed.
    parts_ << part;
    return !part.rows.isEmpty();
}

int LoadedRecord::ReadRows(Database& db, const QString& table, const QStringList& columns, const QString& condition,
                           const QVariantList& params) {
    Part part{columns, SelectSql(table, columns, condition), params, {}};
    part.rows = db.SelectRows(part.sql, part.params);
    parts_ << part;
    return int(part.rows.size());
}

qint64 LoadedRecord::RowId(int part, int row) const {
    if (part >= parts_.size() || row >= parts_.at(part).rows.size()) return 0;
    return parts_.at(part).rows.at(row).at(0).toLongLong();
}

QVariant LoadedRecord::Value(const QString& column, int part, int row) const {
    if (part >= parts_.size() || row >= parts_.at(part).rows.size()) return {};
    const Part& p = parts_.at(part);
    const qsizetype c = p.columns.indexOf(column, 0);
    // Position 0 holds the rowid: the column at index 2 is read from position 3.
    return c < 0 ? QVariant() : p.rows.at(row).at(c + 1);
}

StoredState LoadedRecord::Now(Database& db) const {
    for (qsizetype i = 0; i < parts_.size(); ++i) {
        const Part& p = parts_.at(i);
        const QList<QVariantList> rows = db.SelectRows(p.sql, p.params);
        // A first part empty at loading and still empty matches here, so it is not Deleted.
        if (rows == p.rows) continue;
        // Compared as stored: a letter's case counts.
        if (i == 0 && rows.isEmpty()) return StoredState::Deleted;
        return StoredState::Changed;
    }
    return StoredState::Unchanged;
}

}  // namespace qv
