#pragma once
// "Main Setup": the register's general settings (type-ahead completion, the
// customer prompt at every sale, the birthday notice and its days, the logo
// picture, the shared database's path and the exit backup's folder) and the
// next invoice number of the shared database. Three Browse buttons open the
// pickers, which write into the boxes. Nothing is stored before " Submit
// Changes", which ends by restarting the main screen on the new settings.

#include <QString>
#include <optional>

#include "setup/settings_rows.h"
#include "ui/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace qv {

class ClickLabel;

class Form8 : public Screen {
public:
    Form8() : Screen("Form8") {}

    static constexpr int kDesignWidth = 10335;
    static constexpr int kDesignHeight = 7095;

    Ctl<QGroupBox> Frame1{this}, Frame2{this}, Frame3{this}, Frame7{this}, Frame6{this}, Frame5{this}, Frame11{this};
    // The options, by pairs: 1 "On" / 2 "Off" (type-ahead), 3 "Yes" / 4 "No"
    // (the customer prompt); check box 1 the birthday notice.
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this};
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, ImgOpt4{this}, ImgUnOpt4{this};
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label4{this}, Label5{this}, Label14{this}, Label15{this};
    Ctl<ClickLabel> Label8{this}, Label3{this}, Label6{this}, Label7{this}, Label20{this}, Label16{this};
    Ctl<QLineEdit> Text6{this};  // the birthday notice's days
    Ctl<QLineEdit> Text2{this};  // the logo picture
    Ctl<QLineEdit> Text3{this};  // the shared database
    Ctl<QLineEdit> Text7{this};  // the backup folder
    Ctl<QLineEdit> Text5{this};  // the next invoice number
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label31{this};  // Browse: the logo
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label28{this};  // Browse: the database
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label29{this};  // Browse: the backup folder
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label27{this};  // Submit Changes
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label39{this};  // Restore Defaults
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label26{this};  // Main Menu
    Ctl<QLabel> ASF{this};

    // An unselected option's picture clicked: it is selected, its partner not.
    void ImgUnOpt_Click(int option);
    bool OptionSelected(int option);
    void ImgUnChk1_Click();  // ticks the birthday notice
    void ImgChk1_Click();    // clears it
    bool BirthdayNoticeTicked();

    void ImgCom2_Click();  // Submit Changes
    void ImgCom3_Click();  // Restore Defaults
    void ImgCom1_Click();  // Main Menu
    void ImgCom4_Click();  // Browse for the logo
    void ImgCom5_Click();  // Browse for the database
    void ImgCom6_Click();  // Browse for the backup folder

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    // Submit Changes is offered only after a load that read every row it saves.
    SettingsLoad settingsLoad_;
    void BuildChoiceFrames();
    void BuildPathFrames();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void LoadSettings();
    bool StoreLocalSettings();
    bool RaiseInvoiceCounter();
};

}  // namespace qv
