#pragma once
// The English text of every translatable phrase: the "English" row of each
// phrase table, which the translation editor shows as the text to translate.
#include <QHash>
#include <QString>
namespace qv {
// Keyed by "Table.Column" (e.g. "AtoB.About").
const QHash<QString, QString>& EnglishPhraseTexts();
}  // namespace qv
