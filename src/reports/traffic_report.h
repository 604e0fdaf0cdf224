#pragma once
// How busy the shop was: the invoices of a range of days, each with its
// total, added up by day, by month or by year into the rows of the Business
// Traffic Report (the period, its sales and its number of invoices), and the
// rows re-sorted largest first.
//
// An invoice's total is its lines' sum; with taxes added on top of the
// prices, the taxes of its rate groups are added, each group's taxes
// rounded. A group of negative sum takes its rates negated: a refunded line
// (stored at negated rates) takes its taxes back, a negative line at
// positive rates pays taxes like a sale. Every running amount is rounded to
// DecimalPlaces after each addition.

#include <QDate>
#include <QList>
#include <QStringList>

#include "sale/ticket_taxes.h"

namespace qv {

// One selected invoice: its number as stored, its total and its date.
struct TrafficInvoice {
    QString number;
    QDate date;
    double total = 0;
};

// The invoices dated From..To (both days included), earliest first, their
// totals still 0. Reads the shared database.
QList<TrafficInvoice> SelectTrafficInvoices(const QDate& from, const QDate& to);
// Gives every invoice its total from its lines (an invoice without lines
// totals 0), reading all the lines of From..To at once.
void ComputeTrafficTotals(QList<TrafficInvoice>& invoices, const QDate& from, const QDate& to);
// The total of one invoice's lines, as above.
double ComputeInvoiceTotal(const QList<TicketLineAmount>& lines);
// Earliest first; invoices of one day stay in the order given.
void SortByDate(QList<TrafficInvoice>& invoices);

enum class TrafficRange { Day, Month, Year };

// The report's rows: the period ("3/14/2026", "3/2026", "2026"), its sales
// as amount text and its number of invoices.
struct TrafficRows {
    QStringList periods, totals, counts;
};

// The periods of invoices in date order. Only invoices with a total above 0
// count; the rows begin with the earliest invoice's period whatever its
// total, so a range whose invoices total 0 or less gives that one row with
// 0 and no invoices; a later period in which nothing counts gets no row.
TrafficRows TrafficPeriods(const QList<TrafficInvoice>& invoices, TrafficRange range);

// The order of a selection sort of `values`, largest first: for each place
// from the first, the first of the largest values behind it is swapped into
// it. Equal values keep no promised order: the swaps decide it.
QList<int> LargestFirstOrder(QList<double> values);

}  // namespace qv
