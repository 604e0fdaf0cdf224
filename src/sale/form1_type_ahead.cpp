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
#include <optional>

#include "core/database.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/text.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

// Item numbers are compared as item entry compares them: trimmed and
// upper-cased (the key of the Inventory_ItemID_key index). The keys that
// begin with a prefix are those from the prefix up to, not including, the
// prefix followed by the highest character, which no item number holds.
// A range rather than a pattern: no typed character can act as a wildcard.
const QString kFirstItemBeginning =
    QStringLiteral(R"(SELECT "ItemID" FROM "Inventory" WHERE qv_key("ItemID") >= ?1 AND qv_key("ItemID") < ?2 )"
                   R"(ORDER BY qv_key("ItemID") LIMIT 1)");

// The first item number, in key order, whose key begins with `typed`.
std::optional<QString> FirstItemBeginning(const QString& typed) {
    const QString low = typed.toUpper();
    const QString high = low + QString::fromUcs4(U"\U0010FFFF");
    DbHandle file = OpenDatabase(DatabasePath);
    const QVariant item = file.db().SelectValue(kFirstItemBeginning, {low, high});
    if (item.isNull()) return std::nullopt;
    return item.toString();
}

void CompleteItemNumber(QLineEdit* box) {
    const QString text = box->text();
    if (TrimSpaces(text).isEmpty()) return;
    // Blanks typed before a number do not count, as they do not at Enter.
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' ')) ++lead;
    const QString typed = text.mid(lead);
    std::optional<QString> item;
    try {
        item = FirstItemBeginning(typed);
    } catch (const DbError&) {
        // Nothing depends on the completion: the box keeps what was typed,
        // and Enter looks the number up itself and reports what fails.
        return;
    }
    if (!item) return;
    const QString stored = TrimSpaces(*item);
    const qsizetype added = stored.size() - typed.size();
    if (added < 0) return;
    // The typed characters keep their case; the added ones are as stored.
    if (added > 0) box->setText(text + stored.right(added));
    box->setSelection(text.size(), added);
}

}  // namespace

void Form1::Text1_Change() {
    if (!AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    CompleteItemNumber(Text1);
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

void Form1::ConnectTypeAhead() {
    OnChange(Text1, [this] { Text1_Change(); });
}

}  // namespace qv
