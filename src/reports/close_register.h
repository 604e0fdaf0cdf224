#pragma once
// The close-out of a range of days: every invoice sold on those days, by any
// register, with its total; the grand, taxed and untaxed totals and the two
// taxes; what was taken in cash, by card (charges) and by check, and how
// many card and check payments; and the refunds made on those days of sales
// of earlier days.
//
// An invoice's total is worked out as its receipt was: its lines grouped by
// their pair of tax rates, each group's taxes rounded, the taxes added on top
// of the prices or contained in them as the register's settings say. Every
// running amount is rounded to DecimalPlaces after each addition.

#include <QDate>
#include <QStringList>

namespace qv {

struct CloseRegisterFigures {
    // One entry per invoice, ordered by invoice number: the number, the
    // total as amount text, and the date and time of the sale as text.
    QStringList invoices, totals, dateTimes;
    double grandTotal = 0, tax1 = 0, tax2 = 0, taxed = 0, untaxed = 0;
    double cash = 0, charges = 0, checks = 0;
    // Refunded on these days of sales of earlier days (a positive sum).
    double pastRefunds = 0;
    // Whole invoices of the kind and parts of split payments of that kind.
    int charged = 0, checked = 0, paidCash = 0;
};

// From and To both belong to the range. Reads the shared database.
CloseRegisterFigures CalculateCloseRegister(const QDate& from, const QDate& to);

}  // namespace qv
