// The printed inventory lists: 49 rows a page, the page labels, the company
// name and date on every page, the three selections, one document a run
// numbered from page 1, and the translated page.

#include "inventory/inventory_list_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "inventory/inventory_grids.h"
#include "inventory_fixture.h"
#include "support/modal_answers.h"
#include "support/pdf_words.h"

namespace qv {
namespace {

using test::InventoryScreensTest;

// The texts of each printed page, by document and page, in painting order.
QMap<QPair<int, int>, QStringList> Pages() { return test::PrintedPages(); }

// The item numbers printed on a page.
QStringList Items(const QStringList& texts) {
    QStringList items;
    for (const QString& t : texts)
        if (t.size() == 4 && t.startsWith(QLatin1Char('I')) && t.mid(1).toInt() > 0) items << t;
    return items;
}

class InventoryListPrintTest : public InventoryScreensTest {};

TEST_F(InventoryListPrintTest, FortyNineRowsAPageEachPageHeadedAndNumbered) {
    const struct {
        int rows;
        QList<int> perPage;
    } cases[] = {{0, {0}}, {49, {49}}, {50, {49, 1}}, {98, {49, 49}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Sql("DELETE FROM Inventory");
        AddItems(c.rows);
        PrintRecording().Clear();
        screen<Form3>().ImgCom2_Click();  // Print All
        EXPECT_EQ(PrintRecording().documentNumber, 1);
        const auto pages = Pages();
        ASSERT_EQ(pages.size(), c.perPage.size());
        int next = 1;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList texts = pages.value({0, p});
            EXPECT_TRUE(texts.contains("Quay Diner")) << p;
            EXPECT_TRUE(texts.contains("Date and time : 3/14/2026")) << texts.join('|').toStdString();
            for (const char* heading : {"Inventory", "ITEM ID", "ITEM DESCRIPTION", "CLASS", "STOCK"})
                EXPECT_TRUE(texts.contains(QLatin1String(heading))) << heading;
            EXPECT_TRUE(texts.contains(QStringLiteral("Page # %1").arg(p + 1))) << texts.join('|').toStdString();
            QStringList expected;
            for (int k = 0; k < c.perPage[p]; ++k) expected << QStringLiteral("I%1").arg(next++, 3, 10, QLatin1Char('0'));
            EXPECT_EQ(Items(texts), expected) << p;
            if (c.perPage[p] > 0) {
                EXPECT_TRUE(texts.contains("Item 1") || p > 0);
            }
        }
        EXPECT_FALSE(screen<Form7>().IsLoaded());
    }
}

TEST_F(InventoryListPrintTest, TheSelectionsTakeStockAboveZeroOrExactlyZero) {
    AddItem("I001", "in stock", 5.5);
    AddItem("I002", "none left", 0);
    AddItem("I003", "owed", -2);
    AddItem("I004", "never counted", QVariant());
    const struct {
        void (Form3::*button)();
        QStringList items;
    } cases[] = {
        {&Form3::ImgCom2_Click, {"I001", "I002", "I003", "I004"}},
        {&Form3::ImgCom4_Click, {"I001"}},
        {&Form3::ImgCom3_Click, {"I002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.join(',').toStdString());
        PrintRecording().Clear();
        (screen<Form3>().*c.button)();
        const QStringList texts = Pages().value({0, 0});
        EXPECT_EQ(Items(texts), c.items);
        EXPECT_EQ(Pages().size(), 1);
    }
    // The stock column shows each stock as stored.
    PrintRecording().Clear();
    screen<Form3>().ImgCom2_Click();
    const QStringList texts = Pages().value({0, 0});
    for (const char* s : {"5.5", "0", "-2", "never counted", "FOOD"}) EXPECT_TRUE(texts.contains(QLatin1String(s))) << s;
}

TEST_F(InventoryListPrintTest, EveryRunIsItsOwnDocumentNumberedFromOne) {
    AddItems(50);
    screen<Form3>().ImgCom2_Click();
    screen<Form3>().ImgCom2_Click();
    EXPECT_EQ(PrintRecording().documentNumber, 2);
    const auto pages = Pages();
    for (int document : {0, 1}) {
        EXPECT_TRUE(pages.value({document, 0}).contains("Page # 1")) << document;
        EXPECT_TRUE(pages.value({document, 1}).contains("Page # 2")) << document;
        EXPECT_EQ(Items(pages.value({document, 1})), QStringList{"I050"});
    }
}

// A shop's name longer than the line its box gives it is printed whole
// inside the box, in a smaller font where it must, as the screens show it:
// read back from the PDF, every word of it is on the page, and none stands
// over another word.
TEST_F(InventoryListPrintTest, ALongShopNameIsPrintedWholeInsideItsBox) {
    const QString name = "The Old Harbour Fish and Chips Restaurant and Oyster Bar of Saint Peter Port, Family Owned "
                         "Since 1952";
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CompanyName", name);
        t->Update();
    }
    RecordPrinting(false);  // to the page PDF printer, the reports' own
    AddItems(1);
    screen<Form3>().ImgCom2_Click();
    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QList<test::PdfWord> words = test::PdfWords(PrintFolder() + "/" + files.first());
    ASSERT_FALSE(words.isEmpty());
    QStringList read;
    for (const test::PdfWord& w : words) read << w.text;
    for (const QString& word : name.split(' '))
        EXPECT_TRUE(read.contains(word)) << word.toStdString() << " in " << read.join(' ').toStdString();
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].box.intersected(words[j].box);
            EXPECT_FALSE(both.width() > 0.5 && both.height() > std::min(words[i].box.height(), words[j].box.height()) / 4)
                << words[i].text.toStdString() << " over " << words[j].text.toStdString();
        }
}

TEST_F(InventoryListPrintTest, ATranslatedPageNumbersItsFirstPageWithThePhraseAlone) {
    UseLanguage({{"C.CompanyName", "Firma"},
                 {"DtoE.DateTime", "Datum"},
                 {"I.ItemID", "Artikel"},
                 {"I.itemdescription", "Beschreibung"},
                 {"C.Class", "Klasse"},
                 {"S.stock", "Bestand"},
                 {"PtoPl_G.Page", "Seite"}});
    AddItems(50);
    screen<Form3>().ImgCom2_Click();
    const auto pages = Pages();
    const QStringList first = pages.value({0, 0});
    for (const char* t : {"Quay Diner", "Datum: 3/14/2026", "Artikel", "Beschreibung", "Klasse", "Bestand", "Seite #",
                          "Inventory"})
        EXPECT_TRUE(first.contains(QLatin1String(t))) << t << " in " << first.join('|').toStdString();
    EXPECT_TRUE(pages.value({0, 1}).contains("Page # 2"));
}

}  // namespace
}  // namespace qv
