#pragma once
// The register's language and its loaded phrases (process-wide; reset by
// ResetGlobals()).

#include <QHash>
#include <QString>
#include <QVariant>

namespace qv {

// The register's language (Setup.Language as stored); "English" in any case
// and with any blanks around it means the built-in English texts.
extern QString LanguageName;

// The chosen language's phrases, by key "Table.Column". Empty until a
// language is loaded; "N2.NAN" may hold Null.
extern QHash<QString, QVariant> PhraseTable;

}  // namespace qv
