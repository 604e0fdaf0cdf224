// The inventory import: its path test, its row loop and value rules over a
// workbook in each form it reads, the three tables it writes, its messages,
// the letters of its boxes, and the example workbook.

#include "inventory/inventory_import.h"

#include <sqlite3.h>

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <optional>

#include "db/database.h"
#include "dialogs/file_pickers.h"
#include "support/failing_files.h"
#include "support/test_workbooks.h"
#include "support/query_rows.h"
#include "inventory/example_workbook.h"
#include "inventory/inventory_export.h"
#include "inventory/inventory_import_rows.h"
#include "inventory_fixture.h"
#include "platform/data_folder.h"
#include "platform/spreadsheet.h"
#include "platform/workbook_reader.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::InventoryScreensTest;
using test::SheetCells;
using test::WorkbookForm;

// A cell of a row: nothing (no cell), text, a number or a date.
struct C {
    // No value means that no cell is written at all, which differs from a cell holding empty text:
    // C() leaves a gap in the sheet, while "" writes a cell with nothing in it.
    std::optional<test::SheetValueOf> v;
    C() = default;
    // The constructors are implicit so that rows can be written as plain braces of values. The one
    // for const char* is needed because C++ applies just one user-defined conversion by itself, so
    // a literal could not go through QString to C.
    C(test::CellError e) : v(e) {}
    C(const char* t) : v(QString::fromUtf8(t)) {}
    C(const QString& t) : v(t) {}
    C(double n) : v(n) {}
    C(const QDate& d) : v(d) {}
};

// Headers in row 1, then the given rows from row 2, column A first.
SheetCells Sheet(std::initializer_list<std::initializer_list<C>> rows) {
    // The list at index i lands in row i + 2, and row 1 holds a header in column A alone. Row 1
    // must be taken, since the import reads items from row 2.
    SheetCells cells;
    cells[{1, 1}] = QStringLiteral("Item ID");
    int r = 2;
    for (const auto& row : rows) {
        int c = 1;
        for (const C& cell : row) {
            // The column moves on even when nothing is written, so C() keeps the place of a
            // missing cell and the values after it stay under their letters.
            if (cell.v) cells[{r, c}] = *cell.v;
            ++c;
        }
        ++r;
    }
    return cells;
}

// Gives each row as one string with its fields joined by "|", which is the form of the expected
// strings in the tests below.
QStringList Dump(const QString& sql) {
    auto t = OpenInventory();
    return test::RowTexts(t.db(), sql);
}
// Ordering by rowid gives the order in which rows were first inserted. An item that is updated
// therefore keeps its place, and a test can tell an update from a delete and a new insert. Plain()
// writes the same 14 fields in the same order, so the two must change together.
QStringList Items() {
    return Dump(QStringLiteral("SELECT ItemID, itemdescription, supplyprice, datesupplied, Class, stock, supplierid, "
                               "markup, comm, invoicepath, dtq, lsa, lsan, weighed FROM Inventory ORDER BY rowid"));
}
QStringList Classes() { return Dump(QStringLiteral("SELECT Class, tax, tax2 FROM Markup ORDER BY rowid")); }
// The columns are the supplier's name, then the three texts that the import takes from J, K and L
// at load. The name itself comes from M, the last letter.
QStringList Suppliers() {
    return Dump(QStringLiteral("SELECT supplierid, supplierweb, supplierservice, Comments FROM Supplier ORDER BY rowid"));
}

// Tests that loop over these reset the tables and messages at the start of each pass, because all
// forms share one database and one message record.
const WorkbookForm kForms[] = {WorkbookForm::Xls, WorkbookForm::Xlsx, WorkbookForm::Ods};

// Runs the import through its screen, as a user does, against tables that start empty. A test puts
// in what it needs with Sql(), calls Import(), then compares the tables and the recorded messages.
class InventoryImportTest : public InventoryScreensTest {
protected:
    // The base sets up first and the three tables are emptied after it, so the rows a test finds
    // come from its own statements or from the import.
    void SetUp() override {
        InventoryScreensTest::SetUp();
        Sql("DELETE FROM Inventory");
        Sql("DELETE FROM Markup");
        Sql("DELETE FROM Supplier");
    }
    // Two tests install an opener that holds a reference to a local list. It is replaced before
    // the base tears down, so that nothing can call into a list that is gone.
    void TearDown() override {
        SetDesktopOpenerForTest({});
        InventoryScreensTest::TearDown();
    }
    // On this screen Text1 holds the path and the other Text boxes hold column letters. At load
    // Text2 is the item number (A), Text3 description (B), Text4 price (C), Text5 date (D), Text7
    // stock (E), Text9 class (F), Text10 markup (G), Text11 tax (H), Text13 comm (I), Text14 to
    // Text16 the supplier's texts (J to L) and Text17 the supplier (M). ImgCom2 imports, ImgCom3
    // clears all, ImgCom4 shows the example and ImgCom7 opens the file picker.
    Form46& F() { return screen<Form46>(); }
    // The default name ends in .xls for each form, so an .xlsx or .ods workbook is imported under
    // a name that does not fit it, and the import has to tell the form from the content. A failure
    // is reported with EXPECT because ASSERT cannot be used in a function that returns a value.
    QString Write(WorkbookForm form, const SheetCells& cells, const QString& name = QStringLiteral("items.xls")) {
        const QString path = test::WriteWorkbook(form, cells, Folder(), name);
        EXPECT_FALSE(path.isEmpty()) << FormName(form);
        return path;
    }
    // The boxes with the column letters are left as they are, so a test that wants other letters
    // sets them before this call.
    void Import(const QString& path) {
        F().Text1->setText(path);
        F().ImgCom2_Click();
    }
    // Starts a new pass within one test. It leaves the screen alone: letters changed in an earlier
    // pass stay until the screen is unloaded.
    static void Reset() {
        Sql("DELETE FROM Inventory");
        Sql("DELETE FROM Markup");
        Sql("DELETE FROM Supplier");
        ClearRecordedMsgBoxes();
    }
};

const QString kDone = QStringLiteral("Information: Operation completed!");

// Each message's first line: the closing message goes on with the summary.
QStringList FirstLines(const QStringList& messages) {
    // A message without a line break comes through whole, so refusals and closing messages can be
    // compared in the same way.
    QStringList first;
    for (const QString& m : messages) first << m.section(QStringLiteral("\r\n"), 0, 0);
    return first;
}
// A refusal is this one line with no summary after it, so tests can compare the whole message.
const QString kRefused = QStringLiteral("Error: Please choose a proper and existing Excel file first!");

