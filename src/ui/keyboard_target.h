#pragma once
// Where the on-screen keyboards type (process-wide; reset by ResetGlobals()).

#include <QPointer>
#include <QWidget>

namespace qv {

// The text or combo box that last got the focus: every on-screen keyboard
// types into it. A box that is gone leaves it empty.
extern QPointer<QWidget> KeyboardTarget;

}  // namespace qv
