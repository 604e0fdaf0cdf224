#include "sale/ticket_taxes.h"

#include "ui/regional.h"
#include "platform/text.h"

namespace qv {

QList<RateGroup> GroupByRates(const QList<TicketLineAmount>& lines) {
    QList<RateGroup> groups;
    for (const TicketLineAmount& line : lines) {
        const QString r1 = TrimSpaces(line.rate1Text), r2 = TrimSpaces(line.rate2Text);
        RateGroup* match = nullptr;
        for (RateGroup& g : groups)
            if (TrimSpaces(g.rate1Text) == r1 && TrimSpaces(g.rate2Text) == r2) match = &g;
        if (match)
            match->sum = RoundMoney(match->sum + line.price);
        else
            groups.append({line.rate1Text, line.rate2Text, line.rate1, line.rate2, RoundMoney(line.price)});
    }
    return groups;
}

TicketTaxes TaxesOfGroups(const QList<RateGroup>& groups, bool addedOnTop, bool codependent) {
    TicketTaxes taxes;
    for (const RateGroup& g : groups) {
        const double s = g.sum, t1 = g.rate1, t2 = g.rate2;
        double a1 = 0, a2 = 0;
        if (addedOnTop) {
            a1 = t1 * s / 100;
            a2 = t2 * s / 100;
        } else if (codependent) {
            const double beforeTax2 = s / (t2 / 100 + 1);
            a2 = s - beforeTax2;
            a1 = beforeTax2 - beforeTax2 / (t1 / 100 + 1);
        } else {
            const double bare = s / ((t2 + t1) / 100 + 1);
            a1 = t1 * bare / 100;
            a2 = t2 * bare / 100;
        }
        taxes.tax1 += RoundMoney(a1);
        taxes.tax2 += RoundMoney(a2);
    }
    return taxes;
}

}  // namespace qv
