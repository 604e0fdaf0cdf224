#include "mainscreen/startup_files.h"

#include <cstdio>

#include <QFileInfo>

#include "db/db_error.h"
#include "db/file_check.h"
#include "dialogs/yes_no_box.h"
#include "language/translation.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "ui/backup_copy.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

QString LocalFile() { return MapFixedPath(QString::fromLatin1(LocalDatabaseFile)); }

// The files looked at in this run: sound, or damaged and the owner chose to
// go on with them. The main screen loads again after every settings save;
// a year's file is not read through again each time.
QStringList& LookedAt() {
    static QStringList files;
    return files;
}

}  // namespace

void ReportStartUpFailure(const QString& text, const QString& title) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), plain.toLocal8Bit().constData());
    std::fflush(stderr);
    MsgBox(text, vbCritical, title);
}

bool LocalDatabaseUsable() {
    const QString problem = DatabaseFileProblem(LocalFile(), {MainDatabaseTables(), QStringLiteral("Setup"), true});
    if (problem.isEmpty()) return true;
    // Always in English: the language is read from this very file.
    ReportStartUpFailure(QStringLiteral("The register's database file cannot be used!\r\n") + problem +
                         QStringLiteral("\r\nNothing was changed in the file.\r\nTHE PROGRAM WILL END NOW!"));
    return false;
}

bool GoOnWithDatabaseFile(const QString& file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (LookedAt().contains(canonical)) return true;
    const QStringList findings = DatabaseDamage(file);
    if (findings.isEmpty()) {
        LookedAt() << canonical;
        return true;
    }
    // Always in English: the language is read from these files.
    ReportStartUpFailure(QStringLiteral("The database file \"%1\" %2:\r\n%3\r\nSales and changes stored in it may "
                                        "be refused or lost.\r\n%4")
                             .arg(file, WordsForFailure(ErrDamaged).state, findings.join(QStringLiteral("\r\n")),
                                  DamagedFileRemedy(BackupCopyWords(file))),
                         QStringLiteral("Damaged database"));
    if (YesNoBox(QStringLiteral("Go on with the damaged database file? No ends the program.")) !=
        QLatin1String("vbYes"))
        return false;
    LookedAt() << canonical;
    return true;
}

void CheckLanguageFile() {
    const QString file = MapFixedPath(QString::fromLatin1(LanguageDatabaseFile));
    const QString problem = DatabaseFileProblem(file, {LanguageDatabaseTables(), QString(), false});
    if (!problem.isEmpty()) {
        // Without its phrases another language would show empty texts.
        LanguageName = QStringLiteral("English");
        ReportStartUpFailure(QStringLiteral("The language file cannot be used!\r\n") + problem +
                             QStringLiteral("\r\nNothing was changed in the file. The program goes on in English."));
        return;
    }
    // Phrases added since the file was made come in English, so that every
    // language loads and the translation editor offers them for translating.
    try {
        AddMissingPhrases();
    } catch (const DbError& e) {
        LanguageName = QStringLiteral("English");
        ReportStartUpFailure(QStringLiteral("The language file cannot be used!\r\n") + e.text() +
                             QStringLiteral("\r\nNothing was changed in the file. The program goes on in English."));
        return;
    }
    if (LanguageIsEnglish()) return;
    // A language the file holds no texts of (an upgrade brought its name
    // along, not its texts) would leave every caption empty. The setting
    // stays: the language shows once its texts are in the file.
    bool held = true;
    QString error;
    try {
        held = LanguageHasRows(LanguageName);
    } catch (const DbError& e) {
        error = e.text();
    }
    if (held && error.isEmpty()) return;
    const QString name = LanguageName;
    LanguageName = QStringLiteral("English");
    ReportStartUpFailure(
        error.isEmpty()
            ? QStringLiteral("The language file \"%1\" holds no texts of the language \"%2\" that the settings "
                             "name.\r\nThe program goes on in English; choose a language in the Regional "
                             "Settings.")
                  .arg(file, name)
            : QStringLiteral("The language file cannot be used!\r\n") + error +
                  QStringLiteral("\r\nNothing was changed in the file. The program goes on in English."));
}

QString SharedDatabaseProblem(const QString& stored) {
    if (TrimSpaces(stored).isEmpty()) return QStringLiteral("No database path is set.");
    // Blanks typed around a path name no file: the path is used without them.
    const QString file = MapFixedPath(TrimSpaces(stored));
    if (!TrimSpaces(stored).endsWith(QLatin1String(".mdb")))
        return QStringLiteral("The path \"%1\" does not end in \".mdb\".").arg(file);
    if (SameFile(file, LocalFile())) return {};
    return DatabaseFileProblem(file, {MainDatabaseTables(), QStringLiteral("Setup"), true});
}

}  // namespace qv
