#pragma once
// The printer a test's receipts, and its other printing tasks, go to.

#include <QString>

namespace qv::test {

// Receipts go to the installed printer at `position`, stored as Hardware
// Setup stores it: the position and the printer's name.
void UseReceiptPrinter(int position);

// The task whose Setup field is `field` ("KitchenPrinter") prints on the
// printer named `printer`, stored as Hardware Setup stores it: its place in
// the list of installed printers now, and its name.
void UseTaskPrinter(const QString& field, const QString& printer);

}  // namespace qv::test
