#pragma once
// The main screen's record of the item being rung up (ItemFields), filled
// from the item's Inventory row by the item entry and the silent line add.
// The numbers are kept in the stored form ("12.5"), whatever the regional
// settings: read them back with StoredNumber.

#include <QString>

#include "ui/regional.h"

namespace qv {

class Recordset;

// Entries 0 description, 1 supply price (0.0001 for a price of 0, so that
// such an item still carries its markup), 2 class, 4 stock, 5 supplier,
// 7 markup.
void FillItemFields(QString (&fields)[11], const Recordset& item);

inline double StoredNumber(const QString& text) { return ParseStoredNumber(text).value_or(0); }

}  // namespace qv
