#pragma once
// Workbooks for the tests of reading workbooks, in each form the program reads:
// the binary .xls form (the program's own writer), .xlsx (the program's
// export writer) and .ods (written here: a stored zip of its XML), under any
// name the test gives: the content tells the form.

#include <QDate>
#include <QMap>
#include <QPair>
#include <QString>
#include <variant>

namespace qv::test {

enum class WorkbookForm { Xls, Xlsx, Ods };
const char* FormName(WorkbookForm form);

// An error value: the error constant #N/A in .xls, a formula saved with its
// error #DIV/0! in .ods; the .xlsx writer writes none (the cell stays empty).
struct CellError {};

// The cells of a first sheet by (row, column), from 1; an empty text is a
// cell that holds empty text.
using SheetValueOf = std::variant<QString, double, QDate, CellError>;
using SheetCells = QMap<QPair<int, int>, SheetValueOf>;

// Writes the cells as `form` into `folder`/`name` and returns the path.
QString WriteWorkbook(WorkbookForm form, const SheetCells& cells, const QString& folder, const QString& name);

// A file another program wrote, kept in tests/data/workbooks (its README
// says how each was made), copied into `folder` as `name`; its path, or an
// empty text when it could not be copied.
QString CopyFixture(const QString& fixture, const QString& folder, const QString& name);

}  // namespace qv::test
