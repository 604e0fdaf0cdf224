#pragma once
// Multiple Funding: one sale paid in up to three parts (cash, charge and
// check, or up to three cards after "Multiple Cards"). TENDER opens the
// screen without blocking; Submit asks for the cash and the check, notes
// the parts and hands the card parts to the card processor one by one.

#include <functional>

#include "ui/screen.h"

class QLineEdit;

namespace qv {

class ClickLabel;

class Form50 : public Screen {
public:
    Form50() : Screen("Form50") {}

    static constexpr int kDesignWidth = 5475;
    static constexpr int kDesignHeight = 3690;

    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this};  // the rows' captions
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this}, ImgChk2{this}, ImgUnChk2{this}, ImgChk3{this}, ImgUnChk3{this};
    Ctl<QLineEdit> Text1{this}, Text2{this}, Text3{this};  // the rows' amounts
    Ctl<ClickLabel> Label4{this};                          // "TOTAL"
    Ctl<QLineEdit> Text4{this};                            // the sum of the three amounts
    Ctl<ClickLabel> Label5{this}, Label6{this};            // the amount due
    Ctl<ClickLabel> Label7{this}, Label8{this};            // "You are $" and the balance
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label23{this};  // Cancel
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label39{this};  // Multiple Cards
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label37{this};  // Submit

    // Ticks or unticks row 1, 2 or 3.
    void TickRow(int row);
    void UntickRow(int row);
    void UpdateTenderBalance();
    void ImgCom1_Click();  // Cancel
    void ImgCom4_Click();  // Multiple Cards
    void ImgCom7_Click();  // Submit

    bool IsCardRow(int row);
    bool RowTicked(int row);
    QLineEdit* AmountBox(int row);
    // The card parts already charged on this screen: a second Submit never
    // charges them again.
    bool RowCharged(int row) const { return charged_[row - 1]; }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    friend void DispatchCardPayments();
    void TranslateCaptions();
    void LockRow(int row);
    void HideMultipleCards();

    // The controls of row 1, 2 or 3.
    struct Row {
        Ctl<ClickLabel>& caption;
        Ctl<ClickLabel>& ticked;
        Ctl<ClickLabel>& unticked;
        Ctl<QLineEdit>& amount;
    };
    Row RowControls(int row);

    bool charged_[3] = {false, false, false};
    int chargingRow_ = 0;     // the card row handed to the processor last
    QString paymentAdded_;    // what the last Submit added to PaymentText
};

// Where a split payment's card parts go: the register's card processor
// (ChargeSplitCardPart); tests put their own.
extern std::function<void(const QString& amount)> ChargeCardPart;

// Charges the first card part of the split payment still pending (row 1,
// then 2, then 3) through the register's card processor; with none left,
// the payment is done and the sale is finished.
void DispatchCardPayments();

}  // namespace qv
