// The order screen's ways to the register: " Check Out" of the whole order,
// " Print a Table Receipt" (the guest check, the order staying open) and
// " Split This Bill". Each starts from an empty ticket; a sale the cashier
// was ringing up is cleared only after a Yes.

#include "tables/order_checkout.h"

#include <QHash>
#include <QLineEdit>
#include <QListWidget>

#include "completion/roll_receipt.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "sale/ring_up.h"
#include "sale/stock_messages.h"
#include "sale/ticket_changes.h"
#include "sale/ticket_lines.h"
#include "synthetic/guest_check.h"
#include "tables/floor_view.h"
#include "tables/order_placing.h"
#include "tables/order_screen.h"
#include "tables/split_bill.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "ui/regional.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

void ShowMainScreenAfter(std::initializer_list<Screen*> closing) {
    for (Screen* s : closing)
        if (s->IsLoaded()) s->Unload();
    ShowMainScreen();
}

// What item entry makes of the order's lines, its messages and questions
// asked before anything is written. The register would give every line's
// stock back and then take it again as it rings each up, refusing a line
// whose stock is short at its turn: the lines it takes are the ones
// returned, and the stock is the same afterwards either way, so nothing of
// it is written. A line refused stays placed with its stock.
QList<TicketLine> RingUpLines(const QList<OrderLine>& lines, const QString& designation) {
    // The stock each item has once every line is given back.
    CountedStock stock;
    for (const OrderLine& line : lines)
        if (const std::optional<double> quantity = LineQuantity(line.quantity, false))
            stock.givenBack[KeyOf(line.itemId)] += *quantity;
    const bool taxExempt = SaleIsTaxExempt();
    QList<TicketLine> ticket;
    bool quantityTold = false, tooLargeTold = false;
    for (const OrderLine& line : lines) {
        RingUpRequest request;
        request.typed = line.itemId;
        request.quantity = line.quantity;
        request.way = RingUpWay::CheckOut;
        request.taxExempt = taxExempt;
        request.orderTable = designation;
        request.orderLineId = line.id;
        request.countedStock = &stock;
        const RingUpResult result = RingUp(request);
        switch (result.outcome) {
            case RingUpOutcome::RungUp: ticket << result.line; break;
            case RingUpOutcome::NoQuantity:
                if (!std::exchange(quantityTold, true)) ShowQuantityMessage(line.quantity, false);
                break;
            case RingUpOutcome::NotAnItem: OfferUnknownItem(line.itemId); break;
            case RingUpOutcome::ShortStock: break;  // stays placed with its stock
            case RingUpOutcome::TooLarge:           // stays placed too
                if (!std::exchange(tooLargeTold, true)) ShowTooLargeMessage();
                break;
        }
    }
    ResetItemEntry();
    return ticket;
}

}  // namespace

bool CheckOutOrderLines(const QList<OrderLine>& lines, const QString& designation, const QString& waiter) {
    AutoCompleteArmed = false;  // "Item #" is emptied by code, not typed
    const QList<TicketLine> ticket = RingUpLines(lines, designation);
    AutoCompleteArmed = AutoCompleteEnabled;
    bool stored = false, tooLarge = false;
    RunHandler([&] {
        // The whole order reaches the ticket, marked as the designation's,
        // in one change of the register's file, or none of it does: also
        // when its totals would not be amounts a ticket takes.
        ChangeTicket([&](TicketChange& change) {
            QList<TicketLineAmount> amounts = ReadTicketLines(change.Local());
            int number = int(amounts.size());
            for (const TicketLine& line : ticket) amounts.append(AmountOf(line));
            if (!TotalsOfTicket(amounts, PostTaxMode, TaxCodependent).WithinLimit()) {
                tooLarge = true;
                return;
            }
            for (const TicketLine& line : ticket) AppendTicketLine(change.Local(), ++number, line);
        });
        stored = !tooLarge;
    });
    if (tooLarge) ShowTooLargeMessage();
    if (!stored) return false;
    SaleFromTable = true;
    SaleTableName = GuestCheckTableName = designation;
    ShowTicketAsStored();
    CurrentEmployeeNumber = waiter;
    return true;
}

// The lists become the check-out's working space: the placed lines replace
// whatever they held, and lines not yet placed are dropped.
void Form53::ShowAsWorkingLines(const QList<OrderLine>& lines) {
    StartNewOrder();
    for (const OrderLine& line : lines) {
        List2->addItem(line.quantity);
        List4->addItem(line.itemId);
    }
}

void Form53::ImgCom66_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom66")), Control(QStringLiteral("ClkImgCom66")));
    const std::optional<QList<OrderLine>> order =
        ShownOrder(QStringLiteral("Nothing checked out"), QStringLiteral(", so nothing was checked out."));
    if (!order) return;
    const QList<OrderLine>& lines = *order;
    if (!FreeTicketForGuestCheck()) return;
    ShowAsWorkingLines(lines);
    if (lines.isEmpty()) return;  // the ticket is empty, the screen stays
    if (!CheckOutOrderLines(lines, TrimSpaces(Text3->text()), TrimSpaces(Text4->text()))) return;
    ShowMainScreenAfter({this, &screen<Form51>()});
}

// The bill of the order on the guest check, without a sale: the lines go onto
// the ticket silently (no stock change) and leave it again as it prints.
void Form53::ImgCom74_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom74")), Control(QStringLiteral("ClkImgCom74")));
    const QDateTime now = Now();
    const std::optional<QList<OrderLine>> order =
        ShownOrder(QStringLiteral("No table receipt"), QStringLiteral(", so no table receipt was printed."));
    if (!order) return;
    const QList<OrderLine>& lines = *order;
    if (lines.isEmpty()) {
        ShowAsWorkingLines(lines);
        return;
    }
    if (!FreeTicketForGuestCheck()) return;
    ShowAsWorkingLines(lines);
    const QString designation = TrimSpaces(Text3->text());
    TableReceiptMode = true;
    SaleDate = ShortDate(now.date());
    SaleTime = LongTime(now.time());
    SaleFromTable = true;
    SaleTableName = designation;
    for (const OrderLine& line : lines) RingUpOrderLine(line.itemId, line.quantity, line.id);
    CurrentEmployeeNumber = TrimSpaces(Text4->text());
    GuestCheckTableName = designation;
    ShowMainScreenAfter({this, &screen<Form51>()});
    PrintGuestCheck();
    TableReceiptMode = false;
}

void Form53::ImgCom67_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom67")), Control(QStringLiteral("ClkImgCom67")));
    const std::optional<QList<OrderLine>> order =
        ShownOrder(QStringLiteral("Bill not split"), QStringLiteral(", so the bill was not split."));
    if (order) screen<Form36>().SplitOrder(*order);
}

}  // namespace qv
