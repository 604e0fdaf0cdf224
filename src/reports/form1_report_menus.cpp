// The main screen's entries into the reports.

#include "mainscreen/form1.h"
#include "reports/close_register_form.h"

namespace qv {

// Open already, the screen comes forward as it stands.
void Form1::mr_Click() { screen<Form13>().Show(); }

}  // namespace qv
