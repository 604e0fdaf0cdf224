/*
 * Writes a small example sheet for the inventory import and opens it for the user.
 * ShowExampleWorkbook first calls EnsureExampleWorkbook, which fills and saves a new workbook only
 * when no file is at the path. Both map the same constant through MapFixedPath, so the file
 * checked, written and opened is one and the same.
 */
#include "inventory/example_workbook.h"

#include <QDir>

#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "platform/xls_writer.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/workbook_opening.h"

namespace qv {
namespace {

// Headers in row 1, three items from row 2, "END" under them in every
// column; the columns in the order of the import's letters at load (A to M).
void FillExample(XlsWorkbook& book) {
    // The headers, the fields of Item and the column numbers in the loop below follow one order. A
    // column added or moved has to change in all three, and in the two loops that count to 13.
    const char* headers[] = {"Item ID",        "Item Description", "Supply Price",          "Supply Date",
                             "Stock",          "Product Class",    "Markup",                "Tax",
                             "Commission",     "Supplier's Web",   "Supplier Phone Number", "Supplier Comments",
                             "Supplier ID"};
    struct Item {
        const char *number, *description;
        double price;
        QDate supplied;
        double stock;
        const char* itemClass;
        double markup, tax, commission;
        const char *web, *phone, *comments, *supplier;
    };
    const Item items[] = {
        {"1001", "Espresso", 0.35, QDate(2024, 3, 4), 200, "Drinks", 600, 7, 0, "www.example.com", "555-0100",
         "Beans roasted weekly", "Morning Roasters"},
        {"1002", "Orange Juice 0.3 l", 0.6, QDate(2024, 3, 4), 48, "Drinks", 300, 7, 0, "www.example.com", "555-0100",
         "Beans roasted weekly", "Morning Roasters"},
        {"2001", "Club Sandwich", 2.1, QDate(2024, 3, 5), 25, "Food", 150, 7, 2, "none", "555-0199",
         "Delivers before 9 am", "City Bakery"},
    };
    // The array counts from 0 and the sheet from 1: headers[0], "Item ID", goes to column 1.
    for (int c = 0; c < 13; ++c) book.SetText(1, c + 1, QString::fromLatin1(headers[c]));
    int row = 2;
    for (const Item& i : items) {
        // Item numbers are written as text cells, while prices, stock and percentages are number
        // cells and the supply date is a date cell.
        book.SetText(row, 1, QString::fromLatin1(i.number));
        book.SetText(row, 2, QString::fromLatin1(i.description));
        book.SetNumber(row, 3, i.price);
        book.SetDate(row, 4, i.supplied);
        book.SetNumber(row, 5, i.stock);
        book.SetText(row, 6, QString::fromLatin1(i.itemClass));
        book.SetNumber(row, 7, i.markup);
        book.SetNumber(row, 8, i.tax);
        book.SetNumber(row, 9, i.commission);
        book.SetText(row, 10, QString::fromLatin1(i.web));
        book.SetText(row, 11, QString::fromLatin1(i.phone));
        book.SetText(row, 12, QString::fromLatin1(i.comments));
        book.SetText(row, 13, QString::fromLatin1(i.supplier));
        ++row;
    }
    // After three items from row 2 on, `row` is 5, so the END marks stand directly under the last
    // item.
    for (int c = 1; c <= 13; ++c) book.SetText(row, c, QStringLiteral("END"));
}

}  // namespace

bool EnsureExampleWorkbook() {
    const QString path = MapFixedPath(QLatin1String(ExampleWorkbookFile));
    // Only presence counts; the content of an existing file is not looked at.
    if (FileExists(path)) return true;
    XlsWorkbook book;
    FillExample(book);
    return book.Save(path);
}

void ShowExampleWorkbook() {
    const QString path = MapFixedPath(QLatin1String(ExampleWorkbookFile));
    // For the message only; the file itself is opened by `path`.
    const QString shown = QDir::toNativeSeparators(path);
    if (!EnsureExampleWorkbook()) {
        MsgBox(QStringLiteral("The example workbook %1 is missing and could not be written.").arg(shown), vbCritical,
               Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    OpenWorkbookOrTellWhere(path, QStringLiteral("the example workbook"));
}

}  // namespace qv
