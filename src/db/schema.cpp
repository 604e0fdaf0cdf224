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

QString CreateTableSql(const Table& table, bool ifMissing) {
    QStringList columns;
    for (const Column& column : table.columns) {
        QString sql = Quoted(column.name) + u' ' + DeclaredType(column.type);
        if (column.deflt.isValid()) sql += QStringLiteral(" DEFAULT ") + Literal(column.type, column.deflt);
        columns.append(sql);
    }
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

QString KeySql(const QString& column) { return QStringLiteral("upper(trim(%1))").arg(Quoted(column)); }

QString WideKeySql(const QString& column) {
    // More bytes than characters: some character is not ASCII (or a NUL cuts
    // the text short); either way the row is confirmed by the program.
    return QStringLiteral("length(CAST(%1 AS BLOB)) > length(%1)").arg(Quoted(column));
}

QList<Index> KeyIndexes(const KeyColumn& key) {
    const QString name = key.table + QLatin1Char('_') + key.column;
    const QString upper = name + QStringLiteral("_upper"), wide = name + QStringLiteral("_wide");
    return {{upper, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                        .arg(Quoted(upper), Quoted(key.table), KeySql(key.column))},
            {wide, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3) WHERE %4")
                       .arg(Quoted(wide), Quoted(key.table), Quoted(key.column), WideKeySql(key.column))}};
}

const QList<Table>& LanguageTables() {
    static const QList<Table> tables = [] {
        QList<Table> built;
        for (const QString& name : PhraseTableNames()) {
            Table table{name, {{QStringLiteral("Language"), ColType::Text, QVariant()}}, {}};
            // Each table starts with its "English" row: the text the translation
            // editor shows beside every phrase to translate.
            QVariantMap english{{QStringLiteral("Language"), QStringLiteral("English")}};
            for (const PhraseKey& key : PhraseKeys()) {
                if (name != QLatin1String(key.table)) continue;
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
