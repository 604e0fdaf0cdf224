// The customer records editor over 100,000 customers, the match always in
// the last row: leaving a name, phone or e-mail box until the editor is
// filled (target: median at most 30 ms), one type-ahead keystroke (at most
// 10 ms) and Submit of a new customer (at most 20 ms). The name and e-mail
// lookups, the keystroke and Submit run on two files: names and addresses
// all in ASCII (argument 0), and a third of the customers with names and
// addresses in other letters (argument 1), which must cost no more than 1.5
// times as much (2 times for the e-mail lookup). And the customer grid
// shown (at most 300 ms), "Calculate Report" of every customer with all
// three includes until the results box is filled (at most 3 s), and of the
// buyers of one item among 1,000,000 sale lines (at most 2 s). And Update of
// a customer the editor shows, its comment changed.
//   build/bench/bench_customers
// The customer files are made once per run in temporary folders.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "customers/customer_editor.h"
#include "customers/customer_grid.h"
#include "customers/mailing_list.h"
#include "db/first_run.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace {

constexpr int kCustomers = 100000;

QString Number(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

// The names of a file: all ASCII, or every third customer (and the last one,
// the one looked up) in other letters.
enum Names { kAscii = 0, kAccented = 1 };
bool Accented(Names names, int n) { return names == kAccented && (n % 3 == 0 || n == kCustomers); }

QString FirstName(Names names, int n) {
    return (Accented(names, n) ? QStringLiteral("Łukasz") : QStringLiteral("First")) + Number(n);
}
QString LastName(Names names, int n) {
    static const QStringList accented = {QStringLiteral("Ødegaard-Lastrow"), QStringLiteral("Dvořák"),
                                         QStringLiteral("Nguyễn"), QStringLiteral("Ærøskøbing"),
                                         QStringLiteral("Łukasiewicz")};
    return (Accented(names, n) ? accented.at(n % accented.size()) : QStringLiteral("Last")) + Number(n);
}
QString Addresses(Names names, int n) {
    if (Accented(names, n)) return QStringLiteral("łukasz.dvořák%1@example.pl;other%1@exämple.org;").arg(Number(n));
    return QStringLiteral("c%1@example.com;other%1@example.org;").arg(Number(n));
}

// Customers as the editor stores them, every one with two addresses.
void FillCustomers(Names names) {
    auto t = qv::OpenCustomer();
    qv::Database& db = t.db();
    qv::InOneTransaction(db, [&] {
        for (int n = 1; n <= kCustomers; ++n)
            db.Execute(QStringLiteral("INSERT INTO Customer (customerid, FName, mi, Lname, Address, city, State, Zip, "
                                      "Country, home, Cell, work, Email, birthdate, Picture, Comments, Comment2, "
                                      "comment3, specialssent) VALUES (?1, ?2, 'none', ?3, ?4, 'Springfield', 'IL', "
                                      "'62701', 'USA', ?5, ?6, 'none', ?7, 'none', 'none', ?8, 'none', 'none', 0)"),
                       {n, FirstName(names, n), LastName(names, n), QStringLiteral("%1 Main Street").arg(n),
                        QStringLiteral("555-1") + Number(n), QStringLiteral("555-2") + Number(n),
                        Addresses(names, n), QStringLiteral("A regular since %1").arg(2000 + n % 20)});
        db.Execute(QStringLiteral("UPDATE Setup SET CustNum = ?1"), {kCustomers});
    });
    // As the register brings a file up to date when it starts: the keys of
    // the names in other letters stored.
    qv::UpdateIndexes(qv::DatabasePath);
}

// The editor over the file of these names (each file made once).
qv::Form21& Editor(Names names = kAscii) {
    static QTemporaryDir dirs[2];
    static bool filled[2] = {false, false};
    qv::CloseAllConnections();
    qv::SetDataFolder(dirs[names].path());
    if (!filled[names]) {
        qv::InitialiseDataFolder();
        FillCustomers(names);
        filled[names] = true;
    }
    static qv::Form21* editor = [] {
        qv::SetPauseScale(0);
        qv::RecordMsgBoxes(true);
        qv::Form21& e = qv::screen<qv::Form21>();
        e.Load();
        e.Show();
        return &e;
    }();
    return *editor;
}

void Report(benchmark::State& state, std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
}

// One lookup: the boxes typed (untimed), then the box left until the
// editor shows the customer.
template <typename Type, typename Leave>
void Lookup(benchmark::State& state, Names names, Type type, Leave leave) {
    qv::Form21& e = Editor(names);
    std::vector<double> times;
    for (auto _ : state) {
        e.ImgCom6_Click();
        type(e);
        QElapsedTimer timer;
        timer.start();
        leave(e);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (e.Text4->text() != QString::number(kCustomers)) state.SkipWithError("not found");
    }
    Report(state, times);
}

// The names typed in the other letter case.
void BM_LeaveLastNameBox(benchmark::State& state) {
    const auto names = Names(state.range(0));
    Lookup(
        state, names,
        [names](qv::Form21& e) {
            e.Text1->setText(FirstName(names, kCustomers).toLower());
            e.Text2->setText(LastName(names, kCustomers).toUpper());
        },
        [](qv::Form21& e) { e.Text2_LostFocus(); });
}
BENCHMARK(BM_LeaveLastNameBox)->Arg(kAscii)->Arg(kAccented)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LeaveCellPhoneBox(benchmark::State& state) {
    Lookup(
        state, kAscii, [](qv::Form21& e) { e.Text5->setText(QStringLiteral(" 555-2") + Number(kCustomers)); },
        [](qv::Form21& e) { e.Text5_LostFocus(); });
}
BENCHMARK(BM_LeaveCellPhoneBox)->UseManualTime()->Unit(benchmark::kMillisecond);

// The second address of the last customer, typed in capitals.
void BM_LeaveEmailBox(benchmark::State& state) {
    const auto names = Names(state.range(0));
    const QString typed = Addresses(names, kCustomers).section(QLatin1Char(';'), 1, 1).toUpper();
    Lookup(
        state, names, [typed](qv::Form21& e) { e.Combo1->setEditText(typed); },
        [](qv::Form21& e) { e.Combo1_LostFocus(); });
}
BENCHMARK(BM_LeaveEmailBox)->Arg(kAscii)->Arg(kAccented)->UseManualTime()->Unit(benchmark::kMillisecond);

// One key typed into the last-name box, completed from the last customer.
void BM_TypeAheadKeystroke(benchmark::State& state) {
    const auto names = Names(state.range(0));
    qv::Form21& e = Editor(names);
    qv::AutoCompleteEnabled = true;
    std::vector<double> times;
    const QString typed = LastName(names, kCustomers).toLower().chopped(2);
    for (auto _ : state) {
        qv::AutoCompleteArmed = false;
        e.Text2->setText(typed);
        e.Text2->end(false);
        qv::AutoCompleteArmed = true;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        QCoreApplication::sendEvent(e.Text2, &key);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (e.Text2->selectedText() != QStringLiteral("0")) state.SkipWithError("not completed");
    }
    Report(state, times);
}
BENCHMARK(BM_TypeAheadKeystroke)->Arg(kAscii)->Arg(kAccented)->UseManualTime()->Unit(benchmark::kMillisecond);

// Submit of a new customer with both names typed: the duplicate test, the
// number and the row stored, the editor emptied.
void BM_Submit(benchmark::State& state) {
    const auto names = Names(state.range(0));
    qv::Form21& e = Editor(names);
    qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
    std::vector<double> times;
    static int n = 0;  // the benchmark is run more than once: every customer new
    for (auto _ : state) {
        e.ImgCom6_Click();
        ++n;
        e.Text1->setText(names == kAccented ? QStringLiteral("Thị") : QStringLiteral("New"));
        e.Text2->setText((names == kAccented ? QStringLiteral("Nguyễn %1") : QStringLiteral("Customer %1")).arg(n));
        e.Text3->setText(QStringLiteral("555-3%1").arg(n));
        QElapsedTimer timer;
        timer.start();
        e.ImgCom1_Click();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (!e.Text2->text().isEmpty()) state.SkipWithError("not stored");
    }
    Report(state, times);
}
BENCHMARK(BM_Submit)->Arg(kAscii)->Arg(kAccented)->UseManualTime()->Unit(benchmark::kMillisecond);

// Update of a customer found by its names among 100,000, its comment
// changed: the row rewritten with its keys, the editor emptied.
void BM_UpdateCustomer(benchmark::State& state) {
    qv::Form21& e = Editor(kAscii);
    qv::AutoCompleteEnabled = qv::AutoCompleteArmed = false;
    std::vector<double> times;
    int n = 0;
    for (auto _ : state) {
        e.ImgCom6_Click();
        const int customer = kCustomers - n % 1000;
        e.Text1->setText(FirstName(kAscii, customer));
        e.Text2->setText(LastName(kAscii, customer));
        e.Text2_LostFocus();
        if (e.Text4->text() != QString::number(customer)) state.SkipWithError("not found");
        e.Text6->setPlainText(QStringLiteral("Updated %1").arg(++n));
        qv::ClearRecordedMsgBoxes();
        QElapsedTimer timer;
        timer.start();
        e.ImgCom2_Click();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (!e.Text4->text().isEmpty() || !qv::RecordedMsgBoxes().isEmpty()) state.SkipWithError("not updated");
    }
    Report(state, times);
}
BENCHMARK(BM_UpdateCustomer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The customer grid shown with its first rows drawn.
void BM_GridOpen(benchmark::State& state) {
    Editor();
    for (auto _ : state) {
        qv::Form14& f = qv::screen<qv::Form14>();
        QElapsedTimer timer;
        timer.start();
        f.Show();
        f.Window()->grab();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (f.DataGrid1->model()->rowCount() < kCustomers) state.SkipWithError("rows missing");
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_GridOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void Calculate(benchmark::State& state, qv::Form64& f) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f.ImgCom12_Click();
        f.Text12->viewport()->grab();  // the results shown
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void BM_MailingListEveryCustomer(benchmark::State& state) {
    Editor();
    qv::Form64& f = qv::screen<qv::Form64>();
    f.Show();
    f.ImgCom14_Click();
    emit f.ImgUnChk6->clicked();
    emit f.ImgUnChk7->clicked();
    Calculate(state, f);
    if (f.Text12->toPlainText().count(QLatin1Char('\n')) < kCustomers * 9) state.SkipWithError("customers missing");
}
BENCHMARK(BM_MailingListEveryCustomer)->UseManualTime()->Unit(benchmark::kMillisecond);

// One item on every hundredth of 1,000,000 sale lines, bought by 1,000
// customers.
void BM_MailingListBuyers(benchmark::State& state) {
    Editor();
    static const bool filled = [] {
        auto t = qv::OpenCross();
        qv::Database& db = t.db();
        qv::InOneTransaction(db, [&] {
            for (int n = 0; n < 1000000; ++n)
                db.Execute(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, customerid) "
                                          "VALUES (?1, 1, ?2, 1, 2.5, ?3)"),
                           {n / 4, n % 100 == 0 ? QStringLiteral("COF1") : QStringLiteral("I%1").arg(n % 5000),
                            1 + n % kCustomers});
        });
        return true;
    }();
    qv::Form64& f = qv::screen<qv::Form64>();
    f.Show();
    f.ImgCom14_Click();
    f.ImgUnOpt_Click(3);
    f.Text2->setText(QStringLiteral(" cof1 "));
    Calculate(state, f);
    if (!filled || f.Text12->toPlainText().count(QLatin1Char('\n')) < 1000 * 4) state.SkipWithError("buyers missing");
}
BENCHMARK(BM_MailingListBuyers)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
