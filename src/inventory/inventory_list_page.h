#pragma once
// The printed inventory list: the page Form7 (never shown) filled 49 rows at
// a time and printed whole on the reports printer, one document a run.
//
//   PrintInventoryList(InventorySelection::InStock);

#include "reports/list_page.h"

namespace qv {

// Rows on one printed page.
inline constexpr int kInventoryListRows = kListPageRows;

enum class InventorySelection {
    All,         // every row
    InStock,     // stock above 0
    OutOfStock,  // stock exactly 0
};

// Frame1 "Inventory"; the columns item number, description, class, stock.
class Form7 : public ListPageScreen {
public:
    Form7() : ListPageScreen("Form7") {}

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

// Prints the rows of the selection in stored order; every run starts at
// page 1, and a selection without rows still prints its headed page. A step
// that fails is passed over without a message.
void PrintInventoryList(InventorySelection selection);

}  // namespace qv
