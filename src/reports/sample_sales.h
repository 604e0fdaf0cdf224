#pragma once
// A made-up year of a busy restaurant in the shared database, for trying the
// reports on a real size and for their benchmarks: invoices every day up to
// today, cash, card, check and split payments, refunds of earlier sales,
// customers and employees. The lines sell items of the inventory (fill it
// first, FillSampleInventory), priced and taxed as the register rings them
// up: supply price plus markup, the rates of the item's class.

#include <QDate>

namespace qv {

struct SampleSalesSize {
    int days = 365;
    int invoices = 250000;
    int lines = 1000000;
    int refunds = 5000;
    int customers = 2000;
    int employees = 40;
    QDate lastDay;  // today when not given
};

struct SampleSales {
    qint64 firstInvoice = 0, lastInvoice = 0;
    QDate firstDay, lastDay;
};

// Appends the sales after the invoice numbers given out so far (Setup.invnum
// is raised to the last), in one transaction. An inventory without items is
// refused (DbError), as there would be nothing to sell.
SampleSales FillSampleSales(const SampleSalesSize& size = {});

}  // namespace qv
