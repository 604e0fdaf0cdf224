// The main screen's Setup menu entries of the settings screens; the menu
// checks the right "pass12" before each.

#include "mainscreen/form1.h"
#include "setup/hardware_settings.h"
#include "setup/regional_settings.h"

namespace qv {

void Form1::rss_Click() { screen<Form41>().Show(); }

void Form1::Hs_Click() { screen<Form54>().Show(); }

}  // namespace qv
