#pragma once
// The Discount button's chooser: a percentage off each item as it is rung
// up (or off the chosen line), a percentage of everything rung up so far,
// or a fixed amount. Next> hands over to the main screen's discount.

#include "ui/screen.h"

class QGroupBox;
class QLabel;

namespace qv {

class ClickLabel;

class DiscountOptions : public Screen {
public:
    DiscountOptions() : Screen("DiscountOptions") {}

    static constexpr int kDesignWidth = 4575;
    static constexpr int kDesignHeight = 4095;

    Ctl<QLabel> Label2{this};  // the heading
    Ctl<QGroupBox> Frame5{this}, Frame1{this}, Frame2{this};
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, Label16{this};     // a percentage per item
    Ctl<ClickLabel> ImgOpt2{this}, ImgUnOpt2{this}, Label1{this};      // a percentage of the sale
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, Label3{this};      // a fixed amount
    Ctl<ClickLabel> ImgCom24{this}, ClkImgCom24{this}, Label26{this};  // Next>
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label28{this};    // Cancel

    void ImgUnOpt_Click(int kind);  // kinds 1 to 3
    void ImgCom24_Click();
    void ImgCom3_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
