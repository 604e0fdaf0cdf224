// The main screen's entries into the staff screens: the manager's "Employee
// Table" and the setup's "Security". Their rights (pass5, pass7) are checked
// by the menu before they come here.

#include "mainscreen/form1.h"
#include "staff/employee_grid.h"
#include "staff/security_form.h"

namespace qv {

void Form1::et_Click() { screen<Form16>().Show(); }

void Form1::scrt_Click() { screen<Form10>().Show(); }

}  // namespace qv
