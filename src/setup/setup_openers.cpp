// The main screen's Setup menu entries of the settings screens (the menu
// checks the right "pass12" before each) and its Online-Help.

#include "setup/setup_openers.h"

#include "setup/company_settings.h"
#include "setup/general_settings.h"
#include "setup/hardware_settings.h"
#include "setup/online_help.h"
#include "setup/receipt_print_settings.h"
#include "setup/regional_settings.h"

namespace qv {

void OpenRegionalSettings() { screen<Form41>().Show(); }

void OpenHardwareSetup() { screen<Form54>().Show(); }

void OpenGeneralInfo() { screen<Form9>().Show(); }

void OpenMainSetup() { screen<Form8>().Show(); }

void OpenReceiptSetup() { screen<Form60>().Show(); }

// Each step goes on whatever became of the one before.
void OpenOnlineHelp() {
    ShowHelpNotice();
    screen<Form65>().Show();
}

}  // namespace qv
