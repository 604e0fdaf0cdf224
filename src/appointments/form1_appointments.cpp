// The main screen's "Reservations/Scheduling": the appointment book opens
// beside the main screen, with no access right.

#include "appointments/appointment_book.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::ap_Click() { screen<Form22>().Show(); }

}  // namespace qv
