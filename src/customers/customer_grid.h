#pragma once
// The customer grid: every Customer row in stored order in a read-only grid,
// one column per field, for browsing; Print prints the customer list (number,
// name, home phone, e-mail) on the reports printer, 49 customers a page.
//
// Opened from the main screen's "Browse Customer Data" (right pass2),
// modeless:
//   screen<Form14>().Show();

#include "ui/screen.h"

class QTableView;

namespace qv {

class ClickLabel;

class Form14 : public Screen {
public:
    Form14() : Screen("Form14") {}

    static constexpr int kDesignWidth = 10665;
    static constexpr int kDesignHeight = 7230;

    Ctl<QTableView> DataGrid1{this};
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label21{this};  // "Print"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label13{this};  // " Main Menu"

    void ImgCom4_Click();  // PrintCustomerList
    void ImgCom1_Click();  // Main Menu

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
