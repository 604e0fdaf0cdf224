#pragma once
// The customer records editor: finds a stored customer by name, phone or
// e-mail address as the boxes are left, adds the typed customer under the
// next customer number, rewrites or blanks the shown one.
//
// Opened modeless from the main screen's Customer menu. The appointment
// book drives it loaded but unseen:
//   Form21& e = screen<Form21>(); e.Load();
//   e.Text1->setText(first); e.Text2->setText(last); e.Text3->setText(phone);
//   e.ImgCom1_Click();   // Submit: asks nothing when both names are there
//   e.Unload();
// or opens it on a customer of its names:
//   e.OpenForNames(first, last);   // emptied first, then the lookup, shown

#include "customers/customer_screen.h"

namespace qv {

class Form21 : public CustomerScreen {
public:
    Form21();

    static constexpr int kDesignWidth = 9000;
    static constexpr int kDesignHeight = 10620;

    // ---- captions ----
    Ctl<ClickLabel> Label4{this}, Label10{this}, Label20{this}, Label21{this}, Label11{this}, Label9{this},
        Label17{this}, Label16{this}, Label15{this}, Label3{this}, Label7{this}, Label8{this}, Label5{this},
        Label19{this}, Label6{this}, Label12{this}, Label13{this};

    // ---- the buttons of this screen and the buttons' captions ----
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this};  // Main Menu
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this};  // Clear All
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this};  // Delete: blanks the shown customer
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this};  // Browse
    Ctl<ClickLabel> Label24{this}, Label36{this}, Label38{this}, Label35{this}, Label39{this}, Label26{this},
        Label22{this}, Label23{this};

    // ---- opening: every way in empties the editor first, so that it never
    // shows one customer's number under another's names ----
    // Loads and shows the editor empty, adding a customer.
    void OpenEmpty();
    // Loads the editor, writes the names, looks the customer up as leaving
    // the last-name box does, and shows it.
    void OpenForNames(const QString& first, const QString& last);

    // ---- handlers ----
    void ImgCom1_Click();  // Submit: SubmitCustomer
    void ImgCom2_Click();  // Update: UpdateCustomer
    void ImgCom7_Click();  // Delete: BlankCustomer
    void ImgCom6_Click();  // Clear All
    void ImgCom4_Click();  // Main Menu
    void ImgCom9_Click();  // Browse: the picture picker

    // Set by FindDuplicateName when the typed name is on file; Submit clears it.
    bool DuplicateNameFound = false;
    void FindDuplicateName();

protected:
    void BuildControls() override;
    void Form_Load() override;
    void EnterFoundState() override;
    void EnterAddingState() override;

private:
    void BuildBoxes();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void LoadEmpty();

    // Asks for a missing first or last name; a cancelled prompt empties the
    // editor, is told, and gives false.
    bool NamesGiven();
    void SubmitCustomer();
    void UpdateCustomer();
    void BlankCustomer();
    // Back to adding a customer: every box and the e-mail list emptied,
    // the Individual layout, Submit offered. The focus stays where it is.
    void ResetCustomerEditor();
};

}  // namespace qv
