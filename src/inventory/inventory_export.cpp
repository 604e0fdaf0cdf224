// Form3's " Export to Excel".

#include "inventory/inventory_grids.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"

namespace qv {

void Form3::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    MsgBox(QStringLiteral("The export to a workbook is not available yet."), vbInformation);
}

}  // namespace qv
