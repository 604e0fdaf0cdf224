#pragma once
// What the benchmarks share around their measurements: running them, and the
// data folders they run on.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "db/database.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "platform/data_folder.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

// Google Benchmark over the benchmarks named on the command line.
inline void RunSpecifiedBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// The main of the benchmarks that run no screens: Qt's core application, the
// benchmarks, and every file closed after.
inline int RunCoreBenchmarks(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    RunSpecifiedBenchmarks(argc, argv);
    qv::CloseAllConnections();
    return 0;
}

// A data folder of its own, made afresh for a benchmark's screens: no pauses,
// messages noted, every file closed first; when it goes, the screens and the
// files are closed before the folder is removed.
struct FreshDataFolder {
    QTemporaryDir dir;
    FreshDataFolder() {
        qv::SetPauseScale(0);
        qv::RecordMsgBoxes(true);
        qv::CloseAllConnections();
        qv::SetDataFolder(dir.path());
        qv::InitialiseDataFolder();
    }
    ~FreshDataFolder() {
        qv::ResetScreens();
        qv::CloseAllConnections();
    }
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;
};

// The printer of a task ("ReceiptPrinter") stored as Hardware Setup stores
// it: its position among the installed printers, and its name.
inline void StoreTaskPrinter(const QString& field, const QString& printer) {
    auto t = qv::OpenLocalSetup();
    t->Edit();
    t->SetValue(field, QString::number(qv::InstalledPrinters().indexOf(printer)));
    t->SetValue(field + QStringLiteral("Name"), printer);
    t->Update();
}

// The data folder of the whole run, made at the first call: true only then,
// so that the caller fills it once.
inline bool MakeRunDataFolder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (made) return false;
    made = true;
    qv::SetDataFolder(dir.path());
    qv::InitialiseDataFolder();
    return true;
}
