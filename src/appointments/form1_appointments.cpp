// The main screen's "Reservations/Scheduling" and "Walk-In/Waiting List":
// the appointment book and the waiting list open beside the main screen,
// with no access right.

#include "appointments/appointment_book.h"
#include "appointments/waiting_list.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::ap_Click() { screen<Form22>().Show(); }

void Form1::wwl_Click() { screen<Form63>().Show(); }

}  // namespace qv
