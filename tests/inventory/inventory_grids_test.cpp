// The two inventory browse grids: their columns bound by field in stored
// order, their captions in English and in another language, the cost kept
// off Form3, nothing editable, the scroll bar over a table longer than a
// page, and the menu entries with the right on the confidential one.

#include "inventory/inventory_grids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTableView>

#include "inventory_fixture.h"
#include "mainscreen/passwords.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::InventoryScreensTest;

// Form3 and Form4 are checked through their grids' models: Captions and Row flatten a header or a
// row into a string list, so one comparison covers the texts, their order and the number of
// columns. The fixture stores WINE and then BEER, and the tests count on those being rows 0 and 1.
// Further items, phrases or employees are added before the screen concerned is shown or opened
// from the menu.
QStringList Captions(QTableView* grid) {
    QStringList c;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        c << grid->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return c;
}

// Null fields and columns without a field both come out as empty strings, so the list keeps one
// entry per column.
QStringList Row(QTableView* grid, int row) {
    QStringList r;
    for (int i = 0; i < grid->model()->columnCount(); ++i) r << grid->model()->index(row, i).data().toString();
    return r;
}

// WINE fills nearly all fields with telling values, so a column bound to the wrong field shows up.
// BEER leaves most of them Null.
class InventoryGridsTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        // Stored out of letter order: the grids keep the stored order.
        Sql("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, datesupplied, Class, dtq, stock,"
            " lsa, lsan, weighed, invoicepath, supplierid, comm, ItemPicture, GenLocShippingInf, ExactLoc)"
            " VALUES ('WINE', 'House red', 4.75, 120, '2026-02-03', 'BAR', 0, 12, 1, 3, 0, 'inv.pdf', 'CELLAR', 5,"
            " 'wine.jpg', 'Dock 2', 'Shelf 7')");
        AddItem("BEER", "Lager", QVariant());
    }
};

TEST_F(InventoryGridsTest, EachGridBindsItsThirteenColumnsByFieldInStoredOrder) {
    // The grid is given as a function so that it is looked up after Show. An empty caption marks a
    // column whose cells must be empty too: the third is blank on Form3 but carries the supply
    // price on Form4.
    const struct {
        Screen* form;
        QTableView* (*grid)();
        QStringList captions;
        QStringList first, second;
    } cases[] = {
        {&screen<Form3>(),
         [] { return screen<Form3>().DataGrid1.get(); },
         {"ItemID", "Description", "", "DateSupplied", "Class", "", "Item's Picture", "GenLoc/ShippingInf", "ExactLoc",
          "Stock", "", "InvoicePath", "SupplierID"},
         {"WINE", "House red", "", "2/3/2026", "BAR", "", "wine.jpg", "Dock 2", "Shelf 7", "12", "", "inv.pdf",
          "CELLAR"},
         {"BEER", "Lager", "", "", "FOOD", "", "", "", "", "", "", "", ""}},
        {&screen<Form4>(),
         [] { return screen<Form4>().DataGrid1.get(); },
         {"ItemID", "ItemDescription", "SupplyPrice", "DateSupplied", "Class", "", "", "", "", "Stock", "",
          "InvoicePath", "SupplierID"},
         {"WINE", "House red", "4.75", "2/3/2026", "BAR", "", "", "", "", "12", "", "inv.pdf", "CELLAR"},
         {"BEER", "Lager", "", "", "FOOD", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->Name().toStdString());
        c.form->Show();
        QTableView* grid = c.grid();
        EXPECT_EQ(Captions(grid), c.captions);
        ASSERT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(Row(grid, 0), c.first);
        EXPECT_EQ(Row(grid, 1), c.second);
        EXPECT_EQ(grid->currentIndex().row(), 0);
    }
    // The cost, the markup and the other hidden fields never reach Form3.
    QTableView* grid = screen<Form3>().DataGrid1;
    // These are the supply price, markup, lsan and comm of WINE. Whole cells are compared, so the
    // 3 inside "2/3/2026" does not count as a leak.
    for (int r = 0; r < 2; ++r)
        for (const QString& value : Row(grid, r))
            for (const char* hidden : {"4.75", "120", "3", "5"}) EXPECT_NE(value, QLatin1String(hidden));
}

TEST_F(InventoryGridsTest, NoCellCanBeEdited) {
    // The casts give both pointers one type, which the braced list needs.
    for (Screen* form : {static_cast<Screen*>(&screen<Form3>()), static_cast<Screen*>(&screen<Form4>())}) {
        form->Show();
        QTableView* grid = form == &screen<Form3>() ? screen<Form3>().DataGrid1.get() : screen<Form4>().DataGrid1.get();
        // Switching off the edit triggers stops typing in the view; the flags and the refused
        // setData show that the model rejects changes as well.
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int c = 0; c < 13; ++c) {
            const QModelIndex i = grid->model()->index(0, c);
            EXPECT_FALSE(grid->model()->flags(i) & Qt::ItemIsEditable) << c;
            EXPECT_FALSE(grid->model()->setData(i, "X")) << c;
        }
    }
    // A fresh read of the table shows that the refused "X" did not reach the stored item.
    auto t = OpenInventory();
    EXPECT_EQ(t->Text("ItemID"), "WINE");
}

