#pragma once
// The main screen's Customer menu entries of the customer records.

namespace qv {

// "Customer Search, Add, Update": the editor, empty.
void OpenCustomerEditor();
// "Browse Customer Data" (the menu checks pass2).
void OpenCustomerGrid();
// "Mailing Lists".
void OpenMailingLists();

}  // namespace qv
