#pragma once
// The example workbook: a first sheet laid out the way the inventory import
// reads it, delivered with the program at "C:\POS\Example1.xls" in the data
// folder and shown in the desktop's spreadsheet program.

#include <QString>

namespace qv {

inline constexpr const char* ExampleWorkbookFile = "C:\\POS\\Example1.xls";

// Puts the example at its path when no file is there (a file the shop
// changed is left as it is). False when there is none there afterwards.
bool EnsureExampleWorkbook();

// Hands the example to the desktop's spreadsheet program; a message names
// the file when it cannot be shown.
void ShowExampleWorkbook();

}  // namespace qv
