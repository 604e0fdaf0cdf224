// The order screen's actions in a restaurant of 100,000 items.
//   build/bench/bench_order_actions
// Targets: " Print and Place Order" of 30 lines with the three tickets into
// the recording printer at most 100 ms; " Check Out" of 30 placed lines until
// the main screen shows them at most 800 ms, of 50 lines at most 50 ms,
// beside SQLite's own figure for the check-out's reads and writes.

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "completion/sale_completion.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "tables/order_screen.h"
#include "ui/helpers.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "ui/table_service.h"
#include "ui/type_ahead_state.h"

namespace {

constexpr int kItems = 100000;
constexpr int kLines = 30;

QString ItemNumber(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

struct Restaurant {
    QTemporaryDir dir;
    Restaurant() {
        qv::SetPauseScale(0);
        qv::CloseAllConnections();
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        {
            auto t = qv::OpenInventory();
            qv::Database& db = t.db();
            qv::InOneTransaction(db, [&] {
                db.Execute(QStringLiteral(
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                               "INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, "
                               "dtq) SELECT printf('IT%06d', i), 'Dish ' || i, 2, 50, 'FOOD', 1e9, 0 FROM n"),
                           {kItems});
                // Every printer a number: all three options ticked.
                db.Execute(QStringLiteral("UPDATE Setup SET ReceiptPrinter = '0', KitchenPrinter = '0', "
                                          "BarPrinter = '0'"));
            });
        }
        StartMainScreenWithoutPasswords();
        qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
        qv::DrawerDevice = QStringLiteral("none");
        qv::PolePort = QStringLiteral("none");
        qv::SetInstalledPrintersForTest(QStringList{});
        qv::RecordPrinting(true);
        qv::SelectedSeat = QStringLiteral("12");
    }
    ~Restaurant() {
        qv::RecordPrinting(false);
        qv::SetInstalledPrintersForTest(std::nullopt);
        qv::ResetScreens();
        qv::CloseAllConnections();
    }
};

qv::Form53& OpenOrder() {
    auto& order = qv::screen<qv::Form53>();
    order.OpenOrder(QStringLiteral("12"), false);
    QCoreApplication::processEvents();
    return order;
}

void EnterLines(qv::Form53& order, int from, int lines = kLines) {
    for (int line = 0; line < lines; ++line) {
        order.Text1->setText(ItemNumber(1 + ((from + line) * 7919) % kItems));
        order.Text7->setText(QStringLiteral("2"));
        int enter = 13;
        order.Text1_KeyPress(enter);
    }
}

void BM_PlaceThirtyLinesWithThreeTickets(benchmark::State& state) {
    Restaurant restaurant;
    qv::Form53& order = OpenOrder();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::PrintRecording().Clear();
        EnterLines(order, kLines * round++);
        state.ResumeTiming();
        order.ImgCom71_Click();
        QCoreApplication::processEvents();
    }
    if (qv::PrintRecording().documentNumber != 3 || order.List1->count() != 0) state.SkipWithError("not placed");
}
BENCHMARK(BM_PlaceThirtyLinesWithThreeTickets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Table 12 holds an order of `lines` lines and nothing else, placed without
// tickets; the order screen shows it.
qv::Form53& PlaceAnOrder(int lines, int round) {
    {
        auto t = qv::OpenTableGrid();
        t.db().Execute(QStringLiteral("DELETE FROM TableGrid"));
    }
    qv::Form53& order = OpenOrder();
    order.ImgChk_Click(1);
    order.ImgChk_Click(2);
    order.ImgChk_Click(3);
    EnterLines(order, lines * round, lines);
    order.ImgCom71_Click();
    QCoreApplication::processEvents();
    return order;
}

// Rounds of table 12's order of `lines` lines checked out until the main
// screen is painted with them; with `pay`, paid in cash too, the sale
// stored, its receipt printed and the paid lines taken off the order.
void CheckOutRounds(benchmark::State& state, bool pay) {
    const int lines = int(state.range(0));
    Restaurant restaurant;
    qv::Form1& main = qv::screen<qv::Form1>();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main.ImgCom3_Click();
        qv::Form53& order = PlaceAnOrder(lines, round++);
        state.ResumeTiming();
        order.ImgCom66_Click();
        main.Window()->repaint();
        if (!pay) continue;
        qv::SaleInvoiceNumber = QString::number(qv::TakeNextInvoiceNumber());
        qv::PaymentText = QStringLiteral("Cash");
        qv::TenderedAmount = 1e6;
        qv::ResolveSaleCustomer();
    }
    auto t = qv::OpenLocalSalesGrid();
    const int onTicket =
        t.db().SelectValue(QStringLiteral("SELECT count(*) FROM SalesGrid WHERE OrderTable = '12'")).toInt();
    auto grid = qv::OpenTableGrid();
    const int placed = grid.db().SelectValue(QStringLiteral("SELECT count(*) FROM TableGrid")).toInt();
    if (pay ? onTicket != 0 || placed != 0 : onTicket != lines) state.SkipWithError(pay ? "not paid" : "not checked out");
}

void BM_CheckOut(benchmark::State& state) { CheckOutRounds(state, false); }
BENCHMARK(BM_CheckOut)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// For instruction counts, callgrind collects inside the two steps alone
// (one command line):
//   valgrind --tool=callgrind --toggle-collect='qv::Form53::ImgCom66_Click*'
//     --toggle-collect='qv::ResolveSaleCustomer*'
//     build/bench/bench_order_actions --benchmark_filter=CheckOutAndPay
void BM_CheckOutAndPay(benchmark::State& state) { CheckOutRounds(state, true); }
BENCHMARK(BM_CheckOutAndPay)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

// SQLite alone on the same file, the yardstick of Check Out: in one
// transaction the order's lines read, each line's item and its class's
// rates looked up by statements prepared beforehand, and the lines written
// to the ticket with their table's mark.
void BM_SqliteCheckOut(benchmark::State& state) {
    const int lines = int(state.range(0));
    Restaurant restaurant;
    qv::Form1& main = qv::screen<qv::Form1>();
    const QByteArray file = QFile::encodeName(qv::OpenLocalSalesGrid().db().Path());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main.ImgCom3_Click();
        PlaceAnOrder(lines, round++);
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        const auto prepare = [db](const char* sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            return st;
        };
        sqlite3_stmt* readOrder = prepare(
            "SELECT qty, ItemID FROM TableGrid WHERE \"table\" = '12' COLLATE BINARY ORDER BY rowid");
        sqlite3_stmt* readItem = prepare(
            "SELECT itemdescription, supplyprice, markup, Class, stock, dtq FROM Inventory "
            "WHERE upper(trim(ItemID)) = ?1");
        sqlite3_stmt* readRates = prepare("SELECT tax, tax2 FROM Markup WHERE Class = ?1");
        sqlite3_stmt* addLine = prepare(
            "INSERT INTO SalesGrid (itemno, Description, price, qty, ItemID, tax, tax2, OrderTable) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '12')");
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        int number = 0;
        while (sqlite3_step(readOrder) == SQLITE_ROW) {
            const double qty = sqlite3_column_double(readOrder, 0);
            sqlite3_bind_value(readItem, 1, sqlite3_column_value(readOrder, 1));
            if (sqlite3_step(readItem) != SQLITE_ROW) state.SkipWithError("no such item");
            sqlite3_bind_value(readRates, 1, sqlite3_column_value(readItem, 3));
            double rate1 = 0, rate2 = 0;
            if (sqlite3_step(readRates) == SQLITE_ROW) {
                rate1 = sqlite3_column_double(readRates, 0);
                rate2 = sqlite3_column_double(readRates, 1);
            }
            const double price = qty * sqlite3_column_double(readItem, 1) * (1 + sqlite3_column_double(readItem, 2) / 100);
            sqlite3_bind_int(addLine, 1, ++number);
            sqlite3_bind_value(addLine, 2, sqlite3_column_value(readItem, 0));
            sqlite3_bind_double(addLine, 3, price);
            sqlite3_bind_double(addLine, 4, qty);
            sqlite3_bind_value(addLine, 5, sqlite3_column_value(readOrder, 1));
            sqlite3_bind_double(addLine, 6, rate1);
            sqlite3_bind_double(addLine, 7, rate2);
            if (sqlite3_step(addLine) != SQLITE_DONE) state.SkipWithError("the line was not stored");
            for (sqlite3_stmt* st : {readItem, readRates, addLine}) sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        for (sqlite3_stmt* st : {readOrder, readItem, readRates, addLine}) sqlite3_finalize(st);
        sqlite3_close(db);
        if (number != lines) state.SkipWithError("not checked out");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SqliteCheckOut)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
