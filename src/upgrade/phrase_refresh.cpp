#include "upgrade/phrase_refresh.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "db/database.h"
#include "db/english_phrases.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

using schema::Quoted;

struct RefreshedTable {
    const char* name;
    bool english;  // the source's "English" row is carried too
};

constexpr RefreshedTable kTables[] = {
    {"AtoB", true}, {"C", true},   {"DtoE", true},     {"FtoH", false},  {"G2", false},   {"H2", false}, {"I", false},
    {"KtoN", false}, {"M2", false}, {"N2", false},      {"O", false},     {"Pl_ItoPl", false}, {"PmtoR", false},
    {"PtoPl_G", false}, {"R2", false}, {"S", false},    {"T2", false},    {"TitoT", false}, {"TtoTh", false},
    {"UtoZ", false},
};

const char* const kBetaLanguages[] = {"Spanish (Beta)", "Danish (Beta)",    "Finish (Beta)",     "Dutch (Beta)",
                                      "German (Beta)",  "French (Beta)",    "Italian (Beta)",    "Norwegian (Beta)",
                                      "Portuguese (Beta)", "Swedish (Beta)"};

// Left out as the file compares names: letter case aside.
bool LeftOut(const QString& language, bool englishCarried) {
    for (const char* beta : kBetaLanguages)
        if (language.compare(QLatin1String(beta), Qt::CaseInsensitive) == 0) return true;
    return !englishCarried && language.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0;
}

// The languages brought so far, by their key, in the order they came.
class Brought {
public:
    // The language of `key`, counted in when new.
    BroughtLanguage& Of(const QString& key, const QString& name) {
        const qsizetype at = keys_.indexOf(key);
        if (at >= 0) return list_[at];
        keys_ << key;
        list_.append({name, 0});
        return list_.last();
    }
    const QStringList& Keys() const { return keys_; }
    BroughtLanguage& At(qsizetype i) { return list_[i]; }
    const QList<BroughtLanguage>& List() const { return list_; }

private:
    QStringList keys_;  // few: a file holds a handful of languages
    QList<BroughtLanguage> list_;
};

bool Carried(const QString& table) {
    return std::any_of(std::begin(kTables), std::end(kTables),
                       [&](const RefreshedTable& t) { return table == QLatin1String(t.name); });
}

// A language's row of `table`: its name, then each phrase as `phraseOf`
// gives it, or the English phrase where that gives no text (a caption of
// blanks shows nothing either); the English ones are counted.
void AddLanguageRow(Database& to, const QString& table, BroughtLanguage& language,
                    const std::function<QVariant(const char* column)>& phraseOf) {
    const QHash<QString, QString>& english = EnglishPhraseTexts();
    QStringList columns{QStringLiteral("Language")}, marks{QStringLiteral("?1")};
    QVariantList values{language.name};
    const bool carried = Carried(table);
    for (const schema::PhraseKey& key : schema::PhraseKeysOf(table)) {
        QVariant phrase = phraseOf(key.column);
        if (phrase.isNull() || phrase.toString().trimmed().isEmpty()) {
            phrase = english.value(table + QLatin1Char('.') + QLatin1String(key.column));
            ++language.englishPhrases;
            if (!carried) ++language.notCarried;
        }
        columns << Quoted(QLatin1String(key.column));
        values << phrase;
        marks << QStringLiteral("?%1").arg(values.size());
    }
    to.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(Quoted(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

QSet<QString> LanguagesHeld(Database& to, const QString& table) {
    QSet<QString> held;
    to.ForEachRow(QStringLiteral("SELECT Language FROM %1 WHERE Language IS NOT NULL").arg(Quoted(table)), {},
                  [&](const QVariantList& row) { held.insert(KeyOf(row.at(0).toString())); });
    return held;
}

void RefreshTable(Database& from, Database& to, const RefreshedTable& t, Brought& brought) {
    const QString table = QLatin1String(t.name);
    const QStringList columns = TableColumns(from, table);
    if (columns.isEmpty())
        throw DbError(ErrTableNotFound, QStringLiteral("The table '%1' is missing from '%2'.").arg(table, from.Path()));
    QHash<QString, qsizetype> columnAt;  // by the name in lower case
    QStringList quoted;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        columnAt.insert(columns.at(i).toLower(), i);
        quoted << Quoted(columns.at(i));
    }
    const qsizetype language = columnAt.value(QStringLiteral("language"), -1);
    if (language < 0)
        throw DbError(ErrFieldNotFound,
                      QStringLiteral("The table '%1' of '%2' has no column Language.").arg(table, from.Path()));
    const QList<QVariantList> rows = from.SelectRows(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QStringLiteral(", ")), Quoted(table)));
    InOneTransaction(to, [&] {
        QSet<QString> held = LanguagesHeld(to, table);
        for (const QVariantList& row : rows) {
            const QVariant& name = row.at(language);
            if (name.isNull() || LeftOut(name.toString(), t.english)) continue;
            const QString key = KeyOf(name.toString());
            if (held.contains(key)) continue;
            // The English rows the Part carries are the English texts
            // themselves: no language brought, nothing to make whole.
            BroughtLanguage english{name.toString(), 0};
            AddLanguageRow(to, table, IsEnglishName(name.toString()) ? english : brought.Of(key, name.toString()),
                           [&](const char* column) {
                               const qsizetype at = columnAt.value(QString::fromLatin1(column).toLower(), -1);
                               return at < 0 ? QVariant() : row.at(at);
                           });
            held.insert(key);
        }
    });
}

