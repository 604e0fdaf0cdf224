// Item entry on the order screen: an item number in "Item #" (typed,
// scanned, or put there by a menu button, a modifier or the floating
// keyboard), a quantity in "Qty." and Enter in either box append one order
// line. The entry writes nothing: the stock is tested, not taken, so the
// same item can be entered again and again against the stock as stored.

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "db/table_openers.h"
#include "platform/text.h"
#include "sale/item_number_completion.h"
#include "sale/stock_messages.h"
#include "tables/open_order_lines.h"
#include "tables/order_screen.h"
#include "ui/events.h"
#include "ui/regional.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

constexpr int kEnter = 13;

bool TakesBackCompletion(int keyAscii) { return keyAscii == 27 || keyAscii == 127 || keyAscii == 8; }

}  // namespace

void Form53::Text1_KeyPress(int& keyAscii) {
    if (TrimSpaces(Text1->text()).isEmpty()) return;
    if (TakesBackCompletion(keyAscii))
        AutoCompleteArmed = false;
    else if (AutoCompleteEnabled)
        AutoCompleteArmed = true;
    if (keyAscii != kEnter || TrimSpaces(Text7->text()).isEmpty()) return;
    // Entering after viewing the placed order starts a new placement, with
    // quantity 1 whatever "Qty." held.
    if (vieword) StartNewOrder();
    // A quantity that is no number, none above 0 or one too large would
    // reach the placed line and the kitchen as it stands: it is refused, and
    // both boxes keep their text to be corrected.
    if (!LineQuantity(Text7->text(), false)) {
        ShowQuantityMessage(Text7->text(), false);
        return;
    }
    // A failure is shown; the boxes are ready for the next item all the same.
    RunHandler([this] { EnterItem(); });
    Text1->clear();
    Text7->setText(QStringLiteral("1"));
}

void Form53::Text7_KeyPress(int& keyAscii) { Text1_KeyPress(keyAscii); }

void Form53::EnterItem() {
    const QString typed = Text1->text();
    const double quantity = LineQuantity(Text7->text(), false).value_or(0);
    QString description;
    bool refused = false;
    {
        auto item = OpenInventory();
        if (!item->FindFirstKey(QStringLiteral("ItemID"), typed)) {
            item.Close();
            OfferUnknownItem(typed);
            return;
        }
        description = item->Text(QStringLiteral("itemdescription"));
        WarnAboutStock(item.rs());
        // Short tracked stock refuses the line, without a message of its own.
        refused = !item->YesNo(QStringLiteral("dtq")) && item->Number(QStringLiteral("stock")) < quantity;
    }
    if (refused) return;
    AppendLine(QString::number(k), Text7->text(), description, KeyOf(typed));
    ++k;
}

void Form53::AppendLine(const QString& number, const QString& quantity, const QString& description,
                        const QString& item) {
    List1->addItem(number);
    List2->addItem(quantity);
    List3->addItem(description);
    List4->addItem(item);
}

void Form53::Text1_Change() { CompleteItemNumber(Text1); }

// A new designation, or the same one opened again: the order's waiter when
// it has placed lines (an open order shows who placed it), else the waiter
// box as it was. Lines not yet placed belong to the designation they were
// entered for: they are never carried over to another.
void Form53::Text3_Change() {
    const QString designation = TrimSpaces(Text3->text());
    if (designation != listsDesignation_) {
        StartNewOrder();
        Text1->clear();
        listsDesignation_ = designation;
    }
    std::optional<QString> waiter;
    QList<OrderLine> lines;
    RunHandler([&] {
        auto grid = OpenTableGrid();
        waiter = OrderWaiter(grid.db(), designation);
        lines = OrderLines(grid.db(), designation);
    });
    // The order as read now is the one the screen acts on; a view of it on
    // screen shows it so too.
    if (vieword)
        ShowStoredOrder(lines);
    else
        RememberOrder(lines);
    if (waiter) Text4->setText(*waiter);
}

// Number, quantity and description of a line stay on one row: scrolling one
// of the three lists scrolls the other two to the same top entry.
void Form53::CoupleScrolling() {
    QListWidget* shown[] = {List1.get(), List2.get(), List3.get()};
    for (QListWidget* list : shown) {
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [shown, list](int top) {
            for (QListWidget* other : shown)
                if (other != list) other->verticalScrollBar()->setValue(top);
        });
    }
}

}  // namespace qv
