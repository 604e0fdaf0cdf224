/*
 * Adds made-up languages to the language database and switches the program to one of them. The Add
 * functions differ only in the phrase function they hand to AddLanguage, which adds one row to
 * each phrase table and asks that function for the text of each column after the first. A language
 * has to be added before ChooseLanguage can load its phrases.
 */
#include "support/test_languages.h"

#include <QRegularExpression>
#include <functional>

#include "db/english_phrases.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "language/translation.h"
#include "platform/data_folder.h"
#include "ui/language.h"

namespace qv::test {

namespace {
void AddLanguage(const QString& name,
                 const std::function<QString(const QString& table, const QString& column)>& phrase) {
    for (const QString& table : schema::PhraseTableNames()) {
        auto t = OpenTable(LanguageDatabaseFile, table);
        t->AddNew();
        t->SetValue(QStringLiteral("Language"), name);
        // Starts at 1, so field 0 never receives a phrase.
        for (int i = 1; i < t->FieldCount(); ++i) t->SetValue(t->FieldName(i), phrase(table, t->FieldName(i)));
        t->Update();
    }
}
}  // namespace

void AddMarkedLanguage(const QString& name, const QString& prefix) {
    AddLanguage(name, [&](const QString&, const QString& column) { return prefix + column; });
}

void AddPrefixedEnglishLanguage(const QString& name, const QString& prefix) {
    AddLanguage(name, [&](const QString& table, const QString& column) {
        return prefix + EnglishPhraseTexts().value(table + QLatin1Char('.') + column);
    });
}

void AddDoubledEnglishLanguage(const QString& name) {
    static const QRegularExpression word(QStringLiteral("[^ ]+"));
    AddLanguage(name, [](const QString& table, const QString& column) {
        QString doubled = EnglishPhraseTexts().value(table + QLatin1Char('.') + column);
        for (qsizetype at = 0;;) {
            const QRegularExpressionMatch m = word.match(doubled, at);
            if (!m.hasMatch()) break;
            doubled.insert(m.capturedEnd(), QLatin1Char('~') + m.captured());
            // Steps over the copy just inserted, which would otherwise be matched and doubled
            // without end. In "Out COUPONS" the first word ends at 3, "~Out" goes in there, and
            // the search resumes at 3 + 1 + 3 = 7, the space before COUPONS.
            at = m.capturedEnd() + 1 + m.capturedLength();
        }
        return doubled;
    });
}

void ChooseLanguage(const QString& name) {
    LanguageName = name;
    auto t = OpenLocalSetup();
    t->Edit();
    t->SetValue(QStringLiteral("Language"), name);
    t->Update();
    t.Close();
    LoadLanguagePhrases();
}

}  // namespace qv::test
