#pragma once
// The checkout customer screen: with customer data switched on, every paid
// sale ends here. The cashier finds the guest by name, phone or e-mail, adds
// a new one or updates the one shown, and the screen attaches that customer
// to the sale and has the sale stored and printed. It has no close box and
// no cancel button; a cancelled name prompt leaves a cash or check sale open.
//
//   const bool stored = screen<Form5>().TakeSaleCustomer(doneMessage);

#include "customers/capture_screen.h"
#include "dialogs/onscreen_keyboard.h"

class QGroupBox;

namespace qv {

class Form5 : public CaptureScreen {
public:
    Form5();

    static constexpr int kDesignWidth = 14850;
    static constexpr int kDesignHeight = 9015;

    // Shows the screen modally for the paid sale; true when the sale was stored.
    bool TakeSaleCustomer(const QString& doneMessage);

    // The keyboard button and its caption, and the keyboard's frame.
    Ctl<ClickLabel> ImgCom73{this}, ClkImgCom73{this}, Label30{this};
    Ctl<QGroupBox> Frame1{this};
    OnScreenKeyboard* Keyboard();

    void ImgCom73_Click();  // the keyboard shown or hidden

protected:
    void BuildOwnControls() override;
    void Form_Load() override;
    void TranslateOwnCaptions() override;
    void EndWithCustomer() override { AttachCustomerAndFinish(); }
    void NamePromptCancelled(bool update) override;
    void CustomerNotFound() override { AttachCustomerAndFinish(); }

private:
    // The customer of Text4 attached and the sale stored; a number no
    // customer has leaves the sale with the walk-in customer.
    void AttachCustomerAndFinish();

    KeyboardState keyboardState_;
    OnScreenKeyboard* keyboard_ = nullptr;
    QString doneMessage_;
    bool saleStored_ = false;
};

}  // namespace qv
