#pragma once
// The printer a test's receipts go to.

namespace qv::test {

// Receipts go to the installed printer at `position`, stored as Hardware
// Setup stores it: the position and the printer's name.
void UseReceiptPrinter(int position);

}  // namespace qv::test
