// The time clock on five years of a busy shop: 50 employees and 100,000
// TimeClock rows. A punch (at most 20 ms), the entry editor's Edit (at most
// 20 ms) and the time-clock grid opened until its first rows show (at most
// 300 ms).
//   build/bench/bench_time_clock

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include "db/first_run.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "staff/time_clock.h"
#include "staff/time_clock_editor.h"
#include "staff/time_clock_grid.h"
#include "staff/time_clock_punch.h"
#include "ui/helpers.h"
#include "ui/query_grid.h"
#include "ui/regional.h"

namespace {

constexpr int kEmployees = 50;
constexpr int kRows = 100000;
const QDate kFirstDay(2021, 1, 1);
// 100,000 rows over 50 employees fill 2,000 days, so this is 1,999 days after the first: 23 June
// 2026. The division must leave no remainder, or a last, partly filled day would lie beyond it.
const QDate kLastDay = kFirstDay.addDays(kRows / kEmployees - 1);

QString Number(int n) { return QStringLiteral("E%1").arg(n); }

// Each benchmark calls this, but only the first call of the run gets past the check; later ones
// work on the same database, with the rows that earlier punches left in it.
void MakeRegister() {
    if (!MakeRunDataFolder()) return;
    qv::DbHandle file = qv::OpenDatabase(qv::DatabasePath);
    qv::Database& db = file.db();
    qv::InOneTransaction(db, [&] {
        for (int n = 1; n <= kEmployees; ++n)
            db.Execute(QStringLiteral("INSERT INTO Employee (empnumber, empfn, empln) VALUES (?1, 'Staff', ?2)"),
                       {Number(n), QStringLiteral("Member %1").arg(n)});
        // Day by day, every employee a shift with a break.
        for (int row = 0; row < kRows; ++row) {
            // Rows 0 to 49 are employees 1 to 50 on the first day; row 50 is employee 1 again, a
            // day later.
            const int n = row % kEmployees + 1;
            // The first punch varies by employee: number 37 starts at 8:37:00 AM (7 + 37 % 3, then
            // 37 % 60).
            db.Execute(QStringLiteral("INSERT INTO TimeClock (empnumber, Date, in1, out1, in2, out2, in3, out3) "
                                      "VALUES (?1, ?2, ?3, '12:00:00 PM', '12:30:00 PM', '4:30:00 PM', '', '')"),
                       {Number(n), kFirstDay.addDays(row / kEmployees).toString(Qt::ISODate),
                        QStringLiteral("%1:%2:00 AM").arg(7 + n % 3).arg(n % 60, 2, 10, QLatin1Char('0'))});
        }
    });
    file.Close();
    StartMainScreenWithoutPasswords();
    qv::ClearRecordedMsgBoxes();  // the small display's warning
}

void BM_Punch(benchmark::State& state) {
    MakeRegister();
    qv::Form19& clock = qv::screen<qv::Form19>();
    clock.Show();
    static long punch = 0;  // on from the last repetition
    qv::ClearRecordedMsgBoxes();
    for (auto _ : state) {
        // Each employee six times a day, then the next day.
        qv::SetNow(QDateTime(kLastDay.addDays(1 + punch / (6 * kEmployees)), QTime(9, 0)));
        // Punches 0 to 299 fall on the day after the last filled one, and punch 300 is E1 on the
        // next day, so no punch lands on a date filled above.
        clock.Text1->setText(Number(int(punch % kEmployees) + 1));
        ++punch;
        clock.PunchInOut();
    }
    // Messages were cleared before the loop, so one found here came from a punch.
    if (!qv::RecordedMsgBoxes().isEmpty()) state.SkipWithError(qPrintable(qv::RecordedMsgBoxes().last().prompt));
    clock.Unload();
}
BENCHMARK(BM_Punch)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_Edit(benchmark::State& state) {
    MakeRegister();
    qv::Form26& editor = qv::screen<qv::Form26>();
    editor.Show();
    // Day 1000 is 28 September 2023, in the middle of the filled rows, where E37 has exactly one.
    editor.Text9->setText(qv::ShortDate(kFirstDay.addDays(1000)));
    editor.Text1->setText(Number(37));
    qv::ClearRecordedMsgBoxes();
    for (auto _ : state) editor.ImgCom4_Click();
    if (editor.Text3->text().isEmpty() || !qv::RecordedMsgBoxes().isEmpty()) state.SkipWithError("no row shown");
    editor.Unload();
}
BENCHMARK(BM_Edit)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_OpenGrid(benchmark::State& state) {
    MakeRegister();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qv::Form18& grid = qv::screen<qv::Form18>();
        grid.Show();
        // Handles events for at most about 1 ms, so that the clock stops at the first rows and the
        // rest are read untimed below.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);  // laid out and painted
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        auto* model = static_cast<qv::QueryGridModel*>(grid.DataGrid1->model());
        if (model->rowCount() == 0) state.SkipWithError("no row shown");
        while (model->Reading()) QCoreApplication::processEvents();
        // More rows than were filled is fine, as punches may have added some.
        if (model->rowCount() < kRows) state.SkipWithError("not every row listed");
        grid.Unload();
        // No event loop runs here to carry out deferred deletions, so they are delivered before
        // the next opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    return RunOffscreenBenchmarks(argc, argv);
}
