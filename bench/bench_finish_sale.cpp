// The end of a 20-line cash sale: the invoice number taken, the walk-in
// customer found, the invoice and its lines stored, the ticket emptied, the
// roll receipt printed (into the recording device) and the screen cleared.
//   build/bench/bench_finish_sale

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include "completion/sale_completion.h"
#include "db/first_run.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"

namespace {

constexpr int kLines = 20;

struct Register {
    QTemporaryDir dir;

    Register() {
        qv::SetPauseScale(0);
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        {
            auto t = qv::OpenInventory();
            for (int i = 1; i <= kLines; ++i) {
                t->AddNew();
                t->SetValue(QStringLiteral("ItemID"), QStringLiteral("DISH%1").arg(i));
                t->SetValue(QStringLiteral("itemdescription"), QStringLiteral("Dish of the house %1").arg(i));
                t->SetValue(QStringLiteral("supplyprice"), 2.5 + i);
                t->SetValue(QStringLiteral("Class"), QStringLiteral("FOOD"));
                t->SetValue(QStringLiteral("stock"), 1e6);
                t->Update();
            }
        }
        StartMainScreenWithoutPasswords();
        qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
        qv::DrawerDevice = QStringLiteral("none");
        qv::PolePort = QStringLiteral("none");
        qv::RecordPrinting(true);
    }
};

void BM_FinishCashSale(benchmark::State& state) {
    static Register reg;
    qv::Form1& f = qv::screen<qv::Form1>();
    for (auto _ : state) {
        for (int i = 1; i <= kLines; ++i) {
            f.Text1->setText(QStringLiteral("DISH%1").arg(i));
            f.Text7->setText(QStringLiteral("1"));
            int enter = 13;
            f.Text1_KeyPress(enter);
        }
        qv::PrintRecording().Clear();
        QElapsedTimer timer;
        timer.start();
        qv::SaleInvoiceNumber = QString::number(qv::TakeNextInvoiceNumber());
        qv::PaymentText = QStringLiteral("Cash");
        qv::TenderedAmount = 1000;
        qv::ResolveSaleCustomer();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (f.LineCounter != 0 || qv::PrintRecording().texts.isEmpty()) {
            state.SkipWithError("the sale was not finished");
            break;
        }
    }
}
BENCHMARK(BM_FinishCashSale)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
