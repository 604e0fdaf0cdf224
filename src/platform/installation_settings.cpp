#include "platform/installation_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/data_folder.h"

namespace qv {
namespace {

struct Default {
    const char* key;
    const char* value;
};
constexpr Default kDefaults[] = {
    {"database/password", "kd574"},
    {"language/password", "wz806"},
    // The MerchantWARE hosted payment server (a secure web address), set per installation.
    {"merchantware/server", ""},
    // The support page that "Online-Help" opens; each installation may name its own.
    {"help/address", "https://support.quorvel.example/help/"},
};

QString Read(const char* key) {
    QSettings ini(InstallationSettingsFile(), QSettings::IniFormat);
    for (const auto& d : kDefaults)
        if (qstrcmp(d.key, key) == 0) return ini.value(QLatin1String(key), QLatin1String(d.value)).toString();
    return ini.value(QLatin1String(key)).toString();
}

}  // namespace

QString InstallationSettingsFile() { return DataFolder() + QStringLiteral("/quorvel.ini"); }

void EnsureInstallationSettings() {
    const QString file = InstallationSettingsFile();
    const bool made = !QFileInfo::exists(file);
    {
        QSettings ini(file, QSettings::IniFormat);
        bool changed = false;
        for (const auto& d : kDefaults) {
            if (!ini.contains(QLatin1String(d.key))) {
                ini.setValue(QLatin1String(d.key), QLatin1String(d.value));
                changed = true;
            }
        }
        if (changed) ini.sync();
    }
    // Only a file made here is made private; an existing one keeps the
    // permissions its owner gave it.
    if (made) QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString MainDatabasePassword() { return Read("database/password"); }
QString LanguageDatabasePassword() { return Read("language/password"); }
QString MerchantWareServerAddress() { return Read("merchantware/server").trimmed(); }
QString HelpPageAddress() { return Read("help/address").trimmed(); }

}  // namespace qv
