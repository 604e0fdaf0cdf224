#include "db/key_index.h"

#include <QSet>

#include "db/database.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "platform/text.h"

namespace qv {
namespace {

using schema::Quoted;

bool HasKeyIndex(const QString& table, const QString& column) {
    if (schema::FindFoldedColumn(table, column)) return true;
    for (const schema::KeyColumn& key : schema::KeyIndexedColumns())
        if (key.table.compare(table, Qt::CaseInsensitive) == 0 && key.column.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool Exists(Database& db, const QString& type, const QString& name) {
    return db.SelectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ?1 AND name = ?2"), {type, name})
        .isValid();
}

// The column names of a table of the file (none when the file lacks it).
QSet<QString> ColumnsOf(Database& db, const QString& table) {
    QSet<QString> names;
    for (const QString& name : TableColumns(db, table)) names.insert(name.toLower());
    return names;
}

// What a file lacks of today's stored keys: their columns, their triggers,
// or the keys of some rows. A table the file does not have needs nothing.
bool FoldedKeysDue(Database& db) {
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns()) {
        const QSet<QString> columns = ColumnsOf(db, f.table);
        if (columns.isEmpty()) continue;
        if (!columns.contains(schema::FoldedKeyName(f.column).toLower())) return true;
        if (db.SelectValue(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                               .arg(Quoted(f.table), schema::UnkeyedSql(f.table, f.column)))
                .isValid())
            return true;
    }
    for (const schema::Trigger& trigger : schema::MainTriggerList())
        if (!Exists(db, QStringLiteral("trigger"), trigger.name)) return true;
    return false;
}

void AddFoldedKeys(Database& db) {
    QSet<QString> filled;
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns()) {
        const QSet<QString> columns = ColumnsOf(db, f.table);
        if (columns.isEmpty()) continue;
        if (!columns.contains(schema::FoldedKeyName(f.column).toLower()))
            db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT COLLATE NOCASE")
                           .arg(Quoted(f.table), Quoted(schema::FoldedKeyName(f.column))));
        if (!filled.contains(f.table)) filled.insert(f.table);
    }
    for (const schema::Trigger& trigger : schema::MainTriggerList()) db.Execute(trigger.sql);
    for (const QString& table : filled) FillFoldedKeys(db, table);
}

}  // namespace

QString ColumnCompareKey(const QString& text) {
    QString key = text;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}

QString KeyMatchSql(const QString& table, const QString& column, const QString& value, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    const QString confirm = QStringLiteral("qv_key(%1%2) = qv_key(%3)").arg(prefix, Quoted(column), value);
    if (!HasKeyIndex(table, column)) return confirm;
    // The rows whose key the index holds are found by it; the few whose key
    // it may hold wrong are all taken from their partial index. Both are
    // confirmed.
    return QStringLiteral(
               "%1rowid IN (SELECT rowid FROM %2 WHERE %3 = qv_key(%4)"
               " UNION ALL SELECT rowid FROM %2 WHERE %5) AND %6")
        .arg(prefix, Quoted(table), schema::KeySql(table, column), value, schema::UnkeyedSql(table, column), confirm);
}

QVariant SmallestKeyBetween(Database& db, const QString& table, const QString& column, const QString& low,
                            const QString& high) {
    // The rows in key order straight from the index, those whose key the
    // index may hold wrong by the program's key; the smaller of the two.
    const QString key = schema::KeySql(table, column), unkeyed = schema::UnkeyedSql(table, column);
    const QString c = Quoted(column);
    const QString sql =
        QStringLiteral(
            "SELECT v FROM (SELECT * FROM (SELECT %1 AS v, %2 AS k, rowid AS r FROM %3"
            " WHERE %2 >= ?1 AND %2 < ?2 AND NOT (%4) ORDER BY %2, rowid LIMIT 1)"
            " UNION ALL SELECT %1, qv_key(%1), rowid FROM %3 WHERE %4 AND qv_key(%1) >= ?1 AND qv_key(%1) < ?2)"
            " ORDER BY k, r LIMIT 1")
            .arg(c, key, Quoted(table), unkeyed);
    return db.SelectValue(sql, {low, high});
}

