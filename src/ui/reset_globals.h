#pragma once
// The program's process-wide state lives in headers of src/ui/ by subject
// (settings copies, language, dialog results, the log-in, the sale in
// progress, ...); set where each value is owned, read where it is used.

namespace qv {

// Puts all of it back as at start-up (the database path and the table
// openers' current database and table included); tests call it before each
// case.
void ResetGlobals();

}  // namespace qv
