/*
 * Picks the built-in English or a loaded phrase, testing LanguageName at each call.
 */
#include "ui/phrases.h"

#include "ui/language.h"

namespace qv {

bool IsEnglishName(const QString& language) { return language.trimmed().toUpper() == QLatin1String("ENGLISH"); }

bool LanguageIsEnglish() { return IsEnglishName(LanguageName); }

QString Phrase(const QString& key) { return PhraseTable.value(key).toString(); }

// A key without a phrase gives `ending` alone.
QString Tr(const QString& english, const QString& key, const QString& ending) {
    return LanguageIsEnglish() ? english : Phrase(key) + ending;
}

}  // namespace qv
