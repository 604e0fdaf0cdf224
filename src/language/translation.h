#pragma once
// Using the chosen language: whether the built-in English texts apply, a
// phrase by its key, and the load of a language's phrases at start-up.

#include <QString>

class QLabel;

namespace qv {

// True when LanguageName, trimmed and upper-cased, is "ENGLISH".
bool LanguageIsEnglish();

// The phrase of `key` ("O.OK") in the loaded language, as stored; "" when
// none was loaded (and for a Null).
QString Phrase(const QString& key);

// A text in the chosen language: `english` as it stands when the language is
// English, else the phrase of `key` followed by `ending` (messages end in
// "!", "?" or ": " in other languages).
QString Tr(const QString& english, const QString& key, const QString& ending = QString());

// Loads the phrases of LanguageName into PhraseTable from the language file:
// in each phrase table the first row whose Language equals the name exactly.
// A failure (no file, a missing table or column, a Null phrase) ends the
// load where it happens and is thrown to the caller; the phrases stored
// before it stay. Returns normally when every table was read.
void LoadLanguagePhrases();

}  // namespace qv
