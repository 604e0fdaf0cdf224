// A log-in against 50 employees with hashed passwords (the password box
// answered at once), and one access-right guard after it.
//   build/bench/bench_login

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ui/controls.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/log_in.h"
#include "mainscreen/passwords.h"
#include "db/table_openers.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/login_form.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/msgbox_recorder.h"

namespace {

constexpr int kEmployees = 50;

// A register whose 50 employees each have their own password and the right
// "pass5"; the manager password is no longer the factory one.
void MakeRegister() {
    if (!MakeRunDataFolder()) return;
    QStringList hashes;
    for (int n = 1; n <= kEmployees; ++n) hashes << qv::HashPassword(QStringLiteral("pw%1").arg(n));
    auto t = qv::OpenEmployee();
    for (int n = 1; n <= kEmployees; ++n) {
        t->AddNew();
        t->SetValue(QStringLiteral("empnumber"), QString::number(n));
        t->SetValue(QStringLiteral("EmpPass"), hashes.at(n - 1));
        t->SetValue(QStringLiteral("pass5"), true);
        t->Update();
    }
    t.Close();
    // The main screen is up, as a log-in always finds it: its own start-up
    // log-in runs here with passwords switched off.
    StartMainScreenWithoutPasswords();
    auto setup = qv::OpenLocalSetup();
    setup->Edit();
    setup->SetValue(QStringLiteral("Managerpass"), QStringLiteral("m4n4ger"));
    setup->Update();
    setup.Close();
    qv::HashPlainPasswordsAtStart();  // as the start-up does
}

// Presses Log-In; the box takes the last employee's password.
void LogIn() {
    qv::WhenModal(QStringLiteral("PassInputForm"), [](qv::Screen& s) {
        auto& box = static_cast<qv::InputBoxScreen&>(s);
        box.Text1->setText(QStringLiteral("pw%1").arg(kEmployees));
        box.ImgCom72_Click();
    });
    qv::screen<qv::Form61>().ImgCom1_Click();
}

void BM_LogIn(benchmark::State& state) {
    MakeRegister();
    for (auto _ : state) {
        qv::screen<qv::Form61>().Load();
        QElapsedTimer timer;
        timer.start();
        LogIn();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (qv::CurrentEmployeeNumber != QString::number(kEmployees)) state.SkipWithError("the log-in was refused");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_LogIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void BM_GuardAfterLogIn(benchmark::State& state) {
    MakeRegister();
    qv::screen<qv::Form61>().Load();
    LogIn();
    for (auto _ : state)
        if (!qv::CheckEmployeeRight(QStringLiteral("pass5"))) state.SkipWithError("the guard refused");
}
BENCHMARK(BM_GuardAfterLogIn)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    return RunOffscreenBenchmarks(argc, argv);
}
