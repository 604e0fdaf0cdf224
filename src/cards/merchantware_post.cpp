#include "cards/merchantware_post.h"

#include <QHostAddress>
#include <QStringEncoder>
#include <QStringList>

#include "cards/card_steps.h"
#include "platform/installation_settings.h"

namespace qv {
namespace {

// The form encoding of one value: its bytes in the Windows code page the
// pages have always been posted in, letters, digits and "*-._" as they are,
// a blank as "+", everything else as %XX.
QByteArray FormEncoded(const QString& value) {
    QStringEncoder windows("windows-1252");
    const QByteArray bytes = windows.isValid() ? QByteArray(windows.encode(value)) : value.toLatin1();
    return bytes.toPercentEncoding(" *", "~").replace(' ', '+');
}

QString ResultPath() { return QStringLiteral("/TransPortWeb/Processed.aspx?"); }

QString ServerBase() {
    QString base = QUrl(MerchantWareServer()).toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

// The value of one part of the result address: behind the first "=", up to
// any further "=".
QString PartValue(const QStringList& parts, int number) {
    if (parts.size() < number) return {};
    const QStringList pieces = parts.at(number - 1).split(QLatin1Char('='));
    if (pieces.size() < 2) return {};
    QByteArray value = pieces.at(1).toLatin1();
    return QUrl::fromPercentEncoding(value.replace('+', ' '));
}

// The number of the part named `name` (the first part's name begins after
// the "?"); 0 when there is none.
int PartNamed(const QStringList& parts, const QString& name) {
    for (int number = 1; number <= parts.size(); ++number) {
        const QString part = parts.at(number - 1).section(QLatin1Char('='), 0, 0);
        if (part.section(QLatin1Char('?'), -1).compare(name, Qt::CaseInsensitive) == 0) return number;
    }
    return 0;
}

}  // namespace

QByteArray MerchantWarePostData(const MerchantWareSale& sale) {
    const QList<QPair<const char*, QString>> fields = {
        {"TransType", QStringLiteral("SALE")},
        {"Name", sale.name},
        {"SiteID", sale.siteId},
        {"Key", sale.key},
        {"Amount", sale.amount},
        {"OrderNumber", sale.orderNumber},
        {"ClerkID", sale.clerk},
        {"DBA", sale.business},
        {"SoftwareName", QStringLiteral("Pos Quorvel")},
        {"SoftwareVersion", QStringLiteral("2.3")},
        {"ForceDuplicate", sale.forceDuplicate ? QStringLiteral("True") : QStringLiteral("False")},
    };
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += name;
        body += '=';
        body += FormEncoded(value);
    }
    return body;
}

QString MerchantWareServer() { return MerchantWareServerAddress(); }

QUrl MerchantWareTransportPage() { return QUrl(ServerBase() + QStringLiteral("/TransPortWeb/transportweb.aspx")); }

QString MerchantWareResultPrefix() { return ServerBase() + ResultPath(); }

QString MerchantWareServerProblem() {
    const QString server = MerchantWareServer();
    const QUrl url(server, QUrl::StrictMode);
    if (server.isEmpty() || !url.isValid() || url.host().isEmpty())
        return QStringLiteral(
            "The address of the MerchantWare payment server is not set up "
            "(\"merchantware/server\" in quorvel.ini)!");
    // The post carries the account's key: it leaves this machine only encrypted.
    const bool secure = url.scheme() == QLatin1String("https");
    const bool thisMachine = url.scheme() == QLatin1String("http") &&
                             (url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback());
    if (!secure && !thisMachine)
        return QStringLiteral("The MerchantWare payment server must have a secure (https) address: ") + server;
    return {};
}

MerchantWareResult ParseMerchantWareResult(const QString& address) {
    const QStringList parts = address.trimmed().split(QLatin1Char('&'));
    MerchantWareResult r;
    r.result = PartValue(parts, 1);
    r.reference = PartValue(parts, 2);
    r.authorization = PartValue(parts, 3);
    r.card = PartValue(parts, 5);
    if (const int amount = PartNamed(parts, QStringLiteral("Amount")); amount > 0)
        r.amount = ProcessorAmountValue(PartValue(parts, amount));
    return r;
}

}  // namespace qv
