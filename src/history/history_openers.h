#pragma once
// The main screen's entries into the invoice history.

namespace qv {

void OpenInvoiceLookup();   // Lookup Past Invoices
void OpenInvoiceReprint();  // Reprint Past Invoices
void OpenRefund();          // Refund (the menu checks pass6)
// Print Last Invoice: the newest invoice reprinted unseen.
void PrintLastInvoice();

}  // namespace qv
