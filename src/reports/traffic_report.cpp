/*
 * Turns stored invoices into the rows of the traffic report. The invoices are selected first with
 * totals of 0, then ComputeTrafficTotals fills the totals in from the lines, and TrafficPeriods
 * walks the list once, closing a row each time the period changes. That walk needs the list in
 * date order, so a list arranged otherwise goes through SortByDate first. LargestFirstOrder
 * returns only positions, for its caller to apply to the rows.
 */
#include "reports/traffic_report.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "db/table_openers.h"
#include "reports/period_lines.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {

QList<TrafficInvoice> SelectTrafficInvoices(const QDate& from, const QDate& to) {
    QList<TrafficInvoice> invoices;
    QHash<QString, QDate> dates;  // a year holds a few hundred days
    auto handle = OpenInvoice();
    handle.db().ForEachRow(QStringLiteral("SELECT invoiceid, Date FROM Invoice WHERE Date BETWEEN ?1 AND ?2"
                                          " ORDER BY Date, rowid"),
                           PeriodParameters(from, to), [&](const QVariantList& row) {
                               const QString stored = row.at(1).toString();
                               // Each distinct date text is parsed once and then looked up. Texts
                               // that are no date are remembered as well, as invalid dates.
                               auto day = dates.constFind(stored);
                               if (day == dates.constEnd())
                                   day = dates.insert(stored, QDate::fromString(stored, Qt::ISODate));
                               // A Date column holding no date names no day.
                               if (!day->isValid()) return;
                               invoices.append({row.at(0).toString(), *day});
                           });
    return invoices;
}

double ComputeInvoiceTotal(const QList<TicketLineAmount>& lines) {
    MoneySum lineSum;
    for (const TicketLineAmount& line : lines) lineSum += line.price;
    const double total = lineSum.Money();
    if (!PostTaxMode) return total;
    // Each group's taxes on the group's amount without its sign, rounded.
    Decimal taxes;
    // The amount has lost its sign, so the rate alone decides the sign of the tax: a refunded line
    // of -10.00 at rates -8 and 0 gives a tax of -0.80 and a total of -10.80.
    for (const RateGroup& g : GroupByRates(lines)) {
        const Decimal amount(std::fabs(g.sum));
        taxes += amount.Percent(g.rate1).Rounded() + amount.Percent(g.rate2).Rounded();
    }
    return (Decimal(total) + taxes).Money();
}

void ComputeTrafficTotals(QList<TrafficInvoice>& invoices, const QDate& from, const QDate& to) {
    // Totals are gathered by invoice number first, so the lines need not arrive in the order of
    // the list.
    QHash<qint64, double> totals;
    totals.reserve(invoices.size());
    auto handle = OpenCross();
    ForEachInvoiceLines(handle.db(), from, to, [&](qint64 invoice, const QList<TicketLineAmount>& lines) {
        totals.insert(invoice, ComputeInvoiceTotal(lines));
    });
    for (TrafficInvoice& invoice : invoices) invoice.total = totals.value(invoice.number.toLongLong(), 0);
}

void SortByDate(QList<TrafficInvoice>& invoices) {
    std::stable_sort(invoices.begin(), invoices.end(),
                     [](const TrafficInvoice& a, const TrafficInvoice& b) { return a.date < b.date; });
}

namespace {

// A period's key, compared as a number, and its text in the rows.
qint64 PeriodKey(const QDate& date, TrafficRange range) {
    switch (range) {
        case TrafficRange::Day:
            return date.toJulianDay();
        case TrafficRange::Month:
            // Months in a row get keys in a row, also across a year's end: 12/2025 gives 24312 and
            // 1/2026 gives 24313.
            return qint64(date.year()) * 12 + date.month();
        case TrafficRange::Year:
            break;
    }
    return date.year();
}

QString PeriodText(const QDate& date, TrafficRange range) {
    switch (range) {
        case TrafficRange::Day:
            return DateText(date);
        case TrafficRange::Month:
            return QStringLiteral("%1/%2").arg(date.month()).arg(date.year(), 4, 10, QLatin1Char('0'));
        case TrafficRange::Year:
            break;
    }
    return QString::number(date.year());
}

}  // namespace

TrafficRows TrafficPeriods(const QList<TrafficInvoice>& invoices, TrafficRange range) {
    TrafficRows rows;
    if (invoices.isEmpty()) return rows;
    QDate current = invoices.first().date;
    qint64 key = PeriodKey(current, range);
    qint64 count = 0;
    MoneySum sum;
    // Reads the period, sum and count by reference as they stand, so it must be called before they
    // are set for the next period.
    const auto addRow = [&] {
        rows.periods.append(PeriodText(current, range));
        rows.totals.append(AmountText(sum.Money()));
        rows.counts.append(QString::number(count));
    };
    for (const TrafficInvoice& invoice : invoices) {
        // Written as a negated test so that a total that is not a number is passed over as well.
        if (!(invoice.total > 0)) continue;
        const qint64 k = PeriodKey(invoice.date, range);
        if (k == key) {
            ++count;
            sum += invoice.total;
            continue;
        }
        // Totals of 5 and 7 on one day and 4 on the next close a row of 12 with 2 invoices here;
        // the 4 then starts the new sum with a count of 1.
        addRow();
        current = invoice.date;
        key = k;
        count = 1;
        sum = MoneySum();
        sum += invoice.total;
    }
    // No change of period follows the last one, so its row is closed here.
    addRow();
    return rows;
}

// Works on its own copy of the values and moves the positions along with them. The strict
// comparison picks the first of equal values, yet a swap can still carry one past another: 2, 2, 3
// gives the order 2, 1, 0. The comparisons grow with the square of the number of rows.
QList<int> LargestFirstOrder(QList<double> values) {
    QList<int> order(values.size());
    for (int i = 0; i < order.size(); ++i) order[i] = i;
    for (qsizetype k = 0; k + 1 < values.size(); ++k) {
        qsizetype candidate = k;
        for (qsizetype j = k + 1; j < values.size(); ++j)
            if (values.at(j) > values.at(candidate)) candidate = j;
        if (candidate == k) continue;
        values.swapItemsAt(k, candidate);
        order.swapItemsAt(k, candidate);
    }
    return order;
}

}  // namespace qv
