#pragma once
// The time-clock grid: every TimeClock row in a read-only grid, by day and
// then by first punch (compared as text, so 10:00:00 AM lists before
// 9:00:00 AM), one column per field; its Edit button leads on to the
// time-clock entry editor.
//
// Opened from the main screen's "Time Clock Table" (right pass8), modeless:
//   screen<Form18>().Show();

#include "ui/screen.h"

class QTableView;

namespace qv {

class ClickLabel;
class DataControl;

class Form18 : public Screen {
public:
    Form18() : Screen("Form18") {}

    static constexpr int kDesignWidth = 10920;
    static constexpr int kDesignHeight = 5175;

    Ctl<QTableView> DataGrid1{this};
    Ctl<DataControl> Adodc1{this};                                   // "Scroll Table"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label21{this};  // "Edit"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label13{this};  // " Main Menu"

    void ImgCom2_Click();  // on to the entry editor
    void ImgCom1_Click();  // Main Menu

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
