// The end of a 20-line cash sale: the invoice number taken, the walk-in
// customer found, the invoice and its lines stored, the ticket emptied, the
// roll receipt printed (into the recording device) and the screen cleared;
// with no past invoices and with a million (two lines each). Beside it,
// SQLite's own figure for the same database work, written straight against
// the engine on the same file: the invoice number taken in a transaction of
// its own (read, raised, committed), then in one transaction the ticket's 20
// lines read, the walk-in customer found, the invoice and its lines stored
// and the ticket emptied, and the invoice read back by number. Both start
// from 20 lines on the ticket, rung up outside the timing. And storing a sale
// beside no customers and beside 100,000, with SQLite's figure beside it.
//   build/bench/bench_finish_sale

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "support/private_cups.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "mainscreen/form1.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace {

constexpr int kLines = 20;

// The database file opened by SQLite alone, as the program's own figures'
// yardstick: full synchronous commits, statements prepared once.
struct RawFile {
    sqlite3* db = nullptr;
    QList<sqlite3_stmt*> statements;
    explicit RawFile(const QString& file) {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~RawFile() {
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
        sqlite3_close(db);
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        statements << st;
        return st;
    }
};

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

Register& TheRegister() {
    static Register reg;
    return reg;
}

// The shop's history: past invoices numbered just below the next one, the
// counter moved past them. Plain SQL in one transaction.
void EnsurePastInvoices(long wanted) {
    static long made = 0;
    if (wanted <= made) return;
    const long adding = wanted - made;
    auto file = qv::OpenDatabase(qv::DatabasePath);
    qv::Database& db = file.db();
    qv::InOneTransaction(db, [&] {
        const qlonglong first =
            db.SelectValue(QStringLiteral("SELECT invnum FROM Setup ORDER BY rowid LIMIT 1")).toLongLong() + 1;
        db.Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
                           " INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource,"
                           " payment, refunded) SELECT ?1 + i, '2020-01-01', '12:00:00', 'none', 'REG1', 'none',"
                           " 'Cash', 0 FROM n"),
            {first, qlonglong(adding)});
        db.Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)"
                           " INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
                           " SELECT ?1 + i / 2, 1 + i % 2, 'DISH' || (1 + i % 20), 1, 3.5, '7', '0', 1 FROM n"),
            {first, qlonglong(adding * 2)});
        db.Execute(QStringLiteral("UPDATE Setup SET invnum = ?1 WHERE rowid = (SELECT min(rowid) FROM Setup)"),
                   {first + adding - 1});
    });
    made = wanted;
}

void BM_FinishCashSale(benchmark::State& state) {
    TheRegister();
    EnsurePastInvoices(long(state.range(0)));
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

// The same sale with its receipt really printed: on the receipt PDF printer
// (0), and on a system roll printer (1), a queue of a CUPS server of the
// benchmark's own whose backend keeps each job: drawn into a hidden PDF and
// handed to the queue. Measured up to the queue's taking the job; what the
// server does with it afterwards runs in its own process. For instruction
// counts, callgrind collects inside the sale alone (one command line):
//   valgrind --tool=callgrind --toggle-collect='qv::ResolveSaleCustomer*'
//     build/bench/bench_finish_sale --benchmark_filter=WithReceipt/1
void BM_FinishCashSaleWithReceipt(benchmark::State& state) {
    TheRegister();
    // 80 mm roll paper, and the margins of the receipt PDF printer, so that
    // both print the same receipt.
    static qv::test::PrivateCups cups(
        {{QStringLiteral("Receipt"), qv::test::PrivateCups::kIdle, QSizeF(226.77, 841.89), 18}});
    if (!cups.Running()) {
        state.SkipWithError("the CUPS server did not start");
        return;
    }
    const QString printer = state.range(0) == 1 ? QStringLiteral("Receipt") : QLatin1String(qv::ReceiptPdfPrinterName);
    StoreTaskPrinter(QStringLiteral("ReceiptPrinter"), printer);
    qv::RecordPrinting(false);
    qv::Form1& f = qv::screen<qv::Form1>();
    const int jobsBefore = int(cups.Jobs().size());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 1; i <= kLines; ++i) {
            f.Text1->setText(QStringLiteral("DISH%1").arg(i));
            f.Text7->setText(QStringLiteral("1"));
            int enter = 13;
            f.Text1_KeyPress(enter);
        }
        state.ResumeTiming();
        qv::SaleInvoiceNumber = QString::number(qv::TakeNextInvoiceNumber());
        qv::PaymentText = QStringLiteral("Cash");
        qv::TenderedAmount = 1000;
        qv::ResolveSaleCustomer();
        if (f.LineCounter != 0) {
            state.SkipWithError("the sale was not finished");
            break;
        }
    }
    if (state.range(0) == 1 && cups.WaitForJobs(jobsBefore + int(state.iterations())).size() <
                                   qsizetype(jobsBefore + state.iterations()))
        state.SkipWithError("not every receipt reached the queue");
    qv::RecordPrinting(true);
}

