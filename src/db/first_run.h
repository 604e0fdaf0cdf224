#pragma once
// A register's first start in an empty data folder: the folder, the
// installation settings, the register's database file and the language file
// are made with every table and the rows the program needs to start.
// Files that are already there are left as they are.

namespace qv {

void InitialiseDataFolder();

}  // namespace qv
