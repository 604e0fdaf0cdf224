#pragma once
// Printing a stored invoice again (a reprint, the card copy, a refund's
// printout) puts that invoice's numbers, clerk, customer and payment into the
// sale's process-wide state, because the receipt and the page invoice print
// from there. The register's next sale records its own: a SaleStateGuard
// keeps the sale in progress as it was when the guard was made, and puts it
// back when the guard goes out of scope, also when the printout fails.

#include <QString>

#include "completion/roll_receipt.h"
#include "ui/log_in.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {

class SaleStateGuard {
public:
    SaleStateGuard() = default;
    SaleStateGuard(const SaleStateGuard&) = delete;
    SaleStateGuard& operator=(const SaleStateGuard&) = delete;
    ~SaleStateGuard() {
        SaleInvoiceNumber = invoiceNumber_;
        LastInvoiceNumber = lastInvoiceNumber_;
        SaleCustomerNumber = customerNumber_;
        CurrentEmployeeNumber = employee_;
        RegisterName = register_;
        LocationName = location_;
        PaymentText = payment_;
        TenderedAmount = tendered_;
        TipReceiptPrinting = tipPrinting_;
        TipReceiptPrinted = tipPrinted_;
        TableReceiptMode = tableMode_;
    }

private:
    QString invoiceNumber_ = SaleInvoiceNumber;
    long lastInvoiceNumber_ = LastInvoiceNumber;
    long customerNumber_ = SaleCustomerNumber;
    QString employee_ = CurrentEmployeeNumber;
    QString register_ = RegisterName;
    QString location_ = LocationName;
    QString payment_ = PaymentText;
    double tendered_ = TenderedAmount;
    bool tipPrinting_ = TipReceiptPrinting;
    bool tipPrinted_ = TipReceiptPrinted;
    bool tableMode_ = TableReceiptMode;
};

}  // namespace qv
