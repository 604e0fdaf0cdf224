#pragma once
// The inventory import: items, their classes and suppliers added and
// updated in bulk from a workbook's first sheet, each value from the column
// its letter box names. " Example Table" shows a workbook laid out the way
// the import reads it.
//
//   screen<Form46>().Show();

#include "ui/screen.h"

class QLineEdit;

namespace qv {

class ClickLabel;
struct ImportLetters;

class Form46 : public Screen {
public:
    Form46() : Screen("Form46") {}

    Ctl<ClickLabel> Label1{this};  // "Excel file's path: "
    Ctl<QLineEdit> Text1{this};    // the workbook's path; "none" at load
    Ctl<ClickLabel> Label18{this}, Label19{this};  // the instruction and the help text

    // The thirteen column-letter boxes in screen order, each with its
    // "Column" label (numbered like the box) and its description label.
    Ctl<QLineEdit> Text2{this}, Text3{this}, Text4{this}, Text5{this}, Text7{this}, Text9{this}, Text10{this},
        Text11{this}, Text13{this}, Text14{this}, Text15{this}, Text16{this}, Text17{this};
    Ctl<ClickLabel> Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label7{this}, Label9{this}, Label10{this},
        Label11{this}, Label13{this}, Label14{this}, Label15{this}, Label16{this}, Label17{this};
    Ctl<ClickLabel> Label20{this}, Label21{this}, Label22{this}, Label23{this}, Label25{this}, Label27{this},
        Label28{this}, Label29{this}, Label31{this}, Label32{this}, Label33{this}, Label34{this}, Label35{this};

    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label38{this};  // Example Table
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label39{this};  // Select File
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label40{this};  // Import Data
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label37{this};  // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label36{this};  // Main Menu

    void ImgCom2_Click();  // the import
    void ImgCom4_Click();  // the example workbook
    void ImgCom7_Click();  // the workbook picker
    void ImgCom3_Click();
    void ImgCom1_Click();

    // What the letter boxes hold now.
    ImportLetters Letters() const;

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    struct Row;
    static const Row kRows[13];
    void TranslateCaptions();
    void Import();
};

}  // namespace qv
