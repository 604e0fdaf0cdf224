#pragma once
// Ringing an item up: an item number and a quantity become a ticket line,
// or a refusal with its message. Every way of ringing something up comes
// here: item entry at the register (typed, scanned, a quick button, a
// custom item, a service charge, a tip, a discount or coupon line), a
// table's check-out and a table's guest check. Nothing here touches a
// screen; what a screen adds (its scale, its logo) comes in as callbacks,
// and the caller shows the line.
//
//   RingUpRequest request;
//   request.typed = "1001";
//   request.quantity = "2";
//   request.lineNumber = LineCounter + 1;
//   const RingUpResult result = RingUp(request);
//   if (result.outcome == RingUpOutcome::RungUp) ... show result.line ...

#include <QHash>
#include <QString>
#include <functional>

#include "sale/item_fields.h"
#include "sale/ticket_lines.h"

namespace qv {

enum class RingUpWay {
    // Item entry at the register: the weigh message and the scale, the
    // stock warnings, a quantity message; the stock is taken with the line,
    // both stored in one change. A negative quantity rings up a return.
    Sale,
    // A table's order line at check-out: its stock warnings and the stock
    // counted in `countedStock`; nothing is written, the caller stores the
    // order's lines together. Quantities above 0 only; a refused quantity
    // is not told (the check-out tells it once for the whole order).
    CheckOut,
    // A table's line put on the ticket for its guest check: no message, no
    // question, no stock; a line is stored whatever number the quantity is.
    Silent,
};

// The stock as a check-out counts it: each item's stored stock with what the
// order's own lines give back, less what its lines taken so far took.
struct CountedStock {
    QHash<QString, double> givenBack;  // by item key (KeyOf), filled by the caller
    QHash<QString, double> available;  // by item key, filled at each item's first line
};

struct RingUpRequest {
    QString typed;     // the item number as typed: found trimmed and upper-cased
    QString quantity;  // the quantity as typed
    RingUpWay way = RingUpWay::Sale;
    int lineNumber = 1;     // the number a stored line takes
    bool taxExempt = false;  // the line carries no taxes
    QString orderTable;      // the line's table; empty when rung up at the register
    qint64 orderLineId = 0;  // the order line it comes from (a table's line); 0: none
    // Sale: weighs an item to be weighed, after its message, and gives the
    // quantity to ring up (the register's scale writes "Qty."); none keeps
    // the quantity.
    std::function<QString()> weigh;
    // Sale, Silent: runs once the item is found and its messages shown.
    std::function<void()> found;
    // CheckOut: the stock as counted so far (required).
    CountedStock* countedStock = nullptr;
};

enum class RingUpOutcome {
    RungUp,      // the line is made; stored unless at check-out
    NotAnItem,   // no item has the number: nothing was shown or written
    NoQuantity,  // a quantity no line takes: told at the register (after its message), else silently
    ShortStock,  // the item tracks its stock and has less: no line, and no message of its own
    // The line's amount, or a total of the ticket with it, would reach
    // kAmountLimit: nothing stored; told at the register and on a table's
    // guest check, left to the check-out to tell once.
    TooLarge,
};

struct RingUpResult {
    RingUpOutcome outcome = RingUpOutcome::NotAnItem;
    ItemFields item;  // the item found
    TicketLine line;  // RungUp
    // Sale and Silent, RungUp: the ticket's totals with the line.
    TicketTotals totals;
};

// Rings `request.typed` up; a database failure goes on to the caller with
// nothing stored.
RingUpResult RingUp(const RingUpRequest& request);

// Quantity times supply price, plus markup, less the pending discount
// (PendingDiscountPercent), worked out on the decimals of each and rounded
// once to money: 3 x 0.075 is 0.23, a supply price of 0.85 with a markup of
// 10 % is 0.94.
double LinePrice(const ItemFields& item, double quantity);
// The line of `item` with this quantity, as ringing up makes it: the item
// number as typed, trimmed and upper-cased; its amount rounded; the class's
// rates, none on a tax-exempt sale.
TicketLine MakeTicketLine(const QString& typed, const ItemFields& item, double quantity, bool taxExempt);

// "Too large to ring up: a ticket line and the ticket's totals must stay
// below 1,000,000,000,000 either way!" (critical).
void ShowTooLargeMessage();

}  // namespace qv
