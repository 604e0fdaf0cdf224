#pragma once
// "General Info": the company's name, phone and address, the register's and
// the location's designations and the three lines at the end of every
// receipt, all in the register's own Setup row. A save refuses an empty box
// (the end lines first), stores the trimmed texts and restarts the main
// screen, whose company label and receipts then show them.

#include "setup/settings_rows.h"
#include "ui/screen.h"

class QLineEdit;

namespace qv {

class ClickLabel;

class Form9 : public Screen {
public:
    Form9() : Screen("Form9") {}

    static constexpr int kDesignWidth = 6570;
    static constexpr int kDesignHeight = 4050;

    Ctl<ClickLabel> Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this};
    Ctl<ClickLabel> Label1{this}, Label7{this}, Label8{this};
    Ctl<QLineEdit> Text2{this};  // company name
    Ctl<QLineEdit> Text3{this};  // company phone
    Ctl<QLineEdit> Text4{this};  // company address
    Ctl<QLineEdit> Text5{this};  // register
    Ctl<QLineEdit> Text6{this};  // location
    Ctl<QLineEdit> Text1{this}, Text7{this}, Text8{this};  // the end lines 1 to 3
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label9{this};   // Submit Changes
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label35{this};  // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label10{this};  // Main Menu

    void ImgCom2_Click();  // Submit Changes
    void ImgCom3_Click();  // Clear All
    void ImgCom1_Click();  // Main Menu

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    // Submit Changes is offered only after a load that read every row it saves.
    SettingsLoad settingsLoad_;
    void TranslateCaptions();
    // The first empty box in the order of the checks, told and given the
    // focus; false when there is none.
    bool RefuseEmptyBox();
    bool StoreSettings();
};

}  // namespace qv
