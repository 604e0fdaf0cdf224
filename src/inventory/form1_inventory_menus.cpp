// The main screen's entries into the inventory browse screens, the search
// and the low-stock report. "Browse Confidential Inventory Data" has its
// right pass10 checked by the menu before it comes here.

#include "inventory/inventory_grids.h"
#include "inventory/inventory_search.h"
#include "inventory/low_stock_report.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::BrwsInv_Click() { screen<Form3>().Show(); }

void Form1::bcid_Click() { screen<Form4>().Show(); }

void Form1::ins_Click() { screen<Form30>().Show(); }

void Form1::lsr_Click() { screen<Form45>().Show(); }

}  // namespace qv
