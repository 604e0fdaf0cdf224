#pragma once
// The load of the chosen language's phrases at start-up.

#include <QVariant>

#include "ui/phrases.h"

namespace qv {

// Whether a phrase-table row whose Language holds `language` (Null for an
// invalid QVariant) is a row of the language `name`: both trimmed and
// upper-cased, any letter, as the translation editor saves a name in the case
// it was typed in. A Null Language is nobody's.
bool IsRowOfLanguage(const QVariant& language, const QString& name);

// Whether any phrase table of the language file holds a row of the language
// `name` (IsRowOfLanguage). Throws DbError when the file cannot be read.
bool LanguageHasRows(const QString& name);

// Loads the phrases of LanguageName into PhraseTable from the language file:
// in each phrase table the first row of the language (IsRowOfLanguage).
// A failure (no file, a missing table or column, a Null phrase) ends the
// load where it happens and is thrown to the caller; the phrases stored
// before it stay. Returns normally when every table was read.
void LoadLanguagePhrases();

}  // namespace qv
