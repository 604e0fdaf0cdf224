// The inventory screens over 100,000 items:
//   BM_BrowseOpen     Form3 opened until its first rows show   (target 300 ms)
//   BM_BrowseLast     "last" on its scroll bar                  (target 500 ms)
//   BM_SearchEvery    a search listing every item ("a")         (target 500 ms)
//   BM_LowStock       the low-stock calculation                 (target 200 ms)
//   BM_PrintAll10k    "Print All" of 10,000 items, 205 pages, into the
//                     "Page (PDF)" printer                      (target 10 s)
//   BM_Export         the export of 10,000 and 100,000 items    (target 3 s,
//                     memory that does not grow with the table)
//   BM_UpdateItem     Update of an item the item editor loaded, the question
//                     answered: the item, its class and supplier written, the
//                     editor cleared (the question and the message untimed by
//                     nature: they are answered at once)
//   build/bench/bench_inventory
// The inventories are made once per run in temporary folders.

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "inventory/inventory_export.h"
#include "inventory/inventory_grids.h"
#include "inventory/inventory_list_page.h"
#include "inventory/inventory_search.h"
#include "inventory/low_stock_report.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace {

// A data folder with `items` sample items, one in ten of them low on stock.
void UseShop(int items) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> shops;
    static int current = -1;
    if (current == items) return;
    qv::ScreenRegistry::DestroyAll();
    qv::CloseAllConnections();
    auto& dir = shops[items];
    const bool fresh = !dir;
    if (fresh) dir = std::make_unique<QTemporaryDir>();
    qv::SetDataFolder(dir->path());
    if (fresh) {
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(items);
        auto t = qv::OpenInventory();
        t.db().Execute(QStringLiteral("UPDATE Inventory SET lsa = 1, lsan = 60 WHERE rowid % 10 = 3"));
    }
    qv::SetPauseScale(0);
    current = items;
}

template <typename Work>
void Timed(benchmark::State& state, Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
}

void BM_BrowseOpen(benchmark::State& state) {
    UseShop(100000);
    for (auto _ : state) {
        qv::Form3& f = qv::screen<qv::Form3>();
        Timed(state, [&] {
            f.Show();
            f.Window()->grab();  // the first rows drawn
        });
        if (f.DataGrid1->model()->rowCount() != 100000) state.SkipWithError("rows missing");
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_BrowseOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BrowseLast(benchmark::State& state) {
    UseShop(100000);
    for (auto _ : state) {
        qv::Form3& f = qv::screen<qv::Form3>();
        f.Show();
        f.Adodc1->MoveFirst();
        f.Window()->grab();
        Timed(state, [&] {
            f.Adodc1->MoveLast();
            f.Window()->grab();
        });
        if (f.DataGrid1->currentIndex().row() != 99999) state.SkipWithError("not at the last row");
    }
}
BENCHMARK(BM_BrowseLast)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SearchEvery(benchmark::State& state) {
    UseShop(100000);
    qv::Form30& f = qv::screen<qv::Form30>();
    f.Show();
    for (auto _ : state) {
        f.Text2->setText(QStringLiteral("a"));
        Timed(state, [&] {
            f.ImgCom4_Click();
            f.Window()->grab();  // the lists laid out and drawn
        });
        if (f.List1->count() != 100000) state.SkipWithError("items missing");
    }
}
// The first search of a run pays for the lists' memory; later ones reuse it.
BENCHMARK(BM_SearchEvery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LowStock(benchmark::State& state) {
    UseShop(100000);
    qv::Form45& f = qv::screen<qv::Form45>();
    f.Show();
    for (auto _ : state) {
        Timed(state, [&] {
            f.ImgCom2_Click();
            f.Window()->grab();
        });
        if (f.List1->count() != 10000) state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_LowStock)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PrintAll10k(benchmark::State& state) {
    UseShop(10000);
    {
        auto t = qv::OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("ReportsPrinter"),
                    QString::number(qv::InstalledPrinters().indexOf(QLatin1String(qv::PagePdfPrinterName))));
        t->Update();
    }
    for (auto _ : state) {
        Timed(state, [] { qv::PrintInventoryList(qv::InventorySelection::All); });
    }
}
BENCHMARK(BM_PrintAll10k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);


// The peak memory of the process, in KiB, since the last reset.
long PeakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
long CurrentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The export of 10,000 and of 100,000 items (target 3 s); peak_growth_kib is
// how far the process grew while writing: it should not follow the table.
void BM_Export(benchmark::State& state) {
    UseShop(int(state.range(0)));
    long growth = 0;
    for (auto _ : state) {
        ResetPeak();
        const long before = CurrentKiB();
        QString path;
        Timed(state, [&] { path = qv::ExportInventory(); });
        growth = std::max(growth, PeakKiB() - before);
        if (path.isEmpty()) state.SkipWithError("not written");
        QFile::remove(path);
    }
    state.counters["peak_growth_kib"] = double(growth);
}
BENCHMARK(BM_Export)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Update of an item the editor loaded, among 100,000: the question answered
// Yes at once, the item, its class and supplier written, the editor cleared.
void BM_UpdateItem(benchmark::State& state) {
    UseShop(100000);
    StartMainScreenWithoutPasswords();  // the editor takes its tax captions from the main screen
    qv::RecordMsgBoxes(true);
    qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
    qv::Form2& f = qv::screen<qv::Form2>();
    f.Show();
    int n = 0;
    for (auto _ : state) {
        f.ImgCom3_Click();
        const int item = 100000 - n % 1000;
        f.Text1->setText(QStringLiteral("ITEM%1").arg(item, 6, 10, QLatin1Char('0')));
        f.Text1_LostFocus();
        f.Text2->setText(QStringLiteral("Updated item %1").arg(++n));
        for (QLineEdit* box : {f.Text16.get(), f.Text17.get(), f.Text18.get()})
            if (box->text().isEmpty()) box->setText(QStringLiteral("none"));
        qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
        qv::ClearRecordedMsgBoxes();
        Timed(state, [&] { f.ImgCom4_Click(); });
        if (qv::RecordedMsgBoxes().size() != 1 ||
            qv::RecordedMsgBoxes().first().prompt != QLatin1String("Database Succesfully updated!"))
            state.SkipWithError("not updated");
    }
}
BENCHMARK(BM_UpdateItem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
