#pragma once
// The open orders by designation, opened over the floor view: every
// designation with open lines, and a box for the designation of the order to
// start or to view (a table, a stool, a guest's initials, any name).

#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class ClickLabel;

class Form39 : public Screen {
public:
    Form39() : Screen("Form39") {}

    static constexpr int kDesignWidth = 4515;
    static constexpr int kDesignHeight = 5940;

    Ctl<QLabel> Label1{this};  // "OPEN ORDERS :"
    Ctl<QListWidget> List1{this};
    Ctl<QLabel> Label2{this};  // what to type
    Ctl<QLineEdit> Text1{this};
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label30{this};    // " Add New Order"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label3{this};     // " View Existing Order"
    Ctl<ClickLabel> ImgCom65{this}, ClkImgCom65{this}, Label19{this};  // "< Back"

    void List1_Click();
    void Text1_KeyPress(int& keyAscii);  // Enter starts an order
    void ImgCom4_Click();
    void ImgCom2_Click();
    void ImgCom65_Click();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
