#pragma once
// Whether a database file can serve the register, looked at before the
// program works on it: a file that is missing, a folder, empty, not a
// database, cut short or damaged, without the tables the program needs, or
// that the register may not write, is told in one sentence naming the file as
// it is on this machine. The look writes nothing: the file stays exactly as
// it was, whatever the answer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

struct FileNeeds {
    QStringList tables;  // each must be in the file
    QString rowTable;    // must hold a row, when set
    bool write = false;  // the file and its folder must be writable
};

// The tables of the register's main database files (its own and the shared
// one hold the same tables).
QStringList MainDatabaseTables();
// The tables of the language file.
QStringList LanguageDatabaseTables();

// The first `bytes` bytes of a file (all of it when shorter), read through
// the engine's own file layer; nothing when it cannot be read. A plain open
// and close of a file the program has open would drop every lock this
// process holds on it: another register leaving would then take the shared
// log away while this register still writes into it.
std::optional<QByteArray> ReadFileStart(const QString& file, int bytes);

// Why `file` (a path on this machine) cannot serve as `needs` asks: a
// sentence naming the file, or "" when it can. Tables are read without
// their indexes: a damaged index, which Repair Database mends, is for
// DatabaseDamage to tell. A file put in the looked-at one's place meanwhile
// (a repair at another register) is looked at in its turn.
QString DatabaseFileProblem(const QString& file, const FileNeeds& needs);

// What the engine finds damaged in `file`, page by page (its quick check,
// which reads the whole file but compares no index with its table): the
// first few findings in its own words, none for a sound file. A file that
// cannot be looked at now (in use past the busy timeout, gone) gives none:
// that is told where it is used. A file put in its place meanwhile is
// looked at in its turn, as above.
QStringList DatabaseDamage(const QString& file);

// Builds every index of `file` anew from its table, through a connection of
// its own (the program's may have statements open on the file), which mends
// a damaged index page. A table that cannot be read leaves the indexes as
// they were; DatabaseDamage tells what is left. The failure that kept it from
// running (the file in use past the busy timeout, a full disk), worded for
// the owner; "" when it ran, or when damage stopped it.
QString RebuildIndexes(const QString& file);

}  // namespace qv
