// The silent line add: one line on the ticket without any question, message,
// weighing or stock change. The order screen puts a table's lines on the
// ticket this way before it prints the guest check; the stock of those
// lines was taken when they were ordered, and they carry the table's mark.

#include <QLineEdit>

#include "ui/events.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "sale/item_fields.h"
#include "sale/ticket_changes.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"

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
        TicketLine line = MakeTicketLine(*quantity);
        // Filling the ticket for a table, the line is the table's: it
        // keeps the stock its placement took, whatever ends the ticket.
        if (SaleFromTable) line.orderTable = SaleTableName;
        ChangeTicket([&](TicketChange& change) { AppendTicketLine(change.Local(), LineCounter + 1, line); });
        AddToTotals(line);
        ShowTaxesAndGrandTotal();
        Adodc1_Refresh();
        ++LineCounter;
    });
    Text1->clear();
    Text7->setText(QStringLiteral("1"));
}

}  // namespace qv
