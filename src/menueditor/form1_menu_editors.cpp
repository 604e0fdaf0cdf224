// The main screen's entries into the two menu editors. Their right (pass12)
// is checked by the menu before they come here.

#include "mainscreen/form1.h"
#include "menueditor/menu_editors.h"

namespace qv {

void Form1::qmb_Click() { screen<Form37>().OpenEditor(); }

void Form1::omb_Click() { screen<Form38>().OpenEditor(); }

}  // namespace qv
