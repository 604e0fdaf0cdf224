#include "completion/receipt_settings.h"

#include "completion/roll_receipt.h"
#include "core/table_openers.h"

namespace qv {

bool ReadReceiptSettings() {
    auto setup = OpenLocalSetup();
    Tax1Name = setup->Text(QStringLiteral("tax1"));
    Tax2Name = setup->Text(QStringLiteral("tax2"));
    EndMessage1 = setup->Text(QStringLiteral("endmsg"));
    EndMessage2 = setup->Text(QStringLiteral("endmsg2"));
    EndMessage3 = setup->Text(QStringLiteral("endmsg3"));
    return setup->YesNo(QStringLiteral("printeroff"));
}

}  // namespace qv
