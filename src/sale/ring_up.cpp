/*
 * Turns an item number and a quantity into a priced ticket line, or into a refusal that carries
 * its reason. RingUp drives it: the inventory row is read into ItemFields, the rates are added
 * from the item's class, MakeTicketLine prices the line, and ChangeTicket stores it, except at
 * check-out, where the line is only returned. The quantity is judged before the item lookup for a
 * check-out line but after it for a register sale, since weighing may replace it. Amounts are
 * tested twice: the line's alone, then the ticket's totals with it.
 */
#include "sale/ring_up.h"

#include "db/table_openers.h"
#include "sale/stock_messages.h"
#include "sale/ticket_changes.h"
#include "ui/decimal.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {

ItemFields ReadItemFields(const Recordset& item) {
    ItemFields fields;
    fields.description = item.Text(QStringLiteral("itemdescription"));
    // A supply price of 0 is replaced by 0.0001. Without markup or discount, one such item still
    // rounds to 0.00, while 100 of them come to 0.01.
    fields.supplyPrice = item.Number(QStringLiteral("supplyprice")) == 0
                             ? 0.0001
                             : StoredNumber(item.Text(QStringLiteral("supplyprice")));
    fields.itemClass = item.Text(QStringLiteral("Class"));
    fields.stock = item.Number(QStringLiteral("stock"));
    fields.markup = StoredNumber(item.Text(QStringLiteral("markup")));
    fields.supplierId = item.Text(QStringLiteral("supplierid"));
    return fields;
}

// Needs itemClass filled in first, so it runs after ReadItemFields. A class without a row gets
// zero rates rather than a refusal.
void ReadClassRates(ItemFields& item) {
    auto markup = OpenMarkup();
    if (markup->FindFirstKey(QStringLiteral("Class"), item.itemClass)) {
        item.rate1 = StoredNumber(markup->Text(QStringLiteral("tax")));
        item.rate2 = StoredNumber(markup->Text(QStringLiteral("tax2")));
    } else {
        item.rate1 = item.rate2 = 0;
    }
}

// The discount is taken from the marked-up amount, not from the base: 2 x 5.00 with 10 % markup is
// 11.00, and a 10 % discount leaves 9.90. A pending discount that is no number counts as 0.
double LinePrice(const ItemFields& item, double quantity) {
    const Decimal base = Decimal(quantity) * Decimal(item.supplyPrice);
    const Decimal marked = base + base.Percent(item.markup);
    return (marked - marked.Percent(ParseNumber(PendingDiscountPercent).value_or(0))).Money();
}

TicketLine MakeTicketLine(const QString& typed, const ItemFields& item, double quantity, bool taxExempt) {
    TicketLine line;
    line.itemId = KeyOf(typed);
    line.description = item.description;
    line.quantity = quantity;
    line.price = LinePrice(item, quantity);
    line.rate1 = taxExempt ? 0 : item.rate1;
    line.rate2 = taxExempt ? 0 : item.rate2;
    return line;
}

namespace {

// The quantity a line of this way takes.
std::optional<double> WayQuantity(RingUpWay way, const QString& typed) {
    switch (way) {
        case RingUpWay::Sale: return LineQuantity(typed, true);
        case RingUpWay::CheckOut: return LineQuantity(typed, false);
        case RingUpWay::Silent: return ParseNumber(typed);
    }
    return std::nullopt;
}

RingUpResult Refused(RingUpOutcome outcome, const ItemFields& item = {}) {
    RingUpResult result;
    result.outcome = outcome;
    result.item = item;
    return result;
}

// Check-out: the item's stock as counted, warned about; false when it
// tracks its stock and the counted stock is short of `quantity`, otherwise
// the quantity is counted off.
bool CountStock(const Recordset& item, const QString& typed, double quantity, CountedStock& counted) {
    const QString key = KeyOf(typed);
    // The first line of an item seeds its count, later lines go on from it: 5 stored and 2 given
    // back make 7, a line of 3 leaves 4, and a further line of 5 is short.
    if (!counted.available.contains(key))
        counted.available.insert(key, item.Number(QStringLiteral("stock")) + counted.givenBack.value(key));
    // A reference into the hash, so that the subtraction below is seen by the order's next line of
    // the same item.
    double& stock = counted.available[key];
    WarnAboutStock(item, stock);
    if (item.YesNo(QStringLiteral("dtq"))) return true;
    if (stock < quantity) return false;
    stock -= quantity;
    return true;
}

}  // namespace

