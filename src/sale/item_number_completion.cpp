#include "sale/item_number_completion.h"

#include <QLineEdit>

#include "db/database.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/type_ahead_state.h"

namespace qv {

std::optional<QString> ItemNumberCompletion(const QString& text) {
    if (TrimSpaces(text).isEmpty()) return std::nullopt;
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' ')) ++lead;
    const QString typed = text.mid(lead);
    const QString low = typed.toUpper();
    QVariant item;
    try {
        DbHandle file = OpenDatabase(DatabasePath);
        // The keys that begin with a prefix lie from the prefix up to, not
        // including, the prefix followed by the highest character, which no
        // item number holds: a range over the key index rather than a pattern,
        // so that no typed character acts as a wildcard.
        item = SmallestKeyBetween(file.db(), QStringLiteral("Inventory"), QStringLiteral("ItemID"), low,
                                  low + QString::fromUcs4(U"\U0010FFFF"));
    } catch (const DbError&) {
        return std::nullopt;
    }
    if (item.isNull()) return std::nullopt;
    const QString stored = TrimSpaces(item.toString());
    const qsizetype added = stored.size() - typed.size();
    if (added < 0) return std::nullopt;
    return stored.right(added);
}

void CompleteItemNumber(QLineEdit* box) {
    if (!AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    const QString text = box->text();
    if (const auto tail = ItemNumberCompletion(text)) {
        if (!tail->isEmpty()) box->setText(text + *tail);
        box->setSelection(int(text.size()), int(tail->size()));
    }
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

}  // namespace qv
