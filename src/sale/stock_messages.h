#pragma once
// The messages of ringing an item up, shared by the sale screen's item entry
// and the order screen's: a quantity that is no number, an item to weigh,
// low stock and no stock. Each in English, or built from the chosen
// language's phrases with the same punctuation.

#include <QString>

namespace qv {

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

}  // namespace qv
