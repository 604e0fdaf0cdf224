// The main screen's Customer menu entries of the customer records: the
// editor, the customer grid and the mailing lists.

#include "customers/customer_editor.h"
#include "customers/customer_grid.h"
#include "customers/mailing_list.h"
#include "mainscreen/form1.h"

namespace qv {

// "Customer Search, Add, Update": no access right; the editor opens beside
// the main screen, empty whatever it showed before.
void Form1::ci_Click() { screen<Form21>().OpenEmpty(); }

// "Browse Customer Data": the menu has checked pass2.
void Form1::bcd_Click() { screen<Form14>().Show(); }

// "Mailing Lists": no access right; an open mailing-list screen keeps its
// choices and results and only comes to the front.
void Form1::MLS_Click() { screen<Form64>().Show(); }

}  // namespace qv