// One row's defaults, as every value column reads an empty cell or none.
QString Plain(const QString& item, int n, const QString& description = QString()) {
    // n is the sheet row minus one, and it numbers the default description and supplier but not
    // the class. Plain("X3", 3), for row 4, gives "X3|Product Description
    // 3|0|2001-01-01|CLASS1|0|SUPPLIER3|0|0|none|0|0|0|0".
    return QStringLiteral("%1|%2|0|2001-01-01|CLASS1|0|SUPPLIER%3|0|0|none|0|0|0|0")
        .arg(item, description.isEmpty() ? QStringLiteral("Product Description %1").arg(n) : description)
        .arg(n);
}

// One sheet with the state before it and the tables expected after it. The fields are filled by
// position in the case list, so their order matters.
struct ImportCase {
    const char* what;
    SheetCells sheet;
    // Runs on a freshly loaded screen; an empty function leaves the letters of the load in place.
    std::function<void(Form46&)> boxes;  // letters changed before the import
    // These run after the tables are emptied, so they are the whole content that the import meets.
    QStringList before;                  // statements run first
    // A table given as {} has no value and is not checked, while QStringList{} demands that the
    // table is empty. The two look alike in the cases but mean different things.
    std::optional<QStringList> items, classes, suppliers;
};

// Each case runs in all three forms with the same expected rows, so a rule that holds for one
// reader but not for another fails under that form's name.
TEST_F(InventoryImportTest, EachFormImportsTheSheetByTheValueRules) {
    // A date typed as text is read in the regional short format, so the cell's text is built with
    // the same setting instead of being fixed here.
    const QString regionalDate = ShortDate(QDate(2024, 3, 5));
    // Ten letters more than a description can hold, so the stored text must be its first 50.
    const QString sixty = QString(60, QLatin1Char('d'));
    // An empty cell and an unreadable one differ: an empty price, stock or markup becomes 0, while
    // "n/a" becomes 1, 1 and 30. A stock of 3e9 exceeds 2147483647 and becomes 1, but -2147483648
    // still fits. Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. Rows without a
    // class share CLASS1, whose tax is the last one written: empty, "n/a" and "8" in turn leave 8.
    // A matched item keeps its stored number, dtq, lsa, lsan and weighed, but its invoicepath
    // becomes "none".
    const ImportCase cases[] = {
        {"END in A2 imports nothing", Sheet({{"END"}, {"X1"}}), {}, {}, QStringList{}, QStringList{}, QStringList{}},
        {"end ends the import, a leading blank does not",
         Sheet({{"X1", "one"}, {" END", "two"}, {"end"}, {"X5"}}),
         {},
         {},
         QStringList{Plain("X1", 1, "one"), Plain(" END", 2, "two")},
         {},
         {}},
        {"an empty item-number box skips every row", Sheet({{"X1"}, {"X2"}}), [](Form46& f) { f.Text2->clear(); },
         {}, QStringList{}, QStringList{}, QStringList{}},
        {"n counts the skipped rows", Sheet({{"X1", "one"}, {C(), "skipped"}, {"X3"}, {"", "empty text"}, {"X5"}}), {},
         {}, QStringList{Plain("X1", 1, "one"), Plain("X3", 3), Plain("X5", 5)}, {}, {}},
        {"blank cells are 0, other text gives the default, numbers as text count",
         Sheet({{"X1", "a", C(), C(), C(), C(), C()},
                {"X2", "b", "n/a", "soon", "n/a", C(), "n/a", "n/a", "n/a"},
                {"X3", "c", "2.5", regionalDate, " 7 ", C(), "12.5", "8", "1.5"}}),
         {},
         {},
         QStringList{"X1|a|0|2001-01-01|CLASS1|0|SUPPLIER1|0|0|none|0|0|0|0", "X2|b|1|2001-01-01|CLASS1|1|SUPPLIER2|30|0|none|0|0|0|0",
                     "X3|c|2.5|2024-03-05|CLASS1|7|SUPPLIER3|12.5|1.5|none|0|0|0|0"},
         QStringList{"CLASS1|8|0"},
         {}},
        {"stock rounds a half to the even neighbour; a date cell is a date",
         Sheet({{"X1", "a", 1.25, QDate(2024, 3, 5), 2.5}, {"X2", "b", 3.0, QDate(1999, 12, 31), 3.5}}),
         {},
         {},
         QStringList{"X1|a|1.25|2024-03-05|CLASS1|2|SUPPLIER1|0|0|none|0|0|0|0",
                     "X2|b|3|1999-12-31|CLASS1|4|SUPPLIER2|0|0|none|0|0|0|0"},
         {},
         {}},
        {"a stock beyond 32 bits takes the default", Sheet({{"X1", "a", C(), C(), 3e9}, {"X2", "b", C(), C(), -2147483648.0}}),
         {}, {}, QStringList{"X1|a|0|2001-01-01|CLASS1|1|SUPPLIER1|0|0|none|0|0|0|0",
                             "X2|b|0|2001-01-01|CLASS1|-2147483648|SUPPLIER2|0|0|none|0|0|0|0"}, {}, {}},
        {"a description is cut to 50 characters; a number item gives its decimal text",
         Sheet({{125.0, sixty}, {0.5, 42.0}}),
         {},
         {},
         QStringList{Plain("125", 1, sixty.left(50)), Plain("0.5", 2, "42")},
         {},
         {}},
        {"a description cut through an emoji or an accented letter leaves it out whole",
         Sheet({{"X1", sixty.left(49) + QString::fromUtf8("\xF0\x9F\x8D\xB7 wine")},
                {"X2", sixty.left(49) + QStringLiteral("e\u0301")}}),
         {},
         {},
         QStringList{Plain("X1", 1, sixty.left(49)), Plain("X2", 2, sixty.left(49))},
         {},
         {}},
        {"stored and sheet numbers match trimmed and in any case; a match keeps its other fields",
         Sheet({{"AB1", "matched", 2.0, C(), 4.0}, {"  cd2 ", "reverse"}, {" ef3 ", "new"}}),
         {},
         {"INSERT INTO Inventory (ItemID, itemdescription, stock, dtq, lsa, lsan, weighed, invoicepath) "
          "VALUES (' ab1 ', 'old', 9, 1, 1, 3, 1, 'inv.pdf'), ('CD2', 'old', 1, 0, 0, 0, 0, 'x')"},
         QStringList{" ab1 |matched|2|2001-01-01|CLASS1|4|SUPPLIER1|0|0|none|1|1|3|1", Plain("CD2", 2, "reverse"),
                     Plain(" EF3 ", 3, "new")},
         {},
         {}},
        {"two rows of one item: the second updates the first",
         Sheet({{"X1", "first", 1.0}, {"x1", "second", 2.0}}),
         {},
         {},
         QStringList{"X1|second|2|2001-01-01|CLASS1|0|SUPPLIER2|0|0|none|0|0|0|0"},
         {},
         {}},
        {"a new class named twice ends with the second tax and tax2 0",
         Sheet({{"X1", "a", C(), C(), C(), "Wine", C(), 5.0}, {"X2", "b", C(), C(), C(), " wine ", C(), 7.0}}),
         {},
         {},
         {},
         QStringList{"WINE|7|0"},
         {}},
        {"with the tax box emptied a stored class gets tax 0 and keeps tax2",
         Sheet({{"X1", "a", C(), C(), C(), "food", C(), 5.0}}),
         [](Form46& f) { f.Text11->clear(); },
         {"INSERT INTO Markup (Class, tax, tax2) VALUES ('FOOD', 9, 3)"},
         {},
         QStringList{"FOOD|0|3"},
         {}},
        {"empty supplier cells make SUPPLIER1 to SUPPLIER3; a named one takes the texts a row gives and keeps "
         "those it leaves blank",
         Sheet({{"X1"}, {"X2"}, {"X3"}, {"X4", C(), C(), C(), C(), C(), C(), C(), C(), "w", "p", "c", "Acme"},
                {"X5", C(), C(), C(), C(), C(), C(), C(), C(), C(), C(), C(), " acme"}}),
         {},
         {"INSERT INTO Supplier (supplierid, supplierweb, supplierservice, Comments) VALUES ('ACME', 'a', 'b', 'c')"},
         {},
         {},
         QStringList{"ACME|w|p|c", "SUPPLIER1|none|none|none", "SUPPLIER2|none|none|none",
                     "SUPPLIER3|none|none|none"}},
        {"supplier cells of blanks and line breaks alone give no text; text among blanks is set as it stands",
         Sheet({{"X1", C(), C(), C(), C(), C(), C(), C(), C(), "   ", "\n", " \r\n\t ", "Acme"},
                {"X2", C(), C(), C(), C(), C(), C(), C(), C(), " ", "  ", "\r\n", "Bake"},
                {"X3", C(), C(), C(), C(), C(), C(), C(), C(), C(), " 555 ", C(), "acme"}}),
         {},
         {"INSERT INTO Supplier (supplierid, supplierweb, supplierservice, Comments) VALUES ('ACME', 'a', 'b', 'c')"},
         {},
         {},
         QStringList{"ACME|a| 555 |c", "BAKE|none|none|none"}},
        {"after Clear All stock is read from F and the supplier from P",
         Sheet({{"X1", "a", C(), C(), 5.0, 6.0, C(), C(), C(), C(), C(), C(), "M", C(), C(), "P"}}),
         [](Form46& f) { f.ImgCom3_Click(); },
         {},
         QStringList{"X1|a|0|2001-01-01|CLASS1|6|P|0|0|none|0|0|0|0"},
         {},
         {}},
        {"an item-number box naming no column skips every row", Sheet({{"X1"}}), [](Form46& f) { f.Text2->setText(" A"); },
         {}, QStringList{}, {}, {}},
        {"another box naming no column gives the default",
         Sheet({{"X1", "a", 4.0}}),
         [](Form46& f) { f.Text4->setText("1A"); },
         {},
         QStringList{"X1|a|1|2001-01-01|CLASS1|0|SUPPLIER1|0|0|none|0|0|0|0"},
         {},
         {}},
    };
    for (const WorkbookForm form : kForms) {
        for (const ImportCase& c : cases) {
            SCOPED_TRACE(std::string(FormName(form)) + ": " + c.what);
            // The order counts: the tables are emptied first, then the case's own rows go in, then
            // the screen is renewed and its letters are changed.
            Reset();
            for (const QString& sql : c.before) Sql(sql);
            // Unloading makes the next use load the screen anew with the letters A to M. Without
            // it, a box that one case cleared would stay empty in the next.
            F().Unload();
            if (c.boxes) c.boxes(F());
            Import(Write(form, c.sheet));
            // Even the cases that store nothing, such as an END in the first row or an item box
            // naming no column, close as a completed import and not as a refusal.
            EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
            if (c.items) {
                EXPECT_EQ(Items(), *c.items);
            }
            if (c.classes) {
                EXPECT_EQ(Classes(), *c.classes);
            }
            if (c.suppliers) {
                EXPECT_EQ(Suppliers(), *c.suppliers);
            }
        }
    }
}

