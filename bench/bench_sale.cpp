// Item entry on a busy register: 100,000 items, a ticket of 50 lines, and
// Enter in "Item #" until the line is stored (with the stock it takes, in one
// transaction) and the grid, the totals and the customer pole display (a
// pseudo-terminal here) show it, and the same on a register without a pole
// display. Beside it, SQLite's own commit of the same rows on the same file:
// the item's stock and the new ticket line in one transaction. Target: Enter
// at most 2 times SQLite's commit (each write to the pole display opens its
// port, which costs apart from the sale's own work).
//   build/bench/bench_sale

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "ui/helpers.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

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
    QString pole;  // the pole display's terminal
    bool ready = false;

    Register() {
        qv::SetPauseScale(0);
        qv::RecordMsgBoxes(true);  // the small offscreen display's warning
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        qv::FillSampleInventory(kItems);
        StartMainScreenWithoutPasswords();
        qv::Form1& f = qv::screen<qv::Form1>();
        qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;

        char name[256];
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        qv::PolePort = pole = QString::fromLatin1(name);
        qv::PoleWidth = 20;

        // Items spread over the whole inventory.
        for (int line = 1; line <= kTicketLines; ++line) Ring(f, ItemNumber(line * kItems / kTicketLines - 7));
        Drain(master);
        ready = f.LineCounter == kTicketLines;
    }
};

// One register for both benchmarks: SQLite's figure is taken on its file.
Register& TheRegister() {
    static Register reg;
    return reg;
}

// With the pole display (1) and on a register without one (0).
void BM_EnterInItemNumber(benchmark::State& state) {
    Register& reg = TheRegister();
    if (!reg.ready) {
        state.SkipWithError("the register could not be set up");
        return;
    }
    qv::PolePort = state.range(0) ? reg.pole : QStringLiteral("none");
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
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// SQLite alone on the register's file: the stock of an item and a ticket
// line as item entry writes them, committed in one transaction; the line
// goes again and the stock comes back untimed.
void BM_SqliteCommitOfTheSameRows(benchmark::State& state) {
    Register& reg = TheRegister();
    if (!reg.ready) {
        state.SkipWithError("the register could not be set up");
        return;
    }
    const QString file = qv::OpenDatabase(qv::DatabasePath).db().Path();
    qv::CloseAllConnections();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    };
    sqlite3_stmt* takeStock = prepare("UPDATE Inventory SET stock = stock - 1 WHERE rowid = ?1");
    sqlite3_stmt* addLine = prepare(
        "INSERT INTO SalesGrid (itemno, Description, price, qty, ItemID, tax, tax2) "
        "VALUES (51, 'Sample item', 2.5, 1, ?1, 0, 0)");
    sqlite3_stmt* findItem = prepare("SELECT rowid FROM Inventory WHERE upper(trim(ItemID)) = ?1");
    static int n = 0;
    for (auto _ : state) {
        const QByteArray item = ItemNumber(1 + (n++ * 7919) % kItems).toUpper().toUtf8();
        sqlite3_bind_text(findItem, 1, item.constData(), int(item.size()), SQLITE_TRANSIENT);
        const qint64 row = sqlite3_step(findItem) == SQLITE_ROW ? sqlite3_column_int64(findItem, 0) : -1;
        sqlite3_reset(findItem);
        if (row < 0) state.SkipWithError("no such item");
        QElapsedTimer timer;
        timer.start();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(takeStock, 1, row);
        sqlite3_step(takeStock);
        sqlite3_reset(takeStock);
        sqlite3_bind_text(addLine, 1, item.constData(), int(item.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(addLine) != SQLITE_DONE) state.SkipWithError("the line was not stored");
        sqlite3_reset(addLine);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const QByteArray undo = QStringLiteral("BEGIN IMMEDIATE; DELETE FROM SalesGrid WHERE itemno = 51; "
                                               "UPDATE Inventory SET stock = stock + 1 WHERE rowid = %1; COMMIT")
                                    .arg(row)
                                    .toUtf8();
        sqlite3_exec(db, undo.constData(), nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* st : {findItem, takeStock, addLine}) sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteCommitOfTheSameRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
