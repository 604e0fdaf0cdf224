/*
 * Runs a cupsd from a temporary folder and reads back what its queues printed. The constructor
 * writes the configuration, starts the server, points libcups at its socket and waits until the
 * queues are listed. Printed jobs then pass through a small shell backend into the jobs folder,
 * which Jobs and WaitForJobs read without asking the server. WaitUntilIdle and DeleteQueue do talk
 * to it, over the default connection. The environment and the libcups setting belong to the whole
 * process, so two of these objects should not overlap.
 */
#include "support/private_cups.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace qv::test {
namespace {

// True only when every byte was written. Empty permissions leave the file with those it was
// created with.
bool Write(const QString& path, const QByteArray& text, QFile::Permissions permissions = {}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the document of each job as job-<id>.pdf in the folder its device
// names, with its title and queue beside it; the document takes its name
// last, once the other two are there.
const char* const kBackend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
out="${DEVICE_URI#keep:}"
if [ -n "$6" ]; then cp "$6" "$out/.job-$1"; else cat > "$out/.job-$1"; fi
printf '%s' "$3" > "$out/job-$1.title"
printf '%s' "$PRINTER" > "$out/job-$1.queue"
mv "$out/.job-$1" "$out/job-$1.pdf"
exit 0
)";

// A printer description of one paper size, printable within `margin`, for a
// printer that takes PDF documents as they are.
QByteArray Description(const QSizeF& paper, double margin) {
    const QByteArray w = QByteArray::number(paper.width(), 'f', 2), h = QByteArray::number(paper.height(), 'f', 2);
    // Left, bottom, right and top of the printable area: paper of 612 x 792 with a margin of 18
    // gives "18.00 18.00 594.00 774.00".
    const QByteArray area = QByteArray::number(margin, 'f', 2) + " " + QByteArray::number(margin, 'f', 2) + " " +
                            QByteArray::number(paper.width() - margin, 'f', 2) + " " +
                            QByteArray::number(paper.height() - margin, 'f', 2);
    const QByteArray size = "\"<</PageSize[" + w + " " + h + "]>>setpagedevice\"\n";
    // The dash in the cupsFilter line names no filter program, so a PDF reaches the backend
    // unchanged. The single size, Paper, is also the default one.
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"QVTEST.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Test)\"\n*ModelName: \"Test Printer\"\n*ShortNickName: \"Test Printer\"\n"
           "*NickName: \"Test Printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
           "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
           "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n*cupsVersion: 2.4\n"
           "*cupsFilter: \"application/pdf 0 -\"\n"
           "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
           "*DefaultPageSize: Paper\n*PageSize Paper/Paper: " + size + "*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
           "*DefaultPageRegion: Paper\n*PageRegion Paper/Paper: " + size + "*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: Paper\n*ImageableArea Paper/Paper: \"" + area + "\"\n"
           "*DefaultPaperDimension: Paper\n*PaperDimension Paper/Paper: \"" + w + " " + h + "\"\n";
}

}  // namespace

