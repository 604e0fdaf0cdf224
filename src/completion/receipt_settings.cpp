#include "completion/receipt_settings.h"

#include <QLineEdit>

#include "completion/roll_receipt.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"

namespace qv {

double ReceiptFontSizeOf(const QString& stored) {
    const std::optional<double> size = ParseNumber(stored);
    return size && *size > 0 ? *size : 8.0;
}

bool ReadReceiptSettings() {
    auto setup = OpenLocalSetup();
    Tax1Name = setup->Text(QStringLiteral("tax1"));
    Tax2Name = setup->Text(QStringLiteral("tax2"));
    EndMessage1 = setup->Text(QStringLiteral("endmsg"));
    EndMessage2 = setup->Text(QStringLiteral("endmsg2"));
    EndMessage3 = setup->Text(QStringLiteral("endmsg3"));
    return setup->YesNo(QStringLiteral("printeroff"));
}

void TakeTicketTotals() {
    Form1& main = screen<Form1>();
    Tax1Amount = MoneyAmount(main.Text2->text());
    Tax2Amount = MoneyAmount(main.Text8->text());
    SaleTotal = MoneyAmount(main.Text5->text());
}

}  // namespace qv
