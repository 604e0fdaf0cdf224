#pragma once
// What the two item-entry screens (the sale's main screen and the order
// screen) are tested with alike: the ways Enter rings up an item, and the
// clerk without the right to add to the inventory.

#include <QString>

class QLineEdit;

namespace qv::test {

// Enters `item` four ways: Return in the item box; "2" typed into the emptied
// quantity box and Return there; the floating keyboard's Enter while it types
// into the item box; and its Enter while it types into `notItemBox`, which
// enters nothing. The item box is filled again before each.
void EnterItemFourWays(QLineEdit* itemBox, QLineEdit* qtyBox, QLineEdit* notItemBox, const QString& item);

// Employee 7, password "c7", without the right to edit the inventory.
void AddClerkWithoutInventoryRight();

}  // namespace qv::test
