#pragma once
// "Hardware Setup": the register's devices. The printer of each printing
// task (stored as its position in the list of installed printers), the kind
// of receipt printer or printing switched off, the cash drawer's device and
// the codes that open it, the pole display's port and line width, the
// scale's port and the length of scanned barcodes. Nothing is stored before
// " Submit Changes", which greets on the pole display's new port and ends by
// restarting the main screen on the new settings.

#include <QString>

#include "setup/settings_rows.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qv {

class ClickLabel;
class Recordset;

class Form54 : public Screen {
public:
    Form54() : Screen("Form54") {}

    static constexpr int kDesignWidth = 10335;
    static constexpr int kDesignHeight = 8655;

    Ctl<QGroupBox> Frame1{this}, Frame4{this}, Frame2{this}, Frame9{this}, Frame8{this}, Frame10{this};
    // The options, by groups: 1 "Receipt Printer", 2 "Invoice/Form printer",
    // 7 "No Printer (turn off printing)"; 22 "No Cash Drawer", 23 "Use a Cash
    // Drawer"; the drawer's code kind 8 decimal, 9 hexadecimal, 10 control font.
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this}, ImgOpt7{this}, ImgUnOpt7{this};
    Ctl<ClickLabel> ImgOpt22{this}, ImgUnOpt22{this}, ImgOpt23{this}, ImgUnOpt23{this};
    Ctl<ClickLabel> ImgOpt8{this}, ImgUnOpt8{this}, ImgOpt9{this}, ImgUnOpt9{this}, ImgOpt10{this}, ImgUnOpt10{this};
    Ctl<ClickLabel> Label1{this}, Label9{this}, Label10{this}, Label11{this}, Label4{this}, Label5{this};
    Ctl<ClickLabel> Label6{this}, Label7{this}, Label8{this}, Label2{this}, Label3{this};
    Ctl<ClickLabel> Label12{this}, Label13{this}, Label19{this}, Label18{this}, Label23{this}, Label17{this},
        Label21{this}, Label22{this};
    Ctl<ClickLabel> Label24{this}, Label25{this}, Label30{this};
    Ctl<QLineEdit> Text1{this};  // barcode digits
    Ctl<QLineEdit> Text4{this};  // the drawer's device
    Ctl<QLineEdit> Text20{this}, Text21{this}, Text22{this}, Text23{this}, Text24{this};  // decimal codes
    Ctl<QLineEdit> Text8{this}, Text9{this}, Text10{this}, Text11{this}, Text12{this};    // hexadecimal codes
    Ctl<QLineEdit> Text15{this};  // the control-font text
    Ctl<QLineEdit> Text13{this};  // the pole display's characters per line
    // Printers: receipts and invoices, kitchen, bar, reports, barcode labels.
    Ctl<QComboBox> Combo5{this}, Combo6{this}, Combo7{this}, Combo4{this}, Combo3{this};
    Ctl<QComboBox> Combo2{this};  // the pole display's port
    Ctl<QComboBox> Combo1{this};  // the scale's port
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label39{this};  // Restore Defaults
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label27{this};  // Submit Changes
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label26{this};  // Main Menu
    Ctl<QLabel> ASF{this};

    // An unselected option's picture clicked: the option is selected and the
    // others of its group not, with the group's rule. A code kind is picked
    // only while a cash drawer is in use.
    void ImgUnOpt_Click(int option);
    bool OptionSelected(int option);

    void ImgCom2_Click();  // Submit Changes
    void ImgCom3_Click();  // Restore Defaults
    void ImgCom1_Click();  // Main Menu

    // The boxes' texts when nothing is chosen, in the screen's language.
    static QString PrinterPrompt();
    static QString PortPrompt();
    static QString DrawerPortPrompt();
    // What a port box's text stores: "COM1" to "COM4" for those ports written
    // in any case, with or without a blank before the digit; an existing
    // character device's path as typed; "none" for anything else.
    static QString StoredPort(const QString& text);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    // Submit Changes is offered only after a load that read every row it saves.
    SettingsLoad settingsLoad_;
    void BuildPrinterFrames();
    void BuildDrawerFrame();
    void BuildPortFrames();
    void BuildButtons();
    void MakeOption(QWidget* parent, int number, int left, int top);
    void ConnectHandlers();
    void TranslateCaptions();
    void FillLists();
    void LoadSettings();
    void ShowStoredDrawer(const QString& drawer, const QString& codes);
    void ShowStoredPrinters(const Recordset& row);
    // The rules of the drawer options and the code kinds.
    void NoCashDrawer();
    void UseCashDrawer();
    void PickCodeKind(int option);
    bool StoreSettings();
    void StorePrinters(Recordset& row);
    void StoreDrawer(Recordset& row);
    void GreetOnPole();
};

}  // namespace qv
