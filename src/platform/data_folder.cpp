/*
 * Keeps one data folder for the whole process and translates between fixed Windows paths and real
 * ones inside it. The default is taken at first use, so another folder has to be set before paths
 * are mapped.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv {
namespace {
QString g_dataFolder;
}

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel");
}

void SetDataFolder(const QString& dir) { g_dataFolder = QDir::cleanPath(QDir(dir).absolutePath()); }

QString DataFolder() {
    if (g_dataFolder.isEmpty()) SetDataFolder(DefaultDataFolder());
    return g_dataFolder;
}

QString MapFixedPath(const QString& path) {
    // The longer prefix first, so that "C:\pos\x" does not become "<data>/pos/x".
    for (const QLatin1StringView prefix : {QLatin1StringView("C:\\pos\\"), QLatin1StringView("C:\\")}) {
        if (path.startsWith(prefix, Qt::CaseInsensitive)) {
            QString rest = path.mid(prefix.size());
            rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return DataFolder() + QLatin1Char('/') + rest;
        }
    }
    return path;
}

QString FixedPathForm(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return path;
    const QString clean = QDir::cleanPath(path);
    // The closing slash keeps a sibling out: with the folder /srv/pos, /srv/pos2/a.txt does not
    // match.
    const QString folder = DataFolder() + QLatin1Char('/');
    // A name holding a backslash would come back as another path.
    if (!clean.startsWith(folder) || clean.contains(QLatin1Char('\\'))) return path;
    QString rest = clean.mid(folder.size());
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A file first named C:\x.txt also lies in the folder, and comes back from here as
    // C:\pos\x.txt.
    return QStringLiteral("C:\\pos\\") + rest;
}

bool SameFile(const QString& a, const QString& b) {
    const QString file = QFileInfo(MapFixedPath(a)).canonicalFilePath();
    // A missing file has an empty canonical path, so two missing files never count as the same.
    return !file.isEmpty() && file == QFileInfo(MapFixedPath(b)).canonicalFilePath();
}

}  // namespace qv
