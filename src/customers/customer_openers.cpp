// The main screen's Customer menu entries of the customer records: the
// editor, the customer grid and the mailing lists.

#include "customers/customer_openers.h"

#include "customers/customer_editor.h"
#include "customers/customer_grid.h"
#include "customers/mailing_list.h"

namespace qv {

// No access right; the editor opens beside the main screen, empty whatever
// it showed before.
void OpenCustomerEditor() { screen<Form21>().OpenEmpty(); }

// The menu has checked pass2.
void OpenCustomerGrid() { screen<Form14>().Show(); }

// No access right; an open mailing-list screen keeps its choices and results
// and only comes to the front.
void OpenMailingLists() { screen<Form64>().Show(); }

}  // namespace qv
