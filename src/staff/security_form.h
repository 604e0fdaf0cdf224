#pragma once
// The Security screen: the register's manager password is changed here, or
// passwords are switched off on this register. Either way the old password
// is asked first (offered by the screen while it is still the factory
// password, or while passwords are off), and the main screen then starts
// again with a new log-in under the new setting; the open sale stays.
//
// Opened from the main screen's "Setup" -> "Security" (right pass7),
// modeless:
//   screen<Form10>().Show();

#include "ui/click_label.h"
#include "ui/screen.h"

class QLineEdit;

namespace qv {

class Form10 : public Screen {
public:
    Form10() : Screen("Form10") {}

    static constexpr int kDesignWidth = 5085;
    static constexpr int kDesignHeight = 3765;

    Ctl<QLineEdit> Text1{this};  // the old password
    Ctl<QLineEdit> Text2{this};  // the new password
    Ctl<QLineEdit> Text3{this};  // the new password again
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this};
    // "Disable all Passwords (no protection needed)": on while ImgChk1 shows.
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this}, Label4{this};
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label22{this};  // Submit Changes
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label5{this};   // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label6{this};   // Main Menu

    void ImgCom2_Click();  // Submit Changes
    void ImgCom3_Click();  // Clear All
    void ImgCom1_Click();  // Main Menu
    void ImgChk1_Click();    // the switch turned off
    void ImgUnChk1_Click();  // the switch turned on

    bool DisableChecked() { return !ImgChk1->isHidden(); }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    // Stores the new manager password (or "disabled") when the old one is
    // right, tells the outcome, and starts the main screen again.
    void ReplaceManagerPassword(const QString& newStored, const QString& doneMessage);
};

}  // namespace qv
