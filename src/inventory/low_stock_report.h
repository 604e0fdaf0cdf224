#pragma once
// The low-stock report: every item whose low-stock alert is on and whose
// stock has fallen to its alert number or below, listed and printed on the
// reports printer.
//
//   screen<Form45>().Show();

#include <QListWidget>
#include <QVariant>

#include "ui/screen.h"

namespace qv {

class ClickLabel;

// The report's rule for one row: the alert on and the stock at or below its
// number; a row in which either number is empty is left out.
bool BelongsToLowStockReport(bool alert, const QVariant& stock, const QVariant& alertNumber);

class Form45 : public Screen {
public:
    Form45() : Screen("Form45") {}

    Ctl<ClickLabel> Label4{this}, Label5{this}, Label1{this};  // column headings
    Ctl<QListWidget> List1{this};                               // item numbers
    Ctl<QListWidget> List2{this};                               // descriptions
    Ctl<QListWidget> List3{this};                               // stock
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label22{this};  // Calculate Report
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label12{this};  // Clear All
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label21{this};  // Print
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label13{this};  // Main Menu

    void ImgCom2_Click();  // CalculateLowStockReport
    void ImgCom4_Click();  // PrintLowStockReport
    void ImgCom5_Click();
    void ImgCom1_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
