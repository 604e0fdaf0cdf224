#pragma once
// The employee editor: one Employee row at a time, with the employee's names,
// pay data and deductions, log-in password, twelve access rights and address.
// It opens empty, ready to add an employee; typing a number that a row has
// (leaving the number box, or Enter in it) brings that employee up for
// Update or Delete.
//
// Reached from the employee grid, which loads it and shows it modeless:
//   screen<Form17>().Show();
// It leaves by " Main Menu" to the main screen.
//
// Passwords are stored hashed (mainscreen/passwords.h) and never shown: the
// password box opens empty, and an Update with the box left empty keeps the
// stored password.

#include <QList>
#include <QString>
#include <utility>

#include "db/loaded_record.h"
#include "ui/changed_elsewhere.h"
#include "ui/screen.h"

class QGroupBox;
class QLineEdit;

namespace qv {

class ClickLabel;
class MultiLineBox;
class DbHandle;
class Recordset;

class Form17 : public Screen {
public:
    Form17() : Screen("Form17") {}

    static constexpr int kDesignWidth = 12690;
    static constexpr int kDesignHeight = 7800;
    static constexpr int kRights = 12;  // pass1 .. pass12: check boxes 3 .. 14
    static constexpr int kCommentsLength = 250;

    // ---- boxes ----
    Ctl<QLineEdit> Text1{this};       // empnumber
    Ctl<QLineEdit> Text2{this};       // empfn
    Ctl<QLineEdit> Text3{this};       // empln
    Ctl<QLineEdit> Text4{this};       // payrate
    Ctl<QLineEdit> Text5{this};       // the log-in password (masked)
    Ctl<QLineEdit> Text6{this};       // dednotes
    Ctl<QLineEdit> Text7{this};       // deduction1
    Ctl<QLineEdit> Text8{this};       // deduction2
    Ctl<QLineEdit> Text9{this};       // deduction3
    Ctl<QLineEdit> Text10{this};      // city
    Ctl<QLineEdit> Text11{this};      // Cell
    Ctl<QLineEdit> Text12{this};      // home
    Ctl<QLineEdit> Text13{this};      // State
    Ctl<QLineEdit> Text14{this};      // Zip
    Ctl<QLineEdit> Text15{this};      // Email
    Ctl<QLineEdit> Text16{this};      // birth
    Ctl<QLineEdit> Text17{this};      // Street
    Ctl<MultiLineBox> Text18{this};   // Comments
    Ctl<QLineEdit> Text19{this};      // hire

    // ---- captions ----
    Ctl<QGroupBox> Frame1{this};  // "Employee Security Settings"
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this},
        Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this}, Label14{this},
        Label15{this}, Label16{this}, Label17{this}, Label18{this}, Label19{this}, Label20{this}, Label21{this},
        Label22{this}, Label23{this};
    // The rights' captions, pass1 .. pass12 in that order.
    Ctl<ClickLabel> Label24{this}, Label25{this}, Label26{this}, Label27{this}, Label32{this}, Label33{this},
        Label34{this}, Label35{this}, Label28{this}, Label29{this}, Label30{this}, Label31{this};
    Ctl<ClickLabel> ASF{this};  // scratch label of caption fitting

    // ---- check boxes: 1 hourly, 2 commision, 3 .. 14 the rights ----
    // Checked while the ImgChk picture is shown.
    ClickLabel* ImgChk(int box);
    ClickLabel* ImgUnChk(int box);
    bool Checked(int box);
    void SetChecked(int box, bool checked);

    // ---- picture buttons and their captions ----
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label36{this};  // Clear All
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label37{this};  // Delete
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label38{this};  // Update
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label39{this};  // Add
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label40{this};  // Main Menu

    // ---- handlers ----
    void ImgCom2_Click();  // Add
    void ImgCom4_Click();  // Update
    void ImgCom3_Click();  // Delete
    void ImgCom5_Click();  // Clear All
    void ImgCom1_Click();  // Main Menu
    void ImgChk_Click(int box);
    void ImgUnChk_Click(int box);
    void Text1_LostFocus();  // load by number
    void Text1_KeyPress(int& keyAscii);
    void Text4_LostFocus();

    // Existing-record mode (Update and Delete shown) or new-record mode (Add).
    bool ExistingRecordMode();

    // The first Employee row whose number, trimmed, is the typed number,
    // trimmed (letter case counts); the recordset stays on it. False when
    // none is. Every screen that finds an employee by number uses it.
    static bool FindEmployee(Recordset& employees, const QString& typed);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    struct CheckBox {
        ClickLabel* on = nullptr;
        ClickLabel* off = nullptr;
    };

    void BuildRecordBoxes();
    void BuildSecurityFrame();
    void BuildPayBoxes();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void ShowExistingRecordMode(bool existing);

    // The checks of Add and Update, in order: true when every box passes;
    // otherwise the refusal has been shown and its box has the focus.
    bool BoxesPass();
    // Their question: true for Yes.
    bool Confirmed();
    void RefuseTakenNumber();
    static bool NumberTaken(const QString& number);
    // The address and contact boxes by their fields ("none" when empty).
    QList<std::pair<QString, QLineEdit*>> AddressBoxes();
    // The fields Add and Update write alike: the Yes/No fields and the
    // address, contact and comments fields.
    void WriteChecksAndAddress(Recordset& row);
    // Whether the boxes show the employee a lookup loaded under the number
    // typed now.
    bool ShowsLoadedEmployee();
    // How that employee stands now beside the row the typed number finds
    // (the table on it when `found`); run inside the write's transaction.
    StoredState ShownEmployeeNow(DbHandle& employees, bool found);
    // A write refused: the employee shown again as stored (the screen
    // cleared when gone), and the message.
    void ShowStoredEmployeeAgain(StoredState state, ShownRecordUse use = ShownRecordUse::Save);
    // The employee the boxes show, as its row was read by the lookup: the one
    // row Update writes, and only while it still reads so.
    LoadedRecord loaded_;
    void FillFromRow(Recordset& row);
    void ClearBoxes();

    CheckBox checks_[2 + kRights + 1];  // by box number, 1 .. 14
    bool leftByFocus_ = false;          // Text1's LostFocus ran since the Enter
};

}  // namespace qv
