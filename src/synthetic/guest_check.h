#pragma once
// The guest check: the bill of a table printed while the table stays open.
// The order screen's " Print a Table Receipt" puts the table's order lines
// on the register's ticket with the silent line add (Form1::pttr), sets
// TableReceiptMode, SaleDate and SaleTime (now), CurrentEmployeeNumber (the
// waiter) and GuestCheckTableName (the table), then calls PrintGuestCheck.
// No invoice is written, no payment taken, the drawer stays shut and the
// table's order lines are not touched.
//
//   if (!FreeTicketForGuestCheck()) return;  // the cashier kept the open sale
//   TableReceiptMode = true;
//   ... Form1::pttr() for each order line ...
//   PrintGuestCheck();
//   TableReceiptMode = false;

namespace qv {

// A sale in progress at the register is never swallowed by a guest check or
// a table's check-out. With lines of the register's own on the ticket (also
// beside a table's checked-out lines) the cashier is asked whether to clear
// them, told what becomes of each kind: No leaves the sale as it is and
// returns false. Otherwise (Yes, an empty ticket, or a ticket holding only a
// table's checked-out lines, which is not asked about) the ticket is cleared
// with Clear All and true is returned: the register's own lines give their
// stock back, a table's lines keep theirs, and a tip check printed for that
// sale is forgotten.
bool FreeTicketForGuestCheck();

// Prints the lines on the ticket with their taxes and total, as a roll
// receipt or, on a printer with a full page, as the page invoice; nothing
// when printing is off. The lines then leave the ticket without any stock
// change (a table's stock was taken when it was ordered) and the main screen
// is cleared with Clear All. A printer failure is shown; the ticket is
// emptied all the same.
void PrintGuestCheck();

}  // namespace qv
