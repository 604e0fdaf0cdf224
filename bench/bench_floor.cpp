// Table service with a busy floor: 2,000 open order lines over 300
// designations, 54 tables and the bar in use.
//   build/bench/bench_floor
// Targets: the floor view's load until shown at most 150 ms, its occupancy
// refresh at most 20 ms, the open-orders list's load at most 50 ms.

#include <QApplication>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "tables/floor_view.h"
#include "tables/open_orders_list.h"
#include "ui/helpers.h"

namespace {

struct BusyFloor : FreshDataFolder {
    BusyFloor() {
        auto t = qv::OpenTableGrid();
        qv::Database& db = t.db();
        qv::InOneTransaction(db, [&] {
            QStringList sets;
            for (int n = 1; n <= 54; ++n) sets << QStringLiteral("t%1 = '%1'").arg(n);
            for (int n = 1; n <= 13; ++n) sets << QStringLiteral("b%1 = 'b%1'").arg(n);
            db.Execute(QStringLiteral("UPDATE Floor SET ") + sets.join(QStringLiteral(", ")));
            // Seats, stools and phone numbers alike; lines of one order spread over the table.
            for (int line = 0; line < 2000; ++line) {
                const int order = (line * 7) % 300;
                const QString designation = order < 54   ? QString::number(order + 1)
                                            : order < 66 ? QStringLiteral("b%1").arg(order - 53)
                                                         : QStringLiteral("555-%1").arg(order, 4, 10, QLatin1Char('0'));
                db.Execute(QStringLiteral("INSERT INTO TableGrid (itemno, \"table\", qty, ItemID, waiter) "
                                          "VALUES ('1', ?1, '1', 'BEER', 'W1')"),
                           {designation});
            }
        });
    }
};

void Unload(qv::Screen& s) {
    s.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_FloorViewLoad(benchmark::State& state) {
    BusyFloor floor;
    auto& view = qv::screen<qv::Form51>();
    for (auto _ : state) {
        view.Show();
        state.PauseTiming();
        Unload(view);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorViewLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RefreshTables(benchmark::State& state) {
    BusyFloor floor;
    auto& view = qv::screen<qv::Form51>();
    view.Show();
    for (auto _ : state) view.RefreshTables();
}
BENCHMARK(BM_RefreshTables)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with every seat changing: all orders paid, then all back.
void BM_RefreshTablesEverySeatChanging(benchmark::State& state) {
    BusyFloor floor;
    auto& view = qv::screen<qv::Form51>();
    view.Show();
    bool paid = false;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto t = qv::OpenTableGrid();
            t.db().Execute(paid ? QStringLiteral("UPDATE TableGrid SET \"table\" = substr(\"table\", 2)")
                                : QStringLiteral("UPDATE TableGrid SET \"table\" = 'x' || \"table\""));
        }
        paid = !paid;
        state.ResumeTiming();
        view.RefreshTables();
    }
}
BENCHMARK(BM_RefreshTablesEverySeatChanging)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenOrdersListLoad(benchmark::State& state) {
    BusyFloor floor;
    auto& list = qv::screen<qv::Form39>();
    for (auto _ : state) {
        list.Show();
        state.PauseTiming();
        Unload(list);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOrdersListLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
