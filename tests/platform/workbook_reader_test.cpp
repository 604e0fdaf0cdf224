// Reading a workbook's first sheet as data: the kinds of value its cells
// give in each form, its last used row, column letters, and files that are
// no workbook.

#include "platform/workbook_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "support/test_workbooks.h"

namespace qv {
namespace {

using Kind = SheetValue::Kind;
using test::WorkbookForm;

// The tests build or copy a file into a temporary folder, open it with WorkbookSheet::OpenFirst
// and compare what its cells hold. Describe turns a cell into one string of kind and value, so a
// number and a text that look alike cannot pass for each other. OpenFirst gives a result that must
// be tested before use: it is false for a file that holds no workbook. Two helpers outside the
// sheet, ColumnOfLetters and IsDateFormatCode, are checked straight from tables of cases.
QString Describe(const SheetValue& v) {
    switch (v.kind) {
        case Kind::Empty:
            return QStringLiteral("empty");
        case Kind::Number:
            return QStringLiteral("number %1").arg(v.number);
        case Kind::Date:
            return QStringLiteral("date %1").arg(v.date.toString(Qt::ISODate));
        case Kind::Text:
            return QStringLiteral("text [%1]").arg(v.text);
        default:
            // Anything but the four kinds above counts as an error. An error without text stands
            // for a formula that has no saved result, and it must stay distinct from an empty
            // cell.
            return v.text.isEmpty() ? QStringLiteral("no result") : QStringLiteral("error %1").arg(v.text);
    }
}

// The file is closed when the QFile goes out of scope on return, so its content is on disk before
// the caller opens the path. A failed open is only recorded, and the path is returned all the
// same.
QString WriteText(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

TEST(ColumnOfLetters, LettersNameColumnsOneToXfd) {
    // Letters count in base 26 from A = 1: AB is 1*26 + 2 = 28, and XFD is 24*676 + 6*26 + 4 =
    // 16384, the last column. XFE would be 16385 and gives 0, as does anything that is not purely
    // the letters A to Z. The last case is an umlaut in UTF-8, a letter that still names no
    // column.
    const struct {
        const char* letters;
        int column;
    } cases[] = {{"A", 1}, {"z", 26}, {"AB", 28}, {"ab", 28}, {"XFD", 16384}, {"XFE", 0}, {"AAAA", 0},
                 {"", 0},  {" A", 0}, {"A ", 0},  {"A1", 0},  {"$A", 0},      {"\xc3\x84", 0}};
    for (const auto& c : cases) EXPECT_EQ(ColumnOfLetters(QString::fromUtf8(c.letters)), c.column) << c.letters;
}

TEST(WorkbookSheet, EachFormGivesTheKindsOfValueOfItsFirstSheet) {
    QTemporaryDir dir;
    // Keys are row and column, both counted from 1, so {2, 28} is the cell AB2.
    test::SheetCells cells;
    cells[{1, 1}] = QStringLiteral("Item ID");
    cells[{2, 1}] = 2.5;
    cells[{2, 2}] = QDate(2024, 3, 5);
    cells[{2, 3}] = QStringLiteral(" text ");
    cells[{2, 28}] = QStringLiteral("AB");
    cells[{7, 1}] = test::CellError();
    cells[{9, 2}] = -1e-5;
    // These stand in the order of the cells asked for below; index 6 is A7, the error cell, which
    // is the one result that differs by form.
    const QStringList expected = {"text [Item ID]", "number 2.5", "date 2024-03-05", "text [ text ]", "empty",
                                  "text [AB]",      "error #N/A", "number -1e-05",   "empty"};
    for (const WorkbookForm form : {WorkbookForm::Xls, WorkbookForm::Xlsx, WorkbookForm::Ods}) {
        SCOPED_TRACE(FormName(form));
        // The name says nothing: an .ods named like a picture is read as an .ods.
        const QString path = test::WriteWorkbook(form, cells, dir.path(), QStringLiteral("book.png"));
        const auto sheet = WorkbookSheet::OpenFirst(path);
        // The loop body reads through sheet, so the test has to stop here when nothing was opened.
        ASSERT_TRUE(sheet);
        QStringList got;
        // Letters are asked for in both cases. E2 lies inside the used rows but was never written,
        // and A10 lies past the last one; both must give empty and not an error.
        for (const auto& [row, letters] : QList<QPair<int, const char*>>{
                 {1, "A"}, {2, "a"}, {2, "B"}, {2, "C"}, {2, "E"}, {2, "ab"}, {7, "A"}, {9, "B"}, {10, "A"}})
            got << Describe(sheet->Cell(row, QString::fromLatin1(letters)));
        // A fresh copy for each form, so that a change made for one does not reach the next.
        QStringList want = expected;
        // The export writer behind .xlsx writes no error values; the .ods
        // holds a division by zero.
        if (form == WorkbookForm::Xlsx) want[6] = QStringLiteral("empty");
        if (form == WorkbookForm::Ods) want[6] = QStringLiteral("error #DIV/0!");
        EXPECT_EQ(got, want);
        // Row 9 holds the last value, and the gaps at rows 3 to 6 and 8 do not end the count
        // early.
        EXPECT_EQ(sheet->LastUsedRow(), 9);
        // An address outside the sheet is an error, while a blank cell inside it is empty. Callers
        // can therefore tell a wrong column from missing data. Row 0 below follows the same rule,
        // since rows start at 1.
        EXPECT_EQ(sheet->Cell(2, QStringLiteral("1A")).kind, Kind::Error) << "letters that name no column";
        EXPECT_EQ(sheet->Cell(0, 1).kind, Kind::Error);
    }
}

TEST(WorkbookSheet, TextFormsAndFilesThatAreNoWorkbook) {
    QTemporaryDir dir;
    // Opening for writing empties an existing file, so the calls that reuse a name leave nothing
    // of the longer text before.
    const auto open = [&dir](const char* name, const QByteArray& content) {
        return WorkbookSheet::OpenFirst(WriteText(dir, QString::fromLatin1(name), content));
    };
    // Plain text under a workbook's name is read as comma-separated. The quoted comma stays inside
    // its field, so row 1 has three fields and not four.
    const auto csv = open("items.xls", "X1,\"Tea, green\",2.5\nEND,,\n");
    ASSERT_TRUE(csv);
    EXPECT_EQ(Describe(csv->Cell(1, 2)), "text [Tea, green]");
    EXPECT_EQ(Describe(csv->Cell(2, 1)), "text [END]");
    EXPECT_EQ(csv->LastUsedRow(), 2);

    // The XML form names a type for each cell, and that type decides the kind: the DateTime cell
    // gives a date without any number format to go by.
    const auto xml = open("items.xls",
                          R"(<?xml version="1.0"?><Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" )"
                          R"(xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet ss:Name="S"><Table>)"
                          R"(<Row><Cell><Data ss:Type="String">X1</Data></Cell>)"
                          R"(<Cell><Data ss:Type="DateTime">2024-03-05T00:00:00.000</Data></Cell>)"
                          R"(<Cell><Data ss:Type="Number">2.5</Data></Cell>)"
                          R"(<Cell><Data ss:Type="Number">NaN</Data></Cell></Row></Table></Worksheet></Workbook>)");
    ASSERT_TRUE(xml);
    EXPECT_EQ(Describe(xml->Cell(1, 1)), "text [X1]");
    EXPECT_EQ(Describe(xml->Cell(1, 2)), "date 2024-03-05");
    EXPECT_EQ(Describe(xml->Cell(1, 3)), "number 2.5");
    // The cell is declared a number, but NaN must not come out as Kind::Number, where it would
    // spoil any sum it enters.
    EXPECT_EQ(Describe(xml->Cell(1, 4)), "error #NUM!") << "a number that is none";

    // Text with CR LF line ends and a quoted last field, in UTF-8 with its mark.
    const auto crlf = open("items.xls", "\xEF\xBB\xBF" "X1,\"Café, crème\"\r\nX2,\"b\"\r\n");
    ASSERT_TRUE(crlf);
    // The byte order mark has to be dropped before the first field, or this would read as an
    // invisible character followed by X1.
    EXPECT_EQ(Describe(crlf->Cell(1, 1)), "text [X1]");
    EXPECT_EQ(Describe(crlf->Cell(1, 2)), "text [Café, crème]");
    // The carriage return after the closing quote belongs to the line end, not to the field.
    EXPECT_EQ(Describe(crlf->Cell(2, 2)), "text [b]");

    QByteArray binary(4000, '\0');
    // Because 7 and 256 share no factor, the bytes run through all 256 values, zero included,
    // which no plain text would hold.
    for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 7 + 1);
    EXPECT_FALSE(open("noise.xls", binary));
    EXPECT_FALSE(open("empty.xls", QByteArray()));
    // The page is readable text and would otherwise pass as rows of one field. The line break
    // before the tag checks that the test for markup does not depend on the very first byte.
    EXPECT_FALSE(open("page.xls", "\n<html><body><table><tr><td>1001</td></tr></table></body></html>\n"));
    // A compound file that holds no workbook, and a zip that holds none.
    EXPECT_FALSE(open("other.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1000, '\0')));
    EXPECT_FALSE(open("other.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, '\0')));
    EXPECT_FALSE(WorkbookSheet::OpenFirst(dir.filePath("missing.xls")));
    EXPECT_FALSE(WorkbookSheet::OpenFirst(dir.path()));
}

// Workbooks other programs wrote (tests/data/workbooks/README.md says how
// each was made), every one under a workbook's name.
TEST(WorkbookSheet, FilesOfOtherWritersReadAsTheyMeantThem) {
    QTemporaryDir dir;
    // Rows and cells are as the sheet shows them, and lastRow may lie past the last cell listed.
    const struct {
        const char* fixture;
        int lastRow;
        QList<QPair<const char*, const char*>> cells;  // cell, what it gives
    } cases[] = {
        {"openpyxl_items.xlsx",
         5,
         {{"A1", "text [Item ID]"},
          {"A2", "number 1001"},
          {"B2", "text [Espresso double]"},
          {"D2", "date 2024-03-05"},
          {"B3", "text [Grüner Tee]"},
          {"L3", "text [Łódź, ул. Пушкина]"},
          {"C3", "no result"},  // formulas saved without a result
          {"E3", "no result"},
          {"B4", "no result"},
          {"E4", "error #N/A"},
          {"J4", "empty"},
          {"M5", "text [END]"}}},
        {"xlsxwriter_stream.xlsx",
         3,
         {{"A2", "number 2002"},
          {"B2", "text [Kaffee groß]"},
          {"D2", "date 2024-03-05"},
          {"L2", "text [Öko]"},
          {"M2", "text [Rösterei]"}}},
        {"by_hand.xlsx",
         5,
         {{"A1", "text [Item ID]"},
          {"A2", "text [Thị Nguyễn]"},
          {"B2", "text [first\r\nsecond]"},
          {"C2", "date 2024-03-05"},
          {"D2", "text [AB]"},
          {"E2", "text [TRUE]"},
          {"A3", "empty"},
          {"C5", "error #DIV/0!"},
          {"D5", "no result"},
          {"E5", "date 2024-03-05"},
          {"F5", "text [ x ]"}}},
        {"items_cp1252.xls",
         4,
         {{"B2", "text [Kaffee groß]"},
          {"C2", "text [1.50]"},
          {"D2", "empty"},
          {"B3", "text [Crème brûlée €]"},
          {"M3", "text [Pâtisserie, Lyon]"},
          {"A4", "text [END]"}}},
        {"semicolons.xls", 2, {{"A2", "text [S001;KAFFEE GROß;2]"}, {"B2", "empty"}}},
        // Errors by the names the spreadsheet shows, after a run of blank
        // rows and cells that the .ods writes as repeats.
        {"libreoffice_errors.ods",
         11,
         {{"C2", "error #DIV/0!"},
          {"E3", "error Err:502"},
          {"B4", "error #N/A"},
          {"A5", "error #DIV/0!"},
          {"A6", "empty"},
          {"D9", "empty"},
          {"E9", "error #DIV/0!"},
          {"F9", "text [Bakery]"},
          {"C10", "error #VALUE!"},
          {"D10", "date 2024-03-05"}}},
        {"libreoffice_errors.xlsx",
         11,
         {{"C2", "error #DIV/0!"}, {"E3", "error #VALUE!"}, {"B4", "error #N/A"}, {"E9", "error #DIV/0!"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Since each copy is called items.xls, only the content can tell the .xlsx, .ods and text
        // fixtures apart.
        const auto sheet = WorkbookSheet::OpenFirst(test::CopyFixture(QString::fromLatin1(c.fixture), dir.path(),
                                                                      QStringLiteral("items.xls")));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->LastUsedRow(), c.lastRow);
        for (const auto& [cell, want] : c.cells) {
            const QString ref = QString::fromLatin1(cell);
            // The reference is cut after its first character: L3 becomes column L and row 3. A
            // cell past column Z cannot be listed this way, as AB2 would give column A and row 0.
            EXPECT_EQ(Describe(sheet->Cell(ref.mid(1).toInt(), ref.left(1))), QString::fromUtf8(want)) << cell;
        }
    }
}

// Comma-separated text needs no columns to be read, so its rows tell how
// many fields they hold; a workbook's rows have every column.
TEST(WorkbookSheet, TextTellsTheFieldsOfEachRow) {
    QTemporaryDir dir;
    const struct {
        const char* fixture;
        // A row past the end of a text has 0 fields, while a workbook gives no count at all. The
        // semicolon file has one field a row because only commas part fields.
        QList<std::optional<int>> fields;  // rows 1 to 4
    } cases[] = {
        {"items_cp1252.xls", {13, 13, 13, 13}},
        {"semicolons.xls", {1, 1, 0, 0}},
        {"note.xls", {2, 1, 1, 0}},  // its first line holds a comma
        {"openpyxl_items.xlsx", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto sheet = WorkbookSheet::OpenFirst(test::CopyFixture(QString::fromLatin1(c.fixture), dir.path(),
                                                                      QStringLiteral("items.xls")));
        ASSERT_TRUE(sheet);
        QList<std::optional<int>> got;
        // Four rows are read whatever the file's length, so each case must list exactly four
        // values.
        for (int r = 1; r <= 4; ++r) got << sheet->FieldsInRow(r);
        EXPECT_EQ(got, c.fields);
    }
}

TEST(IsDateFormatCode, DayMonthYearHourOrSecondOutsideLiterals) {
    // The letters d, m, y, h and s make a date only where they stand for themselves. The d and s
    // in "days" are quoted, the d in [Red] is in brackets and the d after the backslash is
    // escaped, so those three are numbers. The bracket at the start of [$-409]mmmm is passed over
    // too, but the letters after it count.
    const struct {
        const char* code;
        bool date;
    } cases[] = {{"m/d/yyyy", true}, {"dd.mm.yy", true}, {"[$-409]mmmm d, yyyy", true}, {"h:mm AM/PM", true},
                 {"0.00", false},    {"General", false}, {"\"days\" 0", false},         {"#,##0.00 [$EUR]", false},
                 {"0.0\\d", false},  {"0;[Red]-0", false}};
    for (const auto& c : cases) EXPECT_EQ(IsDateFormatCode(QString::fromLatin1(c.code)), c.date) << c.code;
}

}  // namespace
}  // namespace qv
