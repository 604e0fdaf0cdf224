#pragma once
// The files the register needs at start-up, and what the user is told when
// one of them cannot serve. A start-up failure is never silent: its message
// names the file as it is on this machine and the reason, and the same text
// goes to standard error (where a register started from a service manager or
// a terminal leaves its trace).

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// Shows a start-up failure (critical icon) and writes it to standard error.
void ReportStartUpFailure(const QString& text, const QString& title = QStringLiteral("ERROR"));

// The register's own database file: true when it can serve. Otherwise the
// user has been told, nothing was changed in the file, and the program has
// to end.
bool LocalDatabaseUsable();

// What the owner chose for a database file at start.
enum class DamagedFileChoice {
    kGoOn,    // found sound, or damaged and the register goes on with it
    kRepair,  // damaged: Repair Database runs before anything is written
    kEnd,     // the program is to end
};

// A database file (a path on this machine) that the engine finds damaged is
// told with what mends it, and the owner chooses: Repair Database at once,
// going on with the file as it is, or ending the program. Where a repair is
// coming already (`repairChosen`, for another file: it mends every file in
// use) the file is left to it without a question. Nothing is written into
// the file before the answer. A file found sound, or that the owner chose
// to go on with, is not looked at again in this run (the main screen loads
// anew after every settings change).
//
// While Repair Database at another register builds the file anew, the
// register waits for it and looks at the new file; kEnd when it could not
// wait for the end (the user has been told).
DamagedFileChoice ChooseForDamagedFile(const QString& file, bool repairChosen);

// After Repair Database ran at start: a file of `files` it left damaged
// (it told why) is gone on with or the program ends, as the owner chooses.
// A file that Repair Database at another register is building anew is
// waited for, as above. False when the program is to end.
bool GoOnAfterRepairAtStart(const QStringList& files);

// The language file: one that cannot serve is told, and this run goes on in
// English (the built-in texts); the stored language is kept.
void CheckLanguageFile();

// Why the shared database file that the stored setting names cannot serve
// this register, as a sentence naming it on this machine; "" when it can.
// The register's own file has been looked at already and is not looked at
// again. Blanks around the path are not part of it.
QString SharedDatabaseProblem(const QString& stored);

// SharedDatabaseProblem at start: while Repair Database at another register
// builds the shared file anew, the register waits for it and looks at the new
// file, so that a file merely being replaced never sends it to its own file.
// None when it could not wait for the end (the user has been told, and the
// program has to end).
std::optional<QString> SharedDatabaseProblemAtStart(const QString& stored);

}  // namespace qv
