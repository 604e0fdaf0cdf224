#pragma once
// The printed inventory list: the page Form7 (never shown) filled 49 rows at
// a time and printed whole on the reports printer, one document a run.
//
//   PrintInventoryList(InventorySelection::InStock);

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "ui/screen.h"

namespace qv {

// Rows on one printed page.
inline constexpr int kInventoryListRows = 49;

enum class InventorySelection {
    All,         // every row
    InStock,     // stock above 0
    OutOfStock,  // stock exactly 0
};

class Form7 : public Screen {
public:
    Form7() : Screen("Form7") {}

    Ctl<QGroupBox> Frame1{this};  // "Inventory"
    Ctl<QLabel> l1{this};         // company name
    Ctl<QLabel> l7{this};         // "Date and time :" and the date
    Ctl<QLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this};  // column headings
    Ctl<QListWidget> List1{this}, List2{this}, List3{this}, List4{this};
    Ctl<QLabel> Label7{this};  // "Page # " and the number

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

// Prints the rows of the selection in stored order; every run starts at
// page 1, and a selection without rows still prints its headed page. A step
// that fails is passed over without a message.
void PrintInventoryList(InventorySelection selection);

}  // namespace qv
