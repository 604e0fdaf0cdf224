#pragma once
// The main screen's entries into the two menu editors (the menu checks pass12).

namespace qv {

void OpenQuickMenuEditor();  // Quick Menu Buttons
void OpenOrderMenuEditor();  // Order Menu Buttons

}  // namespace qv
