#pragma once
// What each invoice of a range of days earned: the total its lines were sold
// for, what its items cost at the supply prices the inventory holds now,
// and the profit, one row per invoice in invoice-number order.
//
// An invoice holding a deposit line ("DEPOSIT =>", or the translated word)
// is left out. Each line's price is added to the invoice's total, rounded to
// DecimalPlaces after every line. Each line of an item in the inventory
// costs its quantity times the item's supply price, a supply price of 0
// counting as 0.0001; the register's discount lines ("DISCOUNT") and items
// no longer in the inventory cost nothing. A line sold back (a negative
// price, not a discount) gives its cost back, so an invoice refunded whole
// costs nothing. An invoice sold for less than nothing has that amount as
// its profit; any other, its total less its cost as both are shown.

#include <QDate>
#include <QStringList>
#include <functional>

namespace qv {

struct ProfitFigures {
    // One entry per invoice: the number as stored, then the three amounts
    // as amount text.
    QStringList invoices, finalTotals, supplyTotals, profits;
    double finalSum = 0, supplySum = 0, profitSum = 0;
};

// The progress of a calculation as its steps are reached: 25 when the
// invoices are read, 65 when the invoices are costed (only when there are
// any), 35 when the sums are made, 50 when the profits are, 75 when the
// rows are in order. The screen's bar shows them as they come.
using ProfitProgress = std::function<void(int)>;

// From and To both belong to the range. Reads the shared database.
ProfitFigures CalculateProfitReport(const QDate& from, const QDate& to, const ProfitProgress& progress = {});

// The item number that marks a deposit invoice: "DEPOSIT =>" in English,
// the translated word before " =>" in another language.
QString DepositItem();

}  // namespace qv
