#include "upgrade/phrase_refresh.h"

#include <QSet>
#include <QStringList>

#include "db/database.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"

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

void RefreshTable(Database& from, Database& to, const RefreshedTable& t) {
    const QString table = QLatin1String(t.name);
    const QStringList columns = TableColumns(from, table);
    if (columns.isEmpty())
        throw DbError(ErrTableNotFound, QStringLiteral("The table '%1' is missing from '%2'.").arg(table, from.Path()));
    qsizetype language = -1;
    QStringList quoted, marks;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(QLatin1String("Language"), Qt::CaseInsensitive) == 0) language = i;
        quoted << Quoted(columns.at(i));
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    if (language < 0)
        throw DbError(ErrFieldNotFound,
                      QStringLiteral("The table '%1' of '%2' has no column Language.").arg(table, from.Path()));
    const QList<QVariantList> rows = from.SelectRows(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QStringLiteral(", ")), Quoted(table)));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Quoted(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    InOneTransaction(to, [&] {
        QSet<QString> held;
        to.ForEachRow(QStringLiteral("SELECT Language FROM %1 WHERE Language IS NOT NULL").arg(Quoted(table)), {},
                      [&](const QVariantList& row) { held.insert(KeyOf(row.at(0).toString())); });
        for (const QVariantList& row : rows) {
            const QVariant& name = row.at(language);
            if (name.isNull() || LeftOut(name.toString(), t.english)) continue;
            const QString key = KeyOf(name.toString());
            if (held.contains(key)) continue;
            to.Execute(insert, row);
            held.insert(key);
        }
    });
}

}  // namespace

void RefreshPhraseTables() {
    const QString previous = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    const QString current = MapFixedPath(QString::fromLatin1(LanguageDatabaseFile));
    if (!FileExists(previous) || !FileExists(current)) return;
    DbHandle from = OpenDatabase(previous);
    DbHandle to = OpenDatabase(current);
    for (const RefreshedTable& t : kTables) RefreshTable(from.db(), to.db(), t);
}

}  // namespace qv
