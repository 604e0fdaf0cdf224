// The checkbook over an Accounting of 100,000 entries in 20 accounts (5,000
// each) with 300 payees and 40 categories, accented names among them:
//   the register of a 5,000-entry account, grid bound and scrolled: at most 150 ms;
//   the register for a typed name that matches no account: at most 10 ms;
//   the load of the register screen (lists, quick view): at most 300 ms;
//   the payee box's completion and recall on a typed character: at most 30 ms;
//   each of the three reports with every account, category and payee chosen: at most 1 s;
//   Edit or Delete of an entry: at most 100 ms.
//   build/bench/bench_accounting

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

#include "accounting/register_screen.h"
#include "accounting/report_screen.h"
#include "dialogs/yes_no_box.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "ui/type_ahead_state.h"

namespace {

const QStringList kPayeeStems = {"Café Müller", "Bäckerei Schön", "Épicerie Noël", "Señor Peña", "Crème Brûlée",
                                 "ACME Rent",   "Baker's Supply", "Öl & Gas",      "Zoë's Farm", "Ångström Ice"};

QString AccountName(int n) { return QStringLiteral("Account %1 Ünïon").arg(n, 2, 10, QLatin1Char('0')); }

void MakeBooks() {
    if (!MakeRunDataFolder()) return;
    qv::DbHandle file = qv::OpenDatabase(qv::DatabasePath);
    qv::Database& db = file.db();
    const QDate first(2010, 1, 1);
    qv::InOneTransaction(db, [&] {
        for (int row = 0; row < 100000; ++row) {
            const int payee = row % 300;
            const bool deposit = row % 7 == 0;
            const double amount = (row % 9973) / 7.0 + 0.01;
            db.Execute(QStringLiteral("INSERT INTO Accounting (AccountID, Date, CheckID, Payee, Description, Deposit,"
                                      " Withdrawal, Category, Cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                       {AccountName(row % 20), first.addDays(row / 20 % 5000).toString(Qt::ISODate),
                        row % 3 ? QStringLiteral("none") : QString::number(1000 + row),
                        QStringLiteral("%1 %2").arg(kPayeeStems.at(payee % 10)).arg(payee / 10),
                        row % 2 ? QStringLiteral("none") : QStringLiteral("Rechnung für März"),
                        deposit ? amount : 0.0, deposit ? 0.0 : amount,
                        QStringLiteral("Catégorie %1").arg(row % 40), row % 5 ? QStringLiteral("C") : QStringLiteral("none")});
        }
    });
    file.Close();
    StartMainScreenWithoutPasswords();
    qv::AutoCompleteEnabled = true;
    qv::AutoCompleteArmed = true;
}

qv::Form33& Register() {
    MakeBooks();
    qv::Form33& f = qv::screen<qv::Form33>();
    f.Show();
    return f;
}

void BM_RegisterOfA5000EntryAccount(benchmark::State& state) {
    qv::Form33& f = Register();
    f.Combo1->setEditText(AccountName(7));
    for (auto _ : state) f.Combo1_Click();  // shown, refreshed, scrolled to the latest
    state.counters["rows"] = f.DataGrid1->model()->rowCount();
}
BENCHMARK(BM_RegisterOfA5000EntryAccount)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_RegisterForATypedNameOfNoAccount(benchmark::State& state) {
    qv::Form33& f = Register();
    int n = 0;
    for (auto _ : state) f.Combo1->setEditText(QStringLiteral("Acco") + QString::number(n++ % 2));
}
BENCHMARK(BM_RegisterForATypedNameOfNoAccount)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

void BM_LoadOfTheRegisterScreen(benchmark::State& state) {
    qv::Form33& f = Register();
    for (auto _ : state) {
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.Show();
    }
    state.counters["accounts"] = f.Combo1->count();
    state.counters["payees"] = f.Combo2->count();
}
BENCHMARK(BM_LoadOfTheRegisterScreen)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void BM_PayeeRecallOnATypedCharacter(benchmark::State& state) {
    qv::Form33& f = Register();
    f.Combo1->setEditText(AccountName(0));
    int n = 0;
    for (auto _ : state) {
        // A character typed after "Caf": completion arms, the box completes
        // and the payee's latest withdrawal in the account is recalled.
        qv::AutoCompleteArmed = true;
        f.Combo2->setEditText(n++ % 2 ? QStringLiteral("Café Müller 2") : QStringLiteral("Café Müller 4"));
    }
    if (f.Text4->text().isEmpty()) state.SkipWithError("nothing recalled");
}
BENCHMARK(BM_PayeeRecallOnATypedCharacter)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

void RunReport(benchmark::State& state, void (qv::Form57::*kind)()) {
    MakeBooks();
    qv::Form57& r = qv::screen<qv::Form57>();
    r.Show();
    (r.*kind)();
    r.Text3->setText(QStringLiteral("1/1/2010"));
    r.Text1->setText(QStringLiteral("12/31/2030"));
    for (auto _ : state) r.ImgCom12_Click();
    state.counters["lines"] = r.Text2->toPlainText().count(QLatin1Char('\n'));
    state.counters["payees"] = r.List3->count();
    r.Unload();
}

void BM_ReportIncomeAndSpending(benchmark::State& state) { RunReport(state, &qv::Form57::ImgUnOpt3_Click); }
BENCHMARK(BM_ReportIncomeAndSpending)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
void BM_ReportSpendingByPayee(benchmark::State& state) { RunReport(state, &qv::Form57::ImgUnOpt2_Click); }
BENCHMARK(BM_ReportSpendingByPayee)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
void BM_ReportSpendingByCategory(benchmark::State& state) { RunReport(state, &qv::Form57::ImgUnOpt1_Click); }
BENCHMARK(BM_ReportSpendingByCategory)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

// Edit of the latest entry of a 5,000-entry account: the other half of a
// transfer looked for in every account.
void BM_EditOfAnEntry(benchmark::State& state) {
    qv::Form33& f = Register();
    f.Combo1->setEditText(AccountName(5));
    f.Combo1_Click();
    f.DataGrid1_GotFocus();
    QAbstractItemModel* m = f.DataGrid1->model();
    for (auto _ : state) {
        f.DataGrid1->setCurrentIndex(m->index(m->rowCount() - 1, 0));
        f.ImgCom3_Click();
        state.PauseTiming();
        f.ImgCom5_Click();  // Cancel
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditOfAnEntry)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// Delete of an entry, answered Yes, the register shown again.
void BM_DeleteOfAnEntry(benchmark::State& state) {
    qv::Form33& f = Register();
    f.Combo1->setEditText(AccountName(6));
    f.Combo1_Click();
    f.DataGrid1_GotFocus();
    QAbstractItemModel* m = f.DataGrid1->model();
    for (auto _ : state) {
        f.DataGrid1->setCurrentIndex(m->index(m->rowCount() / 2, 0));
        qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
        f.ImgCom7_Click();
    }
}
BENCHMARK(BM_DeleteOfAnEntry)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    return RunOffscreenBenchmarks(argc, argv);
}
