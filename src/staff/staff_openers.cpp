// The main screen's entries into the staff screens: the manager's "Employee
// Table", "Time Clock Table" and "Calculate Pay", the setup's "Security" and
// the menu bar's "TimeClock". Their rights (pass5, pass8, pass4, pass7; none
// for the time clock) are checked by the menu before they come here.

#include "staff/staff_openers.h"

#include <QLineEdit>

#include "staff/employee_grid.h"
#include "staff/paycheck_form.h"
#include "staff/security_form.h"
#include "staff/time_clock_grid.h"
#include "staff/time_clock_punch.h"

namespace qv {

void OpenEmployeeTable() { screen<Form16>().Show(); }

void OpenSecurity() { screen<Form10>().Show(); }

void OpenTimeClockTable() { screen<Form18>().Show(); }

void OpenCalculatePay() { screen<Form20>().Show(); }

void OpenTimeClockPunch() {
    Form19& clock = screen<Form19>();
    clock.Show();
    clock.Text1->setFocus();
}

}  // namespace qv
