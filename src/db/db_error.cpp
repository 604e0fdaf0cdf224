/*
 * Turns a failed file operation into a sentence for the shop. FailureNumber reduces the engine's
 * result code and the system's errno to one error number, WordsForFailure maps that number to a
 * state and a remedy, and FileFailureText joins both with the file name and a context. Nothing is
 * kept between calls, so each step can also be used alone.
 */
#include "db/db_error.h"

#include <sqlite3.h>

#include <cerrno>

namespace qv {

QString RestoreFromBackupWords() {
    return QStringLiteral("put back a copy of the database made before the damage. Exit leaves one in the backup "
                          "folder only when one is set (\"Main Setup\" in the menu \"Setup\"; a new register has "
                          "none).");
}

QString DamagedFileRemedy(const QString& restore) {
    // No full stop is added after `restore`, so the words passed in must bring their own.
    return QStringLiteral("Run \"Repair Database\" in the menu \"Data\". If the damage stays: ") + restore;
}

FailureWords WordsForFailure(int number) {
    switch (number) {
        case ErrDiskFull:
            return {QStringLiteral("could not be written: the disk it is on is full"),
                    QStringLiteral("Free space on that disk (move or delete files that are not needed there), then "
                                   "try again.")};
        case ErrDamaged:
            return {QStringLiteral("is damaged"), DamagedFileRemedy(RestoreFromBackupWords())};
        case ErrReadOnly:
            return {QStringLiteral("is read-only"),
                    QStringLiteral("The register's user must be allowed to write the file and its folder (their "
                                   "permissions), on a disk that is not mounted read-only.")};
        case ErrLocked:
            return {QStringLiteral("is in use by another register or program"), QStringLiteral("Try again.")};
        case ErrFileNotFound:
            return {QStringLiteral("cannot be found"), {}};
        case ErrNotADatabase:
            return {QStringLiteral("is not a database"), {}};
        default:
            // Also takes numbers that are not about a file, such as ErrFieldNotFound, so the state
            // is never empty.
            return {QStringLiteral("could not be read or written"), {}};
    }
}

int FailureNumber(int rc, int systemError) {
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778
    // & 0xff gives 10, SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ErrLocked;
        case SQLITE_NOTADB:
            return ErrNotADatabase;
        case SQLITE_READONLY:
            return ErrReadOnly;
        case SQLITE_FULL:
            return ErrDiskFull;
        case SQLITE_CORRUPT:
            return ErrDamaged;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // The engine words these by the operation; the system's own
            // error tells the cause.
            if (systemError == ENOSPC || systemError == EDQUOT) return ErrDiskFull;
            if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return ErrReadOnly;
            // ENOENT and an errno of 0 end here too: ErrFileNotFound is never returned, so a
            // caller has to find out for itself that a file is missing.
            return ErrGeneral;
        default:
            return ErrGeneral;
    }
}

QString FileFailureText(int number, const QString& file, const QString& context) {
    const FailureWords words = WordsForFailure(number);
    // Both values go in with one arg call, so a "%2" within the file name is not taken for a
    // placeholder.
    QString text = QStringLiteral("The file \"%1\" %2").arg(file, words.state);
    if (!context.isEmpty()) text += QStringLiteral(" (%1)").arg(context);
    text += QLatin1Char('.');
    if (!words.remedy.isEmpty()) text += QLatin1Char(' ') + words.remedy;
    return text;
}

}  // namespace qv
