#include "platform/whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

namespace qv {

bool MakePrivateFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The missing folders, from the innermost out.
    QStringList missing;
    for (QString p = path; !QFileInfo(p).exists(); p = QFileInfo(p).path()) {
        if (QFileInfo(p).path() == p) break;  // the root
        missing.prepend(p);
    }
    for (const QString& p : missing) {
        const QByteArray native = QFile::encodeName(p);
        // Made here, then: another process may make it at the same time.
        if (::mkdir(native.constData(), 0700) == 0) ::chmod(native.constData(), 0700);
    }
    return QFileInfo(path).isDir();
}

bool CopyPrivateFile(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    return WriteWholeFile(to, source.readAll());
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    PendingFile file(target.absolutePath());
    return file.Ready() && file.Device().write(bytes) == bytes.size() && file.Replace(target.fileName());
}

namespace {

const QString kTemporaryPrefix = QStringLiteral(".writing-");

// What a writer stopped half-way left behind (a register killed while it
// wrote); a file still being written is younger than an hour.
void RemoveAbandonedFiles(const QString& folder) {
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QFileInfoList left = QDir(folder).entryInfoList({kTemporaryPrefix + QLatin1Char('*')},
                                                          QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : left)
        if (file.lastModified().toUTC() < hourAgo) QFile::remove(file.filePath());
}

// Gives the file at `from` the name `to` unless a file has that name: the
// system's own no-replace rename, or, where the file system has none, a
// second link under the new name. 0, or the reason (EEXIST: taken).
int RenameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.constData(), to.constData()) != 0) return errno;
    ::unlink(from.constData());
    return 0;
}

}  // namespace

struct PendingFile::Impl {
    QString folder;
    QTemporaryFile file;
};

PendingFile::PendingFile(const QString& folder) : d(std::make_unique<Impl>()) {
    d->folder = folder;
    if (!MakePrivateFolder(folder)) return;
    RemoveAbandonedFiles(folder);
    // Hidden, and owner-only from the moment it is made.
    d->file.setFileTemplate(folder + QLatin1Char('/') + kTemporaryPrefix + QStringLiteral("XXXXXX"));
    d->file.open();
}

PendingFile::~PendingFile() = default;  // the temporary file removes itself

bool PendingFile::Ready() const { return d->file.isOpen(); }

QFileDevice& PendingFile::Device() { return d->file; }

QString PendingFile::TemporaryPath() const { return d->file.fileName(); }

// All of it on the disk before it takes its name.
bool PendingFile::OnDisk() {
    return Ready() && d->file.flush() && d->file.error() == QFileDevice::NoError && ::fsync(d->file.handle()) == 0;
}

QString PendingFile::Publish(const std::function<QString(int)>& nameOf) {
    if (!OnDisk()) return QString();
    const QByteArray from = QFile::encodeName(d->file.fileName());
    for (int n = 1; n < 1000; ++n) {
        const QString path = d->folder + QLatin1Char('/') + nameOf(n);
        const int failure = RenameWithoutReplacing(from, QFile::encodeName(path));
        if (failure == EEXIST) continue;
        if (failure != 0) return QString();
        d->file.setAutoRemove(false);
        d->file.close();
        return path;
    }
    return QString();
}

bool PendingFile::Replace(const QString& name) {
    if (!OnDisk()) return false;
    const QString path = d->folder + QLatin1Char('/') + name;
    // One step: whoever opens the name finds the old file or the new one.
    if (::rename(QFile::encodeName(d->file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    d->file.setAutoRemove(false);
    d->file.close();
    return true;
}

std::function<QString(int)> NumberedNames(const QString& stem, const QString& suffix) {
    return [stem, suffix](int n) { return (n == 1 ? stem : stem + QStringLiteral("-%1").arg(n)) + suffix; };
}

}  // namespace qv
