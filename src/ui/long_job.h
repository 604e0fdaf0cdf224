#pragma once
// A long printout, export or calculation that runs inside a click: the busy
// pointer from its start to its end, a progress window once it has run for a
// second, and the screens repainted on the way, so that the register never
// looks hung. What the user clicks or types meanwhile, anywhere but in the
// progress window, is dropped, not kept for later: a second press of Print
// during a printout prints nothing more.
//
// The progress window's Cancel calls the job off: its next step throws
// JobCancelled, which unwinds the job and ends the click without a word. A
// document begun on the printer is thrown away with it (see
// Printer::AbortDoc), as it is when a failure unwinds the job; a file being
// written is removed as by any failure.
//
//   LongJob job(QStringLiteral("Printing the report..."));
//   for (int i = 0; i < lines.size(); ++i) {
//       job.Progress(i, lines.size());
//       printer.Print(lines[i]);
//   }

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "ui/wait_cursor.h"

class QProgressDialog;

namespace qv {

// Thrown by a step of a job the user called off. Not a std::exception, so
// that the "go on past a failure" steps of a printout let it through.
struct JobCancelled {};

class LongJob {
public:
    explicit LongJob(const QString& what);
    ~LongJob();
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;

    // `done` of `total` steps (a total of 0: no known end). Cheap enough to
    // call for every line: it does something only every few hundredths of
    // a second, and at the first step.
    void Progress(qint64 done = 0, qint64 total = 0);
    // The screens' waiting events now, whatever the time since the last: a
    // stage's new text shows before the stage's work begins.
    void Refresh();

    // How long a job runs before its window shows (milliseconds).
    static constexpr int kDialogAfter = 1000;

private:
    friend class LongJobsAside;
    void ShowDialog();
    void CloseDialog();
    void RunEvents();

    const WaitCursor wait_;
    QString what_;
    QElapsedTimer running_, sinceEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
    qint64 done_ = 0, total_ = 0;  // as the last step gave them
    bool cancelled_ = false;
    int unwinding_;  // exceptions in flight when the job began
};

// While a message is shown (MsgBox): the progress windows of the jobs
// running are closed, so that the message, most often the one that ends a
// job (a printer that refused its report, where the workbook is), shows
// over nothing, and the busy pointer gives way to the normal one until the
// message is answered. A job that goes on afterwards shows its window
// again at its next step.
class LongJobsAside {
public:
    LongJobsAside();
    ~LongJobsAside();
    LongJobsAside(const LongJobsAside&) = delete;
    LongJobsAside& operator=(const LongJobsAside&) = delete;

private:
    bool pointer_ = false;  // the normal pointer put over the busy one
};

// ---- test seam ----------------------------------------------------------------

// How long a job runs before its progress window shows: 0 shows it at the
// first step, so that a test can act in it without waiting.
void SetLongJobDialogAfterForTest(int milliseconds);

}  // namespace qv
