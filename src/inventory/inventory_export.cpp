// Form3's " Export to Excel": the inventory as a new workbook in the export
// folder, handed to the desktop's spreadsheet program. Each value keeps its
// kind: an item number "00123" stays text and a description that begins
// with "=" is never taken for a formula.

#include "inventory/inventory_export.h"

#include "db/table_openers.h"
#include "inventory/inventory_grids.h"
#include "platform/clock.h"
#include "platform/sheet_stream.h"
#include "platform/spreadsheet.h"
#include "ui/click_label.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "ui/helpers.h"
#include "ui/long_job.h"
#include "ui/workbook_opening.h"

namespace qv {
namespace {

// A stored value in a cell of its kind: text as text, a number as a
// number, Null as an empty cell.
void PutValue(SheetStream& sheet, int row, int column, const QVariant& value) {
    switch (value.isNull() ? QMetaType::UnknownType : QMetaType::Type(value.typeId())) {
        case QMetaType::UnknownType:
            sheet.SetBlank(row, column, Bordered);
            break;
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            sheet.SetNumber(row, column, value.toDouble(), Bordered);
            break;
        default:
            sheet.SetText(row, column, value.toString(), Bordered);
    }
}

}  // namespace

QString ExportInventory() {
    LongJob job(QStringLiteral("Exporting the inventory..."));
    SheetStream sheet;
    if (!sheet.Ready()) return QString();
    sheet.SetText(1, 1, QStringLiteral("Date and time: "), Bordered);
    sheet.SetText(1, 2, ShortDate(Now().date()), Bordered);
    // Row 2 stays empty; the items start in row 3. A table that cannot be
    // read throws, and the workbook begun is removed: never half a list.
    auto t = OpenInventory();
    int row = 2;
    for (; !t->Eof(); t->MoveNext()) {
        job.Progress();
        ++row;
        int column = 0;
        for (const char* field : {"ItemID", "itemdescription", "Class", "stock"})
            PutValue(sheet, row, ++column, t->Value(QLatin1String(field)));
    }
    sheet.FitColumns(1, 4);
    return sheet.Finish();
}

void Form3::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    QString path;
    try {
        path = ExportInventory();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("The inventory could not be exported: ") + e.text(), vbCritical, QStringLiteral("Error"));
        return;
    }
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("The inventory could not be exported: no new workbook can be written into ") +
                   ExportFolder() + QLatin1Char('.'),
               vbCritical, QStringLiteral("Error"));
        return;
    }
    OpenWorkbookOrTellWhere(path, QStringLiteral("the inventory's workbook"));
}

}  // namespace qv
