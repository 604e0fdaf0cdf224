#pragma once
// Tables of a file made by an earlier version, brought to the program's
// layout where it grew: a table that is missing is created, columns that are
// missing are added (existing rows take their defaults). Nothing is dropped
// or changed.
//
//   InOneTransaction(local, [&] { UpdateTableLayout(local, "PendingStock"); ... });

#include <QString>

namespace qv {

class Database;

// Brings the main table `table` of `db` to the program's layout, inside the
// caller's transaction when there is one.
void UpdateTableLayout(Database& db, const QString& table);

// True when the file holds a table of that name.
bool HasTable(Database& db, const QString& table);

}  // namespace qv
