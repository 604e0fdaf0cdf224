#pragma once
// The program's process-wide state, under the names the whole program uses.
// Set where each value is owned, read everywhere; tests reset it with
// ResetGlobals() before each case.

#include <QString>

#include "core/database.h"

namespace qv {

// The shared database file (the register's Setup.databasepath), in the form
// the settings keep it. Read afresh by every table opener.
extern QString DatabasePath;

// The database and table the last opener opened. They only refer to what the
// opener's caller owns: closing them is the caller's handle's job.
extern Database CurrentDatabase;
extern Recordset CurrentRecordset;

void ResetGlobals();

}  // namespace qv
