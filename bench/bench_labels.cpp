// The barcode label screen over an inventory of 100,000 items.
//   build/bench/bench_labels
// Target: list mode turned on (every item number offered in the item
// choice, the screen grown and drawn) at most 300 ms.

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "inventory/barcode_labels.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"

namespace {

struct BigInventory : FreshDataFolder {
    BigInventory() {
        qv::FillSampleInventory(100000);
    }
};

void BM_ListModeOn(benchmark::State& state) {
    BigInventory inventory;
    qv::Form24& f = qv::screen<qv::Form24>();
    f.Show();
    for (auto _ : state) {
        f.ImgUnChk4_Click();
        f.Window()->grab();  // drawn with the list frame
        state.PauseTiming();
        if (f.Combo1->count() != 100000) state.SkipWithError("item numbers missing");
        f.ImgChk4_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListModeOn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