// Returns without an exception when something fails; running_ then stays false, so a test has to
// check Running() before it prints.
PrivateCups::PrivateCups(const QList<Queue>& queues) : dir_(QDir::tempPath() + QStringLiteral("/qv-cups-XXXXXX")) {
    const QString root = dir_.path();
    // These folders come first because QFile does not create missing parents when the files below
    // are written.
    for (const char* sub : {"conf/ppd", "spool", "log", "cache", "state", "bin/backend", "bin/daemon", "jobs"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    // The server's own helper, from the installed server.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"), root + QStringLiteral("/bin/daemon/cups-exec"));
    // Owner-only: the server runs a backend so made as its owner (root under
    // CI), with no other user to take over.
    Write(root + QStringLiteral("/bin/backend/keep"), kBackend,
          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray r = root.toUtf8();
    // Configuration, spool, logs and state all stay under the temporary folder. ServerBin points
    // there too, so the server finds only the backend and helper placed in bin.
    Write(root + QStringLiteral("/conf/cups-files.conf"),
          "ServerRoot " + r + "/conf\nRequestRoot " + r + "/spool\nTempDir " + r + "/spool\nCacheDir " + r +
              "/cache\nStateDir " + r + "/state\nServerBin " + r + "/bin\nAccessLog " + r +
              "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
              "/log/page_log\nSystemGroup root\nFileDevice No\n");
    // Listens on the socket alone, with no network port. The policy asks for no login, which lets
    // DeleteQueue work without a password.
    Write(root + QStringLiteral("/conf/cupsd.conf"),
          "Listen " + r + "/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
          "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    QByteArray printers;
    // The server looks for a description under the queue's own name, so the file name must match
    // the printer entry below.
    for (const Queue& q : queues)
        if (!q.paper.isEmpty()) Write(root + QStringLiteral("/conf/ppd/%1.ppd").arg(q.name), Description(q.paper, q.margin));
    // The scheme "keep" picks the backend script of that name, and the rest of the address is the
    // folder it writes to. A stopped queue still accepts jobs but does not print them, while a
    // rejecting one is idle and refuses them.
    for (const Queue& q : queues)
        printers += "<Printer " + q.name.toUtf8() + ">\nDeviceURI keep:" + r + "/jobs\nState " +
                    (q.state == kStopped ? "Stopped" : "Idle") + "\nAccepting " +
                    (q.state == kRejecting ? "No" : "Yes") + "\nShared No\n</Printer>\n";
    Write(root + QStringLiteral("/conf/printers.conf"), printers);

    // Dies with the test process, whatever ends it.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                  QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) return;

    const QByteArray socket = r + "/cups.sock";
    // Noted apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    serverBefore_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());  // libcups keeps the server it read first
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && cupsd_.state() == QProcess::Running) {
        // A name that starts with a slash is taken as a local socket, so the port of 0 plays no
        // part. Each attempt may take up to 1000 ms.
        if (http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000,
                                        nullptr)) {
            cups_dest_t* dests = nullptr;
            const int count = cupsGetDests2(http, &dests);
            cupsFreeDests(count, dests);
            httpClose(http);
            // An answer alone is not enough: the server counts as running once it lists as many
            // queues as were asked for.
            if (count == queues.size()) {
                running_ = true;
                break;
            }
        }
        QThread::msleep(50);
    }
}

// The server is stopped here, before the members are destroyed, so that it no longer uses the
// folder when dir_ removes it.
PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.kill();
        cupsd_.waitForFinished(10000);
    }
    if (hadServer_)
        qputenv("CUPS_SERVER", serverBefore_);
    else
        qunsetenv("CUPS_SERVER");
    // Null makes libcups forget the socket and work out its server afresh, so the variable has to
    // be put right first.
    cupsSetServer(nullptr);
}

QString PrivateCups::Log() const {
    const QByteArray log = Read(dir_.path() + QStringLiteral("/log/error_log"));
    return QString::fromUtf8(log.right(4000));
}

QList<PrivateCups::Job> PrivateCups::Jobs() const {
    const QString jobs = dir_.path() + QStringLiteral("/jobs/");
    QList<Job> kept;
    // The backend renames the document into place last, and its unfinished copy starts with
    // ".job-", so a name matched here already has its title and queue files.
    for (const QString& name : QDir(jobs).entryList({QStringLiteral("job-*.pdf")}, QDir::Files)) {
        const QString stem = jobs + QFileInfo(name).completeBaseName();
        // For job-12.pdf the base name is job-12; dropping four characters leaves the number 12.
        kept.append({QFileInfo(name).completeBaseName().mid(4).toInt(),
                     QString::fromUtf8(Read(stem + QStringLiteral(".queue"))),
                     QString::fromUtf8(Read(stem + QStringLiteral(".title"))), Read(jobs + name), jobs + name});
    }
    // By number, because by name job-10 would come before job-9.
    std::sort(kept.begin(), kept.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return kept;
}

// Looks once before waiting, so a limit of 0 still gives the jobs already there. The list may hold
// fewer or more than `count`, so the caller checks its size.
QList<PrivateCups::Job> PrivateCups::WaitForJobs(int count, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    QList<Job> jobs = Jobs();
    while (jobs.size() < count && !deadline.hasExpired()) {
        QThread::msleep(50);
        jobs = Jobs();
    }
    return jobs;
}

bool PrivateCups::WaitUntilIdle(int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        cups_job_t* jobs = nullptr;
        // Null and 0 ask for the jobs of all queues and all users. A failed request gives -1,
        // which is not taken for idle: it is tried again until the time is up, and counts as 0
        // only for the freeing.
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(std::max(active, 0), jobs);
        if (active == 0) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

bool PrivateCups::DeleteQueue(const QString& name) const {
    char uri[HTTP_MAX_URI];
    // Escapes what a URI cannot hold, so a blank in a queue name becomes %20.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest frees the request, and ippDelete frees the reply. The reply's status is not
    // read; the lookup that follows decides the result.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return !dest;
}

}  // namespace qv::test