// The values all differ from each other and from the defaults, so two swapped columns or a value
// that fell back to its default would show.
TEST_F(InventoryImportTest, AllValuesOfARowLandInTheirFields) {
    for (const WorkbookForm form : kForms) {
        SCOPED_TRACE(FormName(form));
        Reset();
        // The row of ENDs fills all 13 columns, as in the example workbook. None of them may end
        // up as an item, a class or a supplier.
        Import(Write(form, Sheet({{"k9", "Kiwi", 0.35, QDate(2025, 1, 31), 12.0, "fruit", 40.0, 7.5, 2.0, "www.k.example",
                                   "555-0101", "fresh", "Kiwi Farm"},
                                  {"END", "END", "END", "END", "END", "END", "END", "END", "END", "END", "END", "END",
                                   "END"}})));
        EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
        // The query's order is not the sheet's: class comes before stock, and supplier before
        // markup. The item number, class and supplier are stored in capitals, while the
        // description and the supplier's texts keep their case.
        EXPECT_EQ(Items(), QStringList{"K9|Kiwi|0.35|2025-01-31|FRUIT|12|KIWI FARM|40|2|none|0|0|0|0"});
        EXPECT_EQ(Classes(), QStringList{"FRUIT|7.5|0"});
        EXPECT_EQ(Suppliers(), QStringList{"KIWI FARM|www.k.example|555-0101|fresh"});
    }
}

// The export writer behind the .xlsx fixtures writes no error values.
TEST_F(InventoryImportTest, ErrorCellsSkipTheirRowOrGiveTheDefault) {
    // One value serves for all the cells, since it is the kind of cell that counts here.
    const test::CellError e;
    for (const WorkbookForm form : {WorkbookForm::Xls, WorkbookForm::Ods}) {
        SCOPED_TRACE(FormName(form));
        Reset();
        // The first row has its error in the item column and is skipped. The second has a good
        // number and an error in each of the other twelve columns.
        Import(Write(form, Sheet({{e, "skipped"}, {"X2", e, e, e, e, e, e, e, e, e, e, e, e}})));
        EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
        // Errors give the defaults of unreadable text (price 1, stock 1, markup 30), not the 0 of
        // an empty cell. The 2 in the description and supplier shows that the skipped row was
        // counted.
        EXPECT_EQ(Items(), QStringList{"X2|Product Description 2|1|2001-01-01|CLASS1|1|SUPPLIER2|30|0|none|0|0|0|0"});
        // SUPPLIER1 is absent because a skipped row creates no supplier either.
        EXPECT_EQ(Suppliers(), QStringList{"SUPPLIER2|none|none|none"});
    }
}

