#pragma once
// The currencies a register can choose from: one text per country and
// currency, "country - currency name - symbol" ("Japan - Yen - ¥").

#include <QStringList>

namespace qv {

// The 209 built-in entries.
QStringList BuiltInCurrencies();

}  // namespace qv
