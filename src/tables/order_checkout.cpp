// The order screen's ways to the register: " Check Out" of the whole order,
// " Print a Table Receipt" (the guest check, the order staying open) and
// " Split This Bill". Each starts from an empty ticket; a sale the cashier
// was ringing up is cleared only after a Yes.

#include "tables/order_checkout.h"

#include <QLineEdit>
#include <QListWidget>

#include "completion/roll_receipt.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "synthetic/guest_check.h"
#include "tables/floor_view.h"
#include "tables/order_placing.h"
#include "tables/order_screen.h"
#include "tables/split_bill.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "ui/regional.h"

namespace qv {
namespace {

constexpr int kEnter = 13;

// Gives each line's stock back (change +1) or takes it again (-1).
void ChangeStockOf(const QList<OrderLine>& lines, int sign) {
    DbHandle t = OpenInventory();
    InOneTransaction(t.db(), [&] {
        for (const OrderLine& line : lines)
            if (const std::optional<double> quantity = ParseNumber(line.quantity))
                ChangeTrackedStock(t.rs(), line.itemId, sign * *quantity);
    });
}

// True when item entry put the line on the ticket.
bool RingUp(Form1& main, const OrderLine& line) {
    const int before = main.LineCounter;
    AutoCompleteArmed = false;
    main.Text7->setText(line.quantity);
    main.Text1->setText(line.itemId);
    int enter = kEnter;
    main.Text1_KeyPress(enter);
    AutoCompleteArmed = AutoCompleteEnabled;
    return main.LineCounter != before;
}

void ShowMainScreenAfter(std::initializer_list<Screen*> closing) {
    for (Screen* s : closing)
        if (s->IsLoaded()) s->Unload();
    screen<Form1>().Show();
}

}  // namespace

void CheckOutOrderLines(const QList<OrderLine>& lines, const QString& designation, const QString& waiter) {
    ChangeStockOf(lines, +1);
    SaleFromTable = true;
    SaleTableName = designation;
    Form1& main = screen<Form1>();
    QList<OrderLine> refused;
    for (const OrderLine& line : lines)
        if (!RingUp(main, line)) refused << line;
    if (!refused.isEmpty()) ChangeStockOf(refused, -1);
    CurrentEmployeeNumber = waiter;
    GuestCheckTableName = designation;
}

// The placed lines of the designation, in stored order.
QList<OrderLine> Form53::PlacedLines() {
    auto grid = OpenTableGrid();
    return OrderLines(grid.db(), TrimSpaces(Text3->text()));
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
    const QList<OrderLine> lines = PlacedLines();
    if (!FreeTicketForGuestCheck()) return;
    ShowAsWorkingLines(lines);
    if (lines.isEmpty()) return;  // the ticket is empty, the screen stays
    CheckOutOrderLines(lines, TrimSpaces(Text3->text()), TrimSpaces(Text4->text()));
    ShowMainScreenAfter({this, &screen<Form51>()});
}

// The bill of the order on the guest check, without a sale: the lines go onto
// the ticket silently (no stock change) and leave it again as it prints.
void Form53::ImgCom74_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom74")), Control(QStringLiteral("ClkImgCom74")));
    const QDateTime now = Now();
    const QList<OrderLine> lines = PlacedLines();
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
    Form1& main = screen<Form1>();
    for (const OrderLine& line : lines) {
        main.Text7->setText(line.quantity);
        main.Text1->setText(line.itemId);
        main.pttr();
    }
    CurrentEmployeeNumber = TrimSpaces(Text4->text());
    GuestCheckTableName = designation;
    ShowMainScreenAfter({this, &screen<Form51>()});
    PrintGuestCheck();
    TableReceiptMode = false;
}

void Form53::ImgCom67_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom67")), Control(QStringLiteral("ClkImgCom67")));
    Form36& split = screen<Form36>();
    if (split.IsLoaded()) split.Unload();
    split.Load();
    split.Show();
}

}  // namespace qv
