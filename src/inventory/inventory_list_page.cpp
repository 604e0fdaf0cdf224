/*
 * Lays out the printed inventory page and feeds it the stored rows. PrintInventoryList hands
 * PrintListPages the Form7 screen and a function that walks the inventory table from its first
 * record to the end, passing on the rows that Takes accepts. Each row goes over as four texts in
 * the order of the page's columns, so the headings in BuildControls and the texts given to `add`
 * have to change together.
 */
#include "inventory/inventory_list_page.h"

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "ui/caption_fitting.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// Whether a row's stock is taken by the selection: the two stock lists want
// a number, so an empty or unreadable stock is printed by "Print All" only.
bool Takes(InventorySelection selection, const QVariant& stock) {
    if (selection == InventorySelection::All) return true;
    // A negative stock is on neither stock list: -2 is not above 0 and not equal to 0. A stock of
    // 0.5 counts as in stock.
    const std::optional<double> n = StoredNumber(stock);
    if (!n) return false;
    return selection == InventorySelection::InStock ? *n > 0 : *n == 0;
}

}  // namespace

void Form7::BuildControls() {
    BuildPage(11355, 14850, QStringLiteral("Inventory"),
              {{"ITEM ID", 360, 2655}, {"ITEM DESCRIPTION", 3240, 4095}, {"CLASS", 7560, 2175}, {"STOCK", 9960, 975}});
}

void Form7::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

// The frame's own caption "Inventory" stays English.
void Form7::TranslateCaptions() {
    l1->setText(Phrase(QStringLiteral("C.CompanyName")));
    l7->setText(Phrase(QStringLiteral("DtoE.DateTime")) + QLatin1Char(':'));
    Label1->setText(Phrase(QStringLiteral("I.ItemID")));
    Label2->setText(Phrase(QStringLiteral("I.itemdescription")));
    Label3->setText(Phrase(QStringLiteral("C.Class")));
    Label4->setText(Phrase(QStringLiteral("S.stock")));
    Label7->setText(Phrase(QStringLiteral("PtoPl_G.Page")) + QStringLiteral(" #"));
    for (QLabel* l : {l1.get(), l7.get(), Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label7.get()})
        FitCaption(l);
}

void PrintInventoryList(InventorySelection selection) {
    PrintListPages(screen<Form7>(), [selection](const ListPageRowSink& add) {
        auto t = OpenInventory();
        for (; !t->Eof(); t->MoveNext()) {
            // Kept as the stored value because it is used twice: Takes needs its number, the page
            // its text.
            const QVariant stock = t->Value(QStringLiteral("stock"));
            if (!Takes(selection, stock)) continue;
            add({t->Text(QStringLiteral("ItemID")), t->Text(QStringLiteral("itemdescription")),
                 t->Text(QStringLiteral("Class")), StoredText(stock)});
        }
    });
}

}  // namespace qv
