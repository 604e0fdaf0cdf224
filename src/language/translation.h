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

// Gives the language file every phrase it lacks (one added to the program
// since the file was made): its column, holding the English text in the row
// of every language, which the translation editor then translates like any
// other. Writes nothing to a file that lacks none. Throws DbError when the
// file cannot be read or written.
void AddMissingPhrases();

// Loads the phrases of LanguageName into PhraseTable from the language file:
// in each phrase table the first row of the language (IsRowOfLanguage).
// A failure (no file, a missing table or column, a Null phrase) ends the
// load where it happens and is thrown to the caller; the phrases stored
// before it stay. Returns normally when every table was read.
void LoadLanguagePhrases();

}  // namespace qv
