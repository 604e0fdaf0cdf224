#pragma once
// The main screen's Setup menu entries of the settings screens (the menu
// checks pass12 before each) and its Online-Help.

namespace qv {

void OpenRegionalSettings();  // Regional Standards and Settings
void OpenHardwareSetup();
void OpenGeneralInfo();
void OpenMainSetup();
void OpenReceiptSetup();  // Invoice / Receipt Setup
// Online-Help: the notice, then the help screen.
void OpenOnlineHelp();

}  // namespace qv
