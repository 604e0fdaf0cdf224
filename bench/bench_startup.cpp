// The register's start-up until its log-in screen shows, the version splash's
// fixed 3-second pause not counted:
//  - a whole launch: the process started, its libraries loaded, Qt, the
//    fonts, the data folder, the main screen and the log-in screen, timed
//    from outside until the log-in window is shown and painted (bench/helpers/
//    register_until_login); on a fresh data folder (first start, the files
//    made) and on one made before (every later start); on a display (an X
//    server of the benchmark's own, as a till's: the windows made, mapped and
//    painted through it) and offscreen (no display at all) beside it;
//  - beside them, the same start-up inside a process that is already running,
//    which leaves out the process and Qt's own start.
//   build/bench/bench_startup
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "db/database.h"
#include "display/x_server.h"
#include "db/first_run.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

namespace {

// The private X server of the launches on a display, started once for the
// run; an empty text when it is up, else why not.
const QString& DisplayServer() {
    static qv::test::PrivateXServer server;
    static const QString problem = [] {
        QString why;
        return server.Start(&why) ? QString() : why;
    }();
    return problem;
}

// The register's environment: this program's, but on the X server (its
// display and cookie, which starting it put into this environment) or with
// no display at all.
QProcessEnvironment LaunchEnvironment(bool onDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), onDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    if (!onDisplay) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    return environment;
}

// Arg 0: a fresh data folder every run; 1: one folder, made before the runs.
// Arg 1: 1 on the display, 0 offscreen.
void BM_WholeLaunchUntilLogIn(benchmark::State& state) {
    const bool madeBefore = state.range(0) == 1;
    const bool onDisplay = state.range(1) == 1;
    if (onDisplay && !DisplayServer().isEmpty()) {
        state.SkipWithError(qPrintable(DisplayServer()));
        return;
    }
    const QProcessEnvironment environment = LaunchEnvironment(onDisplay);
    QTemporaryDir kept;
    if (madeBefore) {
        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(HELPER_register_until_login), {kept.path()});
        if (!first.waitForFinished(60000) || first.exitCode() != 0) state.SkipWithError("the first start failed");
    }
    for (auto _ : state) {
        QTemporaryDir fresh;
        QProcess launch;
        launch.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        launch.start(QStringLiteral(HELPER_register_until_login), {madeBefore ? kept.path() : fresh.path()});
        bool shown = false;
        while (!shown && launch.waitForReadyRead(60000)) shown = launch.readAllStandardOutput().contains('L');
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        launch.waitForFinished(60000);
        if (!shown) {
            state.SkipWithError(qPrintable(QStringLiteral("no log-in screen: ") +
                                           QString::fromLocal8Bit(launch.readAllStandardError())));
            break;
        }
    }
}
BENCHMARK(BM_WholeLaunchUntilLogIn)
    ->ArgNames({"made_before", "display"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_StartUpInsideARunningProcess(benchmark::State& state) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);  // the small offscreen display's warning
    for (auto _ : state) {
        QTemporaryDir dir;
        qv::CloseAllConnections();
        qv::SetDataFolder(dir.path());
        QElapsedTimer timer;
        qint64 shown = 0;
        qv::WhenModal("Form61", [&](qv::Screen& login) {
            login.Window()->repaint();
            shown = timer.nsecsElapsed();
            qv::EndProgram();  // nobody logs in: the run ends here
        });
        timer.start();
        qv::InitialiseDataFolder();
        qv::ShowMainScreen();
        state.SetIterationTime(double(shown) / 1e9);
        qv::ResetScreens();
        qv::CloseAllConnections();
    }
}
BENCHMARK(BM_StartUpInsideARunningProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
