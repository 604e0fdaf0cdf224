// The language file's tables and the CREATE TABLE text of any table.

#include "db/schema.h"

#include <QLocale>
#include <QStringList>

#include "db/english_phrases.h"

namespace qv::schema {
namespace {

QString DeclaredType(ColType type) {
    switch (type) {
        case ColType::Integer:
        case ColType::Bool:
            return QStringLiteral("INTEGER");
        case ColType::Real:
            return QStringLiteral("REAL");
        case ColType::Key:
            return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        case ColType::Text:
        case ColType::Date:
        case ColType::Time:
            break;
    }
    // Text compares without regard to letter case, as the original engine did.
    return QStringLiteral("TEXT COLLATE NOCASE");
}

// A column default as an SQL literal of the column's kind.
QString Literal(ColType type, const QVariant& value) {
    switch (type) {
        case ColType::Integer:
        case ColType::Key:
            return QString::number(value.toLongLong());
        case ColType::Real:
            return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        case ColType::Bool:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case ColType::Text:
        case ColType::Date:
        case ColType::Time:
            break;
    }
    return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace

QString ColumnSql(const Column& column) {
    QString sql = Quoted(column.name) + u' ' + DeclaredType(column.type);
    if (column.deflt.isValid()) sql += QStringLiteral(" DEFAULT ") + Literal(column.type, column.deflt);
    return sql;
}

QString CreateTableSql(const Table& table, bool ifMissing) {
    QStringList columns;
    for (const Column& column : table.columns) columns.append(ColumnSql(column));
    return QStringLiteral("CREATE TABLE ") + (ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString()) +
           Quoted(table.name) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
}

const Table* FindMainTable(const QString& name) {
    for (const Table& table : MainTables())
        if (table.name == name) return &table;
    return nullptr;
}

QString Quoted(const QString& identifier) {
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

namespace {

QString UpperTrimmed(const QString& column) { return QStringLiteral("upper(trim(%1))").arg(Quoted(column)); }

// More bytes than characters: some character is not ASCII (or a NUL cuts
// the text short); either way the row is confirmed by the program.
QString Wide(const QString& column) {
    return QStringLiteral("length(CAST(%1 AS BLOB)) > length(%1)").arg(Quoted(column));
}

}  // namespace

QList<Index> KeyIndexes(const KeyColumn& key) {
    const QString name = key.table + QLatin1Char('_') + key.column;
    const QString upper = name + QStringLiteral("_upper"), wide = name + QStringLiteral("_wide");
    return {{upper, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                        .arg(Quoted(upper), Quoted(key.table), UpperTrimmed(key.column))},
            {wide, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3) WHERE %4")
                       .arg(Quoted(wide), Quoted(key.table), Quoted(key.column), Wide(key.column))}};
}

const FoldedColumn* FindFoldedColumn(const QString& table, const QString& column) {
    for (const FoldedColumn& f : FoldedKeyColumns())
        if (f.table.compare(table, Qt::CaseInsensitive) == 0 && f.column.compare(column, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString FoldedKeyName(const QString& column) { return column + QStringLiteral("_key"); }

bool IsStoredKey(const QString& table, const QString& column) {
    for (const FoldedColumn& f : FoldedKeyColumns())
        if (f.table.compare(table, Qt::CaseInsensitive) == 0 &&
            FoldedKeyName(f.column).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString KeySql(const QString& table, const QString& column) {
    if (!FindFoldedColumn(table, column)) return UpperTrimmed(column);
    return QStringLiteral("coalesce(%1, %2)").arg(Quoted(FoldedKeyName(column)), UpperTrimmed(column));
}

QString UnkeyedSql(const QString& table, const QString& column) {
    if (!FindFoldedColumn(table, column)) return Wide(column);
    return QStringLiteral("%1 IS NULL AND %2").arg(Quoted(FoldedKeyName(column)), Wide(column));
}

QString FullNameKeySql() {
    const QString customer = QStringLiteral("Customer");
    return QStringLiteral("%1 || ' ' || %2")
        .arg(KeySql(customer, QStringLiteral("FName")), KeySql(customer, QStringLiteral("Lname")));
}

QString BlankLedSql(const QStringList& columns) {
    QStringList quoted;
    for (const QString& column : columns) quoted << Quoted(column);
    return QStringLiteral("substr(%1, 1, 1) = ' '").arg(quoted.join(QStringLiteral(" || ' ' || ")));
}

QList<Index> FoldedKeyIndexes(const FoldedColumn& folded) {
    const QString name = folded.table + QLatin1Char('_') + folded.column;
    // A text searched within is read from an index holding the column and
    // its key (the whole table need not be read); a key sought whole or by
    // its beginning is found in an index of the key itself. The first of the
    // two is led by the column, not the key: led by the key, it would serve
    // "key IS NULL" and the filling of the keys after each write would read
    // every row of ASCII text instead of the few in the partial index.
    const QString keyed = name + (folded.searchedWithin ? QStringLiteral("_within") : QStringLiteral("_key"));
    const QString unkeyed = name + QStringLiteral("_unkeyed");
    const QString keyedOn =
        folded.searchedWithin
            ? QStringLiteral("%1, %2").arg(Quoted(folded.column), Quoted(FoldedKeyName(folded.column)))
            : KeySql(folded.table, folded.column);
    return {{keyed, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)").arg(Quoted(keyed), Quoted(folded.table), keyedOn)},
            {unkeyed, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3) WHERE %4")
                          .arg(Quoted(unkeyed), Quoted(folded.table), Quoted(folded.column),
                               UnkeyedSql(folded.table, folded.column))}};
}

const QList<Table>& LanguageTables() {
    static const QList<Table> tables = [] {
        QList<Table> built;
        for (const QString& name : PhraseTableNames()) {
            Table table{name, {{QStringLiteral("Language"), ColType::Text, QVariant()}}, {}};
            // Each table starts with its "English" row: the text the translation
            // editor shows beside every phrase to translate.
            QVariantMap english{{QStringLiteral("Language"), QStringLiteral("English")}};
            for (const PhraseKey& key : PhraseKeysOf(name)) {
                const QString column = QLatin1String(key.column);
                table.columns.append({column, ColType::Text, QStringLiteral("none")});
                english.insert(column, EnglishPhraseTexts().value(name + QLatin1Char('.') + column));
            }
            table.seedRows.append(english);
            built.append(table);
        }
        return built;
    }();
    return tables;
}

}  // namespace qv::schema
