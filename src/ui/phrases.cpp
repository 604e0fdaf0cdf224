#include "ui/phrases.h"

#include "ui/globals.h"

namespace qv {

bool LanguageIsEnglish() { return LanguageName.trimmed().toUpper() == QLatin1String("ENGLISH"); }

QString Phrase(const QString& key) { return PhraseTable.value(key).toString(); }

QString Tr(const QString& english, const QString& key, const QString& ending) {
    return LanguageIsEnglish() ? english : Phrase(key) + ending;
}

}  // namespace qv
