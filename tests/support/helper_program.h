#pragma once
// What the tests' helper programs (the small registers under tests/*/helpers/
// that the tests start as processes of their own) share. Header-only: they
// link the program's library, not the test support.

#include <signal.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "db/db_error.h"
#include "ui/msgbox_recorder.h"

namespace qv::helper {

// A kill point: the process kills itself, as a power cut would, at the
// HIT-th pass of the named STEP of the program's work.
struct KillPoint {
    static inline QByteArray step;
    static inline int hit = 0;
    static void AtStep(const char* reached) {
        if (step == reached && --hit == 0) ::raise(SIGKILL);
    }
};

// Arms the kill point from the arguments STEP HIT at `args[at]` and after,
// when given, and returns the hook to set; null without them.
using StepHook = void (*)(const char* step);
inline StepHook KillPointFrom(const QStringList& args, int at) {
    if (args.size() < at + 2) return nullptr;
    KillPoint::step = args.at(at).toLatin1();
    KillPoint::hit = args.at(at + 1).toInt();
    return KillPoint::AtStep;
}

// Runs the helper's work; a database failure is written to standard error
// and ends it with status 1.
template <typename Work>
int ReportingDbErrors(Work&& work) {
    try {
        return work();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// Writes the first message the program showed to standard error; false when
// it showed none.
inline bool ReportedAMessage() {
    for (const MsgBoxRecord& m : RecordedMsgBoxes()) {
        std::fprintf(stderr, "%s\n", qPrintable(m.prompt));
        return true;
    }
    return false;
}

}  // namespace qv::helper
