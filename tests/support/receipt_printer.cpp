/*
 * Points a printing task at an installed printer by writing its position field and the matching
 * name field in one edit of the local settings row.
 */
#include "support/receipt_printer.h"

#include "completion/cash_drawer.h"
#include "db/table_openers.h"
#include "platform/printer.h"

namespace qv::test {

namespace {

void StoreTaskPrinter(const QString& field, int position, const QString& name) {
    auto t = OpenLocalSetup();
    t->Edit();
    t->SetValue(field, QString::number(position));
    t->SetValue(PrinterNameField(field), name);
    t->Update();
}

}  // namespace

void UseReceiptPrinter(int position) {
    // A position outside the list is stored as given, with an empty name.
    StoreTaskPrinter("ReceiptPrinter", position, InstalledPrinters().value(position));
}

void UseTaskPrinter(const QString& field, const QString& printer) {
    // indexOf gives -1 for a printer that is not installed, and -1 is then stored beside its name.
    StoreTaskPrinter(field, int(InstalledPrinters().indexOf(printer)), printer);
}

}  // namespace qv::test
