// Type-ahead completion of "Item #": while the cashier types an item number,
// the box completes it to the first item number of the inventory that begins
// with it and selects the added characters, so that the next character typed
// replaces them and Enter rings up the completed number.
//
// AutoCompleteArmed decides whether a change of the box may be completed.
// Code that writes the box clears it first and sets it again afterwards only
// when AutoCompleteEnabled; the box's own completion does the same, so the
// change its write raises is not completed again. Item entry's key handler
// arms it for a typed character and disarms it for Backspace and Escape.

#include <QLineEdit>

#include "ui/events.h"
#include "mainscreen/form1.h"
#include "sale/item_number_completion.h"

namespace qv {

void Form1::Text1_Change() { CompleteItemNumber(Text1); }

void Form1::ConnectTypeAhead() {
    OnChange(Text1, [this] { Text1_Change(); });
}

}  // namespace qv
