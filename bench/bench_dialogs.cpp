// Opening the text input box until it takes keys, and loading a language's
// 850 phrases at start-up.
//   build/bench/bench_dialogs

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "ui/controls.h"
#include "db/first_run.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "language/translation.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"
#include "ui/language.h"

namespace {

void BM_OpenTextInputBox(benchmark::State& state) {
    qv::SetPauseScale(0);
    for (auto _ : state) {
        QElapsedTimer timer;
        qint64 ready = 0;
        // Registered before the box opens, because TextInputBox below does not return until its
        // modal loop ends, and the click in this handler is what ends it.
        qv::WhenModal("Form43", [&](qv::Screen& s) {
            // Read before the click, so closing the box is not counted.
            ready = timer.nsecsElapsed();  // shown, focused, its loop running
            static_cast<qv::InputBoxScreen&>(s).ImgCom72_Click();
        });
        // Started only now, so that registering the handler stays outside the figure.
        timer.start();
        qv::TextInputBox(QStringLiteral("Please enter the quantity:"), QStringLiteral("1"));
        // Manual time is in seconds: 5,000,000 ns becomes 0.005, reported as 5 ms.
        state.SetIterationTime(double(ready) / 1e9);
        // Carries out pending deleteLater calls between openings, outside the measured time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenTextInputBox)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadLanguage(benchmark::State& state) {
    static QTemporaryDir dir;
    qv::SetDataFolder(dir.path());
    qv::InitialiseDataFolder();
    for (const QString& table : qv::schema::PhraseTableNames()) {
        auto t = qv::OpenTable(QString::fromLatin1(qv::LanguageDatabaseFile), table);
        t->AddNew();
        t->SetValue(QStringLiteral("Language"), QStringLiteral("Français"));
        // Starts at 1, so field 0 is left as it is; field 3, for example, gets "texte 3".
        for (int i = 1; i < t->FieldCount(); ++i) t->SetValue(t->FieldName(i), QStringLiteral("texte %1").arg(i));
        t->Update();
    }
    // Must match the Language text stored in the rows above.
    qv::LanguageName = QStringLiteral("Français");
    for (auto _ : state) {
        qv::LoadLanguagePhrases();
        benchmark::DoNotOptimize(qv::PhraseTable.size());
    }
}
BENCHMARK(BM_LoadLanguage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
