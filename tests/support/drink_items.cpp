/*
 * Adds one inventory row per item, then a single markup row for the class they share, with both
 * taxes at zero.
 */
#include "support/drink_items.h"

#include "db/table_openers.h"

namespace qv::test {

void AddDrinkItems(const QList<DrinkItem>& items) {
    auto inv = OpenInventory();
    for (const DrinkItem& item : items) {
        inv->AddNew();
        inv->SetValue("ItemID", item.id);
        inv->SetValue("itemdescription", item.description);
        inv->SetValue("supplyprice", 2);
        inv->SetValue("Class", "DRINKS");
        inv->SetValue("dtq", true);
        inv->Update();
    }
    // Outside the loop because it belongs to the class; an empty list still adds it.
    auto markup = OpenMarkup();
    markup->AddNew();
    markup->SetValue("Class", "DRINKS");
    markup->SetValue("tax", 0);
    markup->SetValue("tax2", 0);
    markup->Update();
}

}  // namespace qv::test
