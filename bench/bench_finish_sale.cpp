// The end of a 20-line cash sale: the invoice number taken, the walk-in
// customer found, the invoice and its lines stored, the ticket emptied, the
// roll receipt printed (into the recording device) and the screen cleared;
// with no past invoices and with a million (two lines each). Beside it,
// SQLite's own figure for the sale's database work: the invoice and its lines
// stored in one transaction and read back by invoice number.
//   build/bench/bench_finish_sale

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "completion/sale_completion.h"
#include "db/database.h"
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

// SQLite alone on the same file: the invoice row and its 20 lines stored in
// one transaction, then the invoice's date and its lines read back by number.
void BM_SqliteStoreAndReadSale(benchmark::State& state) {
    TheRegister();
    EnsurePastInvoices(long(state.range(0)));
    const QString file = qv::OpenDatabase(qv::DatabasePath).db().Path();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    };
    sqlite3_stmt* addInvoice = prepare(
        "INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource, payment, refunded)"
        " VALUES (?1, '2024-05-01', '12:00:00', 'none', 'REG1', 'none', 'Cash', 0)");
    sqlite3_stmt* addLine = prepare(
        "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
        " VALUES (?1, ?2, ?3, 1, 3.5, '7', '0', 1)");
    sqlite3_stmt* readInvoice = prepare("SELECT Date, Time FROM Invoice WHERE invoiceid = ?1 ORDER BY rowid LIMIT 1");
    sqlite3_stmt* readLines =
        prepare("SELECT lineid, ItemID, qty, price, tax, tax2 FROM \"Cross\" WHERE invoiceid = ?1 ORDER BY lineid");
    qint64 number = 900000000;
    double sum = 0;
    for (auto _ : state) {
        ++number;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(addInvoice, 1, number);
        sqlite3_step(addInvoice);
        sqlite3_reset(addInvoice);
        for (int line = 1; line <= kLines; ++line) {
            const QByteArray item = QStringLiteral("DISH%1").arg(line).toUtf8();
            sqlite3_bind_int64(addLine, 1, number);
            sqlite3_bind_int(addLine, 2, line);
            sqlite3_bind_text(addLine, 3, item.constData(), int(item.size()), SQLITE_TRANSIENT);
            sqlite3_step(addLine);
            sqlite3_reset(addLine);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(readInvoice, 1, number);
        if (sqlite3_step(readInvoice) != SQLITE_ROW) state.SkipWithError("invoice not found");
        sqlite3_reset(readInvoice);
        sqlite3_bind_int64(readLines, 1, number);
        while (sqlite3_step(readLines) == SQLITE_ROW) sum += sqlite3_column_double(readLines, 3);
        sqlite3_reset(readLines);
    }
    benchmark::DoNotOptimize(sum);
    // The rows go again, so that the program's own sales see the same history.
    sqlite3_exec(db,
                 "DELETE FROM Invoice WHERE invoiceid > 900000000;"
                 "DELETE FROM \"Cross\" WHERE invoiceid > 900000000",
                 nullptr, nullptr, nullptr);
    for (sqlite3_stmt* st : {addInvoice, addLine, readInvoice, readLines}) sqlite3_finalize(st);
    sqlite3_close(db);
}
void Runs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Without history first: the history is made once and stays.
BENCHMARK(BM_FinishCashSale)->Arg(0)->UseManualTime()->Apply(Runs);
BENCHMARK(BM_SqliteStoreAndReadSale)->Arg(0)->Apply(Runs);
BENCHMARK(BM_FinishCashSale)->Arg(1000000)->UseManualTime()->Apply(Runs);
BENCHMARK(BM_SqliteStoreAndReadSale)->Arg(1000000)->Apply(Runs);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
