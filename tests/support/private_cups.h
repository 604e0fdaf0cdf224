#pragma once
// A CUPS server of the test's own, for printing to real print queues: a
// cupsd on a socket in a temporary folder (its configuration, spool, logs
// and programs there too), with queues whose backend keeps each job's
// document, title and queue as files the test reads. The process and libcups
// in it talk to this server while the object lives (CUPS_SERVER); helper
// programs started meanwhile inherit it. The server is killed with the
// object, and dies with the test process if that dies first.
//
//   PrivateCups cups({{"Reports"}, {"Kitchen", PrivateCups::kStopped}});
//   ASSERT_TRUE(cups.Running()) << cups.Log();
//   ... print to "Reports" ...
//   const auto jobs = cups.WaitForJobs(1);

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

class PrivateCups {
public:
    enum State { kIdle, kStopped, kRejecting };
    struct Queue {
        QString name;
        State state = kIdle;
        // The queue's paper (points), which it tells its programs through a
        // printer description that takes PDF as it is; none: a raw queue,
        // whose paper the programs choose themselves.
        QSizeF paper = {};
        double margin = 0;  // points all round the paper that it cannot print on
    };
    struct Job {
        int id = 0;
        QString queue, title;
        QByteArray document;
        QString path;  // the document's file
    };

    explicit PrivateCups(const QList<Queue>& queues);
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // The server answers on its socket.
    bool Running() const { return running_; }
    // The end of the server's log, for a failure message.
    QString Log() const;

    // The jobs the queues have printed so far, by their number.
    QList<Job> Jobs() const;
    // Waits until `count` jobs are printed or `milliseconds` have passed.
    QList<Job> WaitForJobs(int count, int milliseconds = 20000) const;
    // Waits until the server has no job left to print (pending, held or
    // printing), so that none can still arrive.
    bool WaitUntilIdle(int milliseconds = 20000) const;

    // Takes a queue off the server, as an administrator deleting a printer
    // does while the register runs; false (with the server's word in Log())
    // when it is still there.
    bool DeleteQueue(const QString& name) const;

private:
    QTemporaryDir dir_;
    QProcess cupsd_;
    QByteArray serverBefore_;
    bool hadServer_ = false;
    bool running_ = false;
};

}  // namespace qv::test
