#pragma once
// Pickup and delivery orders, filed under the guest's phone number: the open
// designations, the phone number, and the choice between Delivery and
// Pickup that the order's banner shows while it is placed.

#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class ClickLabel;

class Form55 : public Screen {
public:
    Form55() : Screen("Form55") {}

    static constexpr int kDesignWidth = 4620;
    static constexpr int kDesignHeight = 6150;

    Ctl<QLabel> Label1{this};  // "OPEN ORDERS :"
    Ctl<QListWidget> List1{this};
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this};                    // Delivery (visible ImgOpt1: chosen)
    Ctl<ClickLabel> ImgOpt2{this}, ImgUnOpt2{this};                    // Pickup
    Ctl<QLabel> Label16{this}, Label17{this};                          // "Delivery", "Pickup"
    Ctl<QLabel> Label2{this}, Label3{this};                            // what to type, "Phone #"
    Ctl<QLineEdit> Text3{this};                                        // the phone number
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label30{this};    // " Add New Order"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label4{this};     // " View Existing Order"
    Ctl<ClickLabel> ImgCom65{this}, ClkImgCom65{this}, Label19{this};  // "< Back"

    bool DeliveryChosen();
    void ImgUnOpt1_Click();  // Delivery
    void ImgUnOpt2_Click();  // Pickup
    void List1_Click();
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
