// The register's start as the program runs it, in a process of its own, so
// that the start-up tests see its exit status and its standard error:
// messages are answered at once and written to standard output as
// "MSGBOX <title>: <prompt>", the splash does not wait, and the log-in is
// left at once, which ends a start that got that far. Last comes the
// database file the run worked on: "DATABASE <path>".
//   start_register DIR [UID]    with UID, runs as that user (from root)
// QV_BUSY_TIMEOUT_MS in the environment sets how long it waits for a file
// another register holds.

#include <grp.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "db/database.h"
#include "db/table_openers.h"
#include "mainscreen/program.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

int main(int argc, char* argv[]) {
    if (argc < 2) return 64;
    if (argc > 2) {
        // Permissions mean nothing to root: the test runs the register as
        // another user to see them.
        const auto id = static_cast<unsigned>(std::atoi(argv[2]));
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0) return 65;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::RecordMsgBoxes(true);
    qv::SetUnattended(true);
    qv::SetPauseScale(0);
    if (qEnvironmentVariableIsSet("QV_BUSY_TIMEOUT_MS"))
        qv::SetBusyTimeoutMs(qEnvironmentVariableIntValue("QV_BUSY_TIMEOUT_MS"));
    const int status = qv::RunProgram();
    for (const qv::MsgBoxRecord& r : qv::RecordedMsgBoxes()) {
        QString prompt = r.prompt;
        prompt.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        std::printf("MSGBOX %s: %s\n", r.title.toLocal8Bit().constData(), prompt.toLocal8Bit().constData());
    }
    std::printf("DATABASE %s\n", qv::MapFixedPath(qv::DatabasePath).toLocal8Bit().constData());
    return status;
}
