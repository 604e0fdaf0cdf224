// From the end of a cash sale's tender until the checkout customer screen
// takes keys: the register asks for customer data, the screen is made,
// centred and shown modally. Each pass then ends the screen with No Changes
// (the walk-in customer), outside the measured time.
//   build/bench/bench_checkout_customer

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include "completion/sale_completion.h"
#include "customers/checkout_customer.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "ui/helpers.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace {

// One register, with its temporary data folder and stocked item, serves every pass. A pass rings
// up the item, sets the payment fields and lets ResolveSaleCustomer open the modal screen; a
// callback registered beforehand reads the timer and ends the screen, which lets that call return
// its result.
struct Register {
    QTemporaryDir dir;

    Register() {
        qv::SetPauseScale(0);
        qv::SetDataFolder(dir.path());
        // Needs the data folder set above, and comes before the tables are opened below.
        qv::InitialiseDataFolder();
        {
            auto t = qv::OpenInventory();
            t->AddNew();
            t->SetValue(QStringLiteral("ItemID"), QStringLiteral("SOUP"));
            t->SetValue(QStringLiteral("itemdescription"), QStringLiteral("Soup"));
            t->SetValue(QStringLiteral("supplyprice"), 4.5);
            t->SetValue(QStringLiteral("Class"), QStringLiteral("FOOD"));
            t->SetValue(QStringLiteral("stock"), 1e6);
            t->Update();
        }
        {
            auto t = qv::OpenLocalSetup();
            t->Edit();
            // Makes the sale ask for customer data; without it Form5 would not be expected to
            // open.
            t->SetValue(QStringLiteral("custinfo"), true);
            t->Update();
        }
        StartMainScreenWithoutPasswords();
        qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
        qv::DrawerDevice = QStringLiteral("none");
        qv::PolePort = QStringLiteral("none");
        qv::RecordPrinting(true);
    }
};

void BM_CheckoutCustomerScreenTakesKeys(benchmark::State& state) {
    // Static, so the 5 repetitions of 30 passes share one folder and main screen: 150 units sold,
    // far below the stock of 1e6.
    static Register reg;
    qv::Form1& f = qv::screen<qv::Form1>();
    for (auto _ : state) {
        f.Text1->setText(QStringLiteral("SOUP"));
        f.Text7->setText(QStringLiteral("1"));
        int enter = 13;
        f.Text1_KeyPress(enter);
        qv::SaleInvoiceNumber = QString::number(qv::TakeNextInvoiceNumber());
        qv::PaymentText = QStringLiteral("Cash");
        qv::TenderedAmount = 10;
        QElapsedTimer timer;
        double seconds = 0;
        // Registered before the sale is resolved, because that call does not return while the
        // modal screen is open. The time is taken first, so closing is not counted: 25,000,000 ns
        // gives 0.025 s, reported as 25 ms.
        qv::WhenModal(QStringLiteral("Form5"), [&](qv::Screen& s) {
            seconds = double(timer.nsecsElapsed()) / 1e9;
            static_cast<qv::Form5&>(s).ImgCom4_Click();
        });
        timer.start();
        const bool stored = qv::ResolveSaleCustomer();
        state.SetIterationTime(seconds);
        // Zero seconds means the callback never ran. SkipWithError does not leave the loop by
        // itself, hence the break.
        if (!stored || seconds == 0) {
            state.SkipWithError("the screen did not open or the sale was not stored");
            break;
        }
    }
}
BENCHMARK(BM_CheckoutCustomerScreenTakesKeys)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