// SQLite alone on the same file, doing what the sale does to the database
// (see the top of the file); two commits, as the program's sale has.
void BM_SqliteStoreAndReadSale(benchmark::State& state) {
    TheRegister();
    EnsurePastInvoices(long(state.range(0)));
    RawFile raw(qv::OpenDatabase(qv::DatabasePath).db().Path());
    sqlite3* db = raw.db;
    const auto prepare = [&raw](const char* sql) { return raw.Prepare(sql); };
    auto run = [](sqlite3_stmt* st) {
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_reset(st);
    };
    sqlite3_stmt* ringUp = prepare(
        "INSERT INTO SalesGrid (itemno, Description, price, qty, ItemID, tax, tax2)"
        " VALUES (?1, 'Dish of the house', 3.5, 1, ?2, 7, 0)");
    sqlite3_stmt* readCounter = prepare("SELECT invnum FROM Setup WHERE rowid = (SELECT min(rowid) FROM Setup)");
    sqlite3_stmt* raiseCounter = prepare("UPDATE Setup SET invnum = ?1 WHERE rowid = (SELECT min(rowid) FROM Setup)");
    sqlite3_stmt* readTicket = prepare("SELECT itemno, ItemID, qty, price, tax, tax2 FROM SalesGrid ORDER BY rowid");
    sqlite3_stmt* walkIn = prepare(
        "SELECT customerid FROM Customer WHERE trim(Lname) = 'None' COLLATE BINARY ORDER BY rowid LIMIT 1");
    sqlite3_stmt* addInvoice = prepare(
        "INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource, payment, refunded)"
        " VALUES (?1, '2024-05-01', '12:00:00', 'none', 'REG1', 'none', 'Cash', 0)");
    sqlite3_stmt* addLine = prepare(
        "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
        " VALUES (?1, ?2, ?3, 1, 3.5, '7', '0', 1)");
    sqlite3_stmt* emptyTicket = prepare("DELETE FROM SalesGrid");
    sqlite3_stmt* readInvoice = prepare("SELECT Date, Time FROM Invoice WHERE invoiceid = ?1 ORDER BY rowid LIMIT 1");
    sqlite3_stmt* readLines =
        prepare("SELECT lineid, ItemID, qty, price, tax, tax2 FROM \"Cross\" WHERE invoiceid = ?1 ORDER BY lineid");
    qint64 counterBefore = 0;
    {
        sqlite3_step(readCounter);
        counterBefore = sqlite3_column_int64(readCounter, 0);
        sqlite3_reset(readCounter);
    }
    double sum = 0;
    for (auto _ : state) {
        // The ticket as the ring-up leaves it.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int line = 1; line <= kLines; ++line) {
            const QByteArray item = QStringLiteral("DISH%1").arg(line).toUtf8();
            sqlite3_bind_int(ringUp, 1, line);
            sqlite3_bind_text(ringUp, 2, item.constData(), int(item.size()), SQLITE_TRANSIENT);
            run(ringUp);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        QElapsedTimer timer;
        timer.start();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(readCounter);
        const qint64 number = sqlite3_column_int64(readCounter, 0) + 1;
        sqlite3_reset(readCounter);
        sqlite3_bind_int64(raiseCounter, 1, number);
        run(raiseCounter);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        QList<QByteArray> items;
        while (sqlite3_step(readTicket) == SQLITE_ROW)
            items.append(reinterpret_cast<const char*>(sqlite3_column_text(readTicket, 1)));
        sqlite3_reset(readTicket);
        run(walkIn);
        sqlite3_bind_int64(addInvoice, 1, number);
        run(addInvoice);
        for (int line = 1; line <= int(items.size()); ++line) {
            sqlite3_bind_int64(addLine, 1, number);
            sqlite3_bind_int(addLine, 2, line);
            sqlite3_bind_text(addLine, 3, items.at(line - 1).constData(), int(items.at(line - 1).size()),
                              SQLITE_TRANSIENT);
            run(addLine);
        }
        run(emptyTicket);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        sqlite3_bind_int64(readInvoice, 1, number);
        if (sqlite3_step(readInvoice) != SQLITE_ROW) state.SkipWithError("invoice not found");
        sqlite3_reset(readInvoice);
        sqlite3_bind_int64(readLines, 1, number);
        while (sqlite3_step(readLines) == SQLITE_ROW) sum += sqlite3_column_double(readLines, 3);
        sqlite3_reset(readLines);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (items.size() != kLines) state.SkipWithError("the ticket was not read");
    }
    benchmark::DoNotOptimize(sum);
    // The sales go again and the counter goes back, so that the program's
    // own sales see the same history.
    sqlite3_stmt* forget = prepare("DELETE FROM Invoice WHERE invoiceid > ?1");
    sqlite3_stmt* forgetLines = prepare("DELETE FROM \"Cross\" WHERE invoiceid > ?1");
    for (sqlite3_stmt* st : {forget, forgetLines}) {
        sqlite3_bind_int64(st, 1, counterBefore);
        run(st);
    }
    sqlite3_bind_int64(raiseCounter, 1, counterBefore);
    run(raiseCounter);
}
void Runs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);
}

