/*
 * Runs the setup screens' reads and writes of settings files and turns a database failure into one
 * message and a false result. Both the plain calls and SettingsLoad go through Guarded, which
 * catches the DbError that the step, or SettingsRow inside it, throws. SettingsLoad also remembers
 * a failure from Begin until the next Begin, and a screen must ask it before saving.
 */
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

// Only DbError is caught; any other exception passes through to the caller. What the step did
// before it threw is not undone here, so boxes already filled stay filled.
bool Guarded(SettingsFile file, const char* what, const std::function<void()>& step,
             const QString& consequence = QString()) {
    try {
        step();
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("The settings could not be %1 the file \"%2\":\r\n%3")
                       .arg(QLatin1String(what), FileOf(file), e.text()) +
                   consequence,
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

bool SettingsLoad::Read(SettingsFile file, const std::function<void()>& read) {
    const bool done = Guarded(file, "read from", read,
                               QStringLiteral("\r\nSubmit Changes is off: nothing can be saved from this screen until it "
                                              "is opened again and its settings can be read."));
    // One failure sticks: if the shared read fails and the local one succeeds, false && true stays
    // false. The read has already run by then, so an earlier failure does not keep later rows from
    // being shown.
    complete_ = complete_ && done;
    return done;
}

bool SettingsLoad::AllowsSaving() const {
    if (complete_) return true;
    MsgBox(QStringLiteral("Nothing was saved: the settings could not be read when this screen was opened. Open it "
                          "again once the file can be read."),
           vbCritical, QStringLiteral("Error"));
    return false;
}

// Returns the table it was given, not a copy, so the opened table must outlive the reference. Call
// it inside a guarded step; elsewhere nothing here turns its exception into a message.
Recordset& SettingsRow(Recordset& table) {
    if (table.Eof())
        throw DbError(ErrNoCurrentRecord, QStringLiteral("The table '%1' has no row.").arg(table.TableName()));
    return table;
}

void ConfirmSettingsSaved() {
    const QString phrase = Phrase(QStringLiteral("I.IUS"));
    // A blank phrase switches the title to English too, so the two languages are not mixed.
    if (LanguageIsEnglish() || phrase.trimmed().isEmpty())
        MsgBox(QStringLiteral("Info updated succesfully!"), vbInformation, QStringLiteral("Information"));
    else
        MsgBox(phrase, vbInformation, Phrase(QStringLiteral("I.Information")));
}

}  // namespace qv
