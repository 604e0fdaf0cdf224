// The inventory browse screens: their design, load and " Main Menu". The
// printed lists of Form3 are in inventory_list_print.cpp, its export in
// inventory_export.cpp.

#include "inventory/inventory_grids.h"

#include <QHeaderView>
#include <QTableView>

#include "db/db_error.h"
#include "inventory/inventory_list_page.h"
#include "inventory/price_rules.h"
#include "mainscreen/main_screen.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/paged_grid_model.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QColor kGround = VbColor(0x00F4ECE5);

// Columns without a field are narrow and show nothing but their caption.
constexpr int kEmptyColumn = 300;

// An entry's place here is its column number on screen, for widths and captions alike. The widths
// add up to 13700 twips in a grid 11535 wide, so the last columns are reached by scrolling
// sideways. This table serves the screen for everybody, so a supply price entry must not be added.
constexpr InventoryGridColumn kForm3Columns[13] = {
    {"ItemID", "ItemID", "I.ItemID", 1300},
    {"itemdescription", "Description", "I.itemdescription", 2400},
    {"", "", "", kEmptyColumn},
    {"datesupplied", "DateSupplied", "", 1100},
    {"Class", "Class", "C.Class", 1000},
    {"", "", "", kEmptyColumn},
    {"ItemPicture", "Item's Picture", "", 1200},
    {"GenLocShippingInf", "GenLoc/ShippingInf", "", 1500},
    {"ExactLoc", "ExactLoc", "", 900},
    {"stock", "Stock", "S.stock", 700},
    {"", "", "O.OO", kEmptyColumn},
    {"invoicepath", "InvoicePath", "I.invoicepath", 1500},
    {"supplierid", "SupplierID", "", 1200},
};

// BuildGrid and TranslateColumns take an array of exactly thirteen entries, so a column without
// data keeps its place here instead of being left out.
constexpr InventoryGridColumn kForm4Columns[13] = {
    {"ItemID", "ItemID", "I.ItemID", 1300},
    {"itemdescription", "ItemDescription", "I.itemdescription", 2400},
    {"supplyprice", "SupplyPrice", "S.supplyprice", 1100},
    {"datesupplied", "DateSupplied", "DtoE.datesupplied", 1100},
    {"Class", "Class", "C.Class", 1000},
    {"", "", "", kEmptyColumn},
    {"", "", "I.ItemsPicture", kEmptyColumn},
    {"", "", "", kEmptyColumn},
    {"", "", "", kEmptyColumn},
    {"stock", "Stock", "S.stock", 700},
    {"", "", "", kEmptyColumn},
    {"invoicepath", "InvoicePath", "I.invoicepath", 1500},
    {"supplierid", "SupplierID", "S.supplier", 1200},
};

}  // namespace

// ---- shared by both screens ---------------------------------------------------------

void InventoryGridScreen::BuildGrid(const InventoryGridColumn (&columns)[13], int gridWidth, int gridHeight, int barTop,
                                    const QString& barCaption) {
    QWidget* w = Window();
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    auto* grid = new QTableView(w);
    Place(grid, 120, 120, gridWidth, gridHeight);
    grid->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setFixedWidth(TwipsToPixels(255));  // the row selector
    // Set before the widths further down: Qt sizes no section below this minimum, and the style's
    // own may be wider than 300 twips (20 pixels at 96 dpi).
    grid->horizontalHeader()->setMinimumSectionSize(TwipsToPixels(kEmptyColumn));
    // The grid is the model's parent and so deletes it; setModel alone would not take ownership.
    auto* model = new PagedGridModel(grid);
    // Both lists follow the array, so section c of the model is columns[c]; the width loop and
    // TranslateColumns count on that.
    QStringList fields, captions;
    for (const InventoryGridColumn& c : columns) {
        fields.append(QLatin1String(c.field));
        captions.append(QLatin1String(c.caption));
    }
    // Every column gets the same text form, so the formatter leaves its first argument unused.
    model->SetColumns(QStringLiteral("Inventory"), fields, captions,
                      [](const QString&, const QVariant& value) { return StoredText(value); });
    // The model comes before the widths, because a header without a model has no sections and
    // setColumnWidth would do nothing.
    grid->setModel(model);
    for (int c = 0; c < 13; ++c) grid->setColumnWidth(c, TwipsToPixels(columns[c].width));
    DataGrid1 = grid;

    auto* bar = new DataControl(w);
    Place(bar, 120, barTop, 2415, 375);
    bar->SetCaption(barCaption);
    bar->SetGrid(grid);
    Adodc1 = bar;
}

