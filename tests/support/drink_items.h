#pragma once
// Items to ring up in the tests of the buttons that ring them up.

#include <QList>
#include <QString>

namespace qv::test {

struct DrinkItem {
    QString id, description;
};

// Items of the class "DRINKS", its taxes nil, at a supply price of 2 and
// with their stock not tracked.
void AddDrinkItems(const QList<DrinkItem>& items);

}  // namespace qv::test
