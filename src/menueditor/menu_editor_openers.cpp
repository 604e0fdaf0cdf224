// The main screen's entries into the two menu editors. Their right (pass12)
// is checked by the menu before they come here.

#include "menueditor/menu_editor_openers.h"

#include "menueditor/menu_editors.h"

namespace qv {

void OpenQuickMenuEditor() { screen<Form37>().OpenEditor(); }

void OpenOrderMenuEditor() { screen<Form38>().OpenEditor(); }

}  // namespace qv
