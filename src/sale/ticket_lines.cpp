#include "sale/ticket_lines.h"

#include "completion/kept_card_payment.h"
#include "ui/regional.h"
#include "db/table_openers.h"

namespace qv {

bool TicketIsEmpty() { return OpenLocalSalesGrid()->Eof(); }

QList<TicketLineAmount> ReadTicketLines() {
    QList<TicketLineAmount> lines;
    auto t = OpenLocalSalesGrid();
    for (; !t->Eof(); t->MoveNext())
        lines.append({t->Text(QStringLiteral("tax")), t->Text(QStringLiteral("tax2")), t->Number(QStringLiteral("tax")),
                      t->Number(QStringLiteral("tax2")), t->Number(QStringLiteral("price"))});
    return lines;
}

void GiveBackStock(const QString& itemId, double quantity) {
    auto inv = OpenInventory();
    if (!inv->FindFirstKey(QStringLiteral("ItemID"), itemId)) return;
    if (inv->YesNo(QStringLiteral("dtq"))) return;
    inv->Edit();
    inv->SetValue(QStringLiteral("stock"), RoundQuantity(inv->Number(QStringLiteral("stock")) + quantity));
    inv->Update();
}

void RemoveTicketLines(bool giveStockBack) {
    // A card payment kept with the ticket no longer pays it, even if the
    // same lines are rung up again: they may be another customer's.
    KeptPaymentTicketCleared();
    for (;;) {
        QString item;
        double qty = 0;
        {
            auto t = OpenLocalSalesGrid();
            if (t->Eof()) return;
            item = t->Text(QStringLiteral("ItemID"));
            qty = t->Number(QStringLiteral("qty"));
            t->Delete();
        }
        if (giveStockBack) GiveBackStock(item, qty);
    }
}

}  // namespace qv
