#pragma once
// The sale in progress (process-wide; reset by ResetGlobals()).

#include <QString>

namespace qv {

extern QString SaleInvoiceNumber;
extern long SaleCustomerNumber;
extern double TenderedAmount;   // the cash handed over
extern bool TipReceiptPrinted;  // a tip receipt was printed for the sale not yet paid
extern bool TableReceiptMode;   // a table's guest check is being printed
extern QString PaymentText;
// A split payment's parts ("Cash=10.00;Chk=5.00;CC=7.50"), stored with the invoice.
extern QString PaymentSplit;
// The card rows of a split payment still to be charged (rows 1, 2 and 3).
extern bool PendingCardPayment1;
extern bool PendingCardPayment2;
extern bool PendingCardPayment3;
// The sale was checked out from a table: its paid order lines leave TableGrid.
extern bool SaleFromTable;
extern QString SaleTableName;
extern QString PendingDiscountPercent;

}  // namespace qv
