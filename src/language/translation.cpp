/*
 * Keeps the language database's columns complete and loads one language's phrases into
 * PhraseTable. Each phrase is known by its table and column, as in "S.stock", and a language is a
 * row in each table, matched through IsRowOfLanguage. AddMissingPhrases changes the database file,
 * while LoadLanguagePhrases only reads it and fills the shared table.
 */
#include "language/translation.h"

#include "db/english_phrases.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "ui/language.h"

namespace qv {

// The validity check keeps a row with no language from matching an empty name.
bool IsRowOfLanguage(const QVariant& language, const QString& name) {
    return language.isValid() && KeyOf(language.toString()) == KeyOf(name);
}

// One matching row in a single phrase table is enough; this does not show that the other tables
// have one.
bool LanguageHasRows(const QString& name) {
    DbHandle file = OpenDatabase(QString::fromLatin1(LanguageDatabaseFile));
    for (const QString& table : schema::PhraseTableNames()) {
        bool found = false;
        // The callback cannot stop the scan, so found keeps an earlier hit while the remaining
        // rows go by.
        file.db().ForEachRow(QStringLiteral("SELECT Language FROM %1 WHERE Language IS NOT NULL").arg(schema::Quoted(table)),
                             {}, [&](const QVariantList& row) { found = found || IsRowOfLanguage(row.at(0), name); });
        if (found) return true;
    }
    return false;
}

void AddMissingPhrases() {
    DbHandle file = OpenDatabase(QString::fromLatin1(LanguageDatabaseFile));
    Database& db = file.db();
    // Holds pointers to the schema's columns, which must outlive the loop that collects them.
    QList<std::pair<QString, const schema::Column*>> missing;
    for (const schema::Table& table : schema::LanguageTables()) {
        const QStringList present = TableColumns(db, table.name);
        for (const schema::Column& column : table.columns)
            if (!present.contains(column.name, Qt::CaseInsensitive)) missing.append({table.name, &column});
    }
    if (missing.isEmpty()) return;
    const QHash<QString, QString>& english = EnglishPhraseTexts();
    // Adding a column and filling it belong together: a later run finds the column present and
    // would not fill it again.
    InOneTransaction(db, [&] {
        for (const auto& [table, column] : missing) {
            db.Execute(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(schema::Quoted(table), schema::ColumnSql(*column)));
            // With no WHERE clause, the rows of every language receive the English text until they
            // are translated.
            db.Execute(QStringLiteral("UPDATE %1 SET %2 = ?1").arg(schema::Quoted(table), schema::Quoted(column->name)),
                       {english.value(table + QLatin1Char('.') + column->name)});
        }
    });
}

void LoadLanguagePhrases() {
    // The order the tables are read in decides which phrases are new when a
    // table fails part-way; it is kept as it has always been.
    static const char* const kLoadOrder[] = {
        "AtoB", "AtoB2", "C",     "C2", "DtoE",    "DtoE2",    "FtoH",  "FtoH2", "I",  "KtoN",
        "L2",   "M2",    "N2",    "O",  "PtoPl_G", "Pl_ItoPl", "PmtoR", "P2",    "R2", "S",
        "S2",   "TtoTh", "TitoT", "T2", "UtoZ",    "UtoZ2",    "G2",    "H2",
    };
    const QString file = QString::fromLatin1(LanguageDatabaseFile);
    for (const char* table : kLoadOrder) {
        const QString name = QLatin1String(table);
        auto t = OpenTable(file, name);
        for (; !t->Eof(); t->MoveNext()) {
            const QVariant language = t->Value(QStringLiteral("Language"));
            if (!IsRowOfLanguage(language, LanguageName)) continue;
            for (const schema::PhraseKey& key : schema::PhraseKeysOf(name)) {
                const QString slot = name + QLatin1Char('.') + QLatin1String(key.column);
                const QVariant value = t->Value(QLatin1String(key.column));
                // Only a Null phrase is refused; an empty text passes. N2.NAN alone may be Null
                // and is stored as an invalid QVariant. A throw here leaves the phrases inserted
                // so far in PhraseTable.
                if (!value.isValid() && slot != QLatin1String("N2.NAN"))
                    throw DbError(
                        ErrGeneral,
                        QStringLiteral("The phrase %1 of the language '%2' is empty.").arg(slot, LanguageName));
                PhraseTable.insert(slot, value.isValid() ? QVariant(value.toString()) : QVariant());
            }
            break;  // the first matching row wins
        }
        t.Close();
    }
}

}  // namespace qv