// ---- storing a sale beside the shop's customers ----
// A sale without customer data is stored with the walk-in customer, found by
// its last name "None". Shops take their customer file over from elsewhere
// before their first sale, so the walk-in customer is the last row: with
// 100,000 customers before it (names as a shop's, accented ones among them)
// storing a sale must cost no more than 1.2 times its cost with none.

struct CustomerShop {
    QTemporaryDir dir;
    explicit CustomerShop(int customers) {
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
        auto file = qv::OpenDatabase(qv::DatabasePath);
        qv::Database& db = file.db();
        qv::InOneTransaction(db, [&] {
            db.Execute(QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1),"
                           " first(k, name) AS (VALUES (0, 'Łukasz'), (1, 'Thị'), (2, 'Anne-Marie'), (3, 'José'),"
                           " (4, 'Ødegaard'), (5, 'Chloé'), (6, 'John')),"
                           " last(k, name) AS (VALUES (0, 'Dvořák'), (1, 'Nguyễn'), (2, 'Smith'), (3, 'Müller'),"
                           " (4, 'O''Brien'), (5, 'García'), (6, 'Nonet'), (7, 'Noneman'))"
                           " INSERT INTO Customer (customerid, FName, Lname, home, Email, Comments)"
                           " SELECT i, first.name, last.name || ' ' || i, '555-' || i, 'c' || i || '@example.com',"
                           " 'none' FROM n JOIN first ON first.k = i % 7 JOIN last ON last.k = i % 8"),
                       {customers});
            db.Execute(QStringLiteral("UPDATE Setup SET CustNum = ?1"), {customers});
        });
    }
};

