#pragma once
// The record of the item being rung up, read from its Inventory row and its
// class's Markup row by every way of ringing an item up. The numbers are
// read as the stored text gives them ("12.5"), whatever the regional
// settings (StoredNumber).

#include <QString>

#include "ui/regional.h"

namespace qv {

class Recordset;

struct ItemFields {
    QString description;     // itemdescription
    double supplyPrice = 0;  // 0.0001 for a price of 0, so that such an item still carries its markup
    QString itemClass;       // Class
    double stock = 0;
    QString supplierId;
    double markup = 0;            // percent
    double rate1 = 0, rate2 = 0;  // the class's tax rates (ReadClassRates)
};

// The fields of the item the recordset stands on; the rates stay 0.
ItemFields ReadItemFields(const Recordset& item);
// The rates of the item's class. A class without a Markup row is untaxed:
// the line never takes the rates of whatever was rung up before it.
void ReadClassRates(ItemFields& item);

inline double StoredNumber(const QString& text) { return ParseStoredNumber(text).value_or(0); }

}  // namespace qv
