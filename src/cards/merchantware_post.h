#pragma once
// The MerchantWARE hosted payment pages as the register speaks to them: the
// form post of a sale to the transport page, and the result page's address
// that carries the outcome.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace qv {

struct MerchantWareSale {
    QString name, siteId, key;
    QString amount;  // digits and a point
    QString orderNumber, clerk, business;
    bool forceDuplicate = false;
};

// The post's body: the form encoding of the sale's fields in their order.
QByteArray MerchantWarePostData(const MerchantWareSale& sale);

// The hosted payment server (an installation setting), its transport page and
// the beginning of its result page's address.
QString MerchantWareServer();
QUrl MerchantWareTransportPage();
QString MerchantWareResultPrefix();

// Why the server cannot take a post (empty when it can): not set, or not a
// secure address although it lies beyond this machine.
QString MerchantWareServerProblem();

// The outcome on a result page's address, read by position: the address is
// split at every "&", and each part's value is what follows its first "="
// up to any further "=". The amount approved is the part named "Amount",
// wherever it stands.
struct MerchantWareResult {
    QString result;                // part 1: "APPROVED" (in any case, with blanks) when approved
    QString reference;             // part 2
    QString authorization;         // part 3
    QString card;                  // part 5
    std::optional<double> amount;  // "Amount": digits and a point
    bool Approved() const { return result.trimmed().toUpper() == QLatin1String("APPROVED"); }
};
MerchantWareResult ParseMerchantWareResult(const QString& address);

}  // namespace qv
