#pragma once
// The two inventory browse screens: every Inventory row in stored order in a
// read-only grid with the scroll bar under it. Form3 is for everybody and
// never shows what an item costs; it also prints the inventory lists and
// exports them to a workbook. Form4 shows the supply price (its menu entry
// checks the right first).
//
//   screen<Form3>().Show();

#include "ui/data_control.h"
#include "ui/screen.h"

class QTableView;

namespace qv {

class ClickLabel;

// The thirteen columns of a browse grid, left to right: the field bound to
// each (empty for a column that never shows data), its caption and the
// phrase of its caption in another language (empty: the caption stays).
struct InventoryGridColumn {
    const char* field;
    const char* caption;
    const char* phrase;
    int width;  // twips
};

class InventoryGridScreen : public Screen {
public:
    Ctl<QTableView> DataGrid1{this};
    Ctl<DataControl> Adodc1{this};

protected:
    using Screen::Screen;
    // Makes the grid and its scroll bar in the screen's places.
    void BuildGrid(const InventoryGridColumn (&columns)[13], int gridWidth, int gridHeight, int barTop,
                   const QString& barCaption);
    // Centres the screen, translates it when needed and fills the grid.
    void LoadGrid();
    // " Main Menu": back to the main screen.
    void BackToMainMenu(QWidget* normal, QWidget* pressed);
    virtual void TranslateCaptions() = 0;
};

class Form3 : public InventoryGridScreen {
public:
    Form3() : InventoryGridScreen("Form3") {}

    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label21{this};  // Print All
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label3{this};   // Print In Stock
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label2{this};   // Print Out of Stock
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label1{this};   // Export to Excel
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label17{this};  // Main Menu

    void ImgCom2_Click();
    void ImgCom4_Click();
    void ImgCom3_Click();
    void ImgCom9_Click();
    void ImgCom1_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;
    void TranslateCaptions() override;
};

class Form4 : public InventoryGridScreen {
public:
    Form4() : InventoryGridScreen("Form4") {}

    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label2{this};  // Main Menu

    void ImgCom1_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;
    void TranslateCaptions() override;
};

}  // namespace qv
