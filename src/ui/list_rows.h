#pragma once
// Lists that stand side by side as the columns of one table (a name and its
// quantity, a coupon line's nine attributes): row i of each is one line.

#include <initializer_list>

class QListWidget;

namespace qv {

// The "Clear" or "Remove" of such lists: the line selected in `key` goes from
// every list; with none selected there, every list is emptied. A selection
// in another list plays no part.
void RemoveSelectedOrAll(QListWidget* key, std::initializer_list<QListWidget*> lists);

}  // namespace qv
