#pragma once
// Who is logged in (process-wide; reset by ResetGlobals()).

#include <QString>

namespace qv {

extern QString SessionPassword;        // as typed at log-in, or "disabled"
extern QString CurrentEmployeeNumber;  // empty for the manager

}  // namespace qv
