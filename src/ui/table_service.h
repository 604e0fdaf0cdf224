#pragma once
// Table service's process-wide state (reset by ResetGlobals()).

#include <QString>

namespace qv {

// The designation of the floor view's seat touched last, as its caption
// shows it (untrimmed); "0" after each load of the floor view. The order
// screen's load takes it, trimmed, as its designation.
extern QString SelectedSeat;

}  // namespace qv
