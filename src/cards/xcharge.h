#pragma once
// The X-Charge screen: charges or refunds a card through the X-Charge card
// program, and keeps the shop's X-Charge accounts (table XCharge, the
// passwords sealed). Always modal; the opener chooses sale mode (Credit and
// Debit Sale, Change Processor) or refund mode (Credit and Debit Refund) by
// hiding the other mode's buttons.

#include "cards/card_payments.h"
#include "cards/xcharge_program.h"
#include "ui/screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ClickLabel;

class XCHARGE : public Screen {
public:
    XCHARGE() : Screen("XCHARGE") {}

    static constexpr int kDesignWidth = 8895;
    static constexpr int kDesignHeight = 3735;

    Ctl<QLabel> Image1{this};
    Ctl<QComboBox> Combo1{this};                                       // the X-Charge user id
    Ctl<QLineEdit> Text4{this};                                        // its password, shown as "*"
    Ctl<QLineEdit> Text5{this};                                        // the merchant id, shown as "*"
    Ctl<QPushButton> Command2{this};                                   // Save Account
    Ctl<QPushButton> Command3{this};                                   // Clear Fields
    Ctl<QPushButton> Command1{this};                                   // Remove Account
    Ctl<QLineEdit> TextAmount{this}, Text3{this}, Text2{this};         // amount, invoice, employee
    Ctl<QLineEdit> Text1{this};                                        // the path of the X-Charge program
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label39{this};    // Credit Sale
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label36{this};    // Debit Sale
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label4{this};     // Credit Refund
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label38{this};    // Debit Refund
    Ctl<ClickLabel> ImgCom11{this}, ClkImgCom11{this}, Label32{this};  // Change Processor
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label37{this};    // Cancel

    // The two modes, as the openers set them after the load.
    void HideRefundButtons();
    void HideSaleButtons();

    void Combo1_Click();    // an account picked from the list
    void Command2_Click();  // Save Account
    void Command3_Click();  // Clear Fields
    void Command1_Click();  // Remove Account
    void ImgCom7_Click();   // Credit Sale
    void ImgCom4_Click();   // Debit Sale
    void ImgCom2_Click();   // Credit Refund
    void ImgCom5_Click();   // Debit Refund
    void ImgCom11_Click();  // Change Processor
    void ImgCom1_Click();   // Cancel

    // How the last refund on the screen ended, for its opener.
    CardRefundOutcome RefundOutcome() const { return refundOutcome_; }
    // A transaction is being waited for.
    bool Waiting() const { return waiting_; }

protected:
    void BuildControls() override;
    void Form_Load() override;
    // Closing the window acts as Cancel.
    void Form_CloseRequest() override { ImgCom1_Click(); }
    void Form_Unload() override;

private:
    // How a result file found before anything else was taken.
    enum class Leftover { None, Ours, Foreign };

    void LoadAccounts();
    void Transaction(ClickLabel* normal, ClickLabel* pressed, const char* type);
    bool WaitForResult();
    void Conclude(const QString& type, double amount, const XChargeResult& r, bool late);
    Leftover TakeResultFileFirst(bool pressedForNewTransaction);

    bool waiting_ = false;
    // The transaction given up on (AwaitedTransaction in xcharge.cpp) was
    // started on this load: a result file that shows up later is its result.
    bool awaitedHere_ = false;
    CardRefundOutcome refundOutcome_ = CardRefundOutcome::Cancelled;
};

// A card program's result that came after its screen was closed, or was
// left by an earlier run: read and removed (it holds card data); an
// approval in it is recorded in the card approvals and told. Run at
// start-up, and by itself once a transaction given up on is answered.
void TakeUnclaimedXChargeResult();

}  // namespace qv
