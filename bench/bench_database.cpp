// The database layer under a large inventory: an item lookup, a full walk and
// adding one sale line.
//   build/bench/bench_database [--benchmark_filter=...]
// The inventory (100,000 items) is made once per run in a temporary folder.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>

#include "db/database.h"
#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"

namespace {

constexpr int kItems = 100000;

void EnsureInventory() {
    static QTemporaryDir dir;
    static const bool made = [] {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(kItems);
        return true;
    }();
    (void)made;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Opener plus the first row whose item number matches, typed as a cashier
// might (lower case, blanks around it).
void BM_ItemLookup(benchmark::State& state) {
    EnsureInventory();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(1, kItems);
    for (auto _ : state) {
        const QString typed = QStringLiteral(" item%1 ").arg(pick(rng), 6, 10, QLatin1Char('0'));
        auto t = qv::OpenInventory();
        if (!t->FindFirstKey(QStringLiteral("ItemID"), typed)) state.SkipWithError("item not found");
        benchmark::DoNotOptimize(t->Number(QStringLiteral("supplyprice")));
        t.Close();
    }
}
BENCHMARK(BM_ItemLookup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every row from first to last, three fields each.
void BM_FullWalk(benchmark::State& state) {
    EnsureInventory();
    long rows = 0;
    const long rssBefore = PeakRssKb();
    for (auto _ : state) {
        auto t = qv::OpenInventory();
        double sum = 0;
        for (auto& rs = t.rs(); !rs.Eof(); rs.MoveNext()) {
            sum += rs.Number(QStringLiteral("supplyprice"));
            benchmark::DoNotOptimize(rs.Text(QStringLiteral("ItemID")));
            benchmark::DoNotOptimize(rs.Text(QStringLiteral("Class")));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.counters["peak_rss_growth_kb"] = double(PeakRssKb() - rssBefore);
}
BENCHMARK(BM_FullWalk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opener, AddNew, the line's fields, Update, close: one sale line rung up.
void BM_AddSaleLine(benchmark::State& state) {
    EnsureInventory();
    int n = 0;
    for (auto _ : state) {
        auto t = qv::OpenLocalSalesGrid();
        t->AddNew();
        t->SetValue(QStringLiteral("itemno"), ++n);
        t->SetValue(QStringLiteral("ItemID"), QStringLiteral("ITEM000042"));
        t->SetValue(QStringLiteral("Description"), QStringLiteral("Sample item 42"));
        t->SetValue(QStringLiteral("qty"), 1);
        t->SetValue(QStringLiteral("price"), 6.5);
        t->SetValue(QStringLiteral("tax"), 7);
        t->SetValue(QStringLiteral("tax2"), 0);
        t->Update();
        t.Close();
    }
}
BENCHMARK(BM_AddSaleLine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qv::CloseAllConnections();
    return 0;
}
