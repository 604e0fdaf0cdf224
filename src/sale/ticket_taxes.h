#pragma once
// The ticket's taxes: the lines are grouped by their pair of rates, each
// group's taxes are computed on its sum and rounded to DecimalPlaces, and
// the rounded group amounts make the ticket's taxes. Rounding per group, not
// per line, is what keeps two lines of 0.25 at 10 % at a tax of 0.05.

#include <QList>
#include <QString>

namespace qv {

// One line of the ticket as the totals see it.
struct TicketLineAmount {
    QString rate1Text, rate2Text;  // the rates as stored, for grouping
    double rate1 = 0, rate2 = 0;   // percent
    double price = 0;              // the line amount
    bool Untaxed() const { return rate1 == 0 && rate2 == 0; }
};

// A line stored with an invoice as the invoice's totals see it: its rates as
// stored, for grouping, and their sizes. A refund line stores its rates
// negated and its price negative; the price alone turns its taxes round, so
// that it takes off the invoice what its sold line added.
TicketLineAmount StoredLineAmount(const QString& tax, const QString& tax2, double price);

// The lines that share a pair of rates; groups come in the order in which
// their first line does. The sum is the exact sum rounded to money after
// every line.
struct RateGroup {
    QString rate1Text, rate2Text;
    double rate1 = 0, rate2 = 0;
    double sum = 0;
};
QList<RateGroup> GroupByRates(const QList<TicketLineAmount>& lines);

struct TicketTaxes {
    double tax1 = 0, tax2 = 0;
};
// With taxes added on top, each tax is its rate of the group's sum. With
// taxes contained in the prices the sum holds both: co-dependent, tax 2 was
// charged on the price plus tax 1; otherwise both on the bare price.
// Each group's amounts are worked out on the decimals of its sum and rates
// and rounded to money before they are added up.
TicketTaxes TaxesOfGroups(const QList<RateGroup>& groups, bool addedOnTop, bool codependent);

// The five totals of a ticket, invoice or check, each rounded to money: the
// untaxed and the taxed lines' sums, the taxes by group and the grand total,
// which takes the taxes in when they are added on top (with taxes contained
// in the prices it is the lines' sum).
struct TicketTotals {
    double untaxed = 0, taxed = 0, tax1 = 0, tax2 = 0, grandTotal = 0;
    // Every one an amount a box takes: below kAmountLimit either way.
    bool WithinLimit() const;
};
TicketTotals TotalsOfTicket(const QList<TicketLineAmount>& lines, bool addedOnTop, bool codependent);

}  // namespace qv
