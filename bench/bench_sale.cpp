// Item entry on a busy register: 100,000 items, a ticket of 50 lines, and
// Enter in "Item #" until the line is stored and the grid, the totals and the
// customer pole display (a pseudo-terminal here) show it.
//   build/bench/bench_sale

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"

namespace {

constexpr int kItems = 100000;
constexpr int kTicketLines = 50;

QString ItemNumber(int n) { return QStringLiteral("item%1").arg(n, 6, 10, QLatin1Char('0')); }

void Ring(qv::Form1& f, const QString& item) {
    f.Text1->setText(item);
    f.Text7->setText(QStringLiteral("1"));
    int enter = 13;
    f.Text1_KeyPress(enter);
}

// What reached the display, thrown away so that the terminal never fills.
void Drain(int master) {
    char buf[4096];
    while (read(master, buf, sizeof buf) > 0) {
    }
}

// The register, once for every repetition: the inventory, the main screen
// with its ticket of 50 lines, and the pole display's terminal.
struct Register {
    QTemporaryDir dir;
    int master = -1, slave = -1;
    bool ready = false;

    Register() {
        qv::SetPauseScale(0);
        qv::RecordMsgBoxes(true);  // the small offscreen display's warning
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(kItems);
        qv::Form1& f = StartMainScreenWithoutPasswords();
        qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;

        char name[256];
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        qv::PolePort = QString::fromLatin1(name);
        qv::PoleWidth = 20;

        // Items spread over the whole inventory.
        for (int line = 1; line <= kTicketLines; ++line) Ring(f, ItemNumber(line * kItems / kTicketLines - 7));
        Drain(master);
        ready = f.LineCounter == kTicketLines;
    }
};

void BM_EnterInItemNumber(benchmark::State& state) {
    static Register reg;
    if (!reg.ready) {
        state.SkipWithError("the register could not be set up");
        return;
    }
    qv::Form1& f = qv::screen<qv::Form1>();
    static int n = 0;
    for (auto _ : state) {
        const QString item = ItemNumber(1 + (n++ * 7919) % kItems);
        f.Text1->setText(item);
        f.Text7->setText(QStringLiteral("1"));
        int enter = 13;
        QElapsedTimer timer;
        timer.start();
        f.Text1_KeyPress(enter);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (f.LineCounter != kTicketLines + 1) {
            state.SkipWithError("the line was not rung up");
            break;
        }
        // Back to 50 lines, the stock given back.
        f.Text6->setText(QString::number(kTicketLines + 1));
        f.ImgCom2_Click();
        Drain(reg.master);
    }
}
BENCHMARK(BM_EnterInItemNumber)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
