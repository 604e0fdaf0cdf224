#include "support/receipt_printer.h"

#include "db/table_openers.h"
#include "platform/printer.h"

namespace qv::test {

void UseReceiptPrinter(int position) {
    auto t = OpenLocalSetup();
    t->Edit();
    t->SetValue("ReceiptPrinter", QString::number(position));
    t->SetValue("ReceiptPrinterName", InstalledPrinters().value(position));
    t->Update();
}

}  // namespace qv::test