// Every table without a row of a brought language gets its English row
// under that language's name.
void CompleteBroughtLanguages(Database& to, Brought& brought) {
    if (brought.Keys().isEmpty()) return;
    InOneTransaction(to, [&] {
        for (const QString& table : schema::PhraseTableNames()) {
            const QSet<QString> held = LanguagesHeld(to, table);
            for (qsizetype i = 0; i < brought.Keys().size(); ++i)
                if (!held.contains(brought.Keys().at(i)))
                    AddLanguageRow(to, table, brought.At(i), [](const char*) { return QVariant(); });
        }
    });
}

// Why a brought language's texts are English, as far as the upgrade knows:
// the old file has no text for some; others are in tables the upgrade does
// not read, where the old file may well hold them.
QString WhyInEnglish(const BroughtLanguage& language) {
    const int missing = language.englishPhrases - language.notCarried;
    if (language.notCarried == 0) return QStringLiteral("the old language file has no text for them.");
    if (missing == 0) return QStringLiteral("they are in tables the upgrade does not carry over.");
    return QStringLiteral("the old language file has no text for %1 of them, and %2 are in tables the upgrade does "
                          "not carry over.")
        .arg(missing)
        .arg(language.notCarried);
}

}  // namespace

QList<BroughtLanguage> RefreshPhraseTables() {
    const QString previous = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    const QString current = MapFixedPath(QString::fromLatin1(LanguageDatabaseFile));
    if (!FileExists(previous) || !FileExists(current)) return {};
    DbHandle from = OpenDatabase(previous);
    DbHandle to = OpenDatabase(current);
    Brought brought;
    for (const RefreshedTable& t : kTables) RefreshTable(from.db(), to.db(), t, brought);
    CompleteBroughtLanguages(to.db(), brought);
    return brought.List();
}

QString EnglishPhrasesMessage(const QList<BroughtLanguage>& brought) {
    QStringList lines;
    for (const BroughtLanguage& language : brought)
        if (language.englishPhrases > 0)
            lines << QStringLiteral("%1 of the %2 texts of the language \"%3\" are in English: %4")
                         .arg(language.englishPhrases)
                         .arg(schema::PhraseKeys().size())
                         .arg(language.name, WhyInEnglish(language));
    if (lines.isEmpty()) return {};
    lines << QStringLiteral("Translate them in Setup, Regional Standards and Settings, Add/Edit Language.");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace qv
