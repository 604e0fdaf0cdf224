// Repair Database as a register runs it from its menu, in a process of its
// own, for the tests of a register that meets the file while it is built
// anew, and of a disk too full for it: messages are answered at once and
// written to standard output as "MSGBOX <title>: <prompt>".
//   repair_database DATADIR SHARED [STEP]
// DATADIR is the register's data folder; SHARED the shared database file, or
// "same" for the register's own file. With STEP ("rows-copied", "renamed"),
// a rebuild of a file stops at that step, writes "at STEP" and goes on once
// a line comes on standard input.

#include <QApplication>
#include <cstdio>

#include "db/database.h"
#include "db/file_rebuild.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "upgrade/upgrade_openers.h"

namespace {

QByteArray g_pauseAt;

void PauseAtStep(const char* step) {
    if (g_pauseAt != step) return;
    std::printf("at %s\n", step);
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) return 64;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = args.at(2) == "same" ? QString::fromLatin1(qv::LocalDatabaseFile) : args.at(2);
    qv::RecordMsgBoxes(true);
    qv::SetUnattended(true);
    qv::SetPauseScale(0);
    if (args.size() == 4) {
        g_pauseAt = args.at(3).toLatin1();
        qv::RebuildStepHook = PauseAtStep;
    }
    qv::RepairDatabase();
    for (const qv::MsgBoxRecord& r : qv::RecordedMsgBoxes()) {
        QString prompt = r.prompt;
        prompt.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        std::printf("MSGBOX %s: %s\n", r.title.toLocal8Bit().constData(), prompt.toLocal8Bit().constData());
    }
    qv::ScreenRegistry::DestroyAll();
    qv::CloseAllConnections();
    return 0;
}
