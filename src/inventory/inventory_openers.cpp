// The main screen's entries into the item editor, the inventory browse
// screens, the search, the low-stock report and the import. "Browse
// Confidential Inventory Data" and "Import from Excel" have their rights
// (pass10, pass12) checked by the menu before they come here.

#include "inventory/inventory_openers.h"

#include "inventory/inventory_grids.h"
#include "inventory/inventory_import.h"
#include "inventory/inventory_search.h"
#include "inventory/item_editor.h"
#include "inventory/low_stock_report.h"

namespace qv {

void OpenItemEditor() { screen<Form2>().OpenEmpty(); }

void OpenInventoryBrowser() { screen<Form3>().Show(); }

void OpenConfidentialInventoryBrowser() { screen<Form4>().Show(); }

void OpenInventorySearch() { screen<Form30>().Show(); }

void OpenLowStockReport() { screen<Form45>().Show(); }

void OpenInventoryImport() { screen<Form46>().Show(); }

}  // namespace qv
