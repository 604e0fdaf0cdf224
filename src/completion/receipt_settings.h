#pragma once
// The register's receipt settings that every printout of a sale reads.

namespace qv {

// Copies the tax names and the three end messages of the register's Setup
// row into the sale's state (Tax1Name, Tax2Name, EndMessage1..3) and tells
// whether printing is switched off.
bool ReadReceiptSettings();

}  // namespace qv
