// The translation editor's reading and saving of a language's rows: each
// phrase of a row goes to or comes from its slot (schema::PhraseKeys).
#include <QLineEdit>

#include "db/table_openers.h"
#include "language/translation.h"
#include "language/translation_editor.h"
#include "platform/data_folder.h"
#include "platform/text.h"

namespace qv {
namespace {

const QString kLanguage = QStringLiteral("Language");
const QString kEnglish = QStringLiteral("English");

QString LanguageFile() { return QString::fromLatin1(LanguageDatabaseFile); }

// Walks `rs` from where it stands to the first row whose Language `matches`
// accepts: true standing on it, false at the end of the table.
template <typename Match>
bool WalkToRow(Recordset& rs, Match matches) {
    for (; !rs.Eof(); rs.MoveNext())
        if (matches(rs.Value(kLanguage))) return true;
    return false;
}

// The English rows are the ones named "English" exactly.
bool IsEnglishRow(const QVariant& language) { return language.isValid() && language.toString() == kEnglish; }

auto RowOf(const QString& name) {
    return [name](const QVariant& language) { return IsRowOfLanguage(language, name); };
}

// A table that lacks a phrase column is found when the editor opens, not
// when a translator's work is saved.
void RequirePhraseColumns(Recordset& rs, const QString& table) {
    for (const schema::PhraseKey& key : schema::PhraseKeysOf(table))
        if (!rs.HasField(QLatin1String(key.column)))
            throw DbError(ErrFieldNotFound, QStringLiteral("The field '%1' is not in the table '%2'.")
                                                .arg(QLatin1String(key.column), table));
}

// The row's phrases into their slots, as stored; a Null phrase reads as the
// empty text.
void ReadPhrases(Recordset& rs, const QString& table, QStringList& into) {
    for (const schema::PhraseKey& key : schema::PhraseKeysOf(table))
        into[key.slot] = rs.Text(QLatin1String(key.column));
}

}  // namespace

void Form48::LoadEnglishPhrases() {
    for (const QString& table : schema::PhraseTableNames()) {
        auto t = OpenTable(LanguageFile(), table);
        RequirePhraseColumns(t.rs(), table);
        if (WalkToRow(t.rs(), IsEnglishRow)) ReadPhrases(t.rs(), table, EnglishPhrases);
    }
    {
        auto t = OpenPhraseTableAtoB();
        if (WalkToRow(t.rs(), RowOf(EditedLanguageName)))
            LanguageExists = true;
    }
    // Also for a language new to AtoB: a row of it that another table holds
    // (a file another tool wrote) is saved again with its texts, not with
    // "none" over them.
    LoadTranslations();
    ShowSlot(0);
}

void Form48::ClearTranslations() { Translations.fill(kNone); }

void Form48::LoadTranslations() {
    // A table without a row of the language has no translations: what an
    // earlier opening left in its slots (another language's texts) would be
    // saved as this language's.
    ClearTranslations();
    for (const QString& table : schema::PhraseTableNames()) {
        auto t = OpenTable(LanguageFile(), table);
        if (WalkToRow(t.rs(), RowOf(EditedLanguageName)))
            ReadPhrases(t.rs(), table, Translations);
    }
}

void Form48::SaveLanguage() {
    const QString name = TrimSpaces(Text2->text());
    // The English rows are found by either name as any language's rows are:
    // they are never renamed or written over (the load refuses the name).
    for (const QString& given : {name, EditedLanguageName})
        if (IsRowOfLanguage(kEnglish, given))
            throw DbError(ErrGeneral, QStringLiteral("The English texts are never changed by the translation editor."));
    DbHandle file = OpenDatabase(LanguageFile());
    InOneTransaction(file.db(), [&] {
        for (const QString& table : schema::PhraseTableNames()) {
            Recordset rs = file.db().OpenRecordset(table);
            // The language's first row is rewritten, under the name as typed;
            // a table without one gets one.
            if (WalkToRow(rs, RowOf(EditedLanguageName)))
                rs.Edit();
            else
                rs.AddNew();
            rs.SetValue(kLanguage, name);
            for (const schema::PhraseKey& key : schema::PhraseKeysOf(table))
                rs.SetValue(QLatin1String(key.column), Translations.at(key.slot));
            rs.Update();
        }
    });
}

}  // namespace qv
