#pragma once
// A damaged database file built anew from its tables, where its indexes
// cannot be built anew in place: an index page whose header is gone cannot
// even be freed, so that neither REINDEX nor dropping the index gets past it,
// while every table still reads whole without its indexes.
//
// The rows of every table are read without indexes into a new file beside
// the damaged one, with the same schema (tables, their rowids, the
// AUTOINCREMENT counters, indexes, views and triggers) and the same settings
// (page size, auto-vacuum, user version, application id); the indexes are
// built there from the rows. Only when every table's rows are stored as read
// and the new file checks whole does it take the damaged file's name (a
// rename, the file on the disk first); the damaged file is kept beside it
// under a name that says so. The work needs the file to itself: another
// register that has it open keeps it from starting, and one that comes to it
// meanwhile waits and then fails, never writing into the file put aside.
// Such a register can tell the work from a file merely in use
// (RebuildRunningAt), wait for it and open the new file.

#include <QString>

namespace qv {

struct FileRebuild {
    enum Outcome {
        kRebuilt,       // the new file is in place, the damaged one kept as `kept`
        kTableDamaged,  // a table cannot be read whole: nothing was changed
        kNotDone,       // something else kept it from being done (`failure`): nothing was changed
        kNoRoomToKeep,  // the copy of the damaged file does not fit on its disk: nothing was changed
    };
    Outcome outcome = kNotDone;
    QString failure;  // kNotDone: why, worded for the owner
    QString kept;     // kRebuilt: where the damaged file is kept
    qint64 rows = 0;  // kRebuilt: the rows of every table, as read and as stored
    // kNoRoomToKeep: the bytes the copy needs, and those free on the disk
    // once the file built anew was removed again.
    qint64 copyNeeds = 0, diskFree = 0;
};

// Builds `file` (a path on this machine) anew from its tables, as above.
// Every connection of the program is closed first (open handles become
// closed): none may hold the file. While another process builds the file
// anew (RebuildRunningAt), nothing is touched: kNotDone.
FileRebuild RebuildFromTables(const QString& file);

// Whether another process is building `file` anew right now: its new file
// beside it is there and held by that process's engine. A new file left by a
// run that was stopped half-way is held by nobody.
bool RebuildRunningAt(const QString& file);

// ---- test seam ----------------------------------------------------------

// Called at the named steps of a rebuild: "rows-copied" (the new file being
// written, the damaged one held), "renamed" (the new file in its place, the
// damaged one not yet blanked).
extern void (*RebuildStepHook)(const char* step);

}  // namespace qv
