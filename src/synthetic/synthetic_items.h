#pragma once
// Synthetic items: amounts that are not items of the inventory (a custom
// item, a service charge, a tip, a discount, a coupon discount) go on the
// ticket as ordinary lines. Each is written as an Inventory row under its
// own item number, with its class's Markup row and the placeholder supplier
// "NONE", and then rung up through the main screen's item entry exactly as
// if the cashier had typed the number into "Item #" and pressed Enter.
//
//   SyntheticItem tip;
//   tip.number = tip.typed = tip.itemClass = "TIP";
//   tip.description = "TIP / Gratuity";
//   tip.amount = 2.5;
//   tip.commission = 100;
//   RingUpSyntheticItem(tip);

#include <QString>

namespace qv {

class Database;

// How a kind finds the row it rewrites.
enum class SyntheticMatch {
    Exact,  // the stored ItemID equals the number upper-cased (its letter case and blanks count)
    Key,    // the stored ItemID and the number, both trimmed and upper-cased, are equal
};

// The fields that the rewrite of an existing row writes; ItemID never.
enum SyntheticField : unsigned {
    kSyntheticDescription = 1,
    kSyntheticAmount = 2,  // supplyprice
    kSyntheticDate = 4,    // datesupplied: today
    kSyntheticClass = 8,
    kSyntheticFixed = 16,  // dtq True, stock, lsa and lsan 0, invoicepath and supplierid "none", comm
    kSyntheticAll = 31,
};

struct SyntheticItem {
    QString number;       // the item number; a new row stores it upper-cased
    QString description;  // itemdescription
    double amount = 0;    // supplyprice: the line's unit price, since the row has no markup
    QString itemClass;    // the row's class, whose Markup row gets the two rates
    double commission = 0;
    double rate1 = 0, rate2 = 0;
    SyntheticMatch match = SyntheticMatch::Key;
    unsigned rewrite = kSyntheticDescription | kSyntheticAmount;
    QString typed;  // the number rung up, as the kind writes it
};

// True when an inventory item of another class than `itemClass` has this
// number (compared trimmed and upper-cased, as item entry finds items): a
// real item of the shop, which a synthetic ring-up must never rewrite. Its
// class goes to `takenClass`.
bool ItemNumberTakenByAnotherClass(const QString& number, const QString& itemClass, QString* takenClass = nullptr);

// The three writes of a synthetic item, each on the shared database `db`
// and meant to run inside one transaction of the caller (as
// WriteSyntheticItem runs them), so that another register never sees an item
// without its class's rates:
// 1. the kind's Inventory row: the first row that matches the number by the
//    kind's rule gets the kind's rewrite set, else a new row gets every field;
void WriteSyntheticItemRow(Database& db, const SyntheticItem& item);
// 2. the class's Markup row (one per class, found trimmed and upper-cased)
//    with the two rates, added when the class has none;
void WriteClassRates(Database& db, const QString& itemClass, double rate1, double rate2);
// 3. the placeholder supplier "NONE", whose web link, telephone and comments
//    are "none", added or put right.
void WritePlaceholderSupplier(Database& db);

// The three writes for `item` in one transaction. An item number that belongs
// to an inventory item of another class is refused with a message: nothing is
// written and false is returned, so that a real item never gets a synthetic
// price, class or stock.
bool WriteSyntheticItem(const SyntheticItem& item);

// WriteSyntheticItem, then the number rung up through the main screen's item
// entry with the quantity in "Qty."; false, and nothing rung up, when the
// number was refused.
bool RingUpSyntheticItem(const SyntheticItem& item);

}  // namespace qv
