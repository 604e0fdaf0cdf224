#pragma once
// A workbook the program wrote, handed to the desktop's spreadsheet program.
// Where no program opens it (none installed), the user is told where the
// file is, so that it can be taken to another computer or opened by hand.

#include <QString>

namespace qv {

// `what` names the workbook in the message: "the example workbook".
void OpenWorkbookOrTellWhere(const QString& path, const QString& what);

}  // namespace qv
