/*
 * Turns one X-Charge transaction into the program's argument list, then reads, parses and deletes
 * the file that comes back. XChargeResultPath ties these together: the path passed in the
 * /RESULTFILE: switch is the one later read and removed. The bytes must be read before the file is
 * removed, while parsing works on those bytes alone.
 */
#include "cards/xcharge_program.h"

#include <QFile>
#include <QFileInfo>

#include "cards/card_steps.h"
#include "ui/helpers.h"
#include "platform/data_folder.h"

namespace qv {
namespace {

// How long a result file must stay unchanged to count as written, and how
// often it is looked at again before it is taken as it stands.
constexpr double kSettleSeconds = 0.25;
// Eight looks, each after a quarter-second pause, limit the wait to about two seconds.
constexpr int kSettleLooks = 8;

// A missing or unopenable file gives the same empty bytes as an empty one.
QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// "LABEL: value" gives "value"; a line without a label stands as it is.
QString ValueBehindLabel(const QString& line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return (colon < 0 ? line : line.mid(colon + 1)).trimmed();
}

}  // namespace

QString XChargeResultPath() { return MapFixedPath(QString::fromLatin1(XChargeResultFile)); }

QStringList XChargeArguments(const XChargeTransaction& t) {
    return {
        QStringLiteral("/TRANSACTIONTYPE:") + t.type,
        QStringLiteral("/LOCKTRANTYPE"),
        QStringLiteral("/AMOUNT:") + t.amount,
        QStringLiteral("/LOCKAMOUNT"),
        QStringLiteral("/MID:") + t.merchant,
        QStringLiteral("/LOCKMID"),
        QStringLiteral("/RECEIPT:") + t.receipt,
        QStringLiteral("/LOCKRECEIPT"),
        QStringLiteral("/CLERK:") + t.clerk,
        QStringLiteral("/LOCKCLERK"),
        QStringLiteral("/RESULTFILE:") + XChargeResultPath(),
        QStringLiteral("/AUTOCLOSE"),
        QStringLiteral("/SMALLWINDOW"),
        QStringLiteral("/STAYONTOP"),
        QStringLiteral("/USERID:") + t.user,
        QStringLiteral("/PASSWORD:") + t.password,
    };
}

XChargeResult ParseXChargeResult(const QByteArray& content) {
    QStringList lines = QString::fromLocal8Bit(content).split(QLatin1Char('\n'));
    // Empty content also splits into one empty line; dropping it leaves the result at its
    // defaults, not approved.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the end of the last line
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    XChargeResult r;
    if (!lines.isEmpty()) r.outcome = ValueBehindLabel(lines.first());
    r.approved = r.outcome == QLatin1String("SUCCESS");
    // Cut by position, not at the colon: "APPROVALCODE:" is 13 characters, so
    // "APPROVALCODE:004217" gives "004217", and a shorter line gives nothing.
    if (lines.size() >= 3) r.approval = lines.at(2).mid(13).trimmed();
    if (lines.size() >= 8) r.lastFour = lines.at(7).trimmed().right(4);
    for (const QString& line : lines) {
        // The whole label must match, in either case, and the first match wins.
        if (line.section(QLatin1Char(':'), 0, 0).trimmed().compare(QLatin1String("AMOUNT"), Qt::CaseInsensitive) != 0)
            continue;
        r.amount = ProcessorAmountValue(ValueBehindLabel(line));
        break;
    }
    return r;
}

QByteArray ReadSettledResultFile() {
    const QString path = XChargeResultPath();
    QByteArray content = ReadWhole(path);
    for (int look = 0; look < kSettleLooks; ++look) {
        Pause(kSettleSeconds);
        const QByteArray again = ReadWhole(path);
        // A file absent at two looks running also ends the loop, with empty content.
        if (again == content) break;
        content = again;
    }
    return content;
}

bool RemoveResultFile() {
    const QString path = XChargeResultPath();
    QFile::remove(path);
    // Judged by existence, so a file already gone counts as removed.
    return !QFileInfo::exists(path);
}

}  // namespace qv
