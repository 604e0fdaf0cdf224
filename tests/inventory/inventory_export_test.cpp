// The inventory export read back from the workbook's own XML (its texts
// stand inline in their cells, which liborcus 0.17 does not read): the date in A1:B1, row 2 empty, the items
// from row 3 in stored order, values of their kind, every cell bordered,
// the columns fitted, and the file handed to the desktop.

#include "inventory/inventory_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "inventory/example_workbook.h"
#include "inventory/inventory_grids.h"
#include "inventory_fixture.h"
#include "platform/spreadsheet.h"
#include "ui/msgbox_recorder.h"
#include "xlsx_parts.h"

namespace qv {
namespace {

using test::InventoryScreensTest;

// Exports are started by a click on Form3 or by ShowExampleWorkbook, and the path handed to the
// desktop lands in opened_ through the opener the fixture installs. ReadSheet then parses that
// file into cells and column widths, while BorderedFormats resolves a cell's format number to a
// border flag. Items must be stored before the click, since the file is written during it. The
// failure tests rely on opened_ staying empty and on the recorded messages.
struct XmlCell {
    QString kind;  // "text", "number" or "blank"
    QString value;
    bool bordered = false;
    bool operator==(const XmlCell&) const = default;
};

// The cells of the first sheet by their names, and the column widths.
struct XmlSheet {
    QMap<QString, XmlCell> cells;
    QMap<int, double> widths;
};

// Whether each cell format has thin lines on all four sides.
QList<bool> BorderedFormats(const QString& styles) {
    // Both lists keep document order because the references are positions: borderId 2 means the
    // third border element. One pass is enough, as a stylesheet holds its borders before its
    // cellXfs.
    QList<bool> borders, formats;
    QXmlStreamReader xml(styles);
    QString list;
    int thinSides = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        // Both cellStyleXfs and cellXfs contain xf elements, but a cell's s attribute counts only
        // those in cellXfs, so the list being read has to be remembered.
        if (xml.isStartElement() && (name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs"))
            list = name.toString();
        if (list == u"borders" && xml.isStartElement() && name == u"border") thinSides = 0;
        if (list == u"borders" && xml.isStartElement() &&
            (name == u"left" || name == u"right" || name == u"top" || name == u"bottom") &&
            xml.attributes().value(QLatin1String("style")) == u"thin")
            ++thinSides;
        // Judged at the end tag, when the four sides have been seen: thin left and right alone
        // give 2, hence false.
        if (list == u"borders" && xml.isEndElement() && name == u"border") borders << (thinSides == 4);
        if (list == u"cellXfs" && xml.isStartElement() && name == u"xf")
            formats << borders.value(xml.attributes().value(QLatin1String("borderId")).toInt());
    }
    return formats;
}

XmlSheet ReadSheet(const QString& path) {
    const QList<bool> bordered = BorderedFormats(test::XlsxPart(path, QStringLiteral("xl/styles.xml")));
    XmlSheet sheet;
    QXmlStreamReader xml(test::XlsxPart(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString name;
    XmlCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        // One col element can cover a range: min 2, max 4 and width 15 set columns 2, 3 and 4,
        // counted from 1.
        if (xml.isStartElement() && xml.name() == u"col")
            for (int c = xml.attributes().value(QLatin1String("min")).toInt(); c <= xml.attributes().value(QLatin1String("max")).toInt(); ++c)
                sheet.widths[c] = xml.attributes().value(QLatin1String("width")).toDouble();
        // Starting each cell afresh keeps an empty one from inheriting the previous text. A
        // missing s attribute reads as format 0.
        if (xml.isStartElement() && xml.name() == u"c") {
            name = xml.attributes().value(QLatin1String("r")).toString();
            cell = XmlCell{QStringLiteral("blank"), QString(), bordered.value(xml.attributes().value(QLatin1String("s")).toInt())};
            if (xml.attributes().value(QLatin1String("t")) == u"inlineStr") cell.kind = QStringLiteral("text");
            // A shared or formula string becomes "other", a kind no expectation uses, so it fails
            // the comparison.
            if (xml.attributes().value(QLatin1String("t")) == u"str" || xml.attributes().value(QLatin1String("t")) == u"s") cell.kind = QStringLiteral("other");
        }
        // The f element comes before v, so a formula with a cached result keeps the kind "formula"
        // and is not taken for a number.
        if (xml.isStartElement() && xml.name() == u"f") cell.kind = QStringLiteral("formula");
        if (xml.isStartElement() && xml.name() == u"v" && cell.kind == u"blank") cell.kind = QStringLiteral("number");
        // This must follow the two kind checks, because readElementText moves the reader on to the
        // end tag.
        if (xml.isStartElement() && (xml.name() == u"t" || xml.name() == u"v")) cell.value = xml.readElementText();
        if (xml.isEndElement() && xml.name() == u"c") sheet.cells[name] = cell;
    }
    return sheet;
}

class InventoryExportTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        SetDesktopOpenerForTest([this](const QString& path) { opened_ << path; });
    }
    void TearDown() override {
        // The opener captures this fixture, so it is removed before the fixture goes away.
        SetDesktopOpenerForTest({});
        InventoryScreensTest::TearDown();
    }
    QStringList opened_;
};

TEST_F(InventoryExportTest, TheSheetHoldsTheDateAndEveryItemAsCellsOfTheirKind) {
    AddItem("00123", "- Extra cheese", 2.5, "MODIFIER");
    AddItem("EQ", "=HYPERLINK(\"http://x\")", QVariant(), "FOOD");
    AddItem("AT", "@sum", -3);
    // Written directly because AddItem fills in a class: here Class stays Null, and the stock is
    // text where a number is usual.
    Sql("INSERT INTO Inventory (ItemID, itemdescription, stock) VALUES ('TXT', '+1', 'twelve')");
    screen<Form3>().Show();
    screen<Form3>().ImgCom9_Click();
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(QDir(ExportFolder()).entryList(QDir::Files), QStringList{QFileInfo(opened_[0]).fileName()});
    EXPECT_TRUE(opened_[0].endsWith("2026-03-14 18.05.09.xlsx")) << opened_[0].toStdString();

    const XmlSheet sheet = ReadSheet(opened_[0]);
    const auto text = [](const char* t) { return XmlCell{"text", QString::fromUtf8(t), true}; };
    // The rows probe conversions: "00123" keeps its zeros, texts starting with =, -, @ or + stay
    // text, and a Null still gets a bordered blank cell, as in D4.
    const QMap<QString, XmlCell> expected = {
        {"A1", text("Date and time: ")},
        {"B1", text("3/14/2026")},
        {"A3", text("00123")},
        {"B3", text("- Extra cheese")},
        {"C3", text("MODIFIER")},
        {"D3", XmlCell{"number", "2.5", true}},
        {"A4", text("EQ")},
        {"B4", text("=HYPERLINK(\"http://x\")")},
        {"C4", text("FOOD")},
        {"D4", XmlCell{"blank", "", true}},
        {"A5", text("AT")},
        {"B5", text("@sum")},
        {"C5", text("FOOD")},
        {"D5", XmlCell{"number", "-3", true}},
        {"A6", text("TXT")},
        {"B6", text("+1")},
        {"C6", XmlCell{"blank", "", true}},
        {"D6", text("twelve")},
    };
    // A cell missing from the sheet yields a default XmlCell with an empty kind, so it fails here
    // by name.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        EXPECT_EQ(sheet.cells.value(it.key()).kind, it.value().kind) << it.key().toStdString();
        EXPECT_EQ(sheet.cells.value(it.key()).value, it.value().value) << it.key().toStdString();
        EXPECT_TRUE(sheet.cells.value(it.key()).bordered) << it.key().toStdString();
    }
    // Nothing else: no headings, row 2 empty.
    EXPECT_EQ(sheet.cells.size(), expected.size());
    // Each column as wide as its longest text, and no narrower than usual.
    EXPECT_GT(sheet.widths.value(2), sheet.widths.value(3));
    // The HYPERLINK text is 22 characters long and "Date and time: " is 15 with its last space;
    // the strict comparisons therefore demand some room beyond the text.
    EXPECT_GT(sheet.widths.value(2), 22.0);
    EXPECT_GT(sheet.widths.value(1), 15.0);  // "Date and time: "
}

// No spreadsheet program on the machine: the inventory's workbook and the
// example workbook are written all the same, and the message says where.
TEST_F(InventoryExportTest, AWorkbookNoProgramOpensIsNamedWithItsPath) {
    // With false, the path is still recorded, but the click has to report that nothing opened the
    // file.
    SetDesktopOpenerForTest([this](const QString& path) { opened_ << path; }, false);
    const struct {
        const char* name;
        std::function<void()> click;
        QString told;
    } cases[] = {
        {"the inventory's export", [] { screen<Form3>().ImgCom9_Click(); }, "the inventory's workbook"},
        {"the example workbook", [] { ShowExampleWorkbook(); }, "the example workbook"},
    };
    screen<Form3>().Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Paths and messages pile up across cases; without clearing, the second case would find
        // two of each.
        opened_.clear();
        ClearRecordedMsgBoxes();
        c.click();
        ASSERT_EQ(opened_.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(opened_[0]));
        EXPECT_EQ(test::MessagePrompts(), QStringList{"No spreadsheet program opened " + c.told + " " +
                                                QDir::toNativeSeparators(opened_[0]) + "."});
    }
}

