#pragma once
// The inventory export: a new workbook in the export folder with the date
// in A1:B1, row 2 empty and from row 3 on one row per item in stored order
// (item number, description, class, stock), every cell bordered and the
// columns fitted. Written as it is read, so memory does not grow with the
// inventory.

#include <QString>

namespace qv {

// The workbook's path, or an empty text when no workbook could be written.
QString ExportInventory();

}  // namespace qv
