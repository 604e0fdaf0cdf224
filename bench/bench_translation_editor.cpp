// The translation editor on a language file of 30 languages besides English:
// opening it on a language until its first phrase shows (the name answered,
// from the prompt's OK on), and saving the language's rows of all 28 tables
// ("< Back ").
//   build/bench/bench_translation_editor

#include <QElapsedTimer>
#include <QLineEdit>

#include "db/english_phrases.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "language/translation_editor.h"
#include "offscreen_main.h"
#include "platform/data_folder.h"

namespace {

const char* const kLanguages[] = {
    "Français",   "Español",    "Português", "Deutsch",  "Italiano", "Nederlands", "Čeština",    "Polski",
    "Ελληνικά",   "Русский",    "Türkçe",    "Magyar",   "Română",   "Svenska",    "Dansk",      "Norsk bokmål",
    "Suomi",      "Íslenska",   "Hrvatski",  "Slovenčina", "Български", "Українська", "Lietuvių", "Latviešu",
    "Eesti",      "Català",     "Galego",    "Euskara",  "日本語",   "Tiếng Việt",
};

// A language file as a shop's grows: the English rows, then 30 languages,
// each phrase a translation about as long as its English text.
void FillLanguages() {
    auto file = qv::OpenDatabase(QString::fromLatin1(qv::LanguageDatabaseFile));
    qv::InOneTransaction(file.db(), [&] {
        for (const char* language : kLanguages) {
            const QString name = QString::fromUtf8(language);
            for (const QString& table : qv::schema::PhraseTableNames()) {
                qv::Recordset rs = file.db().OpenRecordset(table);
                rs.AddNew();
                rs.SetValue(QStringLiteral("Language"), name);
                for (const qv::schema::PhraseKey& key : qv::schema::PhraseKeysOf(table)) {
                    const QString english =
                        qv::EnglishPhraseTexts().value(table + QLatin1Char('.') + QLatin1String(key.column));
                    rs.SetValue(QLatin1String(key.column), QStringLiteral("« %1 » (%2)").arg(english, name));
                }
                rs.Update();
            }
        }
    });
}

void PrepareFile() {
    if (!MakeRunDataFolder()) return;
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    FillLanguages();
}

// The editor opened as the regional settings screen opens it, its prompt
// answered with `name`; `answered` is called at the prompt's OK.
qv::Form48& OpenEditor(const QString& name, const std::function<void()>& answered = {}) {
    qv::WhenModal(QStringLiteral("Form43"), [name, answered](qv::Screen& s) {
        auto& box = static_cast<qv::InputBoxScreen&>(s);
        box.Text1->setText(name);
        if (answered) answered();
        box.ImgCom72_Click();
    });
    qv::OpenTranslationEditor();
    return qv::screen<qv::Form48>();
}

void Close(qv::Form48& editor) {
    editor.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The language file's connection is closed before each opening: the editor
// is opened once in a while, not right after another use of the file.
void BM_OpenTranslationEditor(benchmark::State& state) {
    PrepareFile();
    const QString name = QStringLiteral("Ελληνικά");
    for (auto _ : state) {
        qv::CloseAllConnections();
        QElapsedTimer timer;
        qv::Form48& editor = OpenEditor(name, [&] { timer.start(); });
        const qint64 shown = timer.nsecsElapsed();
        if (!editor.Visible() || editor.Text8->text().isEmpty() || !editor.LanguageExists) {
            state.SkipWithError("the editor did not show the language's first phrase");
            break;
        }
        state.SetIterationTime(double(shown) / 1e9);
        Close(editor);
    }
}
BENCHMARK(BM_OpenTranslationEditor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Every phrase changed since the last save, so that all 850 are written.
void BM_SaveLanguage(benchmark::State& state) {
    PrepareFile();
    const QString name = QStringLiteral("Português");
    int round = 0;
    for (auto _ : state) {
        qv::Form48& editor = OpenEditor(name);
        ++round;
        for (QString& translation : editor.Translations) translation = QStringLiteral("tradução %1").arg(round);
        QElapsedTimer timer;
        timer.start();
        editor.ImgCom1_Click();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (editor.IsLoaded()) {
            state.SkipWithError("the save failed");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_SaveLanguage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
