/*
 * Reads the stored lines of a period in one query and cuts the stream into invoices wherever the
 * invoice number changes. Each finished group goes to the caller before the next begins, so just
 * one invoice's lines are held at a time.
 */
#include "reports/period_lines.h"

#include <QHash>
#include <QVariant>

#include "db/database.h"
#include "ui/regional.h"

namespace qv {
namespace {

// The few rates of a shop, each read once.
class Rates {
public:
    double Of(const QString& text) {
        auto it = known_.constFind(text);
        // A text that is no number is remembered as 0 too, so it is parsed just once.
        if (it == known_.constEnd()) it = known_.insert(text, ParseNumber(text).value_or(0));
        return *it;
    }

private:
    QHash<QString, double> known_;
};

}  // namespace

QVariantList PeriodParameters(const QDate& from, const QDate& to) {
    return {from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
}

void ForEachInvoiceLines(Database& db, const QDate& from, const QDate& to,
                         const std::function<void(qint64 invoice, const QList<TicketLineAmount>& lines)>& take) {
    Rates rates;
    QList<TicketLineAmount> lines;
    qint64 current = 0;
    // Doing nothing on an empty list covers both the first row, which differs from the starting 0,
    // and a period without lines.
    const auto finish = [&] {
        if (lines.isEmpty()) return;
        take(current, lines);
        lines.clear();
    };
    db.ForEachRow(QStringLiteral("SELECT invoiceid, price, tax, tax2 FROM \"Cross\" WHERE invoiceid IN"
                                 " (SELECT invoiceid FROM Invoice WHERE Date BETWEEN ?1 AND ?2)"
                                 " ORDER BY invoiceid, rowid"),
                  PeriodParameters(from, to), [&](const QVariantList& row) {
                      const qint64 number = row.at(0).toLongLong();
                      // Depends on the query's ORDER BY: for rows of invoices 7, 7, 9, the 9 hands
                      // over 7 with two lines.
                      if (number != current) finish();
                      current = number;
                      const QString rate1 = row.at(2).toString(), rate2 = row.at(3).toString();
                      lines.append({rate1, rate2, rates.Of(rate1), rates.Of(rate2), row.at(1).toDouble()});
                  });
    // No further row follows to close the last invoice, so it is handed over here.
    finish();
}

}  // namespace qv
