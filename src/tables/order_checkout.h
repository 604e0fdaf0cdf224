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

// The placement took each line's stock and the register's item entry would
// take it again, so the register gives every line's stock back before it
// rings the lines up: the stock is the same afterwards. The lines item
// entry takes (its messages and questions come first) reach the ticket
// together, each marked as the designation's, in one change of the
// register's file, so that the finished sale removes exactly these lines
// from TableGrid and a register stopped on the way leaves all or none. A
// line it does not take (short stock, an item gone, a stored quantity that
// is none) stays placed with its stock. Sets the sale's marks and the
// waiter as the sale's clerk. False, with the failure shown and the ticket
// as it was, when the register's file could not take the lines.
bool CheckOutOrderLines(const QList<OrderLine>& lines, const QString& designation, const QString& waiter);

}  // namespace qv
