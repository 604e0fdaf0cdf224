#pragma once
// The sold lines of a range of days, as the reports add them up: every line
// of every invoice dated From..To (both days included), read in one pass
// over the indexes on the invoice date and the line's invoice, and handed
// over one invoice at a time, in invoice-number order, its lines in the
// order they were stored. A rate is read as a number once for each text a
// shop stores (0 for a text that is no number); a refunded line keeps the
// negated rates it was stored with.
//
//   ForEachInvoiceLines(db, from, to, [&](qint64 invoice, const QList<TicketLineAmount>& lines) {
//       const QList<RateGroup> groups = GroupByRates(lines);
//       ...
//   });

#include <QDate>
#include <QList>
#include <QVariant>
#include <functional>

#include "sale/ticket_taxes.h"

namespace qv {

class Database;

// The range bound as the Date column stores it (ISO), From then To.
QVariantList PeriodParameters(const QDate& from, const QDate& to);

void ForEachInvoiceLines(Database& db, const QDate& from, const QDate& to,
                         const std::function<void(qint64 invoice, const QList<TicketLineAmount>& lines)>& take);

}  // namespace qv
