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

#include <QString>

namespace qv {

struct FileRebuild {
    enum Outcome {
        kRebuilt,       // the new file is in place, the damaged one kept as `kept`
        kTableDamaged,  // a table cannot be read whole: nothing was changed
        kNotDone,       // something else kept it from being done (`failure`): nothing was changed
    };
    Outcome outcome = kNotDone;
    QString failure;  // kNotDone: why, worded for the owner
    QString kept;     // kRebuilt: where the damaged file is kept
    qint64 rows = 0;  // kRebuilt: the rows of every table, as read and as stored
};

// Builds `file` (a path on this machine) anew from its tables, as above.
// Every connection of the program is closed first (open handles become
// closed): none may hold the file.
FileRebuild RebuildFromTables(const QString& file);

}  // namespace qv
