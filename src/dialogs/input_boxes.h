#pragma once
// The program's own text and password input boxes: a prompt, an entry box,
// OK, Cancel and a built-in on-screen keyboard shown on request.
//
//   const QString name = TextInputBox("Please enter the new item number:", "");
//   if (InputBoxCancelled) { InputBoxCancelled = false; return; }

#include <QString>

#include "dialogs/onscreen_keyboard.h"
#include "ui/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace qv {

class ClickLabel;

// Asks for a line of text. Returns it without leading and trailing blanks;
// empty after Cancel (InputBoxCancelled then true) and after an empty answer.
QString TextInputBox(const QString& prompt, const QString& defaultText = QString());
// The same with every character of the entry shown as "*".
QString PasswordInputBox(const QString& prompt, const QString& defaultText = QString());

// The screen behind both boxes.
class InputBoxScreen : public Screen {
public:
    Ctl<QLabel> Label1{this};  // the prompt
    Ctl<QLineEdit> Text1{this};
    Ctl<ClickLabel> ImgCom71{this}, ClkImgCom71{this}, Label26{this};  // Cancel
    Ctl<ClickLabel> ImgCom72{this}, ClkImgCom72{this}, Label2{this};   // OK
    Ctl<ClickLabel> ImgCom73{this}, ClkImgCom73{this}, Label30{this};  // keyboard
    Ctl<QGroupBox> Frame1{this};
    Ctl<QLabel> ASF{this};
    Ctl<OnScreenKeyboard> Keyboard{this};

    // Kept for the whole run, like every keyboard's Shift and Caps Lock.
    KeyboardState keyboardState;

    // Loads the box, shows the prompt and the default (selected) and waits.
    QString Ask(const QString& prompt, const QString& defaultText);

    void ImgCom71_Click();  // Cancel
    void ImgCom72_Click();  // OK
    void ImgCom73_Click();  // keyboard shown or hidden
    void Text1_KeyPress(int& keyAscii);

    static constexpr int kSmallWidth = 8280, kSmallHeight = 1575;
    static constexpr int kLargeWidth = 11895, kLargeHeight = 4935;

protected:
    struct Design {
        bool masked;
        int cancelCaptionTop, okCaptionTop;
        int asfLeft, asfTop;
    };
    InputBoxScreen(const char* name, const Design& design) : Screen(name), design_(design) {}

    void BuildControls() override;
    void Form_Load() override;
    // The window system's close acts as Cancel: the caller never gets an
    // earlier box's answer back.
    void Form_CloseRequest() override;

private:
    void TranslateCaptions();
    void Accept();
    void Cancel();
    Design design_;
};

class Form43 : public InputBoxScreen {
public:
    Form43() : InputBoxScreen("Form43", {false, 325, 1045, 8880, 720}) {}
};

class PassInputForm : public InputBoxScreen {
public:
    PassInputForm() : InputBoxScreen("PassInputForm", {true, 330, 1050, 9120, 840}) {}
};

}  // namespace qv
