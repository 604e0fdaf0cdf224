/*
 * Turns an amount that is not a real inventory item into database rows, then has item entry sell
 * it like a typed item number. A ring-up first checks that the number does not belong to another
 * class, then writes the item row, the class's tax rates and the placeholder supplier in one
 * transaction. Only after that does item entry get the typed number, because the row has to exist
 * by then. A refused number writes nothing and rings up nothing.
 */
#include "synthetic/synthetic_items.h"

#include "platform/clock.h"
#include "db/database.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "ui/msgbox.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

void ShowNumberTaken(const QString& number, const QString& takenClass) {
    MsgBox(QStringLiteral("\"") + number + QStringLiteral("\" is the item number of an inventory item of the class \"") +
               takenClass +
               QStringLiteral("\". Nothing was rung up, so that item keeps its price, class and stock.\n"
                              "Please give that item another item number in the inventory!"),
           vbCritical, QStringLiteral("Error"));
}

// IS NOT gives true or false even against NULL, where <> would give NULL and let the row pass as
// free. On a match the recordset stands on the conflicting row, so its class can be read.
bool TakenByAnotherClass(Recordset& inv, const QString& number, const QString& itemClass, QString* takenClass) {
    const QString sameNumber = KeyMatchSql(QStringLiteral("Inventory"), QStringLiteral("ItemID"), QStringLiteral("?1"));
    if (!inv.FindFirst(sameNumber + QStringLiteral(R"( AND qv_key("Class") IS NOT qv_key(?2))"), {number, itemClass}))
        return false;
    if (takenClass) *takenClass = inv.Text(QStringLiteral("Class"));
    return true;
}

}  // namespace

void WriteSyntheticItemRow(Database& db, const SyntheticItem& item) {
    Recordset inv = db.OpenRecordset(QStringLiteral("Inventory"));
    const QString number = item.number.toUpper();
    // With Exact, a typed "Abc" finds only a stored "ABC"; a row stored as "Abc" is passed over
    // and a new one added.
    const bool found = item.match == SyntheticMatch::Exact
                           ? inv.FindFirst(QStringLiteral(R"("ItemID" = ?1 COLLATE BINARY)"), {number})
                           : inv.FindFirstKey(QStringLiteral("ItemID"), item.number);
    // The default rewrite is 1 + 2 = 3, so an existing row gets only description and amount. A new
    // row gets all 31, since it has no earlier values to keep.
    const unsigned fields = found ? item.rewrite : unsigned(kSyntheticAll);
    if (found) {
        inv.Edit();
    } else {
        inv.AddNew();
        inv.SetValue(QStringLiteral("ItemID"), number);
    }
    if (fields & kSyntheticDescription) inv.SetValue(QStringLiteral("itemdescription"), item.description);
    if (fields & kSyntheticAmount) inv.SetValue(QStringLiteral("supplyprice"), item.amount);
    if (fields & kSyntheticDate) inv.SetValue(QStringLiteral("datesupplied"), Now().date());
    if (fields & kSyntheticClass) inv.SetValue(QStringLiteral("Class"), item.itemClass);
    // A tip with the default rewrite sets its commission only on a new row: 3 & 16 is 0, 31 & 16
    // is 16.
    if (fields & kSyntheticFixed) {
        // Untracked: item entry neither checks nor lowers a synthetic stock.
        inv.SetValue(QStringLiteral("dtq"), true);
        inv.SetValue(QStringLiteral("stock"), 0);
        inv.SetValue(QStringLiteral("lsa"), false);
        inv.SetValue(QStringLiteral("lsan"), 0);
        inv.SetValue(QStringLiteral("invoicepath"), kNone);
        inv.SetValue(QStringLiteral("supplierid"), kNone);
        inv.SetValue(QStringLiteral("comm"), item.commission);
    }
    // markup and weighed stay as they are (0 and False on a new row), so
    // the line rings up at exactly its amount.
    inv.Update();
}

// The rates belong to the class, so new rates for one custom item replace those of every item in
// its class.
void WriteClassRates(Database& db, const QString& itemClass, double rate1, double rate2) {
    Recordset markup = db.OpenRecordset(QStringLiteral("Markup"));
    if (markup.FindFirstKey(QStringLiteral("Class"), itemClass)) {
        markup.Edit();
    } else {
        markup.AddNew();
        markup.SetValue(QStringLiteral("Class"), itemClass);
    }
    markup.SetValue(QStringLiteral("tax"), rate1);
    markup.SetValue(QStringLiteral("tax2"), rate2);
    markup.Update();
}

void WritePlaceholderSupplier(Database& db) {
    Recordset supplier = db.OpenRecordset(QStringLiteral("Supplier"));
    const QStringList fields = {QStringLiteral("supplierweb"), QStringLiteral("supplierservice"),
                                QStringLiteral("Comments")};
    if (supplier.FindFirstKey(QStringLiteral("supplierid"), QStringLiteral("NONE"))) {
        bool placeholder = true;
        for (const QString& field : fields) placeholder = placeholder && supplier.Text(field) == kNone;
        // A row already in order is not written again on each ring-up.
        if (placeholder) return;
        supplier.Edit();
    } else {
        supplier.AddNew();
        supplier.SetValue(QStringLiteral("supplierid"), QStringLiteral("NONE"));
    }
    for (const QString& field : fields) supplier.SetValue(field, kNone);
    supplier.Update();
}

// The answer can be outdated by the time of a write, so WriteSyntheticItem checks again.
bool ItemNumberTakenByAnotherClass(const QString& number, const QString& itemClass, QString* takenClass) {
    auto inv = OpenInventory();
    return TakenByAnotherClass(inv.rs(), number, itemClass, takenClass);
}

bool WriteSyntheticItem(const SyntheticItem& item) {
    auto handle = OpenInventory();
    Database& db = handle.db();
    // One write: another register never sees the row without its class's
    // rates, and a failure leaves nothing half-written.
    QString takenClass;
    bool taken = false;
    InOneTransaction(db, [&] {
        taken = TakenByAnotherClass(handle.rs(), item.number, item.itemClass, &takenClass);
        // Leaves only the lambda; the transaction ends with nothing written.
        if (taken) return;
        WriteSyntheticItemRow(db, item);
        WriteClassRates(db, item.itemClass, item.rate1, item.rate2);
        WritePlaceholderSupplier(db);
    });
    // Told after the transaction, so that it does not stay open while the message waits for the
    // cashier.
    if (taken) ShowNumberTaken(item.number.toUpper(), takenClass);
    return !taken;
}

bool RingUpSyntheticItem(const SyntheticItem& item) {
    if (!WriteSyntheticItem(item)) return false;

    // Rung up as the number typed into "Item #" would be.
    RingUpTyped(item.typed);
    return true;
}

}  // namespace qv
