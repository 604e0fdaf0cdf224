#pragma once
// The main screen's entries into the staff screens. Their rights (pass5,
// pass7, pass8, pass4; none for the time clock) are checked by the menu.

namespace qv {

void OpenEmployeeTable();
void OpenSecurity();
void OpenTimeClockTable();
void OpenCalculatePay();
// "TimeClock": punching in and out, the cursor in the employee number.
void OpenTimeClockPunch();

}  // namespace qv
