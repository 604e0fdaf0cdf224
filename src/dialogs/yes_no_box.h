#pragma once
// Every two-answer question of the program: a small box with the question
// and large "Yes" and "No" buttons. Returns "vbYes" or "vbNo".
//
//   if (YesNoBox("Are you sure you want to delete this item?") == "vbYes") ...

#include <QString>

#include "ui/screen.h"

class QLabel;

namespace qv {

class ClickLabel;

QString YesNoBox(const QString& question);

class Form44 : public Screen {
public:
    Form44() : Screen("Form44") {}

    Ctl<QLabel> Label1{this};                                       // the question
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label2{this};  // Yes
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label3{this};  // No

    void ImgCom1_Click();
    void ImgCom2_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;
    // Closed by the window system: the answer is No, never the last question's.
    void Form_CloseRequest() override;

private:
    void Answer(const char* answer);
};

}  // namespace qv
