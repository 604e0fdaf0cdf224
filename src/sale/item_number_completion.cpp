#include "sale/item_number_completion.h"

#include "db/database.h"
#include "ui/globals.h"
#include "platform/text.h"

namespace qv {
namespace {

// The keys that begin with a prefix lie from the prefix up to, not including,
// the prefix followed by the highest character, which no item number holds:
// a range over the key index rather than a pattern, so that no typed
// character acts as a wildcard.
const QString kFirstItemBeginning =
    QStringLiteral(R"(SELECT "ItemID" FROM "Inventory" WHERE qv_key("ItemID") >= ?1 AND qv_key("ItemID") < ?2 )"
                   R"(ORDER BY qv_key("ItemID") LIMIT 1)");

}  // namespace

std::optional<QString> ItemNumberCompletion(const QString& text) {
    if (TrimSpaces(text).isEmpty()) return std::nullopt;
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' ')) ++lead;
    const QString typed = text.mid(lead);
    const QString low = typed.toUpper();
    QVariant item;
    try {
        DbHandle file = OpenDatabase(DatabasePath);
        item = file.db().SelectValue(kFirstItemBeginning, {low, low + QString::fromUcs4(U"\U0010FFFF")});
    } catch (const DbError&) {
        return std::nullopt;
    }
    if (item.isNull()) return std::nullopt;
    const QString stored = TrimSpaces(item.toString());
    const qsizetype added = stored.size() - typed.size();
    if (added < 0) return std::nullopt;
    return stored.right(added);
}

}  // namespace qv
