#pragma once
// The barcode label screen: shelf labels of an item (or of a list of items)
// whose barcode the register's scanner reads back as the item number. Three
// lines a label: the item number as a Code 39 symbol, the description and
// the price. Printed one under the other on the label printer, or onto a
// sheet of labels through the merge file "C:\BCMM.txt". Its sizes, count,
// spacing and label product are kept in the register's Setup row
// (`barcodefont`, six texts joined by "/").
//
// The item editor opens it: Load(), then Text1 = "*" + number + "*",
// Text2 = description, Text3 = price text, then Show().

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/click_label.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class LongJob;
class Printer;

class Form24 : public Screen {
public:
    Form24() : Screen("Form24") {}

    static constexpr int kDesignWidth = 5895;
    static constexpr int kDesignHeight = 8445;
    static constexpr int kListModeGrowth = 2375;  // the list frame's room

    // The merge file of the sheet format, in its stored (Windows) form.
    static constexpr const char* kMergeFile = "C:\\BCMM.txt";

    // ---- the preview and working boxes, the settings ----
    Ctl<QLineEdit> Text1{this};   // barcode line: "*" + item number + "*"
    Ctl<QLineEdit> Text2{this};   // description
    Ctl<QLineEdit> Text3{this};   // price text
    Ctl<QLineEdit> Text4{this};   // description font size
    Ctl<QLineEdit> Text5{this};   // barcode font size
    Ctl<QLineEdit> Text6{this};   // price font size
    Ctl<QLineEdit> Text7{this};   // number of labels
    Ctl<QLineEdit> Text8{this};   // spacing before each label (tens of twips)
    Ctl<QLineEdit> Text9{this};   // first position on the sheet
    Ctl<QLineEdit> Text10{this};  // labels of a list line to add
    Ctl<QLineEdit> Text11{this};  // label product

    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this}, Label7{this},
        Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this}, Label14{this},
        Label15{this}, Label47{this}, ASF{this};
    Ctl<QGroupBox> Frame1{this}, Frame4{this};

    Ctl<ClickLabel> ImgOpt8{this}, ImgUnOpt8{this};  // One column of labels
    Ctl<ClickLabel> ImgOpt9{this}, ImgUnOpt9{this};  // Full Sheet
    Ctl<ClickLabel> ImgChk4{this}, ImgUnChk4{this};  // list mode

    // ---- the list ----
    Ctl<QComboBox> Combo1{this};
    Ctl<QPushButton> Command1{this}, Command9{this};  // Add, Clear
    Ctl<QListWidget> List1{this}, List2{this};        // item numbers, quantities
    Ctl<QListWidget> List3{this}, List4{this};        // hidden: descriptions, price texts

    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label34{this};  // Print Label(s)
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label35{this};  // < Back

    // ---- handlers ----
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void ImgUnOpt8_Click();
    void ImgUnOpt9_Click();
    void ImgUnChk4_Click();
    void ImgChk4_Click();
    void Command1_Click();
    void Command9_Click();
    void ImgCom6_Click();  // Print Label(s)
    void ImgCom1_Click();  // < Back

    bool ListMode() { return !ImgChk4->isHidden(); }
    bool SheetFormat() { return !ImgOpt9->isHidden(); }
    // The combo box's prompt while no item number is chosen.
    static QString ItemPrompt();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildSettings();
    void BuildFormat();
    void BuildList();
    void BuildPreview();
    void ConnectHandlers();
    void TranslateCaptions();
    void LoadSettings();
    void MoveForListMode(int by);
    void FillItemChoice();

    // Printing (barcode_label_print.cpp).
    bool SettingsAreNumbers();
    // False when no line is left to print.
    bool LookUpListLines();
    // The barcode texts of the labels to print: each list line's, or the
    // preview's.
    QStringList BarcodeTexts(bool list);
    void TellNumbersWithoutBarcode(bool list);
    // Whether every barcode fits the room it is printed in (the label
    // printer's width, a label of the sheet), read or narrowed; those that
    // do not are told, and nothing is to be printed.
    bool BarcodesFit(bool list);
    void CopyListLine(int line);
    void PrintOnLabelPrinter(bool list);
    void PrintLabels(Printer& printer, LongJob& job);
    void PrintCentred(Printer& printer, const QString& text);
    void PrintSheet(bool list);
    void MailMergeLabels();
};

// The price text of a list label for an Inventory row's supply price,
// markup and its own tax percentages (a Null adds nothing; no taxes when
// they are added on top of the prices): the currency symbol, a blank and
// the price with the money's decimals.
QString ListLabelPrice(double supply, double markup, std::optional<double> tax, std::optional<double> tax2);

// Where the label printer starts a line `textWidth` twips wide, on a page
// `scaleWidth` twips wide less the register's horizontal margin: centred.
double LabelLineX(double scaleWidth, double textWidth);

}  // namespace qv
