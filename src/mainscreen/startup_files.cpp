#include "mainscreen/startup_files.h"

#include <cstdio>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "db/db_error.h"
#include "db/database.h"
#include "db/file_check.h"
#include "db/file_rebuild.h"
#include "dialogs/yes_no_box.h"
#include "language/translation.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "ui/backup_copy.h"
#include "ui/language.h"
#include "ui/long_job.h"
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

bool GoOnWithDamagedFile() {
    return YesNoBox(QStringLiteral("Go on with the damaged database file? No ends the program.")) ==
           QLatin1String("vbYes");
}

// How long a register waits for a repair at another register, in busy
// timeouts (the time it waits for a file another register writes): a
// year's file is built anew in a few seconds.
constexpr int kRepairWaitInBusyTimeouts = 60;

// Waits while Repair Database at another register builds `file` anew, in a
// window that says so. True once it has finished (or stopped); false when
// it still runs after the wait, or the user gave up waiting: told, and the
// program has to end.
bool WaitForRepairElsewhere(const QString& file) {
    QElapsedTimer waited;
    waited.start();
    try {
        LongJob job(QStringLiteral("Repair Database is building the database file \"%1\" anew at another register.\n"
                                   "The register starts when it has finished.")
                        .arg(file));
        while (RebuildRunningAt(file) && waited.elapsed() < qint64(BusyTimeoutMs()) * kRepairWaitInBusyTimeouts) {
            job.Progress();
            QThread::msleep(20);
        }
    } catch (const JobCancelled&) {
    }
    if (!RebuildRunningAt(file)) return true;
    ReportStartUpFailure(QStringLiteral("Repair Database is building the database file \"%1\" anew at another register, "
                                        "and has not finished yet.\r\nStart the program again when it has finished.\r\n"
                                        "THE PROGRAM WILL END NOW!")
                             .arg(file));
    return false;
}

// `look` (its finding about `file`, empty for none) made again while Repair
// Database at another register builds the file anew, once it has finished:
// a file held by the repair, or one it has just put aside, is no finding
// about the file the register will work on. None when the register could
// not wait for the end.
template <typename Look>
auto AfterRepairsElsewhere(const QString& file, Look&& look) -> std::optional<decltype(look())> {
    auto finding = look();
    while (RebuildRunningAt(file)) {
        if (!WaitForRepairElsewhere(file)) return std::nullopt;
        finding = look();
    }
    return finding;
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

DamagedFileChoice ChooseForDamagedFile(const QString& file, bool repairChosen) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (LookedAt().contains(canonical)) return DamagedFileChoice::kGoOn;
    const std::optional<QStringList> findings = AfterRepairsElsewhere(file, [&] { return DatabaseDamage(file); });
    if (!findings) return DamagedFileChoice::kEnd;
    if (findings->isEmpty()) {
        LookedAt() << canonical;
        return DamagedFileChoice::kGoOn;
    }
    if (repairChosen) return DamagedFileChoice::kRepair;
    // Always in English: the language is read from these files.
    ReportStartUpFailure(QStringLiteral("The database file \"%1\" %2:\r\n%3\r\nSales and changes stored in it may "
                                        "be refused or lost.\r\n%4")
                             .arg(file, WordsForFailure(ErrDamaged).state, findings->join(QStringLiteral("\r\n")),
                                  DamagedFileRemedy(BackupCopyWords(file))),
                         QStringLiteral("Damaged database"));
    if (YesNoBox(QStringLiteral("Run \"Repair Database\" now, before the register starts? No lets you go on with "
                                "the damaged file as it is, or end the program.")) == QLatin1String("vbYes"))
        return DamagedFileChoice::kRepair;
    if (!GoOnWithDamagedFile()) return DamagedFileChoice::kEnd;
    LookedAt() << canonical;
    return DamagedFileChoice::kGoOn;
}

bool GoOnAfterRepairAtStart(const QStringList& files) {
    QStringList looked;
    for (const QString& file : files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (looked.contains(canonical) || LookedAt().contains(canonical)) continue;
        looked << canonical;
        // A repair at another register that kept this one's from running is
        // waited for: the register goes on with the file it builds.
        const std::optional<QStringList> findings = AfterRepairsElsewhere(file, [&] { return DatabaseDamage(file); });
        if (!findings) return false;
        // What the repair could not mend it has told.
        if (!findings->isEmpty() && !GoOnWithDamagedFile()) return false;
        LookedAt() << canonical;
    }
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

std::optional<QString> SharedDatabaseProblemAtStart(const QString& stored) {
    if (TrimSpaces(stored).isEmpty()) return SharedDatabaseProblem(stored);
    return AfterRepairsElsewhere(MapFixedPath(TrimSpaces(stored)), [&] { return SharedDatabaseProblem(stored); });
}

}  // namespace qv
