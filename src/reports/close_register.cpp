#include "reports/close_register.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/period_lines.h"
#include "reports/report_texts.h"
#include "sale/ticket_taxes.h"
#include "ui/decimal.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

enum class PaymentKind { Charge, Check, Cash, Split };

// The payment text as the sale stored it; letter case counts.
PaymentKind KindOf(const QString& payment) {
    if (payment.startsWith(QLatin1String("CC"))) return PaymentKind::Charge;
    if (payment.startsWith(QLatin1String("CHK"))) return PaymentKind::Check;
    if (payment.startsWith(QLatin1String("Cash"))) return PaymentKind::Cash;
    return PaymentKind::Split;
}

struct SplitPart {
    PaymentKind kind;
    double amount;
};

// The parts of a split payment ("Cash=10.00;CC=25.50") that name a kind;
// any other part is passed over, and an amount that is no number adds
// nothing (the part still counts as a payment).
QList<SplitPart> SplitParts(const QString& multiPay) {
    static const struct {
        const char* prefix;
        PaymentKind kind;
    } kinds[] = {{"CC=", PaymentKind::Charge}, {"Chk=", PaymentKind::Check}, {"Cash=", PaymentKind::Cash}};
    QList<SplitPart> parts;
    for (const QString& piece : TrimSpaces(multiPay).split(QLatin1Char(';'))) {
        const QString part = TrimSpaces(piece);
        for (const auto& k : kinds) {
            const QLatin1String prefix(k.prefix);
            if (!part.startsWith(prefix)) continue;
            parts.append({k.kind, ParseNumber(part.mid(prefix.size())).value_or(0)});
            break;
        }
    }
    return parts;
}

struct ListedInvoice {
    qint64 number = 0;
    QString numberText, dateTime;
    PaymentKind kind = PaymentKind::Split;
};

// An invoice's lines added up: their sum and the taxes of their rate groups.
struct InvoiceAmounts {
    double sum = 0, tax1 = 0, tax2 = 0;
};

// Texts the lists show, made once for each distinct stored value.
class TextCache {
public:
    explicit TextCache(QString (*make)(const QVariant&)) : make_(make) {}
    QString Of(const QVariant& stored) {
        const QString key = stored.toString();
        auto it = known_.constFind(key);
        if (it == known_.constEnd()) it = known_.insert(key, make_(stored));
        return *it;
    }

private:
    QString (*make_)(const QVariant&);
    QHash<QString, QString> known_;
};

class Calculation {
public:
    Calculation(const QDate& from, const QDate& to) : from_(from), to_(to), period_(PeriodParameters(from, to)) {}

    CloseRegisterFigures Run() {
        auto handle = OpenInvoice();
        Database& db = handle.db();
        ReadInvoices(db);
        ReadLines(db);
        AddUpInvoices();
        ReadPastRefunds(db);
        // Every sum rounded once, as it is shown.
        f_.cash = cash_.Money();
        f_.charges = charges_.Money();
        f_.checks = checks_.Money();
        f_.untaxed = untaxed_.Money();
        f_.pastRefunds = pastRefunds_.Money();
        return std::move(f_);
    }

private:
    void ReadInvoices(Database& db) {
        TextCache dates(&StoredDateText), times(&StoredTimeText);
        db.ForEachRow(QStringLiteral("SELECT invoiceid, Date, Time, payment, MultiPayAmnts FROM Invoice"
                                     " WHERE Date BETWEEN ?1 AND ?2 ORDER BY Date, rowid"),
                      period_, [&](const QVariantList& row) {
                          ListedInvoice invoice;
                          invoice.number = row.at(0).toLongLong();
                          invoice.numberText = row.at(0).toString();
                          invoice.dateTime = dates.Of(row.at(1)) + QStringLiteral(" - ") + times.Of(row.at(2));
                          invoice.kind = KindOf(row.at(3).toString());
                          Count(invoice.kind, row.at(4).toString());
                          invoices_.append(std::move(invoice));
                      });
        // Listed by number; invoices of one number stay in the order sold.
        std::stable_sort(invoices_.begin(), invoices_.end(),
                         [](const ListedInvoice& a, const ListedInvoice& b) { return a.number < b.number; });
    }

