#include "setup/settings_rows.h"

#include "db/db_error.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

QString FileOf(SettingsFile file) {
    switch (file) {
        case SettingsFile::Local:
            return MapFixedPath(QString::fromLatin1(LocalDatabaseFile));
        case SettingsFile::Shared:
            return MapFixedPath(DatabasePath);
        case SettingsFile::Language:
            break;
    }
    return MapFixedPath(QString::fromLatin1(LanguageDatabaseFile));
}

bool Guarded(SettingsFile file, const char* what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("The settings could not be %1 the file \"%2\":\r\n%3")
                   .arg(QLatin1String(what), FileOf(file), e.text()),
               vbCritical, QStringLiteral("Error"));
        return false;
    }
}

}  // namespace

bool ReadSettings(SettingsFile file, const std::function<void()>& read) {
    return Guarded(file, "read from", read);
}

bool SaveSettings(SettingsFile file, const std::function<void()>& write) {
    return Guarded(file, "saved to", write);
}

Recordset& SettingsRow(Recordset& table) {
    if (table.Eof())
        throw DbError(ErrNoCurrentRecord, QStringLiteral("The table '%1' has no row.").arg(table.TableName()));
    return table;
}

void ConfirmSettingsSaved() {
    const QString phrase = Phrase(QStringLiteral("I.IUS"));
    if (LanguageIsEnglish() || phrase.trimmed().isEmpty())
        MsgBox(QStringLiteral("Info updated succesfully!"), vbInformation, QStringLiteral("Information"));
    else
        MsgBox(phrase, vbInformation, Phrase(QStringLiteral("I.Information")));
}

}  // namespace qv
