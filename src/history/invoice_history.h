#pragma once
// The invoice history screen: finds past invoices (by number, or all the
// invoices of a customer by last name, home phone or e-mail address), shows
// the header and lines of the invoice found, and from there reprints it or
// refunds it whole or line by line.
//
// The screen has four uses, each opened fresh:
//   screen<Form15>().OpenLookup();   // "Lookup Past Invoices": the search options, no printing or refunds
//   screen<Form15>().OpenReprint();  // "Reprint Past Invoices": by number, RePrint
//   screen<Form15>().OpenRefund();   // "Refund" (the caller checks pass6): by number, both refunds
//   screen<Form15>().LoadUnseen();   // "Print Last Invoice" and the card copy: never shown
// The unseen callers then write a number into Text1 and run Find
// (ImgCom3_Click) themselves.

#include <QString>

#include "ui/screen.h"
#include "ui/data_control.h"

class QGroupBox;
class QLineEdit;
class QTableView;

namespace qv {

class ClickLabel;

class Form15 : public Screen {
public:
    Form15() : Screen("Form15") {}

    static constexpr int kDesignWidth = 11880;
    static constexpr int kDesignHeight = 8655;

    // ---- opening ----
    void OpenLookup();
    void OpenReprint();
    void OpenRefund();
    void LoadUnseen();

    // ---- search ----
    Ctl<QGroupBox> Frame1{this};  // "Search Invoice Database by :"
    Ctl<ClickLabel> ImgOpt1{this}, ImgOpt2{this}, ImgOpt3{this}, ImgOpt4{this};
    Ctl<ClickLabel> ImgUnOpt1{this}, ImgUnOpt2{this}, ImgUnOpt3{this}, ImgUnOpt4{this};
    Ctl<ClickLabel> Label14{this}, Label15{this}, Label16{this}, Label17{this};  // the options' captions
    Ctl<ClickLabel> Label1{this};                                                // the prompt of Text1
    Ctl<QLineEdit> Text1{this};                                                  // invoice number or search word
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label25{this};              // Find

    // ---- the result ----
    Ctl<QGroupBox> Frame2{this};  // "Result"
    Ctl<QLineEdit> Text12{this};  // invoice number
    Ctl<QLineEdit> Text13{this};  // date
    Ctl<QLineEdit> Text8{this};   // time
    Ctl<QLineEdit> Text9{this};   // salesperson
    Ctl<QLineEdit> Text11{this};  // register
    Ctl<QLineEdit> Text7{this};   // location
    Ctl<QLineEdit> Text4{this};   // customer number
    Ctl<QLineEdit> Text5{this};   // customer name
    Ctl<QLineEdit> Text2{this};   // customer's home phone
    Ctl<QLineEdit> Text3{this};   // customer's e-mail addresses
    Ctl<QLineEdit> Text6{this};   // payment
    Ctl<ClickLabel> Label2{this}, Label3{this}, Label7{this}, Label4{this}, Label5{this}, Label6{this}, Label8{this},
        Label9{this}, Label10{this}, Label11{this}, Label13{this};  // the boxes' captions
    Ctl<QTableView> DataGrid1{this};
    Ctl<DataControl> Adodc1{this};  // steps through the rows of the last search
    Ctl<ClickLabel> Label12{this};  // "This invoice has been refunded already !"

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label21{this};  // RePrint
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label19{this};  // Refund All
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label22{this};  // Refund Selected
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label18{this};  // Main Menu
    Ctl<ClickLabel> ASF{this};                                       // scratch label of caption fitting

    // ---- handlers ----
    void ImgCom3_Click();             // Find
    void ImgCom1_Click();             // RePrint
    void ImgCom4_Click();             // Refund All
    void ImgCom2_Click();             // Refund Selected
    void ImgCom5_Click();             // Main Menu
    void ImgUnOpt_Click(int option);  // options 1 to 4
    void Text1_KeyPress(int& keyAscii);
    void DataGrid1_GotFocus();

    // The search option selected: 1 invoice number, 2 last name, 3 phone, 4 e-mail.
    int SelectedOption();
    // True once the grid has had the focus; Refund Selected takes its current row then.
    bool LineSelected = false;
    // The invoice the last successful number search found (and the screen
    // shows); 0 before any.
    long FoundInvoice() const { return found_.number; }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    enum class Mode { Lookup, Reprint, Refund, Unseen };

    // The invoice found, as stored: what RePrint and the refunds act on.
    struct Found {
        long number = 0;
        long customer = 0;
        QString payment, salesperson;
    };

    void BuildSearch();
    void BuildResult();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void ReloadAs(Mode mode);
    void HideButton(ClickLabel* normal, ClickLabel* pressed, ClickLabel* caption);
    void SearchCustomerLines(int option);
    void ShowRefundedState();

    // RePrint without the button's press (the refunds and the card copy run it).
    void Reprint();

    // The refunds: whether one may start on what the screen shows, and the
    // common ending.
    bool RefundCanStart();
    void EndRefund(bool reprinted);

    Mode mode_ = Mode::Lookup;
    Found found_;
};

}  // namespace qv
