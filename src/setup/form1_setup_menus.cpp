// The main screen's Setup menu entries of the settings screens (the menu
// checks the right "pass12" before each) and its Online-Help.

#include "mainscreen/form1.h"
#include "setup/company_settings.h"
#include "setup/general_settings.h"
#include "setup/hardware_settings.h"
#include "setup/online_help.h"
#include "setup/receipt_print_settings.h"
#include "setup/regional_settings.h"

namespace qv {

void Form1::rss_Click() { screen<Form41>().Show(); }

void Form1::Hs_Click() { screen<Form54>().Show(); }

void Form1::Gi_Click() { screen<Form9>().Show(); }

void Form1::ri_Click() { screen<Form8>().Show(); }

void Form1::rds_Click() { screen<Form60>().Show(); }

// Each step goes on whatever became of the one before.
void Form1::hlp_Click() {
    ShowHelpNotice();
    screen<Form65>().Show();
}

}  // namespace qv
