// The main screen's "Reservations/Scheduling" and "Walk-In/Waiting List":
// the appointment book and the waiting list open beside the main screen,
// with no access right.

#include "appointments/appointment_openers.h"

#include "appointments/appointment_book.h"
#include "appointments/waiting_list.h"

namespace qv {

void OpenAppointmentBook() { screen<Form22>().Show(); }

void OpenWaitingList() { screen<Form63>().Show(); }

}  // namespace qv
