#include "db/first_run.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "db/database.h"
#include "db/schema.h"
#include "platform/data_folder.h"
#include "platform/installation_settings.h"

namespace qv {
namespace {

// True when nothing at all is at `path`, not even a link to nowhere: only
// then is a file made there. A file that cannot be looked at (a folder of
// another user) is not there to be replaced either.
bool NothingAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

// Makes `folder` when it is not there. Only a folder made here is made
// private: an existing one keeps the permissions its owner gave it.
void MakeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return;
    if (!NothingAt(folder))
        throw DbError(ErrGeneral, QStringLiteral("The data folder \"%1\" is not a folder.").arg(folder));
    if (!QDir().mkpath(folder)) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        throw DbError(ErrGeneral, QStringLiteral("The data folder \"%1\" could not be made (%2).").arg(folder, why));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

void InitialiseDataFolder() {
    const QString folder = DataFolder();
    MakeFolder(folder);
    // The print folder is only wanted when printing to a file; a folder the
    // program may not write is told when the database file is looked at.
    try {
        MakeFolder(folder + QStringLiteral("/print"));
    } catch (const DbError&) {
    }
    EnsureInstallationSettings();

    const QString local = QString::fromLatin1(LocalDatabaseFile), language = QString::fromLatin1(LanguageDatabaseFile);
    if (NothingAt(MapFixedPath(local))) {
        QStringList after = schema::MainIndexes();
        for (const schema::Trigger& trigger : schema::MainTriggerList()) after << trigger.sql;
        CreateDatabaseFile(local, schema::MainTables(), after);
    }
    if (NothingAt(MapFixedPath(language))) CreateDatabaseFile(language, schema::LanguageTables(), {});
}

}  // namespace qv
