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
//    which leaves out the process and Qt's own start;
//  - a year's database (the file of `quorvel-fill --items 1000
//    --year-of-sales`): the whole launch offscreen on it, and the check of
//    its pages for damage that the start-up makes, alone (target: at most
//    1 s). The year is made once, before the timed runs, in the run's
//    temporary folder; before each run the file's pages are put out of the
//    system's file cache, so that it is read from the disk as at the first
//    start of the day; and the whole look the start-up makes at the file
//    (whether it can serve, then the check of its pages), in the cache.
//   build/bench/bench_startup
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/file_check.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "display/x_server.h"
#include "db/first_run.h"
#include "reports/sample_sales.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"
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

// One launch on `folder` until its log-in screen shows, timed as the run's
// time. False, the run skipped with the register's words, when it never
// showed.
bool TimeLaunch(benchmark::State& state, const QProcessEnvironment& environment, const QString& folder) {
    QProcess launch;
    launch.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    launch.start(QStringLiteral(HELPER_register_until_login), {folder});
    bool shown = false;
    while (!shown && launch.waitForReadyRead(60000)) shown = launch.readAllStandardOutput().contains('L');
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    launch.waitForFinished(60000);
    if (!shown)
        state.SkipWithError(
            qPrintable(QStringLiteral("no log-in screen: ") + QString::fromLocal8Bit(launch.readAllStandardError())));
    return shown;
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
        if (!TimeLaunch(state, environment, madeBefore ? kept.path() : fresh.path())) break;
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

// A data folder with 1,000 items and a year of sales, made once for the run.
const QString& YearFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(1000);
        {
            auto t = qv::OpenSetup6();
            if (!t->Eof()) qv::PostTaxMode = t->YesNo(QStringLiteral("PostTaxInsertion"));
        }
        qv::FillSampleSales();
        qv::CloseAllConnections();
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

// The file's pages put out of the system's file cache (this file's only).
void ColdFile(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void BM_LaunchOnAYearsDatabase(benchmark::State& state) {
    const QString folder = YearFolder();
    const QProcessEnvironment environment = LaunchEnvironment(false);
    for (auto _ : state) {
        ColdFile(folder + QStringLiteral("/qv229.mdb"));  // before the clock starts
        if (!TimeLaunch(state, environment, folder)) break;
    }
}
BENCHMARK(BM_LaunchOnAYearsDatabase)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The check the start-up makes of the register's file, alone.
void BM_DamageCheckOfAYearsDatabase(benchmark::State& state) {
    const QString file = YearFolder() + QStringLiteral("/qv229.mdb");
    state.counters["MB"] = double(QFileInfo(file).size()) / 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        ColdFile(file);
        state.ResumeTiming();
        if (!qv::DatabaseDamage(file).isEmpty()) {
            state.SkipWithError("the year's file is damaged");
            break;
        }
    }
}
BENCHMARK(BM_DamageCheckOfAYearsDatabase)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// The start-up's whole look at the register's file, as a start after the
// first of the day finds it (in the system's file cache): whether it can
// serve (each table read without its indexes, the file written nowhere),
// then its pages checked for damage. Measured in instructions with
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='qv::DatabaseFileProblem*' --toggle-collect='qv::DatabaseDamage*'
//     build/bench/bench_startup --benchmark_filter=BM_FileCheckAtStart
void BM_FileCheckAtStartOfAYearsDatabase(benchmark::State& state) {
    const QString file = YearFolder() + QStringLiteral("/qv229.mdb");
    const qv::FileNeeds needs{qv::MainDatabaseTables(), QStringLiteral("Setup"), true};
    for (auto _ : state) {
        if (!qv::DatabaseFileProblem(file, needs).isEmpty() || !qv::DatabaseDamage(file).isEmpty()) {
            state.SkipWithError("the year's file cannot serve");
            break;
        }
    }
}
BENCHMARK(BM_FileCheckAtStartOfAYearsDatabase)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
