/*
 * Tries the desktop's program first; only if that fails does a message give the path, with the
 * platform's separators.
 */
#include "ui/workbook_opening.h"

#include <QDir>

#include "platform/spreadsheet.h"
#include "ui/msgbox.h"

namespace qv {

void OpenWorkbookOrTellWhere(const QString& path, const QString& what) {
    if (OpenWithDesktop(path)) return;
    MsgBox(QStringLiteral("No spreadsheet program opened %1 %2.").arg(what, QDir::toNativeSeparators(path)),
           vbExclamation);
}

}  // namespace qv
