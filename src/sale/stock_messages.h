#pragma once
// The messages of ringing an item up, shared by the sale screen's item entry
// and the order screen's: a quantity that is no number, an item to weigh,
// low stock and no stock, and the offer to add a number that is no item.
// Each in English, or built from the chosen language's phrases with the same
// punctuation.

#include <QString>
#include <optional>

namespace qv {

class Recordset;

// The largest quantity one line takes, on the sale screen and the order
// screen alike: more is a slip of the finger, and its amount would soon be
// too large to add up (a ticket whose total is no amount cannot be paid).
inline constexpr double kLargestLineQuantity = 1000000;

// The quantity typed for a new line: a finite number no larger than
// kLargestLineQuantity either way; with `returns` (the sale screen, where a
// negative quantity rings up a return) any such number, otherwise above 0
// only. None for anything else.
std::optional<double> LineQuantity(const QString& typed, bool returns);

// The message for a quantity that LineQuantity refuses: the one below when
// it is no number at all, else one naming the quantities a line takes.
void ShowQuantityMessage(const QString& typed, bool returns);
// "Make sure the quantity field has a numeric value entered!" (critical).
void ShowQuantityMessage();
// "This item needs to be weighed!" (information, "Weigh Item").
void ShowWeighMessage();
// "Your stock is low for this item ! You have only <stock> qty. ..."
// (information, "LOW STOCK !"); `stock` as stored, in its text form.
void ShowLowStockMessage(const QString& stock);
// "Your stock quantity is <stock> for this item! ..." (information,
// "LOW STOCK !").
void ShowEmptyStockMessage(const QString& stock);
// The stock warnings of the item the recordset stands on, in this order:
// low stock when its alert is on and the stock is at or below its level,
// then no stock when its stock is tracked and at or below 0.
void WarnAboutStock(const Recordset& item);
// The same for the item with `stock` in place of its stored stock.
void WarnAboutStock(const Recordset& item, double stock);

// "No such item in inventory ! Would you like to insert this item in
// inventory now?"; Yes opens the item editor with the number as typed (the
// editor checks the right to add items itself).
void OfferUnknownItem(const QString& typed);

}  // namespace qv