    void Count(PaymentKind kind, const QString& multiPay) {
        if (kind != PaymentKind::Split) {
            ++Counter(kind);
            return;
        }
        for (const SplitPart& part : SplitParts(multiPay)) {
            ++Counter(part.kind);
            Taken(part.kind) += part.amount;
        }
    }

    int& Counter(PaymentKind kind) {
        return kind == PaymentKind::Charge ? f_.charged : kind == PaymentKind::Check ? f_.checked : f_.paidCash;
    }
    MoneySum& Taken(PaymentKind kind) {
        return kind == PaymentKind::Charge ? charges_ : kind == PaymentKind::Check ? checks_ : cash_;
    }

    // Every line of the period's invoices in one pass. A refunded line
    // stores its rates negated; its negative price already turns its taxes
    // round, as on its receipt, so the taxes take the rates' sizes.
    void ReadLines(Database& db) {
        amounts_.reserve(invoices_.size());
        ForEachInvoiceLines(db, from_, to_, [&](qint64 invoice, const QList<TicketLineAmount>& lines) {
            MoneySum sum;
            for (const TicketLineAmount& line : lines) {
                sum += line.price;
                if (line.Untaxed()) untaxed_ += line.price;
            }
            QList<RateGroup> groups = GroupByRates(lines);
            for (RateGroup& g : groups) {
                g.rate1 = std::abs(g.rate1);
                g.rate2 = std::abs(g.rate2);
            }
            const TicketTaxes taxes = TaxesOfGroups(groups, PostTaxMode, TaxCodependent);
            amounts_.insert(invoice, {sum.Money(), taxes.tax1, taxes.tax2});
        });
    }

    void AddUpInvoices() {
        f_.invoices.reserve(invoices_.size());
        f_.totals.reserve(invoices_.size());
        f_.dateTimes.reserve(invoices_.size());
        MoneySum tax1, tax2, grandTotal;
        for (const ListedInvoice& invoice : invoices_) {
            const InvoiceAmounts a = amounts_.value(invoice.number);
            const double total =
                PostTaxMode ? (Decimal(a.sum) + Decimal(a.tax1) + Decimal(a.tax2)).Money() : a.sum;
            // A split payment's parts were taken as they were paid.
            if (invoice.kind != PaymentKind::Split) Taken(invoice.kind) += total;
            tax1 += a.tax1;
            tax2 += a.tax2;
            grandTotal += total;
            f_.invoices.append(invoice.numberText);
            f_.totals.append(AmountText(total));
            f_.dateTimes.append(invoice.dateTime);
        }
        f_.tax1 = tax1.Money();
        f_.tax2 = tax2.Money();
        f_.grandTotal = grandTotal.Money();
        f_.taxed = (grandTotal.Sum() - tax1.Sum() - tax2.Sum() - untaxed_.Sum()).Money();
    }

    // A refund of an invoice listed here already lowered that invoice's
    // total through its negated lines; only refunds of earlier sales count.
    void ReadPastRefunds(Database& db) {
        QSet<qint64> listed;
        listed.reserve(invoices_.size());
        for (const ListedInvoice& invoice : invoices_) listed.insert(invoice.number);
        db.ForEachRow(QStringLiteral("SELECT invoiceid, Amount FROM Refunds WHERE Date BETWEEN ?1 AND ?2"
                                     " ORDER BY Date, rowid"),
                      period_, [&](const QVariantList& row) {
                          if (!listed.contains(row.at(0).toLongLong())) pastRefunds_ += row.at(1).toDouble();
                      });
    }

    const QDate from_, to_;
    const QVariantList period_;
    QList<ListedInvoice> invoices_;
    QHash<qint64, InvoiceAmounts> amounts_;
    MoneySum cash_, charges_, checks_, untaxed_, pastRefunds_;
    CloseRegisterFigures f_;
};

}  // namespace

CloseRegisterFigures CalculateCloseRegister(const QDate& from, const QDate& to) { return Calculation(from, to).Run(); }

}  // namespace qv
