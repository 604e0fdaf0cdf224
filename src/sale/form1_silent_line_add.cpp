// The silent line add: one line on the ticket without any question, message,
// weighing or stock change. The order screen puts a table's lines on the
// ticket this way before it prints the guest check; the stock of those
// lines was taken when they were ordered.

#include <QLineEdit>

#include "ui/events.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "sale/item_fields.h"

namespace qv {

void Form1::pttr() {
    const QString typed = Text1->text();
    if (typed.isEmpty()) return;
    RunHandler([&] {
        // The order line's stored quantity; a box holding no number adds nothing.
        const std::optional<double> quantity = ParseNumber(Text7->text());
        bool found = false;
        {
            auto item = OpenInventory();
            if (item->FindFirstKey(QStringLiteral("ItemID"), typed)) {
                FillItemFields(ItemFields, item.rs());
                found = true;
            }
        }
        if (!found) return;
        ShowLogo();
        ClassRates();
        if (!quantity) return;
        AppendTicketLine(LinePrice(*quantity), *quantity);
        ShowTaxesAndGrandTotal();
        Adodc1_Refresh();
        ++LineCounter;
    });
    Text1->clear();
    Text7->setText(QStringLiteral("1"));
}

}  // namespace qv
