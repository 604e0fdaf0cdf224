#pragma once
// The MerchantWARE screen: charges a card through the processor's hosted
// payment pages, shown in a browser on the screen, and keeps the shop's
// MerchantWARE accounts (table MerchantWARE, the keys sealed). The card is
// entered on the processor's pages only; the outcome comes back in the
// address of the result page they lead to. Always modal, sale mode only.

#include "cards/card_approvals.h"
#include "cards/merchantware_post.h"
#include "ui/screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineView;

namespace qv {

class ClickLabel;

class MerchantWare : public Screen {
public:
    MerchantWare() : Screen("MerchantWare") {}

    static constexpr int kDesignWidth = 10080;
    static constexpr int kSmallHeight = 3045;   // the account details shown
    static constexpr int kLargeHeight = 10080;  // the processor's pages shown

    Ctl<QGroupBox> Frame1{this};                   // "Transaction Details"
    Ctl<QComboBox> Combo1{this};                   // the account name
    Ctl<QLineEdit> Text1{this};                    // the site id, shown as "*"
    Ctl<QLineEdit> Text2{this};                    // the key, shown as "*"
    Ctl<QPushButton> Command1{this};               // Save Account
    Ctl<QPushButton> Command2{this};               // Clear Fields
    Ctl<QPushButton> Command18{this};              // Remove Account
    Ctl<QLineEdit> TextAmount{this}, Text3{this};  // amount, invoice
    Ctl<QCheckBox> Check1{this};                   // "Force duplicate"
    Ctl<QLabel> Image2{this};
    // The browser, made at the first post (start-up does not pay for it).
    Ctl<QWebEngineView> Wb{this};
    Ctl<QLabel> lblResult{this}, lblRefID{this}, lblAuthCode{this}, lblLast4Digits{this};
    Ctl<ClickLabel> ImgCom11{this}, ClkImgCom11{this}, Label32{this};  // Change Processor
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label37{this};    // Cancel
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label1{this};     // Process Card

    void Combo1_Click();     // an account picked from the list
    void Command1_Click();   // Save Account
    void Command2_Click();   // Clear Fields
    void Command18_Click();  // Remove Account
    void ImgCom2_Click();    // Process Card
    void ImgCom11_Click();   // Change Processor
    void ImgCom1_Click();    // Cancel
    // A page finished loading in the browser, at `address`.
    void Wb_DocumentComplete(const QString& address);

    // The processor's pages are on view.
    bool BrowserShown();

protected:
    void BuildControls() override;
    void Form_Load() override;
    // Closing the window acts as Cancel.
    void Form_CloseRequest() override { ImgCom1_Click(); }

private:
    // An answer that proves the payment: the sale goes on.
    void TakeApproved(const MerchantWareResult& r, const CardApproval& approval);
    void LoadAccounts();
    void ShowDetails(bool details);
    QWebEngineView* Browser();
    bool BrowserOffline();
};

}  // namespace qv
