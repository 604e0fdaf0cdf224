#pragma once
// Paying a table's placed lines at the register: the lines go onto the main
// screen's ticket through its item entry, marked as the designation's sale,
// so that the finished sale removes exactly the paid lines from TableGrid.
//
//   if (!FreeTicketForGuestCheck()) return;  // the register's own sale kept
//   CheckOutOrderLines(lines, "12", "7");

#include <QList>

#include "tables/open_order_lines.h"

namespace qv {

// The placement took each line's stock and item entry takes it again, so
// every line's stock is first given back (all in one transaction), then each
// line is rung up with its stored quantity. A line that item entry does not
// ring up (short stock, an item gone) has its stock taken off again: it stays
// placed, and placed stock is counted once. Sets the sale's marks: the ticket
// is the designation's, and the waiter is the sale's clerk.
void CheckOutOrderLines(const QList<OrderLine>& lines, const QString& designation, const QString& waiter);

}  // namespace qv
