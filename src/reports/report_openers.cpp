// The main screen's entries into the reports.

#include "reports/report_openers.h"

#include "reports/cash_drawer_form.h"
#include "reports/close_register_form.h"
#include "reports/profit_report_form.h"
#include "reports/traffic_report_form.h"
#include "reports/customized_reports_form.h"

namespace qv {

// Open already, a report screen comes forward as it stands.
void OpenCloseRegisterReport() { screen<Form13>().Show(); }

void OpenTrafficReport() { screen<Form12>().Show(); }
void OpenCustomizedReports() { screen<Form25>().Show(); }

void OpenCashDrawerBalance() { screen<Form58>().Show(); }

void OpenProfitReports() { screen<Form28>().Show(); }

}  // namespace qv
