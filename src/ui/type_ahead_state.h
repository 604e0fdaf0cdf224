#pragma once
// The item number's type-ahead state (process-wide; reset by ResetGlobals()).

namespace qv {

// Type-ahead completion of the item number: enabled by the settings, and
// armed while the next change of the box may be completed.
extern bool AutoCompleteEnabled;
extern bool AutoCompleteArmed;

}  // namespace qv
