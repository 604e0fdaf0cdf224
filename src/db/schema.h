#pragma once
// The layout of every table the program keeps, as data: the main database
// files (local and shared hold the same tables) and the language file.
// First-run set-up creates files from it; nothing else creates tables.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace qv::schema {

// Stored kinds. Bool is kept as 0/1 in an INTEGER column; Date and Time are
// ISO text ("YYYY-MM-DD", "HH:MM:SS").
enum class ColType { Text, Integer, Real, Bool, Date, Time };

struct Column {
    QString name;
    ColType type = ColType::Text;
    QVariant deflt;  // invalid: no DEFAULT clause (the column starts Null)
};

struct Table {
    QString name;
    QList<Column> columns;
    // Rows a fresh file starts with; a column a row does not name takes its default.
    QList<QVariantMap> seedRows;
};

// Tables of the main database files, in creation order.
const QList<Table>& MainTables();

// Indexes created after the tables, as SQL statements.
const QList<QString>& MainIndexes();

// One phrase of the language file: its table, its column and the translation
// editor's slot (-1 where the phrase has no fixed slot).
struct PhraseKey {
    const char* table;
    const char* column;
    int slot;
};

// The phrase keys of the language file, table by table, each table's columns
// in slot order (the physical column order).
const QList<PhraseKey>& PhraseKeys();

// The 28 phrase tables in their file order.
const QStringList& PhraseTableNames();

// The language file's tables, built from PhraseKeys(): `Language` and one text
// column per phrase, each defaulting to "none", and each table's "English" row.
const QList<Table>& LanguageTables();

// The CREATE TABLE statement of a table, every identifier quoted, text
// columns COLLATE NOCASE as the original engine compared text. `ifMissing`
// makes it "CREATE TABLE IF NOT EXISTS", for a table that files made by an
// earlier version lack.
QString CreateTableSql(const Table& table, bool ifMissing = false);

// The main table of that name (exact); null when there is none.
const Table* FindMainTable(const QString& name);

}  // namespace qv::schema
