// The silent line add: one line on the ticket without any question, message,
// weighing or stock change. The order screen puts a table's lines on the
// ticket this way before it prints the guest check; the stock of those
// lines was taken when they were ordered, and they carry the table's mark.

#include <QLineEdit>

#include "ui/events.h"
#include "mainscreen/form1.h"
#include "sale/ring_up.h"
#include "sale/item_fields.h"
#include "sale/ticket_changes.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"

namespace qv {

void Form1::pttr() { pttr(Text1->text(), Text7->text()); }

void Form1::pttr(const QString& typed, const QString& quantity, qint64 orderLineId) {
    if (typed.isEmpty()) return;
    RunHandler([&] {
        RingUpRequest request;
        request.typed = typed;
        // The order line's stored quantity; one that is no number adds nothing.
        request.quantity = quantity;
        request.way = RingUpWay::Silent;
        request.lineNumber = LineCounter + 1;
        request.taxExempt = TaxExemptSale();
        // Filling the ticket for a table, the line is the table's: it
        // keeps the stock its placement took, whatever ends the ticket.
        if (SaleFromTable) {
            request.orderTable = SaleTableName;
            request.orderLineId = orderLineId;
        }
        request.found = [this] { ShowLogo(); };
        const RingUpResult result = RingUp(request);
        if (result.outcome != RingUpOutcome::RungUp) return;
        ShowTotals(result.totals);
        Adodc1_Refresh();
        ++LineCounter;
    });
    ClearItemEntry();
}

}  // namespace qv