std::optional<QString> CompleteFromKeys(Database& db, const CompletionSource& source, const QString& typed) {
    const QString low = FoldCase(TrimSpaces(typed)), high = low + QString::fromUcs4(U"\U0010FFFF");
    const QString folded = FoldCase(typed);
    qsizetype blanks = 0;
    while (blanks < typed.size() && typed.at(blanks) == QLatin1Char(' ')) ++blanks;
    QStringList quoted;
    for (const QString& column : source.columns) quoted << Quoted(column);
    const QString values = quoted.join(QStringLiteral(", "));
    // A value begins with as many blanks as the typed text, and no more:
    // the key, trimmed, does not tell them, so that the rows of the range
    // with other blanks before them are passed over in the query itself.
    const QString value = quoted.join(QStringLiteral(" || ' ' || "));
    const QString lead = QStringLiteral(" AND substr(%1, 1, ?4) = ?5 AND substr(%1, ?4 + 1, 1) <> ' '").arg(value);
    // The rows in key order straight from the index, and every row the index
    // may key wrong by the program's key, in one order. The rows found
    // nearly always begin with the typed text; those that do not (a letter
    // that folds into two, blanks after the typed ones) are passed over, and
    // the rows are read further while all that were read are passed over.
    QString sql = QStringLiteral("SELECT * FROM (SELECT * FROM (SELECT %1, %2 AS k, rowid AS r FROM %3"
                                 " WHERE %2 >= ?1 AND %2 < ?2")
                      .arg(values, source.keySql, Quoted(source.table)) +
                  lead;
    // A text typed after a blank reads only the values stored with a blank
    // before them, from their own partial index where there is one.
    if (blanks > 0) sql += QStringLiteral(" AND ") + schema::BlankLedSql(source.columns);
    for (const QString& unkeyed : source.unkeyedSql) sql += QStringLiteral(" AND NOT (%1)").arg(unkeyed);
    sql += QStringLiteral(" ORDER BY %1, rowid LIMIT ?3)").arg(source.keySql);
    for (const QString& unkeyed : source.unkeyedSql)
        sql += QStringLiteral(" UNION ALL SELECT %1, %2, rowid FROM %3 WHERE %4 AND %2 >= ?1 AND %2 < ?2")
                   .arg(values, source.programKeySql, Quoted(source.table), unkeyed) +
               lead;
    sql += QStringLiteral(") ORDER BY k, r LIMIT ?3");
    const qsizetype count = source.columns.size();
    const QString blankText(blanks, QLatin1Char(' '));
    for (qlonglong limit = 8;; limit *= 16) {
        const QList<QVariantList> rows = db.SelectRows(sql, {low, high, limit, qlonglong(blanks), blankText});
        for (const QVariantList& row : rows) {
            QStringList parts;
            for (qsizetype i = 0; i < count && !row.at(i).isNull(); ++i) parts << row.at(i).toString();
            if (parts.size() < count) continue;
            const QString found = parts.join(QLatin1Char(' '));
            if (found.size() >= typed.size() && FoldCase(found.left(typed.size())) == folded) return found;
        }
        if (rows.size() < limit) return std::nullopt;
    }
}

void FillFoldedKeys(Database& db, const QString& table) {
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns()) {
        if (f.table.compare(table, Qt::CaseInsensitive) != 0) continue;
        db.Execute(QStringLiteral("UPDATE %1 SET %2 = qv_key(%3) WHERE %4")
                       .arg(Quoted(f.table), Quoted(schema::FoldedKeyName(f.column)), Quoted(f.column),
                            schema::UnkeyedSql(f.table, f.column)));
    }
}

void UpdateIndexes(const QString& path) {
    DbHandle handle = OpenDatabase(path);
    Database& db = handle.db();
    // Indexes hold nothing but what the rows say; the keys only what the
    // program's comparison makes of them.
    const QString staleSql =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND instr(sql, 'qv_key') > 0");
    bool due = !db.SelectRows(staleSql).isEmpty();
    for (const QString& retired : schema::RetiredIndexNames())
        due = due || Exists(db, QStringLiteral("index"), retired);
    for (const schema::Index& index : schema::MainIndexList())
        due = due || !Exists(db, QStringLiteral("index"), index.name);
    due = due || FoldedKeysDue(db);
    if (!due) return;
    InOneTransaction(db, [&] {
        for (const QVariantList& row : db.SelectRows(staleSql))
            db.Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(Quoted(row.at(0).toString())));
        for (const QString& retired : schema::RetiredIndexNames())
            db.Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(Quoted(retired)));
        AddFoldedKeys(db);
        for (const QString& sql : schema::MainIndexes()) db.Execute(sql);
    });
}

}  // namespace qv
