#pragma once
// The markup calculator: the markup percent that turns a supply price into
// a wanted selling price. " Main Menu" hands the result to the item
// editor's markup box.

#include "ui/screen.h"

class QLineEdit;

namespace qv {

class ClickLabel;

class Form27 : public Screen {
public:
    Form27() : Screen("Form27") {}

    static constexpr int kDesignWidth = 3720;
    static constexpr int kDesignHeight = 2760;

    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this};
    Ctl<QLineEdit> Text1{this};                                      // supply price
    Ctl<QLineEdit> Text2{this};                                      // desired sales price
    Ctl<QLineEdit> Text3{this};                                      // the markup (%), not typed into
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label37{this};  // Clear All
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label38{this};  // Calculate
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};  // Main Menu

    void ImgCom3_Click();
    void ImgCom7_Click();
    void ImgCom1_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
