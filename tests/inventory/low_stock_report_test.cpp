// The low-stock report: its rule, the three lists it fills in stored order,
// and what Print puts on paper, also from a newly opened screen.

#include "inventory/low_stock_report.h"

#include <gtest/gtest.h>

#include "inventory_fixture.h"
#include "support/modal_answers.h"
#include "ui/click_label.h"

namespace qv {
namespace {

using test::Entries;
using test::InventoryScreensTest;
using test::PrintedTexts;

// The comparison includes the limit itself: stock 5 with number 5 is in, 6 with 5 is out. A
// missing stock or number keeps the item out instead of counting as zero, and text counts only if
// it reads as a number.
TEST(LowStockRule, AlertOnAndStockAtOrBelowItsNumber) {
    const struct {
        bool alert;
        QVariant stock, number;
        bool in;
    } cases[] = {
        {true, 5, 5, true},
        {true, 6, 5, false},
        {true, 4.5, 5, true},
        {true, -1, 0, true},
        {false, 0, 5, false},
        {true, QVariant(), 5, false},
        {true, 3, QVariant(), false},
        {true, QStringLiteral("3"), 5, true},  // a number imported as text
        {true, QStringLiteral("n/a"), 5, false},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed values tell which case
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(BelongsToLowStockReport(c.alert, c.stock, c.number), c.in)
            << c.alert << ' ' << c.stock.toString().toStdString() << ' ' << c.number.toString().toStdString();
}

class LowStockReportTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        // Only MILK (5 against 5) and OIL (1.5 against 2) belong in the report. EGGS is above its
        // number, SALT has its alert off, FLOUR has no stock value and TEA has no alert value,
        // although its stock of 0 is below 5.
        AddRow("MILK", "Milk 1l", 5, 1, 5);
        AddRow("EGGS", "Eggs", 6, 1, 5);
        AddRow("SALT", "Salt", 0, 0, 5);
        AddRow("FLOUR", "Flour", QVariant(), 1, 5);
        AddRow("OIL", "Olive oil", 1.5, 1, 2);
        AddRow("TEA", "Tea", 0, QVariant(), 5);
    }
    static void AddRow(const char* id, const char* description, const QVariant& stock, const QVariant& lsa,
                       const QVariant& lsan) {
        Sql("INSERT INTO Inventory (ItemID, itemdescription, stock, lsa, lsan) VALUES (?1, ?2, ?3, ?4, ?5)",
            {id, description, stock, lsa, lsan});
    }
    // Looks the screen up on each call, so no test holds a reference across closing and reopening.
    Form45& R() { return screen<Form45>(); }
};

TEST_F(LowStockReportTest, CalculateListsTheLowItemsInStoredOrderAndPrintPrintsThem) {
    R().Show();
    R().ImgCom2_Click();
    // The three lists are parallel: entry 0 of each describes MILK, entry 1 OIL. A change that
    // skips a row in one list only would mix up items and quantities.
    EXPECT_EQ(Entries(R().List1), (QStringList{"MILK", "OIL"}));
    EXPECT_EQ(Entries(R().List2), (QStringList{"Milk 1l", "Olive oil"}));
    EXPECT_EQ(Entries(R().List3), (QStringList{"5", "1.5"}));

    R().ImgCom4_Click();
    // Each printed row joins the entries at one index with three spaces, below the two headings.
    EXPECT_EQ(PrintedTexts(), (QStringList{"Low Stock Report", "Item Number / Item Description / Qty",
                                           "MILK   Milk 1l   5", "OIL   Olive oil   1.5"}));
    EXPECT_EQ(PrintRecording().documentNumber, 1);

    R().ImgCom5_Click();  // Clear All
    for (QListWidget* list : {R().List1.get(), R().List2.get(), R().List3.get()}) EXPECT_EQ(list->count(), 0);
}

TEST_F(LowStockReportTest, PrintOnANewlyOpenedScreenPrintsTheHeadingsOnly) {
    R().Show();
    // Fills the lists first; otherwise the empty report below would not show that closing discards
    // them.
    R().ImgCom2_Click();
    R().ImgCom1_Click();  // Main Menu: the lists go with the screen
    EXPECT_FALSE(R().IsLoaded());
    PrintRecording().Clear();
    R().Show();
    R().ImgCom4_Click();
    EXPECT_EQ(PrintedTexts(), (QStringList{"Low Stock Report", "Item Number / Item Description / Qty"}));
    // An empty line between the two headings.
    ASSERT_EQ(PrintRecording().texts.size(), 2);
    // With a text height of 12, the second heading must start 24 below the first, give or take 1.
    EXPECT_NEAR(PrintRecording().texts[1].pos.y() - PrintRecording().texts[0].pos.y(),
                2 * CurrentPrinter().TextHeight(), 1);
}

TEST_F(LowStockReportTest, ATranslatedReportPrintsThePhrases) {
    UseLanguage({{"KtoN.lsr", "Mindestbestand"},
                 {"I.Item", "Artikel"},
                 {"I.itemdescription", "Beschreibung"},
                 {"PmtoR.qty", "Menge"},
                 {"I.ItemID", "Nr."},
                 {"S.stock", "Bestand"},
                 {"C.CalculateReport", "Berechnen"},
                 {"C.ClearAll", "Leeren"},
                 {"PmtoR.Print", "Drucken"},
                 {"KtoN.MainMenu", "Hauptmenü"}});
    R().Show();
    EXPECT_EQ((QStringList{R().Label4->text(), R().Label5->text(), R().Label1->text(), R().Label22->text(),
                           R().Label12->text(), R().Label21->text(), R().Label13->text()}),
              (QStringList{"Nr.", "Beschreibung", "Bestand", "Berechnen", "Leeren", "Drucken", "Hauptmenü"}));
    // Nothing was calculated, so only headings print. The item column uses the I.Item phrase, not
    // the I.ItemID one shown on Label4.
    R().ImgCom4_Click();
    EXPECT_EQ(PrintedTexts(), (QStringList{"Mindestbestand", "Artikel / Beschreibung / Menge"}));
}

}  // namespace
}  // namespace qv
