#pragma once
// What the database repair shows around its work (RepairDatabase runs it).

namespace qv {

// The message before a run that may take minutes and looks as if the
// register froze: the repair's and the upgrade's.
void ShowLongRunWarning();

}  // namespace qv
