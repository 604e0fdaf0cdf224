#pragma once
// The layout of every table the program keeps, as data: the main database
// files (local and shared hold the same tables) and the language file.
// First-run set-up creates files from it; nothing else creates tables.

#include <QList>
#include <QStringList>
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

// Indexes of the main database files, created after the tables. Every index
// uses built-in SQL only, so that any SQLite tool can write and check the files.
struct Index {
    QString name;
    QString sql;  // CREATE INDEX IF NOT EXISTS ...
};
const QList<Index>& MainIndexList();
const QList<QString>& MainIndexes();  // their statements

// A text column looked up by the program's key comparison (trimmed,
// upper-cased) through an index.
struct KeyColumn {
    QString table;
    QString column;
};
const QList<KeyColumn>& KeyIndexedColumns();

// The key index of a column orders its rows by upper(trim(column)). For a
// value of ASCII characters only that is the program's key itself; SQLite's
// upper() leaves other letters alone, so the rows holding any other character
// ("wide" rows) are kept in a second, partial index and confirmed one by one.
QString KeySql(const QString& column);      // upper(trim(column))
QString WideKeySql(const QString& column);  // true for a wide row
QList<Index> KeyIndexes(const KeyColumn& key);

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

// An identifier in double quotes, as SQL text.
QString Quoted(const QString& identifier);

// The CREATE TABLE statement of a table, every identifier quoted, text
// columns COLLATE NOCASE as the original engine compared text. `ifMissing`
// makes it "CREATE TABLE IF NOT EXISTS", for a table that files made by an
// earlier version lack.
QString CreateTableSql(const Table& table, bool ifMissing = false);

// The main table of that name (exact); null when there is none.
const Table* FindMainTable(const QString& name);

}  // namespace qv::schema
