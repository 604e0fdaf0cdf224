#pragma once
// The counters of the shared Setup row: the last invoice number (invnum) and
// the last customer number (CustNum). Every register that uses the shared
// database takes its numbers from them, so reading, adding one and writing
// back is one step under the file's write lock: two registers never get the
// same number.
//
//   auto setup = OpenSetup();
//   const long invoice = IncreaseSetupCounter(setup.db(), "invnum");
//
// Inside a transaction of the caller (the number and the row that uses it
// stored together, or neither), the step is part of that transaction.

#include <QString>

namespace qv {

class Database;

// Adds one to `column` of the first Setup row of `db` and returns the new
// value. A file without a Setup row is an error (DbError), and nothing is
// written.
long IncreaseSetupCounter(Database& db, const QString& column);

// Makes `next` the value IncreaseSetupCounter gives next, when it would give
// less: the counter is read, compared and written under the file's write
// lock, so that a number another register takes meanwhile is compared, and
// never handed out twice. True when it was raised; it is never lowered.
bool RaiseSetupCounter(Database& db, const QString& column, long next);

// The value IncreaseSetupCounter would give now: `column` of the first Setup
// row plus one, without writing. Another register may take it first.
long PeekSetupCounter(Database& db, const QString& column);

}  // namespace qv
