#include "db/key_index.h"

#include "db/database.h"
#include "db/schema.h"

namespace qv {
namespace {

using schema::Quoted;

bool HasKeyIndex(const QString& table, const QString& column) {
    for (const schema::KeyColumn& key : schema::KeyIndexedColumns())
        if (key.table.compare(table, Qt::CaseInsensitive) == 0 && key.column.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString KeyMatchSql(const QString& table, const QString& column, const QString& value, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    const QString confirm = QStringLiteral("qv_key(%1%2) = qv_key(%3)").arg(prefix, Quoted(column), value);
    if (!HasKeyIndex(table, column)) return confirm;
    // Rows of ASCII text are found by their key in the index; wide rows are
    // few and all taken from their partial index. Both are confirmed.
    return QStringLiteral(
               "%1rowid IN (SELECT rowid FROM %2 WHERE %3 = qv_key(%4)"
               " UNION ALL SELECT rowid FROM %2 WHERE %5) AND %6")
        .arg(prefix, Quoted(table), schema::KeySql(column), value, schema::WideKeySql(column), confirm);
}

QVariant SmallestKeyBetween(Database& db, const QString& table, const QString& column, const QString& low,
                            const QString& high) {
    // The narrow rows in key order straight from the index, the wide ones by
    // the program's key; the smaller of the two.
    const QString key = schema::KeySql(column), wide = schema::WideKeySql(column), c = Quoted(column);
    const QString sql =
        QStringLiteral(
            "SELECT v FROM (SELECT * FROM (SELECT %1 AS v, %2 AS k, rowid AS r FROM %3"
            " WHERE %2 >= ?1 AND %2 < ?2 AND NOT (%4) ORDER BY %2, rowid LIMIT 1)"
            " UNION ALL SELECT %1, qv_key(%1), rowid FROM %3 WHERE %4 AND qv_key(%1) >= ?1 AND qv_key(%1) < ?2)"
            " ORDER BY k, r LIMIT 1")
            .arg(c, key, Quoted(table), wide);
    return db.SelectValue(sql, {low, high});
}

void UpdateIndexes(const QString& path) {
    DbHandle handle = OpenDatabase(path);
    Database& db = handle.db();
    // Only indexes: they hold nothing but what the rows say.
    const QString staleSql =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND instr(sql, 'qv_key') > 0");
    bool due = !db.SelectRows(staleSql).isEmpty();
    for (const schema::Index& index : schema::MainIndexList())
        due = due || db.SelectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1"),
                                    {index.name})
                         .isNull();
    if (!due) return;
    InOneTransaction(db, [&] {
        for (const QVariantList& row : db.SelectRows(staleSql))
            db.Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(Quoted(row.at(0).toString())));
        for (const QString& sql : schema::MainIndexes()) db.Execute(sql);
    });
}

}  // namespace qv
