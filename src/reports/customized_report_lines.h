#pragma once
// What the customized reports share in reading the tables: the period as
// bound values and the sums they keep.

#include <QVariantList>
#include <cmath>

#include "reports/customized_reports.h"
#include "ui/regional.h"

namespace qv::report_lines {

// The period as the stored (ISO) dates `Date BETWEEN ?1 AND ?2` takes.
inline QVariantList PeriodParams(const ReportDays& period) {
    return {period.from.toString(Qt::ISODate), period.to.toString(Qt::ISODate)};
}

// A quantity added to a total: whole units exactly, weighed fractions kept
// to the digits of a quantity (0.4 + 0.4 + 0.4 is 1.2).
inline double AddQuantity(double total, double quantity) {
    const double sum = total + quantity;
    return sum == std::trunc(sum) ? sum : RoundQuantity(sum);
}

// A line's quantity as its amount counts it: a refund (below zero) takes it off.
inline double SignedQuantity(double quantity, double price) { return price < 0 ? -quantity : quantity; }

}  // namespace qv::report_lines
