#pragma once
// The weight scale: a serial scale (ScalePort, 9600 8N1) that answers the
// request "W" + carriage return with its reading. The port is opened only for
// one weighing. Item entry asks it for the quantity of weighed items.

#include <optional>

namespace qv {

// True when ScalePort, trimmed and lower-cased, is neither "none" nor empty.
bool ScaleInUse();

// Asks the scale for the weight. Returns the weight when the scale answered
// with a reading greater than 0; nothing when no scale is set, the answer is
// too short or holds no weight. A port that cannot be opened, written or
// read tells the user and takes the scale out of use (ScalePort and the
// register's Setup.ScalePORT become "none"); the program and the open ticket
// go on. The caller shows the weight in its plain text form (NumberText:
// "1.25", "12.5").
std::optional<double> ScaleReadWeight();

// The start-up's set-up of the scale's port: true when ScalePort names a
// device that is there. The port is not opened (it is opened for each
// weighing only). When it names none, the user is told and the scale is
// taken out of use as above.
bool ScaleSetNciEcrMode();

}  // namespace qv
