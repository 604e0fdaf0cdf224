// The inventory search: where a search text matches a description, the
// in-stock option and when it goes off, Submit and Enter, Clear All, and
// the item number put on the clipboard.

#include "inventory/inventory_search.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "inventory_fixture.h"
#include "ui/click_label.h"

namespace qv {
namespace {

using test::Entries;
using test::InventoryScreensTest;

TEST(SearchMatches, CountsEveryPositionOfTheDescriptionAsStored) {
    const struct {
        const char* description;
        const char* search;
        int matches;
    } cases[] = {
        {"abc", "ABC", 1},           // equal when trimmed, case ignored
        {" abc ", "  ABC", 1},       // blanks around either side
        {"ABCxABC", "ABC", 2},       // both places
        {"AAAA", "aa", 3},           // overlapping places
        {"Ham and eggs", " d E ", 1},  // a blank inside the text counts
        {"  ABC", "BC", 1},          // leading blanks hide nothing
        {"  ABC", "ABC", 1},
        {"ABC  ", "C", 1},
        {"AB", "ABC", 0},            // longer than the description
        {"ABD", "ABC", 0},
        {"Soup", "  ", 5},           // blanks only: every position and once more
        {"", " ", 1},                // an empty description once
        {"  ", " ", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchMatches(QString::fromLatin1(c.description), QString::fromLatin1(c.search)), c.matches)
            << '"' << c.description << "\" / \"" << c.search << '"';
}

class InventorySearchTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        AddItem("S1", "Onion soup", 4);
        AddItem("S2", "Soup of the day", 0);
        AddItem("S3", "Soup  soup", -1);
        AddItem("S4", "  Pea soup", QVariant());
        AddItem("B1", "Bread", 9);
    }
    Form30& S() { return screen<Form30>(); }
    void Type(const QString& text) {
        S().Text2->setText(text);
    }
    void Press(int key) {
        S().Text2_KeyPress(key);
    }
};

TEST_F(InventorySearchTest, SubmitListsEveryMatchOrOnlyItemsInStock) {
    S().Show();
    Type("SOUP");
    S().ImgCom4_Click();
    EXPECT_EQ(Entries(S().List1), (QStringList{"S1", "S2", "S3", "S3", "S4"}));
    EXPECT_EQ(Entries(S().List2),
              (QStringList{"Onion soup", "Soup of the day", "Soup  soup", "Soup  soup", "  Pea soup"}));
    EXPECT_FALSE(S().InStockOnly());

    S().ImgUnChk1_Click();
    ASSERT_TRUE(S().InStockOnly());
    S().ImgCom4_Click();
    EXPECT_EQ(Entries(S().List1), QStringList{"S1"});  // zero, below zero and empty stock left out
    EXPECT_FALSE(S().InStockOnly());                    // Submit turns it off

    // An empty search text gives empty lists.
    Type("");
    S().ImgCom4_Click();
    EXPECT_TRUE(Entries(S().List1).isEmpty());
    EXPECT_TRUE(Entries(S().List2).isEmpty());
}

TEST_F(InventorySearchTest, EnterSearchesAndEveryKeyTurnsTheOptionOff) {
    S().Show();
    Type("bread");
    S().ImgUnChk1_Click();
    Press('x');  // a letter typed after ticking it
    EXPECT_FALSE(S().InStockOnly());
    EXPECT_TRUE(Entries(S().List1).isEmpty());

    S().ImgUnChk1_Click();
    Type("soup");
    Press(13);  // the option ticked after the text was typed counts
    EXPECT_EQ(Entries(S().List1), QStringList{"S1"});
    EXPECT_FALSE(S().InStockOnly());

    // Enter on an empty box leaves the lists as they were.
    Type("");
    Press(13);
    EXPECT_EQ(Entries(S().List1), QStringList{"S1"});

    Type("bread");
    S().ImgUnChk1_Click();
    S().ImgCom3_Click();  // Clear All
    EXPECT_TRUE(Entries(S().List1).isEmpty());
    EXPECT_TRUE(Entries(S().List2).isEmpty());
    EXPECT_EQ(S().Text2->text(), "");
    EXPECT_FALSE(S().InStockOnly());
}

TEST_F(InventorySearchTest, AClickedItemNumberAloneGoesOnTheClipboard) {
    S().Show();
    QApplication::clipboard()->setText("left over");
    Type("soup");
    S().ImgCom4_Click();
    S().List1->setCurrentRow(2);
    S().List1_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "S3");
}

TEST_F(InventorySearchTest, TranslatedCaptions) {
    UseLanguage({{"I.itemdescription", "Beschreibung"},
                 {"S.SOI", "Nur Vorrat"},
                 {"I.Item", "Artikel"},
                 {"S.Submit", "Suchen"},
                 {"C.ClearAll", "Leeren"},
                 {"KtoN.MainMenu", "Hauptmenü"}});
    S().Show();
    EXPECT_EQ((QStringList{S().Label3->text(), S().Label1->text(), S().Label4->text(), S().Label2->text(),
                           S().Label24->text(), S().Label26->text(), S().Label39->text()}),
              (QStringList{"Beschreibung", "Beschreibung", "Nur Vorrat", "Artikel #", "Suchen", "Leeren", "Hauptmenü"}));
}

}  // namespace
}  // namespace qv
