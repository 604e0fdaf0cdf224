// An item number that is no item: the cashier is offered to add it to the
// inventory, which needs the right "Full control of Inventory".

#include "mainscreen/form1.h"
#include "sale/stock_messages.h"

namespace qv {

void Form1::OfferUnknownItem(const QString& typed) { qv::OfferUnknownItem(typed); }

}  // namespace qv
