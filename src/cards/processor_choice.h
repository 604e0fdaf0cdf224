#pragma once
// The card processor choice: X-Charge, MerchantWARE or the shop's own
// processor outside the program, remembered in the register's settings
// (Setup.CCProcessing and CardProcessor). "Process Card" goes on with the
// payment in the chosen way; for the own processor it is the manual card
// entry, which asks only for the card's last four digits.

#include "ui/screen.h"

class QGroupBox;
class QLabel;

namespace qv {

class ClickLabel;

class Form67 : public Screen {
public:
    Form67() : Screen("Form67") {}

    static constexpr int kDesignWidth = 10455;
    static constexpr int kDesignHeight = 7095;

    Ctl<QGroupBox> Frame1{this}, Frame2{this}, Frame3{this};
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};  // X-Charge
    Ctl<ClickLabel> ImgChk2{this}, ImgUnChk2{this};  // MerchantWARE
    Ctl<ClickLabel> ImgChk3{this}, ImgUnChk3{this};  // the own processor
    Ctl<QLabel> Image1{this}, Image2{this}, Image3{this};
    Ctl<QLabel> Label6{this}, Label1{this}, Label2{this};            // the panels' notes
    Ctl<QLabel> Label13{this};                                       // the trademark notice
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label19{this};  // Update
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label39{this};  // Process Card
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label37{this};  // Cancel

    void ImgUnChk1_Click();
    void ImgUnChk2_Click();
    void ImgUnChk3_Click();
    void ImgCom7_Click();  // Process Card
    void ImgCom4_Click();  // Update: the same
    void ImgCom1_Click();  // Cancel

    // The ticked panel: 1 X-Charge, 2 MerchantWARE, 3 the own processor.
    int TickedPanel();

protected:
    void BuildControls() override;
    void Form_Load() override;
    // Closing the window acts as Cancel.
    void Form_CloseRequest() override { ImgCom1_Click(); }

private:
    void Tick(int panel);
    void ProcessCard();
};

}  // namespace qv
