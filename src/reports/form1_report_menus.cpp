// The main screen's entries into the reports.

#include "mainscreen/form1.h"
#include "reports/cash_drawer_form.h"
#include "reports/close_register_form.h"
#include "reports/profit_report_form.h"
#include "reports/traffic_report_form.h"
#include "reports/customized_reports_form.h"

namespace qv {

// Open already, a report screen comes forward as it stands.
void Form1::mr_Click() { screen<Form13>().Show(); }

void Form1::btr_Click() { screen<Form12>().Show(); }
void Form1::cstrep_Click() { screen<Form25>().Show(); }

void Form1::cdb_Click() { screen<Form58>().Show(); }

void Form1::pr_Click() { screen<Form28>().Show(); }

}  // namespace qv