TEST_F(InventoryImportTest, RefusedPathsWriteNothing) {
    // A good workbook, used for the path with text after its ending and again at the end, where
    // its copy must import.
    const QString workbook = Write(WorkbookForm::Xls, Sheet({{"X1"}}));
    // The content is good and just the ending is in capitals, so a refusal can come from the name
    // test alone: the ending is compared with its case.
    const QString capitals = Write(WorkbookForm::Xls, Sheet({{"X1"}}), QStringLiteral("items.XLS"));
    QFile junk(FilePath(QStringLiteral("junk.xls")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The name passes the test here, but 3000 equal bytes are no workbook in any form, so the
    // refusal has to come from reading the content.
    junk.write(QByteArray(3000, '\x01'));
    junk.close();
    QFile empty(FilePath(QStringLiteral("empty.xls")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // "none" is what the path box holds when no file was chosen, so pressing import straight after
    // loading is covered too. Two of the others are an ending with no name before it and an ending
    // followed by more text.
    const QString refused[] = {QStringLiteral("none"), capitals, FilePath(QStringLiteral("missing.xls")),
                               FilePath(QStringLiteral("junk.xls")), FilePath(QStringLiteral("empty.xls")), Folder() + "/.xls",
                               workbook + QStringLiteral(" x")};
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        // Messages add up over the passes, and the check below expects exactly one.
        ClearRecordedMsgBoxes();
        Import(path);
        EXPECT_EQ(Messages(), QStringList{kRefused});
        EXPECT_EQ(Items(), QStringList{});
    }
    // Blanks around the path are dropped, and fixed paths land in the data folder.
    QFile::copy(workbook, FilePath(QStringLiteral("shop.xls")));
    ClearRecordedMsgBoxes();
    // The path is typed with blanks and in the fixed form under C:\pos, while the file was copied
    // to the test's folder. It is found only if the import both trims the text and maps the path.
    Import(QStringLiteral("  C:\\pos\\shop.xls "));
    EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
    EXPECT_EQ(Items().size(), 1);
}

// Workbooks other programs wrote (tests/data/workbooks/README.md), each
// imported under a workbook's name over an inventory that holds 1001
// "Espresso double" already. Text cells read as the writer wrote them, and a
// formula saved without a result is an error value: the value's default.
TEST_F(InventoryImportTest, WorkbooksOfOtherWritersImportAsTheyMeantThem) {
    // In the first workbook 1001 is listed, so it takes new values but keeps 1, 1 and 5 in dtq,
    // lsa and lsan. In the other two results it is exactly the row inserted below, "x.pdf"
    // included, so items that an import does not touch stay whole. Its class COFFEE is then
    // missing from the class list, as the import writes just the classes its rows name.
    const struct {
        const char* fixture;
        QStringList items, classes, suppliers;
    } cases[] = {
        {"openpyxl_items.xlsx",
         {"1001|Espresso double|0.45|2024-03-05|COFFEE|40|ROASTERY|200|1.5|none|1|1|5|0",
          "T-77|Grüner Tee|1|2024-03-05|TEA|1|TEEHAUS|30|0|none|0|0|0|0",
          "X-3|Product Description 3|2.5|2001-01-01|CLASS1|1|SUPPLIER3|30|0|none|0|0|0|0"},
         {"COFFEE|7|0", "TEA|0|0", "CLASS1|0|0"},
         {"ROASTERY|www.roastery.example|555-0101|weekly",
          "TEEHAUS|www.teehaus.example|555-0102|Łódź, ул. "
          "Пушкина",
          "SUPPLIER3|none|none|none"}},
        {"xlsxwriter_stream.xlsx",
         {"1001|Espresso double|5|2020-01-01|COFFEE|3|ROASTERY|50|0|x.pdf|1|1|5|0",
          "2002|Kaffee groß|1.2|2024-03-05|KAFFEE|12|RÖSTEREI|25|0|none|0|0|0|0"},
         {"KAFFEE|19|0"},
         {"RÖSTEREI|www.roesterei.example|555-0103|Öko"}},
        {"items_cp1252.xls",
         {"1001|Espresso double|5|2020-01-01|COFFEE|3|ROASTERY|50|0|x.pdf|1|1|5|0",
          "S001|Kaffee groß|1.5|2001-01-01|KAFFEE|2|RÖSTEREI|0|0|none|0|0|0|0",
          "S002|Crème brûlée €|2.5|2001-01-01|DESSERT|3|PÂTISSERIE, LYON|0|0|none|0|0|0|0"},
         {"KAFFEE|0|0", "DESSERT|0|0"},
         {"RÖSTEREI|none|none|none", "PÂTISSERIE, LYON|none|none|none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Reset();
        // The statement leaves out weighed, which reads back as 0 from the table itself. The class
        // and supplier named here get no rows of their own, so rows in those tables come from the
        // import.
        Sql("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, datesupplied, Class, stock, supplierid, markup, "
            "comm, invoicepath, dtq, lsa, lsan) VALUES ('1001', 'Espresso double', 5, '2020-01-01', 'COFFEE', 3, "
            "'ROASTERY', 50, 0, 'x.pdf', 1, 1, 5)");
        Import(test::CopyFixture(QString::fromLatin1(c.fixture), Folder(), QStringLiteral("items.xls")));
        EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
        // Joining the rows into one text makes a mismatch print as a line-by-line difference with
        // its accented and Cyrillic letters readable.
        const auto text = [](const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); };
        EXPECT_EQ(text(Items()), text(c.items));
        EXPECT_EQ(text(Classes()), text(c.classes));
        EXPECT_EQ(text(Suppliers()), text(c.suppliers));
    }
}

// A shop's own sheet with faults, as openpyxl writes it
// (tests/data/workbooks/openpyxl_faults.xlsx): the closing message counts
// the rows and names every cell that took its default, the row without a
// number, the number given twice and the description cut short; the same
// summary is kept in the data folder. A supplier's texts given in one row
// stay when a later row leaves them blank, and so do a stored supplier's.
TEST_F(InventoryImportTest, TheSummarySaysWhatTheImportDidAndIsKept) {
    // MILL is named in the sheet with new texts and must lose the old ones. OVEN is named with
    // blank texts and must keep what is stored.
    Sql("INSERT INTO Supplier (supplierid, supplierweb, supplierservice, Comments) VALUES "
        "('MILL', 'old web', 'old phone', 'old comments'), ('OVEN', 'www.oven.example', '555-0199', 'gas')");
    Import(test::CopyFixture(QStringLiteral("openpyxl_faults.xlsx"), Folder(), QStringLiteral("bakery.xlsx")));
    // The summary's name is the workbook's full name with ".import.txt" added, so bakery.xlsx and
    // a bakery.ods beside it would not share a file.
    const QString saved = Folder() + QStringLiteral("/bakery.xlsx.import.txt");
    // The counts come first, then the notes in the order of the rows and, within a row, of the
    // columns. A cell's note quotes what it held and names the default it took.
    const QStringList summary = {
        "Rows added: 5, updated: 1, skipped: 1.",
        "Row 2, column C (supply price): \"abc\" is not a number; it took the default 1.",
        "Row 3, column C (supply price): a formula saved without its result; it took the default 1.",
        "Row 3, column D (supply date): \"31/02/2026\" is not a date; it took the default " +
            ShortDate(QDate(2001, 1, 1)) + ".",
        "Row 4: no item number in column A; the row is skipped.",
        "Row 5: the item number \"a-1\" is in row 2 too; this row's values replace that row's.",
        "Row 6: the description in column B has 77 characters; its first 50 are stored.",
        "Row 7, column E (stock): the error value #N/A; it took the default 1.",
    };
    // The whole message is compared: the closing line, the same lines that the file holds, then
    // the place of the file.
    EXPECT_EQ(Messages(), QStringList{kDone + "\r\n" + summary.join("\r\n") + "\r\nThe summary is saved as \"" +
                                      saved + "\"."});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line goes on after the workbook's path, so just its start is checked; the lines
    // after it must match exactly.
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    EXPECT_TRUE(lines.value(0).startsWith("Import of \"" + Folder() + "/bakery.xlsx\", ")) << lines.value(0).toStdString();
    // The last line also ends with a line break, so splitting leaves one empty string at the end.
    EXPECT_EQ(lines.mid(1), summary + QStringList{""});
    // The read and write flags of the owner are taken out, and what remains must be nothing: a
    // flag for the group or others, or one to execute, fails. Qt has flags both for the owner and
    // for the current user, so both pairs are removed.
    EXPECT_EQ(file.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions()) << "the owner's alone";
    // Names with a leading dot are hidden on Unix, and without QDir::Hidden a leftover would not
    // be listed there.
    EXPECT_EQ(QDir(Folder()).entryList({".writing*"}, QDir::Files | QDir::Hidden), QStringList{}) << "no leftover";

    // A-1 is listed once, in its first place, with the values of row 5. A-2 shows the two defaults
    // named for row 3, and A-3 ends in the middle of a word after exactly 50 characters.
    EXPECT_EQ(Dump("SELECT ItemID, itemdescription, supplyprice, datesupplied, stock, supplierid FROM Inventory "
                   "ORDER BY rowid"),
              (QStringList{"A-1|Apple pie, large|2.5|2024-03-05|6|OVEN", "A-2|Rye bread|1|2001-01-01|3|MILL",
                           "A-3|Sourdough loaf with walnuts, figs, sea salt, rosem|4|2024-03-05|2|MILL",
                           "A-4|Scone|1.2|2024-03-05|1|MILL", "A-5|Muffin|1.1|2024-03-05|4|SUPPLIER8"}));
    // SUPPLIER8 belongs to a row without a supplier; default names carry the row number minus one,
    // so that is row 9.
    EXPECT_EQ(Suppliers(), (QStringList{"MILL|www.mill.example|555-0111|organic", "OVEN|www.oven.example|555-0199|gas",
                                        "SUPPLIER8|none|none|none"}));
}

// The description column holds 50 UTF-16 units, cut between whole
// characters; the summary counts characters as a person does, an emoji or a
// letter with its accent one each, and says how many were stored.
TEST_F(InventoryImportTest, ACutDescriptionIsToldInWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x94");  // two units
    const QString accented = QStringLiteral("e\u0301");           // a letter and its accent
    const auto letters = [](int n) { return QString(n, QLatin1Char('a')); };
    // The limit counts UTF-16 units and the note counts characters. 49 letters, an emoji and an x
    // are 52 units but 51 characters; a cut at 50 would split the emoji, so 49 are stored. Thirty
    // accented letters are 60 units, and the 25 that fit fill 50. With 48 letters the emoji ends
    // exactly at unit 50, so nothing is cut.
    const struct {
        const char* what;
        QString description, stored, note;  // note "": none
    } cases[] = {
        {"an emoji that would be cut in half goes whole", letters(49) + emoji + "x", letters(49),
         "has 51 characters; its first 49 are stored."},
        {"an emoji after 50 letters", letters(50) + emoji, letters(50), "has 51 characters; its first 50 are stored."},
        {"letters with their accents", accented.repeated(30), accented.repeated(25),
         "has 30 characters; its first 25 are stored."},
        {"an emoji that fits", letters(48) + emoji, letters(48) + emoji, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Import(Write(WorkbookForm::Ods, Sheet({{"X1", c.description}})));
        // The stored text is compared by itself, so a half of an emoji left at the end would show
        // even if the note were right.
        EXPECT_EQ(Dump("SELECT itemdescription FROM Inventory"), QStringList{c.stored});
        const QString note = "Row 2: the description in column B " + c.note;
        // Stops the test here when there is no message, since the lines below index into the list.
        ASSERT_EQ(Messages().size(), 1);
        // Without a cut, no line may speak of the description at all. With one, the note must be a
        // whole line of the summary, so a wrong count on either side of it fails.
        if (c.note.isEmpty())
            EXPECT_FALSE(Messages()[0].contains("description in column B")) << Messages()[0].toStdString();
        else
            EXPECT_TRUE(Messages()[0].split("\r\n").contains(note)) << Messages()[0].toStdString();
    }
}

// An error a formula gave is named as the spreadsheet shows it (LibreOffice
// wrote the file: tests/data/workbooks/README.md), in its .ods and its .xlsx.
TEST_F(InventoryImportTest, AnErrorValueIsNamedAsTheSpreadsheetShowsIt) {
    // Just one error is named differently by the two forms; the other notes must be the same for
    // both files.
    const struct {
        const char* fixture;
        const char* invalidArgument;  // the name each form gives SQRT(-1)
    } cases[] = {{"libreoffice_errors.ods", "Err:502"}, {"libreoffice_errors.xlsx", "#VALUE!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Reset();
        Import(test::CopyFixture(QString::fromLatin1(c.fixture), Folder(), QStringLiteral("drinks.xls")));
        const QStringList summary = {
            "Rows added: 5, updated: 0, skipped: 1.",
            "Row 2, column C (supply price): the error value #DIV/0!; it took the default 1.",
            QStringLiteral("Row 3, column E (stock): the error value %1; it took the default 1.")
                .arg(QLatin1String(c.invalidArgument)),
            "Row 4, column B (description): the error value #N/A; it took the default Product Description 3.",
            "Row 5: column A holds the error value #DIV/0! instead of an item number; the row is skipped.",
            "Row 9, column E (stock): the error value #DIV/0!; it took the default 1.",
            "Row 10, column C (supply price): the error value #VALUE!; it took the default 1.",
        };
        ASSERT_EQ(Messages().size(), 1);
        // The closing line before the summary and the line naming the saved file after it are left
        // out of the comparison.
        EXPECT_EQ(Messages()[0].split("\r\n").mid(1, summary.size()), summary);
    }
}

// A workbook named .xlsx, .ods or .csv is read by what it holds, whichever
// form that is; the names keep their letter case as ".xls" always did.
TEST_F(InventoryImportTest, WorkbookNamesOfEachFormAreReadByContent) {
    // Two small workbooks with the same single item, copied below under names that do not fit
    // their form.
    const QString xls = Write(WorkbookForm::Xls, Sheet({{"X1", "one"}}), QStringLiteral("made.xls"));
    const QString ods = Write(WorkbookForm::Ods, Sheet({{"X1", "one"}}), QStringLiteral("made.ods"));
    // The ending decides whether a file is opened at all, and the content decides how it is read.
    // An .xls workbook named .ods imports, and so does an .ods named .csv. The same .ods named
    // .XLSX or .txt is refused for its name, and note.csv, whose name is allowed, for its content.
    // The files are made inside the list, so all of them exist before the loop starts.
    const struct {
        QString path;
        bool read;
    } cases[] = {
        {test::CopyFixture(QStringLiteral("openpyxl_items.xlsx"), Folder(), QStringLiteral("items.xlsx")), true},
        {test::CopyFixture(QStringLiteral("items_cp1252.xls"), Folder(), QStringLiteral("items.csv")), true},
        {ods, true},
        {[&] { QFile::copy(xls, FilePath("binary.ods")); return FilePath("binary.ods"); }(), true},
        {[&] { QFile::copy(ods, FilePath("open.csv")); return FilePath("open.csv"); }(), true},
        {[&] { QFile::copy(ods, FilePath("items.XLSX")); return FilePath("items.XLSX"); }(), false},
        {[&] { QFile::copy(ods, FilePath("items.txt")); return FilePath("items.txt"); }(), false},
        {test::CopyFixture(QStringLiteral("note.xls"), Folder(), QStringLiteral("note.csv")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Reset();
        Import(c.path);
        // The message and the table are checked together, so a refusal that stored rows, or a
        // completed import that stored none, fails.
        EXPECT_EQ(FirstLines(Messages()), QStringList{c.read ? kDone : kRefused});
        EXPECT_EQ(Items().isEmpty(), !c.read);
    }
}

// Text is a table of items only when its lines have the import's columns:
// a note or a file split by semicolons is refused and writes nothing, and
// so is comma-separated text whose lines lack a column a box names.
TEST_F(InventoryImportTest, TextWithoutTheImportsColumnsIsRefused) {
    // The same text can be a table or not, depending on the letters asked for. items_cp1252.xls
    // imports with the letters of the load, but not when the supplier box names N, a column its
    // lines do not have.
    const struct {
        const char* fixture;
        std::function<void(Form46&)> boxes;
        QString message;
        int items;
    } cases[] = {
        {"note.xls", {}, kRefused, 0},
        {"semicolons.xls", {}, kRefused, 0},
        {"items_cp1252.xls", [](Form46& f) { f.Text17->setText("N"); }, kRefused, 0},
        // With only the item number asked for, a list of numbers is a table.
        {"semicolons.xls",
         [](Form46& f) {
             // Text2 is the one box left out, so its letter A stays and a line needs no more than
             // one column.
             for (QLineEdit* box : {f.Text3.get(), f.Text4.get(), f.Text5.get(), f.Text7.get(), f.Text9.get(),
                                    f.Text10.get(), f.Text11.get(), f.Text13.get(), f.Text14.get(), f.Text15.get(),
                                    f.Text16.get(), f.Text17.get()})
                 box->clear();
         },
         kDone, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Reset();
        // Brings back the letters A to M, as the case before may have changed or cleared boxes.
        F().Unload();
        if (c.boxes) c.boxes(F());
        Import(test::CopyFixture(QString::fromLatin1(c.fixture), Folder(), QStringLiteral("items.xls")));
        EXPECT_EQ(FirstLines(Messages()), QStringList{c.message});
        EXPECT_EQ(Items().size(), c.items);
        // A refusal must come before the first write, so the class and supplier tables are checked
        // as well as the items.
        if (c.items == 0) {
            EXPECT_EQ(Classes(), QStringList{});
            EXPECT_EQ(Suppliers(), QStringList{});
        }
    }
}

// The program's own export, written row by row with its text inline, is
// read back by the import to the same items.
TEST_F(InventoryImportTest, TheProgramsOwnExportImportsBackToTheSameItems) {
    // These four fields are all that the export carries. The others come back as defaults and
    // would differ even after a faultless round trip.
    const auto fields = [] {
        return Dump(QStringLiteral("SELECT ItemID, itemdescription, Class, stock FROM Inventory ORDER BY rowid"));
    };
    // The items are chosen for values that a spreadsheet tends to change: a number with leading
    // zeros, a text that looks like a formula, one that starts with a minus, a stock below zero
    // and letters outside ASCII.
    AddItem("00123", "Espresso double", 12, "COFFEE");
    AddItem("1001", "=SUM(A1:A3)", 0, "BAR");
    AddItem("K-9", "- Extra cheese", -2, "MODIFIER");
    AddItem(QString::fromUtf8("ŁÓDŹ"), QString::fromUtf8("Thị Nguyễn's soup"), 7,
            QString::fromUtf8("ØDEGAARD"));
    AddItem("2002", "Tea", 3.0, "TEA");
    // Taken before the table is emptied, as the import's result is compared with it at the end.
    const QStringList exported = fields();
    const QString path = ExportInventory();
    ASSERT_FALSE(path.isEmpty());
    // With the items gone the import has to insert them anew; rows still there would match even if
    // their values were never read.
    Sql("DELETE FROM Inventory");
    ASSERT_TRUE(QFile::copy(path, FilePath(QStringLiteral("export.xls"))));

    // The export's columns: item, description, class and stock; nothing else.
    F().Text4->clear();
    F().Text5->clear();
    // In the export the class stands in C and the stock in D, so the two boxes need other letters
    // than E and F. C and D are the letters of price and date at load, and those two boxes are
    // cleared so that the columns are not read twice.
    F().Text7->setText("D");
    F().Text9->setText("C");
    // These boxes name columns that the export does not have.
    for (QLineEdit* box : {F().Text10.get(), F().Text11.get(), F().Text13.get(), F().Text14.get(), F().Text15.get(),
                           F().Text16.get(), F().Text17.get()})
        box->clear();
    Import(FilePath(QStringLiteral("export.xls")));
    EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
    EXPECT_EQ(fields(), exported);
}

TEST_F(InventoryImportTest, ASheetWithoutEndEndsAfterItsLastUsedRow) {
    SheetCells cells = Sheet({{"X1"}});
    // Row 40 gives n = 39. The rows between hold no cells at all, which must not be taken for the
    // end of the sheet.
    cells[{40, 1}] = QStringLiteral("X39");
    for (const WorkbookForm form : kForms) {
        SCOPED_TRACE(FormName(form));
        Reset();
        Import(Write(form, cells));
        EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
        // The default description and supplier of X39 are numbered 39, so the empty rows were
        // passed one by one and counted, yet none of them became an item.
        EXPECT_EQ(Items(), (QStringList{Plain("X1", 1), Plain("X39", 39)}));
    }
}

TEST_F(InventoryImportTest, MessagesInAnotherLanguage) {
    // The exclamation mark and the colon after the title are not part of these texts, yet both are
    // in the expected messages; they are added around whatever the language supplies.
    UseLanguage({{"O.OCompleted", "Vorgang abgeschlossen"},
                 {"I.Information", "Hinweis"},
                 {"PtoPl_G.PCAP", "Bitte eine vorhandene Excel-Datei w\xc3\xa4hlen"},
                 {"DtoE.Error", "Fehler"},
                 {"C.Column", "Spalte"},
                 {"I.ItemID", "Artikelnummer"}});
    Import(QStringLiteral("none"));
    // A sheet that ends at once is enough to bring up the closing message.
    Import(Write(WorkbookForm::Xls, Sheet({{"END"}})));
    // The messages are not cleared between the two imports, so both are compared in order.
    EXPECT_EQ(FirstLines(Messages()), (QStringList{QString::fromUtf8("Fehler: Bitte eine vorhandene Excel-Datei w\xc3\xa4hlen!"),
                                      "Hinweis: Vorgang abgeschlossen!"}));
    EXPECT_EQ(F().Label2->text(), "Spalte");
    EXPECT_EQ(F().Label20->text(), "Artikelnummer");
}

TEST_F(InventoryImportTest, ADatabaseHeldByAnotherWriterStopsTheImportAtThatRow) {
    // The unreadable price in the first row would give a note if the row were stored. As it cannot
    // be stored, the summary must not mention it.
    const QString path = Write(WorkbookForm::Xls, Sheet({{"X1", C(), "abc"}, {"X2"}}));
    // The import waits this long for the lock before it gives up, so a short time keeps the test
    // quick. The longer time is set again below for the tests that follow.
    SetBusyTimeoutMs(200);
    // A connection of its own, opened directly with SQLite, stands in for a second program; the
    // import's own connection would not be blocked by its own lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(MapFixedPath(DatabasePath)).constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and without changing anything, so the import's
    // first write meets a busy database.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Import(path);
    // The lock is given up before the checks and before anything can end the test early, so that
    // it cannot hold up what comes next.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    SetBusyTimeoutMs(5000);

    const auto boxes = RecordedMsgBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_TRUE(boxes[0].prompt.startsWith("Row 2 of the workbook could not be stored")) << qPrintable(boxes[0].prompt);
    // The row not stored has no note in the summary.
    EXPECT_TRUE(boxes[0].prompt.contains("\r\nRows added: 0, updated: 0, skipped: 0.\r\nThe summary is saved as "))
        << qPrintable(boxes[0].prompt);
    // The row's class and supplier must be missing too: a row is stored in all three tables or in
    // none.
    EXPECT_EQ(Items(), QStringList{});
    EXPECT_EQ(Classes(), QStringList{});
    EXPECT_EQ(Suppliers(), QStringList{});
    // The waiting cursor has to be taken back on the way out through the error as well, not just
    // at the normal end.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

// The disk fills up just before a batch of rows is committed: the batch is
// rolled back, and the summary tells of the batches before it alone, without
// the notes, the repeated number and the skipped row of the rows not stored.
// The first 250 rows are one batch; the rows after them another.
TEST_F(InventoryImportTest, ABatchRolledBackLeavesItsRowsOutOfTheSummary) {
    // Item n goes to row n + 1, so B1 to B250 fill rows 2 to 251, the first batch. The second
    // holds C1 in row 252 with a bad price, row 253 without a number, b1 in row 254, which repeats
    // B1, and C2 in row 255. Each of these would add a count or a note if its batch were kept.
    SheetCells cells = Sheet({});
    for (int n = 1; n <= 250; ++n) cells[{n + 1, 1}] = QStringLiteral("B%1").arg(n);
    cells[{2, 3}] = QStringLiteral("abc");
    cells[{252, 1}] = QStringLiteral("C1");
    cells[{252, 3}] = QStringLiteral("abc");
    cells[{253, 2}] = QStringLiteral("no number");
    cells[{254, 1}] = QStringLiteral("b1");
    cells[{255, 1}] = QStringLiteral("C2");
    const QString path = Write(WorkbookForm::Xls, cells);
    const QString saved = Folder() + QStringLiteral("/items.xls.import.txt");
    // Connections are closed before the disk is exchanged, so that the import opens the database
    // anew on the one that can fill up.
    CloseAllConnections();
    test::UseDiskThatCanFill();

    // Static, so that the hook's lambda can use them without a capture.
    static int storedRows, fullAt;
    // The skipped row is not stored and does not count: C1, b1 and C2 are the 251st, 252nd and
    // 253rd rows stored. 253 therefore fills the disk after the last row of the second batch, and
    // 250 after the last row of the first, both just before the commit. The message names the
    // first row of the lost batch, 252 or 2, since all its rows are undone.
    const struct {
        const char* name;
        int fullAt;  // the disk is full from this row stored on
        int failedRow;
        QStringList summary;
        int items;
    } cases[] = {
        {"the second batch", 253, 252,
         {"Rows added: 250, updated: 0, skipped: 0.",
          "Row 2, column C (supply price): \"abc\" is not a number; it took the default 1."},
         250},
        {"the first batch", 250, 2, {"Rows added: 0, updated: 0, skipped: 0."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        storedRows = 0;
        fullAt = c.fullAt;
        // The count goes on past the limit but equals it just once, so the disk is filled a single
        // time in each import.
        ImportStepHook = [](const char* step) {
            if (QByteArray(step) == "row-stored" && ++storedRows == fullAt) test::SetDiskFull(true);
        };
        Import(path);
        // The hook goes and the disk has room again before the checks, as the next pass has to
        // empty the tables.
        ImportStepHook = nullptr;
        test::SetDiskFull(false);

        const QStringList shown = Messages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Error: Row %1 of the workbook could not be stored, so the import "
                                                       "stopped there; the rows above it are stored.\n")
                                            .arg(c.failedRow)))
            << shown[0].toStdString();
        EXPECT_TRUE(shown[0].endsWith("\r\n" + c.summary.join("\r\n") + "\r\nThe summary is saved as \"" + saved +
                                      "\"."))
            << shown[0].toStdString();
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()).split("\r\n").mid(1), c.summary + QStringList{""});
        // Three figures: all items, the C items of the second batch, and the price of B1. That
        // price is 1, the default for "abc"; had the update from row 254 survived, its empty price
        // cell would have made it 0. With no items the sum is NULL, which coalesce turns into 0.
        EXPECT_EQ(Dump("SELECT count(*), count(CASE WHEN ItemID LIKE 'C%' THEN 1 END), "
                       "coalesce(sum(CASE WHEN ItemID = 'B1' THEN supplyprice END), 0) FROM Inventory"),
                  QStringList{QStringLiteral("%1|0|%2").arg(c.items).arg(c.items ? 1 : 0)});
    }
}

TEST_F(InventoryImportTest, LettersAtLoadAndAfterClearAll) {
    // Joins the letters in the order of the item's values, from the item number to the supplier,
    // so one string shows all 13 boxes.
    const auto letters = [this] {
        QStringList l;
        for (QLineEdit* box : {F().Text2.get(), F().Text3.get(), F().Text4.get(), F().Text5.get(), F().Text7.get(),
                               F().Text9.get(), F().Text10.get(), F().Text11.get(), F().Text13.get(), F().Text14.get(),
                               F().Text15.get(), F().Text16.get(), F().Text17.get()})
            l << box->text();
        return l.join(QString());
    };
    F().Show();
    EXPECT_EQ(F().Text1->text(), "none");
    EXPECT_EQ(letters(), "ABCDEFGHIJKLM");
    F().Text1->setText("x.xls");
    F().ImgCom3_Click();
    EXPECT_EQ(F().Text1->text(), "none");
    // Clear All does not bring back the letters of the load: E, G and K are passed over, so stock
    // moves to F and the supplier to P.
    EXPECT_EQ(letters(), "ABCDFHIJLMNOP");
    F().ImgCom1_Click();  // Main Menu
    // Leaving for the main menu unloads the screen, which is why the next Show() starts with the
    // first set of letters and not with those of Clear All.
    EXPECT_FALSE(F().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    F().Show();  // a new load starts afresh
    EXPECT_EQ(letters(), "ABCDEFGHIJKLM");
}

TEST_F(InventoryImportTest, TheMenuEntryOpensTheScreenAndTheFilePickerFillsThePath) {
    QAction* entry = MainMenuEntry(QStringLiteral("ix"));
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(F().Visible());

    F().ImgCom7_Click();
    Form47& picker = screen<Form47>();
    ASSERT_TRUE(picker.Visible());
    EXPECT_TRUE(F().Visible()) << "the import screen stays behind the picker";
    // Read before Select is pressed, while the picker is still open, so that the path box can be
    // compared with what the picker offered.
    const QString answer = picker.Answer();
    picker.ImgCom1_Click();  // Select
    EXPECT_EQ(F().Text1->text(), answer);
    EXPECT_TRUE(F().Visible());
}

TEST_F(InventoryImportTest, TheExampleIsWrittenWhenMissingReadsAsTheImportAsksAndIsHandedToTheDesktop) {
    QStringList opened;
    SetDesktopOpenerForTest([&opened](const QString& p) { opened << p; });
    const QString example = MapFixedPath(QLatin1String(ExampleWorkbookFile));
    // A file left there would be opened as it is, and the writing would not be tested.
    QFile::remove(example);
    F().ImgCom4_Click();
    // The desktop gets the mapped path of the real file, not the fixed one.
    EXPECT_EQ(opened, QStringList{example});
    EXPECT_EQ(Messages(), QStringList{});

    const auto sheet = WorkbookSheet::OpenFirst(example);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Cell(1, "A").text, "Item ID");
    // The last used row is the row of ENDs, so the checks below hold however many items the
    // example has.
    const int end = sheet->LastUsedRow();
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(sheet->Cell(end, c).text, "END") << c;
    EXPECT_EQ(sheet->Cell(end, 14).kind, SheetValue::Kind::Empty);
    // The date must be a real date cell, since a text would depend on the regional format of
    // whoever opens the example.
    EXPECT_EQ(sheet->Cell(2, "D").kind, SheetValue::Kind::Date);

    // The fixed path is passed unmapped, so the import has to find the example where the button
    // wrote it.
    Import(QLatin1String(ExampleWorkbookFile));
    EXPECT_EQ(FirstLines(Messages()), QStringList{kDone});
    // Row 1 is the header and the last row the ENDs. With the ENDs in row 5, the items would be
    // rows 2 to 4, which is 5 - 2 = 3.
    EXPECT_EQ(Items().size(), end - 2);

    // A file that is there is left as it is.
    QFile file(example);
    // Replaces the workbook with a text that the program would not write, so that any rewriting
    // shows.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the shop's own");
    file.close();
    F().ImgCom4_Click();
    // The file is handed to the desktop again even though nothing was written this time.
    EXPECT_EQ(opened.size(), 2);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the shop's own");
}

TEST_F(InventoryImportTest, AnExampleThatCannotBeWrittenIsNamedInAMessage) {
    QStringList opened;
    SetDesktopOpenerForTest([&opened](const QString& p) { opened << p; });
    const QString example = MapFixedPath(QLatin1String(ExampleWorkbookFile));
    QFile::remove(example);
    // With a folder in its place the file is missing and cannot be created either, so the writing
    // has to fail.
    ASSERT_TRUE(QDir().mkpath(example));  // a folder where the file belongs
    F().ImgCom4_Click();
    // After a failed write the desktop is asked for nothing, and the user gets the message alone.
    EXPECT_EQ(opened, QStringList{});
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    // The message shows the path with the separators of the platform, so the expected text is
    // converted in the same way.
    EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.contains(QDir::toNativeSeparators(example)));
}

}  // namespace
}  // namespace qv
