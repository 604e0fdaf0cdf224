/*
 * Builds the SQL that stores, moves, reads and deletes order lines in TableGrid, each function
 * running on the connection its caller passes in. Two shared text pieces hold the statements
 * together: the column list, used for inserting and reading, and the condition that picks one
 * order, which claims parameter ?1 for the designation. The row numbers that reading returns are
 * what later removal and the check for a departed order take back.
 */
#include "tables/open_order_lines.h"

#include "db/database.h"

namespace qv {
namespace {

// The order here is binding: the insert's parameters and the indexes used when reading rows both
// follow it. "table" is quoted because it is an SQL keyword.
const QString kColumns = QStringLiteral("itemno, \"table\", qty, ItemID, waiter");
// A line's own number is its rowid: placedid where the file has the column,
// the plain rowid of a file not brought up to date yet.
const QString kRead = kColumns + QStringLiteral(", rowid");

// The table's text columns compare without regard to case; an order's
// designation is compared to the letter.
const QString kOfOrder = QStringLiteral("\"table\" = ?1 COLLATE BINARY");

QVariant TextOrNull(const QString& text) { return text.isEmpty() ? Null() : QVariant(text); }

}  // namespace

void AppendOrderLine(Database& shared, const OrderLine& line) {
    shared.Execute(QStringLiteral("INSERT INTO TableGrid (%1) VALUES (?1, ?2, ?3, ?4, ?5)").arg(kColumns),
                   {line.lineNumber, line.designation.trimmed(), line.quantity, KeyOf(line.itemId),
                    TextOrNull(line.waiter.trimmed())});
}

int MoveOrder(Database& shared, const QString& from, const QString& to) {
    // The shared condition already uses ?1 for the old designation, so the new one must be ?2.
    return shared.Execute(QStringLiteral("UPDATE TableGrid SET \"table\" = ?2 WHERE ") + kOfOrder,
                          {from, to.trimmed()});
}

QList<OrderLine> OrderLines(Database& shared, const QString& designation) {
    QList<OrderLine> lines;
    for (const QVariantList& row : shared.SelectRows(
             QStringLiteral("SELECT %1 FROM TableGrid WHERE %2 ORDER BY rowid").arg(kRead, kOfOrder), {designation}))
        lines.append({row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                      row.value(3).toString(), row.value(4).toString(), row.value(5).toLongLong()});
    return lines;
}

QStringList DesignationsInUse(Database& shared) {
    QStringList designations;
    // Binary grouping keeps "Bar" and "bar" as two orders.
    for (const QVariantList& row :
         shared.SelectRows(QStringLiteral("SELECT \"table\" FROM TableGrid WHERE \"table\" IS NOT NULL "
                                          "GROUP BY \"table\" COLLATE BINARY ORDER BY min(rowid)")))
        designations << row.value(0).toString();
    return designations;
}

std::optional<QString> OrderWaiter(Database& shared, const QString& designation) {
    const QList<QVariantList> rows = shared.SelectRows(
        QStringLiteral("SELECT waiter FROM TableGrid WHERE %1 ORDER BY rowid LIMIT 1").arg(kOfOrder), {designation});
    if (rows.isEmpty()) return std::nullopt;
    // A Null waiter becomes an empty string here, distinct from the nullopt of an order without
    // lines.
    return rows.first().value(0).toString();
}

bool RemoveOrderLine(Database& shared, qint64 id, const QString& designation, const QString& quantity,
                     const QString& itemId) {
    // Parameters bind by number, so ?4 may stand before ?1 in the text.
    return shared.Execute(QStringLiteral("DELETE FROM TableGrid WHERE rowid = ?4 AND ") + kOfOrder +
                              QStringLiteral(" AND qty = ?2 COLLATE BINARY AND ItemID = ?3 COLLATE BINARY"),
                          {designation, quantity, itemId, id}) > 0;
}

std::optional<QStringList> OrderLeft(Database& shared, const QString& designation, const QList<qint64>& shown) {
    if (shown.isEmpty()) return std::nullopt;
    QStringList movedTo;
    for (const qint64 id : shown) {
        const QVariant now = shared.SelectValue(QStringLiteral("SELECT \"table\" FROM TableGrid WHERE rowid = ?1"), {id});
        if (!now.isValid()) continue;  // paid
        if (now.toString() == designation) return std::nullopt;
        if (!movedTo.contains(now.toString())) movedTo << now.toString();
    }
    return movedTo;
}

}  // namespace qv
