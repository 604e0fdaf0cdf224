// The main screen's way into the checkbook: "Accounting", and "Customer
// Credit", which opens the same register. No right guards either.

#include "accounting/register_screen.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::Acc_Click() { screen<Form33>().Show(); }

}  // namespace qv
