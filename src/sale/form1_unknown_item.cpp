// An item number that is no item: the cashier is offered to add it to the
// inventory, which needs the right "Full control of Inventory".

#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::OfferUnknownItem(const QString& typed) {
    const QString question =
        LanguageIsEnglish()
            ? QStringLiteral("No such item in inventory ! Would you like to insert this item in inventory now?")
            : Phrase(QStringLiteral("KtoN.NSI")) + QLatin1Char('?');
    if (YesNoBox(question) != QLatin1String("vbYes")) return;
    // The editor checks the right itself and opens with the number as typed.
    screen<Form2>().OpenForNewItem(typed);
}

}  // namespace qv
