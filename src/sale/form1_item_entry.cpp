// Item entry: an item number in "Item #" (typed or scanned), a quantity in
// "Qty." and Enter put one line on the ticket. Every other way of ringing
// something up writes "Item #" and comes through here with the Enter key.

#include <QLabel>
#include <QLineEdit>

#include "completion/pole_display.h"
#include "ui/events.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "mainscreen/form1.h"
#include "sale/item_fields.h"
#include "sale/stock_messages.h"
#include "sale/ticket_changes.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

constexpr int kEnter = 13;

bool TakesBackCompletion(int keyAscii) { return keyAscii == 27 || keyAscii == 127 || keyAscii == 8; }

}  // namespace

void FillItemFields(QString (&fields)[11], const Recordset& item) {
    fields[0] = item.Text(QStringLiteral("itemdescription"));
    fields[1] = item.Number(QStringLiteral("supplyprice")) == 0 ? QStringLiteral("0.0001")
                                                                : item.Text(QStringLiteral("supplyprice"));
    fields[2] = item.Text(QStringLiteral("Class"));
    fields[4] = item.Text(QStringLiteral("stock"));
    fields[7] = item.Text(QStringLiteral("markup"));
    fields[5] = item.Text(QStringLiteral("supplierid"));
}

void Form1::Text1_KeyPress(int& keyAscii) {
    // The boxes as they stand before this key reaches them.
    const std::optional<double> quantity = ParseNumber(Text7->text());
    if (!TrimSpaces(Text1->text()).isEmpty() && quantity) {
        if (TakesBackCompletion(keyAscii))
            AutoCompleteArmed = false;
        else if (AutoCompleteEnabled)
            AutoCompleteArmed = true;
        if (keyAscii == kEnter && !LineQuantity(Text7->text(), true)) {
            // A number, but no quantity a line takes: the boxes keep their
            // text to be corrected.
            ShowQuantityMessage(Text7->text(), true);
        } else if (keyAscii == kEnter) {
            // A failure is shown; the boxes are ready for the next item all the same.
            RunHandler([this] { RingUpItem(); });
            Text1->clear();
            Text7->setText(QStringLiteral("1"));
        }
    } else if (!TrimSpaces(Text7->text()).isEmpty() && !quantity) {
        ShowQuantityMessage();
    }
    ScrollTicketGrid();
}

void Form1::Text7_KeyPress(int& keyAscii) { Text1_KeyPress(keyAscii); }

void Form1::RingUpItem() {
    const QString typed = Text1->text();
    {
        auto item = OpenInventory();
        if (!item->FindFirstKey(QStringLiteral("ItemID"), typed)) {
            item.Close();
            if (!RingUpCoupon(typed)) OfferUnknownItem(typed);
            return;
        }
        FillItemFields(ItemFields, item.rs());
        if (item->YesNo(QStringLiteral("weighed"))) {
            ShowWeighMessage();
            Text7_DblClick();
        }
        WarnAboutStock(item.rs());
        ShowLogo();
    }
    ClassRates();

    // The scale may have put its weight into "Qty.".
    const std::optional<double> quantity = LineQuantity(Text7->text(), true);
    if (!quantity) return ShowQuantityMessage(Text7->text(), true);
    const TicketLine line = MakeTicketLine(*quantity);
    // The stock and the line are stored together. The stock is read again
    // inside: a message above may have let another register take some.
    bool rungUp = false;
    ChangeTicket([&](TicketChange& change) {
        if (!change.TakeStock(typed, *quantity)) return;  // short stock: no line, and no message of its own
        AppendTicketLine(change.Local(), LineCounter + 1, line);
        rungUp = true;
    });
    if (!rungUp) return;
    AddToTotals(line);
    ShowTaxesAndGrandTotal();
    if (PoleInUse()) {
        PoleItemCaption = ItemFields[0];
        PoleItemValue = FormatMoneyGrouped(line.price);
        PoleTotalCaption = QStringLiteral("TOTAL:");
        PoleTotalValue = TrimSpaces(ControlAs<QLabel>(QStringLiteral("Label11"))->text()) + QLatin1Char(' ') +
                         TrimSpaces(Text5->text());
        Pole_Clear_1();
        Pole_Clear_2();
        Pole_Item_Price_1();
        Pole_Total_2();
    }
    Adodc1_Refresh();
    ++LineCounter;
}

// The rates of the item's class. A class without a Markup row is untaxed:
// the line never takes the rates of whatever was rung up before it.
void Form1::ClassRates() {
    auto markup = OpenMarkup();
    if (markup->FindFirstKey(QStringLiteral("Class"), ItemFields[2])) {
        ItemFields[8] = markup->Text(QStringLiteral("tax"));
        ItemFields[10] = markup->Text(QStringLiteral("tax2"));
    } else {
        ItemFields[8] = ItemFields[10] = QStringLiteral("0");
    }
}

// Quantity times supply price, plus markup, less the pending discount.
double Form1::LinePrice(double quantity) {
    const double base = quantity * StoredNumber(ItemFields[1]);
    const double markup = StoredNumber(ItemFields[7]) * base / 100;
    const double discount = (base + markup) * ParseNumber(PendingDiscountPercent).value_or(0) / 100;
    return base + markup - discount;
}

TicketLine Form1::MakeTicketLine(double quantity) {
    TicketLine line;
    line.itemId = KeyOf(Text1->text());
    line.description = ItemFields[0];
    line.quantity = quantity;
    line.price = RoundMoney(LinePrice(quantity));
    if (TaxExemptSale()) ItemFields[8] = ItemFields[10] = QStringLiteral("0");
    line.rate1 = StoredNumber(ItemFields[8]);
    line.rate2 = StoredNumber(ItemFields[10]);
    return line;
}

void Form1::AddToTotals(const TicketLine& line) {
    const double untaxed = TotalAmount(Text3->text());
    if (line.rate1 == 0 && line.rate2 == 0) {
        Text3->setText(FormatMoneyGrouped(untaxed + line.price));
    } else {
        TaxedRunningTotal += line.price;
        Text4->setText(FormatMoneyGrouped(TaxedRunningTotal));
        Text3->setText(FormatMoneyGrouped(untaxed));
    }
    UntaxedTotalValue = TotalAmount(Text3->text());
    TaxedTotalValue = TotalAmount(Text4->text());
}

}  // namespace qv
