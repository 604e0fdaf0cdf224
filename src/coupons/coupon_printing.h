#pragma once
// Coupon printing: a list of saved coupons, each with its number of copies,
// printed one under the other on the barcode printer ("One column of
// coupons"), or copies of the first one on a sheet of labels ("Full Sheet")
// through the merge file "C:\CMM.txt" and a print preview of the sheet.
//
// Every coupon is read through the coupon designer, loaded hidden: the
// designer is the one place where a saved coupon becomes lines, fonts and a
// code. A one-column print unloads it at the end; a sheet leaves it loaded
// and hidden.

#include <QString>
#include <Qt>
#include <optional>

#include "ui/click_label.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class Form59;
class Printer;

class PrintCoupons : public Screen {
public:
    PrintCoupons() : Screen("PrintCoupons") {}

    static constexpr int kDesignWidth = 5895;
    static constexpr int kDesignHeight = 6375;

    // The merge file of the sheet format, in its stored (Windows) form.
    static constexpr const char* kMergeFile = "C:\\CMM.txt";

    Ctl<QLineEdit> Text8{this};   // vertical spacing between coupons (tens of twips)
    Ctl<QLineEdit> Text11{this};  // label product of the sheet
    Ctl<QLineEdit> Text9{this};   // first label position on the sheet
    Ctl<QLineEdit> Text10{this};  // copies of the coupon to add
    Ctl<QComboBox> Combo1{this};  // the saved coupons but the example
    Ctl<QListWidget> List1{this}, List2{this};  // the print list: names, copies
    Ctl<QPushButton> Command2{this}, Command9{this};  // Add, Clear

    Ctl<QGroupBox> Frame1{this}, Frame4{this};
    Ctl<ClickLabel> ImgOpt8{this}, ImgUnOpt8{this};  // One column of coupons
    Ctl<ClickLabel> ImgOpt9{this}, ImgUnOpt9{this};  // Full Sheet
    Ctl<ClickLabel> Image1{this}, Image2{this};
    Ctl<ClickLabel> Label4{this}, Label5{this}, Label6{this}, Label8{this}, Label9{this}, Label12{this},
        Label13{this}, Label14{this}, Label15{this};
    Ctl<QLabel> ASF{this};
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label34{this};  // Print Coupons
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label35{this};  // < Back

    // ---- handlers ----
    void Command2_Click();  // Add
    void Command9_Click();  // Clear
    void ImgUnOpt8_Click();
    void ImgUnOpt9_Click();
    void ImgCom6_Click();  // Print Coupons
    void ImgCom1_Click();  // < Back

    bool OneColumn() { return !ImgOpt8->isHidden(); }
    // True while a print runs: Print and Back do nothing then.
    bool Printing() const { return printing_; }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildFormat();
    void BuildList();
    void ConnectHandlers();
    void TranslateCaptions();

    // Printing (coupon_print_jobs.cpp).
    void PrintColumn();
    void PrintCouponOnce(Printer& printer, Form59& designer);
    void PrintSheet();
    // The listed coupons (the first only, `firstOnly`) whose barcodes fit a
    // room `roomInches` wide, read or narrowed; those that do not are told,
    // naming `room`, and false returned: nothing is to be printed.
    bool BarcodesFit(Form59& designer, double roomInches, const QString& room, bool firstOnly);

    bool printing_ = false;
};

// Where the one-column print starts a line `textWidth` twips wide on a
// printable width of `scaleWidth` twips, less the register's horizontal
// margin and 86 twips: none for a left line (it starts where the printer
// stands), else right-aligned or centred, computed in single precision.
std::optional<double> CouponLineX(Qt::Alignment alignment, double scaleWidth, double textWidth);

}  // namespace qv
