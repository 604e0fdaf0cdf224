#pragma once
// Where the register keeps its files, and how the program's fixed Windows
// paths ("C:\pos\qv229.mdb", "C:\BCMM.txt") land in that folder.

#include <QString>

namespace qv {

// The data folder: --data-dir when given, else $XDG_DATA_HOME/quorvel.
QString DefaultDataFolder();
void SetDataFolder(const QString& dir);
QString DataFolder();

// "C:\pos\" and "C:\" (any letter case) become the data folder and
// backslashes become slashes; any other path is returned as it stands.
QString MapFixedPath(const QString& path);

// The form the settings keep a path in: a file inside the data folder as
// "C:\pos\<its path there>" (what MapFixedPath maps back), so that the
// folder can move; any other path, a relative one included, as it stands.
QString FixedPathForm(const QString& path);

// True when two paths, in either form, name one existing file (a link or
// another spelling of the same path included).
bool SameFile(const QString& a, const QString& b);

// Fixed files of every register, in the form the settings keep them.
inline constexpr const char* LocalDatabaseFile = "C:\\pos\\qv229.mdb";
inline constexpr const char* LanguageDatabaseFile = "C:\\POS\\tz229.mdb";

}  // namespace qv
