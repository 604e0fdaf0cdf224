// One type-ahead completion of "Item #" over 100,000 items: the change of the
// box, the lookup of the first item number beginning with the typed text and
// the completed, selected text (target: at most 5 ms).
//   build/bench/bench_type_ahead
// The inventory is made once per run in a temporary folder.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <vector>

#include "db/first_run.h"
#include "ui/helpers.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace {

constexpr int kItems = 100000;

// The main screen up over a large inventory, its start-up log-in run with
// passwords switched off.
qv::Form1& MainScreen() {
    static QTemporaryDir dir;
    static qv::Form1* main = [] {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(kItems);
        qv::RecordMsgBoxes(true);  // the small offscreen display's warning
        qv::SetPauseScale(0);

        StartMainScreenWithoutPasswords();
        return &qv::screen<qv::Form1>();
    }();
    return *main;
}

// The beginning of a random item number, typed in lower case: "item0" up to
// a whole number.
void BM_Completion(benchmark::State& state) {
    qv::Form1& main = MainScreen();
    QLineEdit* box = main.Text1;
    qv::AutoCompleteEnabled = true;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> item(1, kItems), length(5, 10);
    std::vector<double> times;
    for (auto _ : state) {
        const QString typed = QStringLiteral("item%1").arg(item(rng), 6, 10, QLatin1Char('0')).left(length(rng));
        qv::AutoCompleteArmed = false;
        box->clear();
        qv::AutoCompleteArmed = true;
        QElapsedTimer timer;
        timer.start();
        box->setText(typed);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (box->selectionStart() != typed.size() && typed.size() < 10) state.SkipWithError("not completed");
    }
    // The slow tail: a completion runs per typed character.
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
        state.counters["worst_us"] = times.back() * 1e6;
    }
}
BENCHMARK(BM_Completion)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
