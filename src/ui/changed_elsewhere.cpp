#include "ui/changed_elsewhere.h"

#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

QString ChangedElsewhereText(StoredState state, const QString& record) {
    if (state == StoredState::Deleted)
        return QStringLiteral("%1 was deleted at another register after it was shown here: nothing was saved.")
            .arg(record);
    return QStringLiteral(
               "%1 was changed at another register after it was shown here: nothing was saved.\r\n"
               "It is shown again as it is stored now; please make your changes again.")
        .arg(record);
}

void TellChangedElsewhere(StoredState state, const QString& record) {
    MsgBox(ChangedElsewhereText(state, record), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
