// Opening screens in a language whose texts are twice as long as English,
// against English: the close register, the reservations and the floor
// designer, each loaded, shown and drawn whole (a grab paints every control,
// so every caption is laid out in its box), then closed.
//   build/bench/bench_long_language
// Target: each screen in the long language within 1.2 times English.
// Arguments: the screen (0 close register, 1 reservations, 2 floor
// designer) and the language (0 English, 1 the long one).

#include <QApplication>
#include <QPixmap>

#include "appointments/appointment_book.h"
#include "offscreen_main.h"
#include "reports/close_register_form.h"
#include "support/test_languages.h"
#include "tables/floor_designer.h"

namespace {

qv::Screen& Opened(int which) {
    switch (which) {
        case 0:
            return qv::screen<qv::Form13>();
        case 1:
            return qv::screen<qv::Form22>();
        default:
            return qv::screen<qv::Form52>();
    }
}

void BM_OpenScreen(benchmark::State& state) {
    FreshDataFolder folder;
    qv::test::AddDoubledEnglishLanguage(QStringLiteral("Long"));
    qv::test::ChooseLanguage(state.range(1) == 0 ? QStringLiteral("English") : QStringLiteral("Long"));
    for (auto _ : state) {
        qv::Screen& s = Opened(int(state.range(0)));
        s.Show();
        benchmark::DoNotOptimize(s.Window()->grab());
        state.PauseTiming();
        s.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qv::test::ChooseLanguage(QStringLiteral("English"));
}
BENCHMARK(BM_OpenScreen)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"screen", "long"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
