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
// ISO text ("YYYY-MM-DD", "HH:MM:SS"). Key is the row's own number, its
// rowid, which the engine never gives twice in a file (INTEGER PRIMARY KEY
// AUTOINCREMENT): not even after the rows holding the highest numbers are
// deleted, and a file compacted keeps it.
enum class ColType { Text, Integer, Real, Bool, Date, Time, Key };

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
QList<Index> KeyIndexes(const KeyColumn& key);

// A text column whose key the program keeps beside it, in the column
// "<column>_key", for the rows whose key SQLite's upper() cannot make (the
// wide ones; a row of ASCII text leaves it Null and is keyed by
// upper(trim(column))). So every row is found through one index whatever
// the share of names in other letters, and any SQLite tool can still write
// the table: a row it adds has no stored key and is confirmed by the
// program until the program fills the key in, and a trigger of built-in SQL
// drops the stored key of a value another tool changes.
struct FoldedColumn {
    QString table;
    QString column;
    // Searched for a text anywhere within it (the e-mail list) rather than
    // by the whole key or its beginning.
    bool searchedWithin = false;
};
const QList<FoldedColumn>& FoldedKeyColumns();
const FoldedColumn* FindFoldedColumn(const QString& table, const QString& column);
QString FoldedKeyName(const QString& column);  // "Lname" -> "Lname_key"
// Whether `column` of `table` is a stored key (shown to nobody: the program's own).
bool IsStoredKey(const QString& table, const QString& column);
QList<Index> FoldedKeyIndexes(const FoldedColumn& folded);

// The key of `column` of `table` in SQL, as its index holds it: the stored
// key or upper(trim(column)) for a folded column, upper(trim(column)) for
// another. And the rows whose key that expression may not give right (to
// be confirmed by the program): the wide rows of a key-indexed column, the
// wide rows without a stored key of a folded one.
QString KeySql(const QString& table, const QString& column);
QString UnkeyedSql(const QString& table, const QString& column);
// A customer's full name keyed: the keys of the first and the last name with
// one blank between, as the full-name index holds it.
QString FullNameKeySql();
// A stored value (the columns joined by one blank) that begins with a blank,
// in SQL: the condition of the partial index that holds only such rows
// beside the full name's key index, so that a name typed after a blank reads
// those few rows rather than every name of its letter. A query reaches it by
// this very condition; beside another key index it only repeats the test
// of the typed blanks.
QString BlankLedSql(const QStringList& columns);

// The triggers of the main database files, all in built-in SQL.
struct Trigger {
    QString name;
    QString sql;  // CREATE TRIGGER IF NOT EXISTS ...
};
const QList<Trigger>& MainTriggerList();

// Indexes an earlier build made that today's replace; dropped when a file
// is brought up to date.
const QStringList& RetiredIndexNames();

// One phrase of the language file: its table, its column and its slot, the
// place the translation editor gives it (0 to kPhraseSlots - 1, each slot
// one phrase's).
struct PhraseKey {
    const char* table;
    const char* column;
    int slot;
};
constexpr int kPhraseSlots = 851;

// The phrase keys of the language file, table by table, each table's columns
// in the file's column order, which is the order they are read and written in.
const QList<PhraseKey>& PhraseKeys();
// The phrase keys of one table, in the same order; none for another name.
const QList<PhraseKey>& PhraseKeysOf(const QString& table);

// The 28 phrase tables in their file order.
const QStringList& PhraseTableNames();

// The language file's tables, built from PhraseKeys(): `Language` and one text
// column per phrase, each defaulting to "none", and each table's "English" row.
const QList<Table>& LanguageTables();

// An identifier in double quotes, as SQL text.
QString Quoted(const QString& identifier);

// A column's definition as CREATE TABLE and ADD COLUMN take it: its quoted
// name, kind and default.
QString ColumnSql(const Column& column);

// The CREATE TABLE statement of a table, every identifier quoted, text
// columns COLLATE NOCASE as the original engine compared text. `ifMissing`
// makes it "CREATE TABLE IF NOT EXISTS", for a table that files made by an
// earlier version lack.
QString CreateTableSql(const Table& table, bool ifMissing = false);

// The main table of that name (exact); null when there is none.
const Table* FindMainTable(const QString& name);

}  // namespace qv::schema
