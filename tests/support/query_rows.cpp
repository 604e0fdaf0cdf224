/*
 * Turns query results into lines of text that tests can compare whole. StoredBytes builds a query
 * from the table's own columns and hands it to RowTexts, which joins the fields of a row with "|".
 */
#include "support/query_rows.h"

#include <algorithm>

#include "db/database.h"

namespace qv::test {

QStringList RowTexts(Database& db, const QString& sql, const QVariantList& params, const QString& nullText) {
    QStringList rows;
    for (const QVariantList& row : db.SelectRows(sql, params)) {
        QStringList fields;
        for (const QVariant& value : row) fields << (value.isNull() ? nullText : value.toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList StoredBytes(Database& db, const QString& table, const QString& condition, const QVariantList& params) {
    QStringList columns;
    // quote() writes a value as an SQL literal, so the number 5 and the text '5' stay distinct.
    for (const QVariantList& c : db.SelectRows(QStringLiteral("SELECT name FROM pragma_table_info(?1)"), {table}))
        columns << QStringLiteral("quote(\"%1\")").arg(c.at(0).toString());
    return RowTexts(db,
                    QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3 ORDER BY rowid")
                        .arg(columns.join(QLatin1Char(',')), table, condition),
                    params);
}

// Takes its own copy, so the caller's list keeps its order.
QStringList Sorted(QStringList rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace qv::test
