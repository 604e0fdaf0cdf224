#include "ui/changed_elsewhere.h"

#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

QString ChangedElsewhereText(StoredState state, const QString& record, ShownRecordUse use) {
    // What follows "... after it was shown here", for a record deleted and
    // for one changed (which the screen shows again as stored), in the order
    // of ShownRecordUse.
    struct Ending {
        const char* deleted;
        const char* changed;
    };
    static const Ending kEndings[] = {
        {": nothing was saved.",
         ": nothing was saved.\r\nIt is shown again as it is stored now; please make your changes again."},
        {".", ": nothing was deleted.\r\nIt is shown again as it is stored now; delete it again if it is still to go."},
        {": please choose again.", ".\r\nIt is shown again as it is stored now."},
    };
    const Ending& ending = kEndings[int(use)];
    const bool deleted = state == StoredState::Deleted;
    return QStringLiteral("%1 was %2 at another register after it was shown here%3")
        .arg(record, deleted ? QStringLiteral("deleted") : QStringLiteral("changed"),
             QLatin1String(deleted ? ending.deleted : ending.changed));
}

void TellChangedElsewhere(StoredState state, const QString& record, ShownRecordUse use) {
    MsgBox(ChangedElsewhereText(state, record, use), vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