TEST_F(InventoryExportTest, AnEmptyInventoryStillGivesTheDatedSheet) {
    screen<Form3>().ImgCom9_Click();
    ASSERT_EQ(opened_.size(), 1);
    const XmlSheet sheet = ReadSheet(opened_[0]);
    // QMap returns its keys sorted, so the comparison does not depend on the order in the file.
    EXPECT_EQ(sheet.cells.keys(), (QList<QString>{"A1", "B1"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(InventoryExportTest, AFolderThatCannotBeWrittenIsToldAndNothingOpens) {
    // A plain file of that name blocks the folder's creation without relying on access rights.
    QFile blocker(ExportFolder());  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    screen<Form3>().ImgCom9_Click();
    EXPECT_TRUE(opened_.isEmpty());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("Error: The inventory could not be exported")) << Messages()[0].toStdString();
}

TEST_F(InventoryExportTest, AnInventoryThatCannotBeReadIsToldAndLeavesNoWorkbook) {
    AddItem("A1", "Soup", 4);
    Sql("DROP TABLE Inventory");
    screen<Form3>().ImgCom9_Click();
    EXPECT_TRUE(opened_.isEmpty());
    // An absent folder also lists no files, so this holds whether or not the export got as far as
    // creating it.
    EXPECT_TRUE(QDir(ExportFolder()).entryList(QDir::Files).isEmpty());
    // The grid's own load has told of the table already; the export tells it too.
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().last().startsWith("Error: The inventory could not be exported: ")) << Messages().last().toStdString();
}

}  // namespace
}  // namespace qv
