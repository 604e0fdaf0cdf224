/*
 * Turns line amounts into the totals of a ticket or invoice. TotalsOfTicket leads: it splits the
 * lines into taxed and untaxed sums, then passes them through GroupByRates and TaxesOfGroups for
 * the two taxes. Sums are added in decimal types, not as doubles, and are rounded to money before
 * the next step uses them.
 */
#include "sale/ticket_taxes.h"

#include <cmath>

#include "platform/text.h"
#include "ui/decimal.h"
#include "ui/regional.h"

namespace qv {

TicketLineAmount StoredLineAmount(const QString& tax, const QString& tax2, double price) {
    // Only the sizes lose their sign. A refund stored as "-10" with price -5 gets rate 10, so with
    // taxes on top its tax is -0.50; two negatives would give +0.50.
    return {tax, tax2, std::abs(ParseNumber(tax).value_or(0)), std::abs(ParseNumber(tax2).value_or(0)), price};
}

QList<RateGroup> GroupByRates(const QList<TicketLineAmount>& lines) {
    QList<RateGroup> groups;
    for (const TicketLineAmount& line : lines) {
        const QString r1 = TrimSpaces(line.rate1Text), r2 = TrimSpaces(line.rate2Text);
        RateGroup* match = nullptr;
        for (RateGroup& g : groups)
            if (TrimSpaces(g.rate1Text) == r1 && TrimSpaces(g.rate2Text) == r2) match = &g;
        // The pointer is looked up afresh for each line, because append may move the groups in
        // memory.
        if (match)
            match->sum = (Decimal(match->sum) + Decimal(line.price)).Money();
        else
            groups.append({line.rate1Text, line.rate2Text, line.rate1, line.rate2, RoundMoney(line.price)});
    }
    return groups;
}

TicketTaxes TaxesOfGroups(const QList<RateGroup>& groups, bool addedOnTop, bool codependent) {
    const Decimal hundred(100.0);
    Decimal tax1, tax2;
    for (const RateGroup& g : groups) {
        const Decimal s(g.sum), t1(g.rate1), t2(g.rate2);
        Decimal a1, a2;
        if (addedOnTop) {
            a1 = s.Percent(t1);
            a2 = s.Percent(t2);
        } else if (codependent) {
            // s = p (1 + t2/100) and p = bare (1 + t1/100): tax 2 is what p
            // took on, tax 1 what the bare price did, each a quotient of the
            // sum worked out in one division.
            a2 = (s * t2).DividedBy(hundred + t2);
            // Example: a bare price of 100 at 10 and 5 percent is sold at 115.50. Tax 2 is 115.5 *
            // 5 / 105 = 5.50, tax 1 is 115500 / 11550 = 10.
            a1 = (s * t1 * hundred).DividedBy((hundred + t2) * (hundred + t1));
        } else {
            // s = bare (1 + (t1 + t2)/100).
            a1 = (s * t1).DividedBy(hundred + t1 + t2);
            a2 = (s * t2).DividedBy(hundred + t1 + t2);
        }
        tax1 += a1.Rounded();
        tax2 += a2.Rounded();
    }
    return {tax1.Money(), tax2.Money()};
}

bool TicketTotals::WithinLimit() const {
    for (const double total : {untaxed, taxed, tax1, tax2, grandTotal})
        if (!WithinAmountLimit(total)) return false;
    return true;
}

TicketTotals TotalsOfTicket(const QList<TicketLineAmount>& lines, bool addedOnTop, bool codependent) {
    MoneySum untaxed, taxed;
    for (const TicketLineAmount& line : lines) (line.Untaxed() ? untaxed : taxed) += line.price;
    TicketTotals totals;
    totals.untaxed = untaxed.Money();
    totals.taxed = taxed.Money();
    const TicketTaxes taxes = TaxesOfGroups(GroupByRates(lines), addedOnTop, codependent);
    totals.tax1 = taxes.tax1;
    totals.tax2 = taxes.tax2;
    // Built from the rounded parts, so the totals shown add up to it exactly.
    Decimal grand = Decimal(totals.untaxed) + Decimal(totals.taxed);
    if (addedOnTop) grand += Decimal(totals.tax1) + Decimal(totals.tax2);
    totals.grandTotal = grand.Money();
    return totals;
}

}  // namespace qv
