#pragma once
// The employee grid: every Employee row in a read-only grid, one column per
// field, for browsing; its button leads on to the employee editor. The
// passwords' column never shows what it holds.
//
// Opened from the main screen's "Employee Table" (right pass5), modeless:
//   screen<Form16>().Show();

#include "ui/screen.h"

class QTableView;

namespace qv {

class ClickLabel;
class DataControl;

class Form16 : public Screen {
public:
    Form16() : Screen("Form16") {}

    static constexpr int kDesignWidth = 8190;
    static constexpr int kDesignHeight = 6795;

    Ctl<QTableView> DataGrid1{this};
    Ctl<DataControl> Adodc1{this};                                   // "Scroll Table"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label30{this};  // "Add, Delete or Update"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label18{this};  // " Main Menu"

    void ImgCom2_Click();  // on to the employee editor
    void ImgCom1_Click();  // Main Menu

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
