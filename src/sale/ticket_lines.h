#pragma once
// The open ticket as stored: the lines of the register's SalesGrid, in the
// order they were rung up. The table is the truth; the grid only shows it.

#include <QList>

#include "sale/ticket_taxes.h"

namespace qv {

// True while no line is rung up on the ticket.
bool TicketIsEmpty();

// Every line's amount and rates, in stored order.
QList<TicketLineAmount> ReadTicketLines();

// Takes the lines off the ticket one at a time from the first; each line's
// quantity goes back to the stock of its item, unless `giveStockBack` is false.
void RemoveTicketLines(bool giveStockBack);

// Adds `quantity` to the stock of the item a line was rung up from, unless
// it does not track quantity. The line keeps the number as typed (trimmed
// and upper-cased), so the item is found the way item entry found it: the
// first whose number matches trimmed and upper-cased. An exact comparison
// would leave the stock of an item stored as "Ab12" short for good.
void GiveBackStock(const QString& itemId, double quantity);

}  // namespace qv
