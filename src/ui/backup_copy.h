#pragma once
// The copy of the database that Exit leaves: the file the register works on,
// copied under its own name into the backup folder its settings name ("Main
// Setup"). A register whose backup folder is "none", as a new one's is,
// leaves no copy.

#include <QString>
#include <optional>

namespace qv {

// Where Exit copies the database file `source` (on this system) for the
// stored backup folder `backup`; none when that is "none".
struct ExitCopy {
    QString folder;  // on this system
    QString path;    // the copy
};
std::optional<ExitCopy> ExitCopyOf(const QString& backup, const QString& source);

// Why Exit could not leave its copy of `source` in the stored backup folder
// `backup`: the words that follow the folder's name ("is not there."), or ""
// when it can, and for "none", which asks for no copy.
QString BackupFolderProblem(const QString& backup, const QString& source);

// What brings back the damaged database file `file` (on this system), to
// follow a colon: the copy Exit left of it, where it is and when it was
// left; or that Exit leaves none of it, and why (no backup folder set, a
// folder that is not there, a register that copies its shared file
// instead). Read from the settings in the register's own file; the general
// words when they cannot be read.
QString BackupCopyWords(const QString& file);

}  // namespace qv