RingUpResult RingUp(const RingUpRequest& request) {
    const RingUpWay way = request.way;
    QString quantityText = request.quantity;
    // A table's line is looked at for its quantity before its item.
    std::optional<double> quantity;
    if (way != RingUpWay::Sale) {
        quantity = WayQuantity(way, quantityText);
        // A silent line without a number goes on to the lookup, so an unknown item is reported as
        // NotAnItem before its quantity is refused.
        if (!quantity && way == RingUpWay::CheckOut) return Refused(RingUpOutcome::NoQuantity);
    }
    ItemFields item;
    {
        auto inventory = OpenInventory();
        if (!inventory->FindFirstKey(QStringLiteral("ItemID"), request.typed)) return Refused(RingUpOutcome::NotAnItem);
        item = ReadItemFields(inventory.rs());
        switch (way) {
            case RingUpWay::Sale:
                if (inventory->YesNo(QStringLiteral("weighed"))) {
                    ShowWeighMessage();
                    if (request.weigh) quantityText = request.weigh();
                }
                WarnAboutStock(inventory.rs());
                break;
            case RingUpWay::CheckOut:
                // The quantity is set here, because a check-out without one has already returned.
                if (!CountStock(inventory.rs(), request.typed, *quantity, *request.countedStock))
                    return Refused(RingUpOutcome::ShortStock, item);
                break;
            case RingUpWay::Silent: break;
        }
        // Runs before a sale's quantity is judged, so the callback may be followed by a refusal.
        if (request.found) request.found();
    }
    ReadClassRates(item);

    if (way == RingUpWay::Sale) {
        // The scale may have given another quantity.
        quantity = WayQuantity(way, quantityText);
        if (!quantity) {
            ShowQuantityMessage(quantityText, true);
            return Refused(RingUpOutcome::NoQuantity, item);
        }
    } else if (!quantity) {
        return Refused(RingUpOutcome::NoQuantity, item);
    }

    RingUpResult result;
    result.item = item;
    result.line = MakeTicketLine(request.typed, item, *quantity, request.taxExempt);
    result.line.orderTable = request.orderTable;
    result.line.orderLineId = request.orderLineId;
    if (!WithinAmountLimit(result.line.price)) {
        if (way != RingUpWay::CheckOut) ShowTooLargeMessage();
        return Refused(RingUpOutcome::TooLarge, item);
    }
    if (way == RingUpWay::CheckOut) {
        result.outcome = RingUpOutcome::RungUp;
        return result;
    }
    // The stock and the line are stored together. The stock is read again
    // inside: a message above may have let another register take some.
    result.outcome = RingUpOutcome::ShortStock;
    // The outcome starts as ShortStock, so the bare return after a failed TakeStock reports just
    // that. Refusals in here leave line and totals filled in, unlike those made by Refused, so
    // callers must go by the outcome.
    ChangeTicket([&](TicketChange& change) {
        QList<TicketLineAmount> lines = ReadTicketLines(change.Local());
        lines.append(AmountOf(result.line));
        result.totals = TotalsOfTicket(lines, PostTaxMode, TaxCodependent);
        // Tested before TakeStock and AppendTicketLine, so that a ticket grown too large leaves
        // this line's stock and the ticket untouched.
        if (!result.totals.WithinLimit()) {
            result.outcome = RingUpOutcome::TooLarge;
            return;
        }
        if (way == RingUpWay::Sale && !change.TakeStock(request.typed, *quantity)) return;
        AppendTicketLine(change.Local(), request.lineNumber, result.line);
        result.outcome = RingUpOutcome::RungUp;
    });
    // Shown only after ChangeTicket has returned, so that no transaction stays open while the
    // message waits for an answer.
    if (result.outcome == RingUpOutcome::TooLarge) ShowTooLargeMessage();
    return result;
}

void ShowTooLargeMessage() {
    MsgBox(QStringLiteral("Too large to ring up: a ticket line and the ticket's totals must stay below %1 either way!")
               .arg(AmountLimitText()),
           vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
