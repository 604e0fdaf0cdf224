#pragma once
// Tables made anew from the schema or brought up to its layout, and whether
// a file has a table at all (a file of an earlier version, or one left by a
// program stopped half-way, may lack one).

#include <QString>
#include <QStringList>

namespace qv {

class Database;

namespace schema {
struct Table;
}

// True when the file holds a table of that name (letter case ignored, as
// the engine names tables).
bool TableExists(Database& db, const QString& table);

// The column names of a table of the file, in their order; none when the
// file lacks the table.
QStringList TableColumns(Database& db, const QString& table);

// Brings the main table `table` of a file made by an earlier version to the
// program's layout where it grew: created when missing, its missing columns
// added (existing rows take their defaults); nothing is dropped or changed.
// A table that lacks its own key (a Key column) is made anew with it, each
// row keeping its rowid as its key. Runs in the caller's transaction when
// there is one.
void UpdateTableLayout(Database& db, const QString& table);

// Makes `table` anew and empty from its layout in the schema (its declared
// types and comparisons, which a copy of its rows would lose), keeping the
// indexes and triggers the file had on it; a missing table is created. Runs
// in the caller's transaction.
void RecreateEmptyTable(Database& db, const schema::Table& table);

}  // namespace qv
