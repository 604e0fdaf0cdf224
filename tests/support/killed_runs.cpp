/*
 * Starts a program, waits up to ten seconds for output, then sends SIGKILL 1 to 59 ms later,
 * leaving it no chance to clean up.
 */
#include "support/killed_runs.h"

#include <signal.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace qv::test {

bool RunKilledAtARandomMoment(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(5000)) return false;
    p.waitForReadyRead(10000);
    QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
    ::kill(pid_t(p.processId()), SIGKILL);
    return p.waitForFinished(5000);
}

}  // namespace qv::test
