#include "sale/ticket_lines.h"

#include "completion/kept_card_payment.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "sale/ticket_changes.h"

namespace qv {

void AppendTicketLine(Database& local, int number, const TicketLine& line) {
    local.Execute(QStringLiteral("INSERT INTO SalesGrid (itemno, Description, price, qty, ItemID, tax, tax2, OrderTable) "
                                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                  {number, line.description, line.price, line.quantity, line.itemId, line.rate1, line.rate2,
                   line.orderTable.isEmpty() ? Null() : QVariant(line.orderTable)});
}

bool TicketIsEmpty() { return OpenLocalSalesGrid()->Eof(); }

QList<TicketLineAmount> ReadTicketLines() {
    QList<TicketLineAmount> lines;
    auto t = OpenLocalSalesGrid();
    for (; !t->Eof(); t->MoveNext())
        lines.append({t->Text(QStringLiteral("tax")), t->Text(QStringLiteral("tax2")), t->Number(QStringLiteral("tax")),
                      t->Number(QStringLiteral("tax2")), t->Number(QStringLiteral("price"))});
    return lines;
}

QList<PrintedTicketLine> ReadPrintedTicketLines() {
    QList<PrintedTicketLine> lines;
    auto t = OpenLocalSalesGrid();
    for (; !t->Eof(); t->MoveNext())
        lines.append({int(t->Number(QStringLiteral("itemno"))), t->Text(QStringLiteral("ItemID")),
                      t->Text(QStringLiteral("Description")), t->Number(QStringLiteral("qty")),
                      t->Number(QStringLiteral("price"))});
    return lines;
}

TicketLineKinds ReadTicketLineKinds() {
    auto t = OpenLocalSalesGrid();
    TicketLineKinds kinds;
    for (const QVariantList& row : t.db().SelectRows(
             QStringLiteral("SELECT OrderTable, count(*) FROM SalesGrid GROUP BY OrderTable COLLATE BINARY"))) {
        if (row.value(0).isNull()) {
            kinds.ownLines += row.value(1).toInt();
        } else {
            kinds.tableLines += row.value(1).toInt();
            kinds.designation = row.value(0).toString();
        }
    }
    return kinds;
}

void RemoveTicketLines() {
    // A card payment kept with the ticket no longer pays it, even if the
    // same lines are rung up again: they may be another customer's.
    KeptPaymentTicketCleared();
    ChangeTicket([](TicketChange& change) {
        Database& local = change.Local();
        for (const QVariantList& row : local.SelectRows(
                 QStringLiteral("SELECT ItemID, qty FROM SalesGrid WHERE OrderTable IS NULL ORDER BY rowid")))
            change.GiveBackStock(row.value(0).toString(), row.value(1).toDouble());
        local.Execute(QStringLiteral("DELETE FROM SalesGrid"));
    });
}

}  // namespace qv
