// The main screen's way into the checkbook: "Accounting", and "Customer
// Credit", which opens the same register. No right guards either.

#include "accounting/accounting_openers.h"

#include "accounting/register_screen.h"

namespace qv {

void OpenCheckbook() { screen<Form33>().Show(); }

}  // namespace qv
