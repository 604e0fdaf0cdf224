#include "customers/type_ahead_box.h"

#include <QLineEdit>

#include "db/db_error.h"
#include "platform/text.h"

namespace qv {

void CompleteTypedText(QLineEdit* box, const std::function<std::optional<QString>(const QString& typed)>& lookup) {
    const QString typed = box->text();
    if (TrimSpaces(typed).isEmpty()) return;
    std::optional<QString> stored;
    try {
        stored = lookup(typed);
    } catch (const DbError&) {
        // A file out of reach proposes nothing; leaving the box looks the
        // customer up and tells the failure.
        return;
    }
    if (!stored || stored->size() < typed.size()) return;
    const qsizetype added = stored->size() - typed.size();
    box->setText(typed + stored->right(added));
    box->setSelection(int(typed.size()), int(added));
}

}  // namespace qv
