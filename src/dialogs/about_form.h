#pragma once
// The About screen: the program's picture, name and version, and the terms
// under which it is used. Opened from the main screen's menu; OK brings the
// main screen back.

#include "ui/screen.h"

class QLabel;
class QPlainTextEdit;

namespace qv {

class ClickLabel;

class Form11 : public Screen {
public:
    Form11() : Screen("Form11") {}

    Ctl<QLabel> Label2{this};
    Ctl<QPlainTextEdit> Text1{this};  // the agreement
    Ctl<QLabel> Image1{this};
    Ctl<QLabel> Label3{this};  // the name and the version
    Ctl<ClickLabel> ImgCom1{this};
    Ctl<ClickLabel> ClkImgCom1{this};
    Ctl<ClickLabel> Label24{this};  // OK

    void ImgCom1_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;
};

// The menu's "About".
void OpenAbout();

}  // namespace qv
