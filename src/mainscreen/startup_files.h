#pragma once
// The files the register needs at start-up, and what the user is told when
// one of them cannot serve. A start-up failure is never silent: its message
// names the file as it is on this machine and the reason, and the same text
// goes to standard error (where a register started from a service manager or
// a terminal leaves its trace).

#include <QString>

namespace qv {

// Shows a start-up failure (critical icon) and writes it to standard error.
void ReportStartUpFailure(const QString& text, const QString& title = QStringLiteral("ERROR"));

// The register's own database file: true when it can serve. Otherwise the
// user has been told, nothing was changed in the file, and the program has
// to end.
bool LocalDatabaseUsable();

// A database file (a path on this machine) that the engine finds damaged is
// told with what mends it, and the owner chooses whether the register goes
// on with it or ends. True to go on, and for a file found sound; false when
// the program is to end. Nothing is written into the file before the
// answer. A file found sound, or that the owner chose to go on with, is not
// looked at again in this run (the main screen loads anew after every
// settings change).
bool GoOnWithDatabaseFile(const QString& file);

// The language file: one that cannot serve is told, and this run goes on in
// English (the built-in texts); the stored language is kept.
void CheckLanguageFile();

// Why the shared database file that the stored setting names cannot serve
// this register, as a sentence naming it on this machine; "" when it can.
// The register's own file has been looked at already and is not looked at
// again. Blanks around the path are not part of it.
QString SharedDatabaseProblem(const QString& stored);

}  // namespace qv
