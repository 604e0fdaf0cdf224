#pragma once
// The main screen's Data menu entries: "Upgrade Database" and "Repair Database".

namespace qv {

// The upgrade screen, over the main screen (the menu checks pass12).
void OpenUpgrade();
// The database files in use cleaned in place. Works on the files alone,
// whether or not the main screen is loaded, and never loads it.
void RepairDatabase();

}  // namespace qv
