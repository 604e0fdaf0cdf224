#pragma once
// The main screen's entries into the reports (the menu checks pass11 before
// all but the cash drawer balance).

namespace qv {

void OpenCloseRegisterReport();  // Close Register / General Report
void OpenTrafficReport();        // Business Traffic Report
void OpenCustomizedReports();
void OpenCashDrawerBalance();
void OpenProfitReports();

}  // namespace qv
