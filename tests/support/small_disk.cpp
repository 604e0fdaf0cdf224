/*
 * Runs a shell script through unshare in a mount namespace of its own, with a mount command put
 * before it, and turns the outcome of the process into a SmallDiskRun.
 */
#include "support/small_disk.h"

#include <QDir>
#include <QProcess>

namespace qv::test {

namespace {
// The status the script's preamble gives when it could not mount.
constexpr int kNotMounted = 97;
}  // namespace

QString ShellQuoted(const QString& text) {
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

SmallDiskRun RunOnSmallDisk(const QString& mountPoint, qint64 bytes, const QString& script) {
    SmallDiskRun run;
    QDir().mkpath(mountPoint);
    // The three values go in with one arg() call, so a "%3" inside the path is not replaced in
    // turn.
    const QString preamble = QStringLiteral("mount -t tmpfs -o size=%1,mode=0700 tmpfs %2 || exit %3\n")
                                 .arg(QString::number(bytes), ShellQuoted(mountPoint), QString::number(kNotMounted));
    QProcess p;
    p.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                        QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                        preamble + script});
    if (!p.waitForStarted(10000)) {
        run.err = QStringLiteral("unshare could not be started: ") + p.errorString();
        return run;
    }
    p.waitForFinished(180000);
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // When unshare itself fails, the preamble never runs and cannot give 97, so its message is
    // looked for too. A script must not exit with 97 itself, or it counts as not mounted.
    run.mounted = run.status != kNotMounted && !run.err.contains(QLatin1String("unshare failed"));
    return run;
}

}  // namespace qv::test
