#pragma once
// A long printout or export that runs inside a click: the busy pointer from
// its start to its end, a progress dialog once it has run for a second, and
// the screens repainted on the way, so that the register never looks hung.
// Nothing the user types or clicks is taken meanwhile: it waits until the job
// is over, as it would during any other handler.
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

class LongJob {
public:
    explicit LongJob(const QString& what);
    ~LongJob();
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;

    // `done` of `total` steps (a total of 0: no known end). Cheap enough to
    // call for every line: it does something only every few hundredths of
    // a second.
    void Progress(qint64 done = 0, qint64 total = 0);

    // How long a job runs before its dialog shows (milliseconds).
    static constexpr int kDialogAfter = 1000;

private:
    void ShowDialog();

    const WaitCursor wait_;
    QString what_;
    QElapsedTimer running_, sinceEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace qv
