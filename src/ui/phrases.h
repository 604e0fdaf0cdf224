#pragma once
// Texts in the chosen language: whether the built-in English texts apply and
// a phrase by its key. The phrases themselves are loaded at start-up.

#include <QString>

namespace qv {

// True when LanguageName, trimmed and upper-cased, is "ENGLISH".
bool LanguageIsEnglish();
// The same for any language name.
bool IsEnglishName(const QString& language);

// The phrase of `key` ("O.OK") in the loaded language, as stored; "" when
// none was loaded (and for a Null).
QString Phrase(const QString& key);

// A text in the chosen language: `english` as it stands when the language is
// English, else the phrase of `key` followed by `ending` (messages end in
// "!", "?" or ": " in other languages).
QString Tr(const QString& english, const QString& key, const QString& ending = QString());

}  // namespace qv
