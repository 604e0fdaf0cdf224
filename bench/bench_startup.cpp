// The register's start-up on a fresh data folder until the log-in screen
// shows (the version splash's 3-second pause not counted).
//   build/bench/bench_startup

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "ui/controls.h"
#include "db/database.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/screen.h"
#include "mainscreen/form1.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"

namespace {

void BM_StartUpUntilLogIn(benchmark::State& state) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);  // the small offscreen display's warning
    for (auto _ : state) {
        QTemporaryDir dir;
        qv::CloseAllConnections();
        qv::SetDataFolder(dir.path());
        QElapsedTimer timer;
        qint64 shown = 0;
        qv::WhenModal("Form61", [&](qv::Screen&) {
            shown = timer.nsecsElapsed();
            qv::EndProgram();  // nobody logs in: the run ends here
        });
        timer.start();
        qv::InitialiseDataFolder();
        qv::screen<qv::Form1>().Show();
        state.SetIterationTime(double(shown) / 1e9);
        qv::ResetScreens();
        qv::CloseAllConnections();
    }
}
BENCHMARK(BM_StartUpUntilLogIn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
