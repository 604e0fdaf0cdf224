#pragma once
// What the program's own input and Yes/No boxes leave for their caller
// (process-wide; reset by ResetGlobals()).

#include <QString>

namespace qv {

// What the text and password input boxes leave for their caller.
extern QString InputBoxResult;
extern bool InputBoxCancelled;

// The Yes/No box's answer: "vbYes" or "vbNo".
extern QString YesNoAnswer;

}  // namespace qv