// The ticket of 20 lines, written as item entry writes them.
void PutTwentyLinesOnTicket() {
    auto t = qv::OpenLocalSalesGrid();
    qv::Database& db = t.db();
    qv::InOneTransaction(db, [&] {
        for (int line = 1; line <= kLines; ++line)
            db.Execute(QStringLiteral("INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price, tax, tax2)"
                                      " VALUES (?1, ?2, 'Dish of the house', 1, 3.5, 7, 0)"),
                       {line, QStringLiteral("DISH%1").arg(line)});
    });
}

void BM_StoreSaleBesideCustomers(benchmark::State& state) {
    CustomerShop shop(int(state.range(0)));
    qv::PaymentText = QStringLiteral("Cash");
    long number = 1;
    PutTwentyLinesOnTicket();
    qv::StoreSale(number, true);  // the walk-in customer, made by the first sale
    for (auto _ : state) {
        state.PauseTiming();
        PutTwentyLinesOnTicket();
        state.ResumeTiming();
        const QList<qv::SoldLine> sold = qv::StoreSale(++number, true);
        if (sold.size() != kLines) state.SkipWithError("the sale was not stored");
    }
    qv::CloseAllConnections();
}

// SQLite alone on the same file: the walk-in customer looked up, the invoice
// and its lines stored and the ticket emptied, in one transaction.
void BM_SqliteStoreSaleBesideCustomers(benchmark::State& state) {
    CustomerShop shop(int(state.range(0)));
    {
        PutTwentyLinesOnTicket();
        qv::StoreSale(1, true);  // the walk-in customer, made by the first sale
    }
    const QString file = qv::OpenDatabase(qv::DatabasePath).db().Path();
    qv::CloseAllConnections();
    RawFile raw(file);
    sqlite3* db = raw.db;
    const auto prepare = [&raw](const char* sql) { return raw.Prepare(sql); };
    sqlite3_stmt* walkIn = prepare(
        "SELECT customerid FROM Customer WHERE trim(Lname) = 'None' COLLATE BINARY ORDER BY rowid LIMIT 1");
    sqlite3_stmt* addInvoice = prepare(
        "INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource, payment)"
        " VALUES (?1, '2024-05-01', '12:00:00', 'none', 'REG1', 'none', 'Cash')");
    sqlite3_stmt* addLine = prepare(
        "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
        " VALUES (?1, ?2, ?3, 1, 3.5, '7', '0', ?4)");
    qint64 number = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PutTwentyLinesOnTicket();
        qv::CloseAllConnections();
        state.ResumeTiming();
        ++number;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (sqlite3_step(walkIn) != SQLITE_ROW) state.SkipWithError("no walk-in customer");
        const qint64 customer = sqlite3_column_int64(walkIn, 0);
        sqlite3_reset(walkIn);
        sqlite3_bind_int64(addInvoice, 1, number);
        sqlite3_step(addInvoice);
        sqlite3_reset(addInvoice);
        for (int line = 1; line <= kLines; ++line) {
            const QByteArray item = QStringLiteral("DISH%1").arg(line).toUtf8();
            sqlite3_bind_int64(addLine, 1, number);
            sqlite3_bind_int(addLine, 2, line);
            sqlite3_bind_text(addLine, 3, item.constData(), int(item.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(addLine, 4, customer);
            sqlite3_step(addLine);
            sqlite3_reset(addLine);
        }
        sqlite3_exec(db, "DELETE FROM SalesGrid; COMMIT", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(BM_StoreSaleBesideCustomers)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SqliteStoreSaleBesideCustomers)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

// Without history first: the history is made once and stays.
BENCHMARK(BM_FinishCashSale)->Arg(0)->UseManualTime()->Apply(Runs);
BENCHMARK(BM_SqliteStoreAndReadSale)->Arg(0)->UseManualTime()->Apply(Runs);
BENCHMARK(BM_FinishCashSaleWithReceipt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FinishCashSale)->Arg(1000000)->UseManualTime()->Apply(Runs);
BENCHMARK(BM_SqliteStoreAndReadSale)->Arg(1000000)->UseManualTime()->Apply(Runs);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
