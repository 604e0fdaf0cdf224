#pragma once
// What a query reads, as text a test compares: each row its fields' texts
// joined by "|", Null as `nullText`. A query whose order is part of what is checked
// says ORDER BY (rowid, or the key the program uses); where only the rows
// count, compare Sorted() lists: neither an index nor another SQLite may
// change what a test sees.

#include <QStringList>
#include <QVariantList>

namespace qv {
class Database;
}

namespace qv::test {

QStringList RowTexts(Database& db, const QString& sql, const QVariantList& params = {},
                     const QString& nullText = QString());

QStringList Sorted(QStringList rows);

// Every column of the rows of `table` for which `condition` holds, in stored
// order, each value as SQLite quotes it (its type and every byte shown):
// what a write that must leave the rows alone is held against.
QStringList StoredBytes(Database& db, const QString& table, const QString& condition,
                        const QVariantList& params = {});

}  // namespace qv::test
