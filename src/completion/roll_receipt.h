#pragma once
// The roll receipt: a receipt printed line by line on the current printer
// (a narrow or short page; a large one gets the full-page invoice instead).
//
// A printout is: the receipt printer made current (SelectReceiptPrinter),
// the names of the taxes and the end messages set from the register's Setup,
// a header, one ticket line per line, the amounts set, a footer, the end of
// the document. Headers and footers read and write the receipt state below
// and print at the current printer's position, in twips:
// - the usable width W is the printable width less ReceiptMarginPercent of
//   it, less 86 twips;
// - every print ends its line; text is placed at x = 0, centred in W, or
//   right-aligned to end one blank short of W;
// - a two-part line prints its left text, then its right text back on the
//   same line (the y saved in ReceiptCurrentY); a left text longer than the
//   room the right text leaves goes on over the lines below, under its own
//   start, so that it never runs into the amount or off the paper;
// - money has DecimalPlaces decimals with the regional separators, amounts
//   of the totals carry CurrencySymbol and a blank in front.

#include <QString>

namespace qv {

// ---- receipt state, shared with the sale, the invoice screen, the guest
// check, the tip receipt and the full-page invoice ----
extern bool ReceiptLogoEnabled;   // Setup6.ReceiptLogo, refreshed by every header
extern QString ReceiptSeparator;  // the run of "-" the header builds, at least W wide
extern float ReceiptCurrentY;     // scratch of a two-part line
extern long LastInvoiceNumber;    // Setup.invnum as the last tip-receipt header read it
extern QString SaleDate, SaleTime;
extern QString GuestCheckTableName;  // "For: " line while not empty
extern bool TipReceiptPrinting;      // the tip receipt is being printed
extern bool RefundReceiptMode;
extern double RefundAmount;
extern QString Tax1Name, Tax2Name;  // Setup.tax1 and tax2; Tax2Name "none": one tax
extern double Tax1Amount, Tax2Amount, SaleTotal;
extern QString EndMessage1, EndMessage2, EndMessage3;

// The header of a guest check (TableReceiptMode), a tip receipt
// (TipReceiptPrinting) or a reprint of a stored invoice. While
// TipReceiptPrinted is set it shows the next invoice number and the time
// now.
void PrintReceiptHeader();
// The header of the receipt of the sale just stored; opens the cash drawer
// first when there is one.
void PrintSaleReceiptHeader();

// One ticket line: number, description and quantity on the left, the line
// amount (no currency symbol) on the right; a long description wraps under
// itself, left of the amount.
void PrintReceiptTicketLine(int lineNumber, const QString& description, double quantity, double amount);

// Separator, the taxes, the total, separator: the start of both footers and
// the end of a guest check.
void PrintReceiptTotals();
// Totals, the signature line of a card payment, the cash lines, the end
// messages; TenderedAmount is 0 afterwards.
void PrintReceiptFooter();
// Totals, blank tip and total lines to fill in, signature line, end messages.
void PrintTipReceiptFooter();

// The roll receipt of a stored invoice on the receipt printer, as a reprint
// (with RefundReceiptMode set by the caller, as its refund printout): its
// lines in line order, its taxes and total added up from them, one whole
// document. The sale in progress keeps its invoice number, clerk, customer,
// payment, tendered amount and tip-receipt state. False, and nothing
// printed, when the invoice is not stored.
bool PrintRollReceipt(int invoiceNumber);

}  // namespace qv
