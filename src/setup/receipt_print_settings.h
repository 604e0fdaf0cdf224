#pragma once
// "Invoice / Receipt Setup": the receipts' font and size, whether the logo,
// the invoice number as a barcode and the customer's name, address and
// phone numbers are printed (for the whole shop, in the shared Setup6), and
// by how many percent this register's receipts are narrowed (its own
// Setup). The printing reads these at every print, so a save shows no
// message, leaves the open sale alone and only goes back to the main screen.

#include "setup/settings_rows.h"
#include "ui/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace qv {

class ClickLabel;

class Form60 : public Screen {
public:
    Form60() : Screen("Form60") {}

    static constexpr int kDesignWidth = 9300;
    static constexpr int kDesignHeight = 4335;

    Ctl<QGroupBox> Frame1{this}, Frame2{this}, Frame3{this}, Frame4{this}, Frame5{this}, Frame6{this}, Frame7{this};
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this};
    // The five switches, each a Yes and a No option: 1/2 the logo, 3/4 the
    // barcode, 5/6 the customer's name, 7/8 the address, 9/10 the phones.
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this};
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, ImgOpt4{this}, ImgUnOpt4{this};
    Ctl<ClickLabel> ImgOpt5{this}, ImgUnOpt5{this}, ImgOpt6{this}, ImgUnOpt6{this};
    Ctl<ClickLabel> ImgOpt7{this}, ImgUnOpt7{this}, ImgOpt8{this}, ImgUnOpt8{this};
    Ctl<ClickLabel> ImgOpt9{this}, ImgUnOpt9{this}, ImgOpt10{this}, ImgUnOpt10{this};
    Ctl<ClickLabel> Label5{this}, Label6{this}, Label7{this}, Label8{this}, Label9{this}, Label10{this};
    Ctl<ClickLabel> Label11{this}, Label12{this}, Label13{this}, Label14{this};
    Ctl<QLineEdit> Text1{this};  // the font's name
    Ctl<QLineEdit> Text2{this};  // its size in points
    Ctl<QSlider> Slider1{this};  // the width reduction in percent
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label39{this};  // Restore Defaults
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label15{this};  // Submit Changes
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label16{this};  // Main Menu
    Ctl<QLabel> ASF{this};

    // An unselected option's picture clicked: it is selected, its partner not.
    void ImgUnOpt_Click(int option);
    bool OptionSelected(int option);

    void ImgCom2_Click();  // Submit Changes
    void ImgCom3_Click();  // Restore Defaults
    void ImgCom1_Click();  // Main Menu

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    // Submit Changes is offered only after a load that read every row it saves.
    SettingsLoad settingsLoad_;
    void BuildFontFrame();
    void BuildSwitchFrames();
    void BuildButtons();
    void TranslateCaptions();
    void LoadSettings();
    bool StoreSettings();
};

}  // namespace qv
