#include "db/first_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "db/database.h"
#include "db/schema.h"
#include "platform/data_folder.h"
#include "platform/installation_settings.h"

namespace qv {

void InitialiseDataFolder() {
    const QString folder = DataFolder();
    if (!QDir().mkpath(folder))
        throw DbError(ErrGeneral, QStringLiteral("The data folder '%1' could not be made.").arg(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(folder + QStringLiteral("/print"));
    EnsureInstallationSettings();

    if (!QFileInfo::exists(MapFixedPath(QString::fromLatin1(LocalDatabaseFile))))
        CreateDatabaseFile(QString::fromLatin1(LocalDatabaseFile), schema::MainTables(), schema::MainIndexes());
    if (!QFileInfo::exists(MapFixedPath(QString::fromLatin1(LanguageDatabaseFile))))
        CreateDatabaseFile(QString::fromLatin1(LanguageDatabaseFile), schema::LanguageTables(), {});
}

}  // namespace qv
