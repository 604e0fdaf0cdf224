#pragma once
// The main screen's "Reservations/Scheduling" and "Walk-In/Waiting List".

namespace qv {

void OpenAppointmentBook();
void OpenWaitingList();

}  // namespace qv
