#pragma once
// A line about to go on the open ticket: the one type the main screen and
// every way of ringing up share.

#include <QString>
#include <QtGlobal>

namespace qv {

// A line about to go on the ticket: its item number (trimmed, upper-cased),
// description, quantity, amount as stored and the two rates; a table's line
// carries the designation of the order it belongs to and the order line it
// was checked out from.
struct TicketLine {
    QString itemId, description;
    double quantity = 0, price = 0, rate1 = 0, rate2 = 0;
    QString orderTable;       // empty: rung up at the register
    qint64 orderLineId = 0;   // the order line's own number; 0: none known
};

}  // namespace qv
