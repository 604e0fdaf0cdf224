/*
 * Works out where Exit's copy of the database belongs, what would keep it from being written
 * there, and what to tell someone whose database file is damaged. ExitCopyOf gives the place,
 * BackupFolderProblem tests it, and BackupCopyWords reads the settings and puts both to use,
 * giving the first reason that applies. The disk and the settings are just read here; no copy is
 * made.
 */
#include "ui/backup_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "db/db_error.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "ui/helpers.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

QString NoCopyWords(const QString& why) {
    return QStringLiteral("put back a copy of the file made before the damage. Exit leaves no copy of it: ") + why;
}

}  // namespace

// With a mapped folder "/srv/copies" and the source "/data/shop.db" the copy is
// "/srv/copies/shop.db"; neither has to exist for this.
std::optional<ExitCopy> ExitCopyOf(const QString& backup, const QString& source) {
    if (backup == kNone) return std::nullopt;
    const QString folder = MapFixedPath(backup);
    return ExitCopy{folder, folder + QLatin1Char('/') + QFileInfo(source).fileName()};
}

QString BackupFolderProblem(const QString& backup, const QString& source) {
    const std::optional<ExitCopy> copy = ExitCopyOf(backup, source);
    if (!copy) return {};
    const QFileInfo folder(copy->folder);
    // A path that is not whole names a folder only from wherever the
    // program happens to be started.
    if (!QDir::isAbsolutePath(copy->folder))
        return QStringLiteral("is not a whole path: type it from the top folder \"/\" down (as Browse writes it).");
    // Tested before FolderExists, so that a file in the folder's place gets words of its own.
    if (folder.exists() && !folder.isDir()) return QStringLiteral("is a file, not a folder.");
    if (!FolderExists(copy->folder)) return QStringLiteral("is not there.");
    // Making a file in a folder takes both the right to write into it and the right to pass
    // through it.
    if (::access(QFile::encodeName(copy->folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("is a folder this register may not write into.");
    // The copy would take the database's own name in its own folder.
    if (SameFile(copy->path, source))
        return QStringLiteral("is the folder of the database file itself: the copy would be written over it.");
    // A shared database elsewhere has the name of a file this register
    // keeps open in its own folder: the copy would replace that file (its
    // settings, its open ticket) with the shared one.
    for (const char* own : {LocalDatabaseFile, LanguageDatabaseFile})
        if (SameFile(copy->path, QLatin1String(own)))
            return QStringLiteral("holds this register's own file \"%1\": the copy would be written over it.")
                .arg(MapFixedPath(QLatin1String(own)));
    return {};
}

QString BackupCopyWords(const QString& file) {
    QString backup, databasePath;
    try {
        auto t = OpenLocalSetup();
        if (t->Eof()) return RestoreFromBackupWords();
        backup = t->Text(QStringLiteral("backup"));
        databasePath = t->Text(QStringLiteral("databasepath"));
    } catch (const DbError&) {
        return RestoreFromBackupWords();
    }
    const QString source = MapFixedPath(TrimSpaces(databasePath));
    // A database path of "none" leads to the same answer as a backup folder of "none": no copy.
    const std::optional<ExitCopy> copy = databasePath == kNone ? std::nullopt : ExitCopyOf(backup, source);
    if (!copy)
        return NoCopyWords(QStringLiteral("no backup folder is set (\"Main Setup\" in the menu \"Setup\" sets one)."));
    if (!SameFile(file, source))
        return NoCopyWords(QStringLiteral("it copies the shared database \"%1\" only.").arg(source));
    // The problem ends the sentence begun here, as in: the backup folder "/srv/copies" that "Main
    // Setup" names is not there.
    if (const QString problem = BackupFolderProblem(backup, source); !problem.isEmpty())
        return NoCopyWords(
            QStringLiteral("the backup folder \"%1\" that \"Main Setup\" names %2").arg(copy->folder, problem));
    const QFileInfo left(copy->path);
    if (!left.exists())
        return QStringLiteral("put back a copy of the file made before the damage. Exit leaves one as \"%1\"; none "
                              "is there yet.")
            .arg(copy->path);
    // The time the copy was left is taken from the file's last modification.
    const QDateTime when = left.lastModified();
    // The four values go in through one arg call, which fills the places in a single pass: a "%2"
    // inside a path stays as it is.
    return QStringLiteral("put back the copy that Exit left in the backup folder, \"%1\" (%2, %3): with the "
                          "program closed, copy it over \"%4\".")
        .arg(copy->path, ShortDate(when.date()), ShortTime(when.time()), file);
}

}  // namespace qv
