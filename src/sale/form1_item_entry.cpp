// Item entry: an item number in "Item #" (typed or scanned), a quantity in
// "Qty." and Enter put one line on the ticket. The register's other ways of
// ringing something up (quick buttons, synthetic items) come through here
// with the Enter key; the line itself is made by RingUp.

#include <QLabel>
#include <QLineEdit>

#include "completion/pole_display.h"
#include "ui/events.h"
#include "ui/regional.h"
#include "platform/text.h"
#include "mainscreen/form1.h"
#include "sale/ring_up.h"
#include "sale/stock_messages.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

constexpr int kEnter = 13;

bool TakesBackCompletion(int keyAscii) { return keyAscii == 27 || keyAscii == 127 || keyAscii == 8; }

}  // namespace

void Form1::Text1_KeyPress(int& keyAscii) { ItemEntryKey(Text1->text(), keyAscii); }

void Form1::Text7_KeyPress(int& keyAscii) { Text1_KeyPress(keyAscii); }

void Form1::EnterItemNumber(const QString& typed) {
    AutoCompleteArmed = false;
    int enter = kEnter;
    ItemEntryKey(typed, enter);
    AutoCompleteArmed = AutoCompleteEnabled;
}

void Form1::ClearItemEntry() {
    Text1->clear();
    Text7->setText(QStringLiteral("1"));
}

// A key in "Item #" or "Qty.", with `typed` standing for what "Item #" holds.
void Form1::ItemEntryKey(const QString& typed, int& keyAscii) {
    // The boxes as they stand before this key reaches them.
    const std::optional<double> quantity = ParseNumber(Text7->text());
    if (!TrimSpaces(typed).isEmpty() && quantity) {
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
            RunHandler([&] { RingUpItem(typed); });
            ClearItemEntry();
        }
    } else if (!TrimSpaces(Text7->text()).isEmpty() && !quantity) {
        ShowQuantityMessage();
    }
    ScrollTicketGrid();
}

void Form1::RingUpItem(const QString& typed) {
    RingUpRequest request;
    request.typed = typed;
    request.quantity = Text7->text();
    request.lineNumber = LineCounter + 1;
    request.taxExempt = TaxExemptSale();
    // The scale puts its weight into "Qty.".
    request.weigh = [this] {
        Text7_DblClick();
        return Text7->text();
    };
    request.found = [this] { ShowLogo(); };
    const RingUpResult result = RingUp(request);
    if (result.outcome == RingUpOutcome::NotAnItem) {
        if (!RingUpCoupon(typed)) OfferUnknownItem(typed);
        return;
    }
    if (result.outcome != RingUpOutcome::RungUp) return;
    ShowTotals(result.totals);
    if (PoleInUse()) {
        PoleItemCaption = result.item.description;
        PoleItemValue = FormatMoneyGrouped(result.line.price);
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

}  // namespace qv
