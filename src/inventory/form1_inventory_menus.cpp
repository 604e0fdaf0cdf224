// The main screen's entries into the inventory browse screens, the search,
// the low-stock report and the import. "Browse Confidential Inventory Data"
// and "Import from Excel" have their rights (pass10, pass12) checked by the
// menu before they come here.

#include "inventory/inventory_grids.h"
#include "inventory/inventory_import.h"
#include "inventory/inventory_search.h"
#include "inventory/low_stock_report.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::BrwsInv_Click() { screen<Form3>().Show(); }

void Form1::bcid_Click() { screen<Form4>().Show(); }

void Form1::ins_Click() { screen<Form30>().Show(); }

void Form1::lsr_Click() { screen<Form45>().Show(); }

void Form1::ix_Click() { screen<Form46>().Show(); }

}  // namespace qv