TEST_F(InventoryGridsTest, TranslatedCaptionsIncludeTheCaptionedEmptyColumns) {
    // The two grids translate different columns. "Geliefert", "Bild" and "Lieferant" are supplied
    // here, yet Form3 is expected to keep its English captions for those columns while Form4 shows
    // the translations.
    UseLanguage({{"I.ItemID", "Artikel"},
                 {"I.itemdescription", "Beschreibung"},
                 {"C.Class", "Klasse"},
                 {"S.stock", "Bestand"},
                 {"O.OO", "Sonstiges"},
                 {"I.invoicepath", "Rechnung"},
                 {"S.supplyprice", "Einkauf"},
                 {"DtoE.datesupplied", "Geliefert"},
                 {"I.ItemsPicture", "Bild"},
                 {"S.supplier", "Lieferant"},
                 {"S.Scrolltable", "Blättern"},
                 {"PmtoR.PA", "Alle drucken"},
                 {"PmtoR.PIS", "Vorrat drucken"},
                 {"PmtoR.POOS", "Fehlende drucken"},
                 {"DtoE.Export", "Export"},
                 {"KtoN.MainMenu", "Hauptmenü"}});
    Form3& f3 = screen<Form3>();
    f3.Show();
    EXPECT_EQ(Captions(f3.DataGrid1),
              (QStringList{"Artikel", "Beschreibung", "", "DateSupplied", "Klasse", "", "Item's Picture",
                           "GenLoc/ShippingInf", "ExactLoc", "Bestand", "Sonstiges", "Rechnung", "SupplierID"}));
    EXPECT_EQ(f3.Adodc1->Caption(), "Blättern");
    EXPECT_EQ((QStringList{f3.Label21->text(), f3.Label3->text(), f3.Label2->text(), f3.Label1->text(),
                           f3.Label17->text()}),
              (QStringList{"Alle drucken", "Vorrat drucken", "Fehlende drucken", "Export", "Hauptmenü"}));
    // The translated caption of a column without a field is there to be seen.
    EXPECT_GT(f3.DataGrid1->columnWidth(10), 0);

    Form4& f4 = screen<Form4>();
    f4.Show();
    EXPECT_EQ(Captions(f4.DataGrid1),
              (QStringList{"Artikel", "Beschreibung", "Einkauf", "Geliefert", "Klasse", "", "Bild", "", "", "Bestand",
                           "", "Rechnung", "Lieferant"}));
    EXPECT_EQ(f4.Label2->text(), "Hauptmenü");
    // The captions survive the grid's fill.
    EXPECT_EQ(Row(f4.DataGrid1, 0)[0], "WINE");
}

TEST_F(InventoryGridsTest, TheScrollBarReachesEveryRowOfALongTable) {
    // With the two items of the fixture this makes 602 rows, so the last one has index 601.
    AddItems(600);  // more rows than one read of the grid
    Form3& f = screen<Form3>();
    f.Show();
    // MoveLast has to bring in the rows not yet read before it can select the real last one.
    f.Adodc1->MoveLast();
    EXPECT_EQ(f.DataGrid1->currentIndex().row(), 601);
    EXPECT_EQ(f.DataGrid1->currentIndex().data().toString(), "I600");
    f.Adodc1->MovePrevious();
    EXPECT_EQ(f.DataGrid1->currentIndex().data().toString(), "I599");
    f.Adodc1->MoveFirst();
    // WINE comes first because it was stored first; sorting by letter would put BEER here.
    EXPECT_EQ(f.DataGrid1->currentIndex().data().toString(), "WINE");
    f.Adodc1->MoveNext();
    EXPECT_EQ(f.DataGrid1->currentIndex().data().toString(), "BEER");
}

TEST_F(InventoryGridsTest, TheMenuOpensBothGridsTheConfidentialOneOnlyWithItsRight) {
    // The two employees differ in pass10, 0 against 1, which decides whether the confidential grid
    // opens. The table holds hashes, while the session below is given the typed password.
    Sql("INSERT INTO Employee (empnumber, EmpPass, pass10) VALUES ('2', ?1, 0), ('3', ?2, 1)",
        {HashPassword("2222"), HashPassword("3333")});
    // A failed ASSERT leaves only this lambda, and the test goes on. The entry must be enabled
    // even without the right, since the refusal comes when it is triggered.
    const auto choose = [](const char* entry) {
        QAction* action = MainMenuEntry(QString::fromLatin1(entry));
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    };
    SetSessionPassword(TypedPassword(QStringLiteral("2222")));
    choose("bcid");
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    // Asking for the screen does not load it, so this check can tell that the refused entry never
    // did.
    EXPECT_FALSE(screen<Form4>().IsLoaded());
    // Cleared so that the later check for no messages is not tripped by this refusal.
    ClearRecordedMsgBoxes();
    choose("BrwsInv");  // no right needed
    EXPECT_TRUE(screen<Form3>().Visible());
    choose("BrwsInv");  // a second time: the same screen, still whole
    EXPECT_EQ(screen<Form3>().DataGrid1->model()->rowCount(), 2);
    // Closing the grid must unload it and leave the main screen showing.
    screen<Form3>().ImgCom1_Click();
    EXPECT_FALSE(screen<Form3>().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());

    // Changing the session's password is enough to grant the right; the main screen is not started
    // again.
    SetSessionPassword(TypedPassword(QStringLiteral("3333")));
    choose("bcid");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(screen<Form4>().Visible());
    screen<Form4>().ImgCom1_Click();
    EXPECT_FALSE(screen<Form4>().IsLoaded());
}

}  // namespace
}  // namespace qv
