#pragma once
// The main screen's Inventory and Reports menu entries of the inventory screens.

namespace qv {

// "Fill, Update or Delete in Inventory": the item editor, empty (it checks
// pass10 itself).
void OpenItemEditor();
void OpenInventoryBrowser();              // Browse Non-Confidential Inventory Data
void OpenConfidentialInventoryBrowser();  // the menu checks pass10
void OpenInventorySearch();
void OpenLowStockReport();
void OpenInventoryImport();  // Import from Excel; the menu checks pass12

}  // namespace qv
