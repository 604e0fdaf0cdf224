#pragma once
// The log-in screen: it covers the display and blocks the register until an
// employee's password or the manager password is accepted. Leaving it any
// other way ends the program.
//
//   screen<Form61>().ShowModal();   // returns once someone is logged in

#include "ui/screen.h"

class QLabel;

namespace qv {

class ClickLabel;

class Form61 : public Screen {
public:
    Form61() : Screen("Form61") {}

    // The designed sizes, in twips.
    static constexpr int kDesignWidth = 15225;
    static constexpr int kDesignHeight = 11370;
    static constexpr int kPictureWidth = 15360;
    static constexpr int kPictureHeight = 11520;

    Ctl<QLabel> Image1{this};                                          // the background picture
    Ctl<ClickLabel> ImgCom17{this}, ClkImgCom17{this}, Label30{this};  // "OnScreen Keyboard"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label29{this};    // "Log-In"

    // The last check accepted the password.
    bool LoggedIn = false;
    // False from the screen's load until a log-in is accepted: an unload
    // before that ends the program.
    bool UnloadAllowed = false;

    // Asks for the password (unless the manager switched passwords off) and
    // compares it with every employee's and the manager's: sets LoggedIn and
    // the session's password.
    void CheckLogin();

    void ImgCom1_Click();   // Log-In
    void ImgCom17_Click();  // "OnScreen Keyboard": the same log-in; the box has the keys

protected:
    WindowStyle Style() const override { return WindowStyle::Borderless; }
    void BuildControls() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void TranslateCaptions();
    void Maximize();
    // The accepted password's employee, and the stored passwords it matched
    // brought to the current hashed form.
    void TakeLoggedInEmployee();

    bool restoreNeeded_ = false;  // a matched stored password is plain or has another salt
    // The accepted password is the factory one, and the manager's still is.
    bool factoryPasswordUsed_ = false;
};

}  // namespace qv
