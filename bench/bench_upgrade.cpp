// Upgrade Database from a busy shop's previous file: 100,000 items (with
// accented names), 200,000 invoices, 1,000,000 invoice lines taxed by their
// classes, 2,000 customers and 40 employees, moved into the register's own
// file. The question, the messages and the log-in of the main screen that
// comes back are answered at once. Each run starts from fresh copies of the
// files, with no connection open. Targets:
//   the whole run, from Yes to the log-in: 90 s
//   step 7 (the invoice lines with their rates) alone: 30 s
//   build/bench/bench_upgrade

#include <QFile>
#include <QTemporaryDir>

#include "db/sample_inventory.h"
#include "db/schema.h"
#include "dialogs/yes_no_box.h"
#include "offscreen_main.h"
#include "sample_shops.h"
#include "reports/sample_sales.h"
#include "upgrade/table_copy_chain.h"
#include "upgrade/upgrade_form.h"

namespace {

struct Shop {
    QTemporaryDir dir;
    QString local, previous;

    Shop() {
        StartQuietDataFolder(dir.path());
        local = qv::MapFixedPath(QString::fromLatin1(qv::LocalDatabaseFile));
        previous = qv::MapFixedPath(QString::fromLatin1(qv::PreviousDatabaseFile));
        FillBusyShopFile(previous);
        qv::OpenDatabase(previous).db().Execute("UPDATE Setup SET Managerpass = 'disabled'");
        qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
        qv::CloseAllConnections();
        for (const QString& file : {local, previous}) {
            QFile::remove(file + ".start");
            QFile::copy(file, file + ".start");
        }
    }

    // The files as they were made, and no connection open.
    void Restore() {
        qv::CloseAllConnections();
        for (const QString& file : {local, previous}) {
            for (const char* end : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(end));
            QFile::copy(file + ".start", file);
        }
        qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    }
};

Shop& TheShop() {
    static Shop shop;
    return shop;
}

qint64 Lines(const QString& file) {
    qv::DbHandle h = qv::OpenDatabase(file);
    return h.db().SelectValue("SELECT count(*) FROM \"Cross\"").toLongLong();
}

void BM_UpgradeRun(benchmark::State& state) {
    Shop& shop = TheShop();
    for (auto _ : state) {
        state.PauseTiming();
        shop.Restore();
        qv::ClearRecordedMsgBoxes();
        qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
        qv::WhenModal(QStringLiteral("Form61"), [](qv::Screen& s) { static_cast<qv::Form61&>(s).ImgCom1_Click(); });
        state.ResumeTiming();
        qv::screen<qv::Form23>().ImgCom1_Click();
        state.PauseTiming();
        qv::UnloadMainScreen();
        state.ResumeTiming();
    }
    const QList<qv::MsgBoxRecord> shown = qv::RecordedMsgBoxes();
    bool completed = false;
    for (const qv::MsgBoxRecord& m : shown) completed = completed || m.prompt == QLatin1String("Operation completed!");
    if (!completed) state.SkipWithError("the upgrade did not complete");
    state.counters["lines moved"] = double(Lines(shop.local));
}
BENCHMARK(BM_UpgradeRun)->Unit(benchmark::kMillisecond)->Iterations(2);

// Step 7 on the previous file as the run leaves it for that step.
void BM_CopyStepCross(benchmark::State& state) {
    Shop& shop = TheShop();
    for (auto _ : state) {
        state.PauseTiming();
        shop.Restore();
        state.ResumeTiming();
        qv::DbHandle previous = qv::OpenDatabase(shop.previous);
        qv::DbHandle local = qv::OpenDatabase(shop.local);
        qv::RunCopyStep(qv::CopySteps().at(6), previous.db(), local.db());
    }
    state.counters["lines"] = double(Lines(shop.local));
}
BENCHMARK(BM_CopyStepCross)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
