#pragma once
// A screen that another, shown over it, would leave peeking out at its edges
// (a wider but lower window centred over a narrower, taller one) waits
// hidden behind it instead, so that only the screen in front is read.

namespace qv {

class Screen;

// Hides `back` while `front` is shown: `back` comes back into view when
// `front` is unloaded, unless it was shown, hidden or unloaded since.
// Meanwhile UnloadAllForms and UnloadAllButMain count it as shown. Nothing
// happens unless both are shown.
void HideBehind(Screen& back, Screen& front);
bool HiddenBehindAnother(const Screen& s);

}  // namespace qv
