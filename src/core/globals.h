#pragma once
// The program's process-wide state, under the names the whole program uses.
// Set where each value is owned, read everywhere; tests reset it with
// ResetGlobals() before each case.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "core/database.h"

namespace qv {

// The shared database file (the register's Setup.databasepath), in the form
// the settings keep it. Read afresh by every table opener.
extern QString DatabasePath;

// The database and table the last opener opened. They only refer to what the
// opener's caller owns: closing them is the caller's handle's job.
extern Database CurrentDatabase;
extern Recordset CurrentRecordset;

// The program's version, shown by the About and splash screens and written to
// the register's settings.
extern const QString ProgramVersion;

// The register's language (Setup.Language as stored); "English" in any case
// and with any blanks around it means the built-in English texts.
extern QString LanguageName;

// The chosen language's phrases, by key "Table.Column". Empty until a
// language is loaded; "N2.NAN" may hold Null.
extern QHash<QString, QVariant> PhraseTable;

// The text or combo box that last got the focus: every on-screen keyboard
// types into it. A box that is gone leaves it empty.
extern QPointer<QWidget> KeyboardTarget;

// What the text and password input boxes leave for their caller.
extern QString InputBoxResult;
extern bool InputBoxCancelled;

// The Yes/No box's answer: "vbYes" or "vbNo".
extern QString YesNoAnswer;

// Type-ahead completion of the item number: enabled by the settings, and
// armed while the next change of the box may be completed.
extern bool AutoCompleteEnabled;
extern bool AutoCompleteArmed;

void ResetGlobals();

}  // namespace qv