// Called from Form_Load of both screens, and needs the grid that BuildGrid made. TranslateCaptions
// is virtual, so each form translates its own labels from here.
void InventoryGridScreen::LoadGrid() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // The cast is unchecked and holds because BuildGrid gives the grid a PagedGridModel; a proxy
    // model put between them would break it.
    auto* model = static_cast<PagedGridModel*>(DataGrid1->model());
    // A file that cannot be read is told; the grid stays empty and the
    // screen still leads back to the main menu.
    try {
        model->Fill();
    } catch (const DbError& e) {
        MsgBox(e.text(), vbCritical, QStringLiteral("Error"));
    }
    // An empty table has no cell (0, 0) to make current, so the row count is asked first.
    if (model->rowCount() > 0) DataGrid1->setCurrentIndex(model->index(0, 0));
}

// The two labels are passed in because they are members of the derived forms. After Unload nothing
// of this screen is used any more.
void InventoryGridScreen::BackToMainMenu(QWidget* normal, QWidget* pressed) {
    PressButtonPause(normal, pressed);
    Unload();
    ShowMainScreen();
}

// Column captions from the phrases, where the column has one.
static void TranslateColumns(QTableView* grid, const InventoryGridColumn (&columns)[13]) {
    // The test reads the phrase's first character, so a phrase may be empty but must not be a null
    // pointer.
    for (int c = 0; c < 13; ++c)
        if (*columns[c].phrase)
            grid->model()->setHeaderData(c, Qt::Horizontal, Phrase(QLatin1String(columns[c].phrase)));
}

// ---- Form3 ---------------------------------------------------------------------

void Form3::BuildControls() {
    Resize(11775, 6675);
    // The grid ends at 120 + 5295 = 5415 twips, above the bar and the buttons at 5640; a taller
    // grid needs them moved down.
    BuildGrid(kForm3Columns, 11535, 5295, 5640, QStringLiteral("Scroll Table"));
    MakeButtons(Window(), {
                              {&ImgCom2, &ClkImgCom2, &Label21, "Print All", 4680, 5640, 4800, 6000, 855, 255},
                              {&ImgCom4, &ClkImgCom4, &Label3, " Print In Stock", 5880, 5640, 6000, 5880, 855, 375},
                              {&ImgCom3, &ClkImgCom3, &Label2, " Print Out of Stock", 7080, 5640, 7200, 5880, 855, 375},
                              {&ImgCom9, &ClkImgCom9, &Label1, " Export to Excel", 8280, 5640, 8400, 5880, 855, 375},
                              {&ImgCom1, &ClkImgCom1, &Label17, " Main Menu", 10560, 5640, 10680, 5880, 855, 375},
                          });
    // MakeButtons fills the control members through the addresses given above, so the clicks are
    // connected after it.
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom9, [this] { ImgCom9_Click(); });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
}

void Form3::Form_Load() { LoadGrid(); }

void Form3::TranslateCaptions() {
    // This must be the array BuildGrid was given, or captions would land on the wrong columns.
    TranslateColumns(DataGrid1, kForm3Columns);
    Adodc1->SetCaption(Phrase(QStringLiteral("S.Scrolltable")));
    Label21->setText(Phrase(QStringLiteral("PmtoR.PA")));
    Label3->setText(Phrase(QStringLiteral("PmtoR.PIS")));
    Label2->setText(Phrase(QStringLiteral("PmtoR.POOS")));
    Label1->setText(Phrase(QStringLiteral("DtoE.Export")));
    Label17->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (QLabel* l : {Label21.get(), Label3.get(), Label2.get(), Label1.get(), Label17.get()}) FitCaption(l);
}

// The three print buttons differ only in the selection they pass on. Their numbers do not follow
// the screen, where ImgCom4 stands before ImgCom3.
void Form3::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    PrintInventoryList(InventorySelection::All);
}

void Form3::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    PrintInventoryList(InventorySelection::InStock);
}

void Form3::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    PrintInventoryList(InventorySelection::OutOfStock);
}

void Form3::ImgCom1_Click() { BackToMainMenu(ImgCom1, ClkImgCom1); }

// ---- Form4 ---------------------------------------------------------------------

void Form4::BuildControls() {
    Resize(11880, 7455);
    BuildGrid(kForm4Columns, 11670, 6255, 6960, QStringLiteral("Scroll table"));
    MakeButtons(Window(), {{&ImgCom1, &ClkImgCom1, &Label2, " Main Menu", 10680, 6480, 10800, 6720, 855, 375}});
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
}

void Form4::Form_Load() { LoadGrid(); }

void Form4::TranslateCaptions() {
    TranslateColumns(DataGrid1, kForm4Columns);
    Adodc1->SetCaption(Phrase(QStringLiteral("S.Scrolltable")));
    // Label2 is the main menu caption on this form; on Form3 the same name belongs to Print Out of
    // Stock.
    Label2->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    FitCaption(Label2);
}

void Form4::ImgCom1_Click() { BackToMainMenu(ImgCom1, ClkImgCom1); }

}  // namespace qv
