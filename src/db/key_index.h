#pragma once
// The program's key comparison in SQL, through the key indexes: the index
// narrows the rows, the program's own comparison confirms them. The keys the
// program stores beside some columns, kept filled. And bringing a file made
// by an earlier build up to today's indexes and keys.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qv {

class Database;

// An SQL condition: the key of `column` of `table` (trimmed, upper-cased, as
// KeyOf makes it) equals the key of `value`, an SQL expression: a parameter
// such as ?1, or a column of another table of the query. `alias` names the
// table in the query when it has one. A column without a key index is
// compared row by row.
QString KeyMatchSql(const QString& table, const QString& column, const QString& value,
                    const QString& alias = QString());

// A text as the tables' text columns compare it (their NOCASE collation):
// the letters A to Z as a to z, every other character as it stands. Two
// texts a join of such columns finds equal have the same key, so that such
// a join can be done in code through a hash of these keys.
QString ColumnCompareKey(const QString& text);

// The stored `column` of the row whose key is the smallest one at or above
// `low` and below `high` (of rows with equal keys, the first stored); Null
// when there is none.
QVariant SmallestKeyBetween(Database& db, const QString& table, const QString& column, const QString& low,
                            const QString& high);

// Where a typed beginning is completed from: the stored value (the columns
// joined by one blank; a row with a Null in them has none), its key as the
// key index holds it, the program's key of it, and the rows whose key that
// index may hold wrong, each kind a condition served by its own partial
// index (an OR of them would read the whole table).
struct CompletionSource {
    QString table;
    QStringList columns;
    QString keySql;
    QString programKeySql;
    QStringList unkeyedSql;
};

// The stored value of the first row, in the order of the keys (then stored
// order), that begins with `typed` as typed, letter for letter in any letter
// case: blanks before or after it count, so that the rest of the value can
// be put after the typed text as it stands. Rows are sought by the key of
// the typed text trimmed and confirmed one by one. None when no row begins so.
std::optional<QString> CompleteFromKeys(Database& db, const CompletionSource& source, const QString& typed);

// Stores the key of every row of `table` that needs one and has none: the
// rows just written by the program, and rows another tool added or changed.
// The program runs it after each write of such a table, inside the write's
// transaction.
void FillFoldedKeys(Database& db, const QString& table);

// Gives an existing main database file today's indexes, its stored keys
// (their columns, their triggers and the keys of the rows), and drops every
// index that needs a function of the program (an earlier build indexed item
// numbers so, which no other SQLite tool can write or check) or that today's
// replace, all in one transaction. A file that is up to date is only read.
void UpdateIndexes(const QString& path);

}  // namespace qv
