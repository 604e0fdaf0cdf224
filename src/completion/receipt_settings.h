#pragma once
// The register's receipt settings that every printout of a sale reads.

#include <QString>

namespace qv {

// The receipt font's size as Setup6 keeps it (the text typed on the receipt
// settings screen): a text that is no positive number prints at 8 points.
double ReceiptFontSizeOf(const QString& stored);

// Copies the tax names and the three end messages of the register's Setup
// row into the sale's state (Tax1Name, Tax2Name, EndMessage1..3) and tells
// whether printing is switched off.
bool ReadReceiptSettings();

// Takes the ticket's totals as the main screen shows them (tax 1, tax 2 and
// the grand total) into Tax1Amount, Tax2Amount and SaleTotal for printing.
void TakeTicketTotals();

}  // namespace qv
