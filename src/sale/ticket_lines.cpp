/*
 * Reads and changes the open ticket in the SalesGrid table of the register's own file. Readers
 * turn its rows into rates and amounts for the tax code, lines for a printout or counts by kind.
 * Repricing and clearing do their reads and writes within one ChangeTicket call, while
 * AppendTicketLine relies on its caller for that. Rates take one text form, whether read back or
 * about to be stored, because lines are later grouped by that text.
 */
#include "sale/ticket_lines.h"

#include "completion/kept_card_payment.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "sale/ticket_changes.h"
#include "ui/settings_copies.h"

#include <cmath>

namespace qv {

void AppendTicketLine(Database& local, int number, const TicketLine& line) {
    // A line without an order table is stored with NULL, not empty text: ReadTicketLineKinds and
    // RemoveTicketLines know a register line by that NULL, and with empty text its quantity would
    // not go back to the stock.
    local.Execute(QStringLiteral("INSERT INTO SalesGrid (itemno, Description, price, qty, ItemID, tax, tax2, OrderTable, "
                                 "OrderLineId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                  {number, line.description, line.price, line.quantity, line.itemId, line.rate1, line.rate2,
                   line.orderTable.isEmpty() ? Null() : QVariant(line.orderTable),
                   line.orderLineId > 0 ? QVariant(line.orderLineId) : Null()});
}

bool TicketIsEmpty() { return OpenLocalSalesGrid()->Eof(); }

namespace {

// A stored rate as the grouping compares it: a number in its plain form.
QString RateText(const QVariant& stored) {
    // Fifteen digits drop a double's rounding noise and needless decimals, so 7.0 becomes "7" and
    // matches a stored whole number 7 or the text "7".
    return stored.typeId() == QMetaType::Double ? QString::number(stored.toDouble(), 'g', 15) : stored.toString();
}

double StoredAmount(const QVariant& stored) {
    // Text that is no number reads as 0, and so do infinity and NaN, which would otherwise spread
    // through the sums.
    const double d = stored.typeId() == QMetaType::QString ? stored.toString().trimmed().toDouble() : stored.toDouble();
    return std::isfinite(d) ? d : 0.0;
}

}  // namespace

QList<TicketLineAmount> ReadTicketLines(Database& local) {
    QList<TicketLineAmount> lines;
    local.ForEachRow(QStringLiteral("SELECT tax, tax2, price FROM SalesGrid ORDER BY rowid"), {},
                     [&lines](const QVariantList& row) {
                         lines.append({RateText(row.at(0)), RateText(row.at(1)), StoredAmount(row.at(0)),
                                       StoredAmount(row.at(1)), StoredAmount(row.at(2))});
                     });
    return lines;
}

QList<TicketLineAmount> ReadTicketLines() {
    auto t = OpenLocalSalesGrid();
    return ReadTicketLines(t.db());
}

TicketLineAmount AmountOf(const TicketLine& line) {
    return {RateText(line.rate1), RateText(line.rate2), line.rate1, line.rate2, line.price};
}

bool RepriceTicketLines(const QString& number, const std::function<double(double price)>& reprice) {
    bool within = false;
    ChangeTicket([&](TicketChange& change) {
        Database& local = change.Local();
        QList<TicketLineAmount> lines;
        // The new amounts wait here until the whole ticket has been read and checked, so a refusal
        // leaves the rows as they were.
        QList<std::pair<qint64, double>> changed;  // rowid, new amount
        local.ForEachRow(QStringLiteral("SELECT rowid, itemno, tax, tax2, price FROM SalesGrid ORDER BY rowid"), {},
                         [&](const QVariantList& row) {
                             TicketLineAmount line{RateText(row.at(2)), RateText(row.at(3)), StoredAmount(row.at(2)),
                                                   StoredAmount(row.at(3)), StoredAmount(row.at(4))};
                             if (RateText(row.at(1)) == number) {
                                 line.price = RoundMoney(reprice(line.price));
                                 changed.append({row.at(0).toLongLong(), line.price});
                             }
                             lines.append(line);
                         });
        within = TotalsOfTicket(lines, PostTaxMode, TaxCodependent).WithinLimit();
        // The totals alone do not suffice: a large line and an equally large negative one cancel
        // out in a sum, though each may be over the limit.
        for (const TicketLineAmount& line : lines) within = within && WithinAmountLimit(line.price);
        if (!within) return;
        for (const auto& [rowid, price] : changed)
            local.Execute(QStringLiteral("UPDATE SalesGrid SET price = ?1 WHERE rowid = ?2"), {price, rowid});
    });
    return within;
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
    // NULL forms a group of its own. Two register lines and one of table "A" give the rows (NULL,
    // 2) and ("A", 1), hence ownLines 2, tableLines 1 and designation "A".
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
        // Read before the DELETE, which takes away the items and quantities needed here.
        for (const QVariantList& row : local.SelectRows(
                 QStringLiteral("SELECT ItemID, qty FROM SalesGrid WHERE OrderTable IS NULL ORDER BY rowid")))
            change.GiveBackStock(row.value(0).toString(), row.value(1).toDouble());
        local.Execute(QStringLiteral("DELETE FROM SalesGrid"));
    });
}

}  // namespace qv
