#pragma once
// The item editor: one inventory row at a time (items, services and
// modifiers) with its class's tax rates, its supplier and, for a modifier,
// the order sub-menus it is offered on. Looks items up by number and adds,
// updates, renames and deletes them.
//
// Opened modeless over the main screen:
//   screen<Form2>().OpenEmpty();                // the Inventory menu
//   screen<Form2>().OpenForNewItem("AB100");    // an unknown number at item entry
// Both check the employee right pass10 first and return false when refused.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "db/loaded_record.h"
#include "ui/changed_elsewhere.h"
#include "ui/click_label.h"
#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qv {

class Recordset;

class Form2 : public Screen {
public:
    Form2() : Screen("Form2") {}

    static constexpr int kDesignWidth = 9675;
    static constexpr int kDesignHeight = 9300;

    // ---- opening ----
    // pass10, then loads and shows the editor empty. False when refused.
    bool OpenEmpty();
    // pass10, then loads the editor, puts `itemNumber` into the item box as
    // it stands (never completed into another item), shows the editor and
    // moves the focus to the description. False when refused.
    bool OpenForNewItem(const QString& itemNumber);

    // ---- boxes ----
    Ctl<QLineEdit> Text1{this};    // Item #
    Ctl<QLineEdit> Text2{this};    // Item Description
    Ctl<QLineEdit> Text3{this};    // Supply Price
    Ctl<QLineEdit> Text14{this};   // Markup (%)
    Ctl<QLineEdit> Text19{this};   // Final Price (not stored)
    Ctl<QLineEdit> Text4{this};    // Oldest Piece's Supply Date
    Ctl<QComboBox> Combo1{this};   // Product Class
    Ctl<QLineEdit> Text11{this};   // Quantity to Add
    Ctl<QLineEdit> Text13{this};   // Existing Quantity (read only)
    Ctl<QLineEdit> Text20{this};   // low-stock threshold
    Ctl<QLineEdit> Text12{this};   // Invoice Path
    Ctl<QComboBox> Combo2{this};   // Supplier Name
    Ctl<QLineEdit> Text15{this};   // first tax (%)
    Ctl<QLineEdit> Text5{this};    // second tax (%)
    Ctl<QLineEdit> Text8{this};    // Commission (%)
    Ctl<QLineEdit> Text16{this};   // Supplier Web
    Ctl<QLineEdit> Text17{this};   // Supplier Phone#
    Ctl<QLineEdit> Text18{this};   // Comments about Supplier
    Ctl<QListWidget> List1{this};  // a modifier's sub-menus
    Ctl<QComboBox> Combo3{this};   // sub-menu picker
    Ctl<QCalendarWidget> MonthView1{this};

    // ---- captions ----
    Ctl<ClickLabel> Label2{this}, Label3{this}, Label4{this}, Label15{this}, Label24{this}, Label5{this}, Label22{this},
        Label21{this}, Label6{this}, Label28{this}, Label12{this}, Label20{this}, Label27{this}, Label25{this},
        Label13{this}, Label9{this}, Label16{this}, Label7{this}, Label1{this}, Label17{this}, Label18{this},
        Label19{this}, Label47{this}, ASF{this};

    // ---- check boxes ----
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};  // Do not track Quantity
    Ctl<ClickLabel> ImgChk2{this}, ImgUnChk2{this};  // Low Stock Alert on
    Ctl<ClickLabel> ImgChk4{this}, ImgUnChk4{this};  // Needs to be Weighed

    // ---- picture buttons and their captions ----
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};    // Main Menu
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label37{this};    // Add
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label35{this};    // Clear All
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label36{this};    // Update
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label38{this};    // Delete
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label34{this};    // Print Label(s)
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label33{this};    // Markup Calculator
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label30{this};    // Calendar
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label8{this};     // Add a Modifier
    Ctl<ClickLabel> ImgCom10{this}, ClkImgCom10{this}, Label29{this};  // Edit Item ID
    Ctl<ClickLabel> ImgCom11{this}, ClkImgCom11{this}, Label32{this};  // Add a Service

    // ---- handlers ----
    void Text1_Change();
    void Text1_KeyPress(int& keyAscii);
    void Text1_LostFocus();
    void Combo1_Change();
    void Combo1_KeyPress(int& keyAscii);
    void Combo1_Click();
    void Combo1_LostFocus();
    void Combo2_Change();
    void Combo2_KeyPress(int& keyAscii);
    void Combo2_Click();
    void Combo2_LostFocus();
    void Combo3_Click();
    void Text3_Change();
    void Text14_Change();
    void Text19_Change();
    void ImgChk1_Click();
    void ImgUnChk1_Click();
    void ImgChk2_Click();
    void ImgUnChk2_Click();
    void ImgChk4_Click();
    void ImgUnChk4_Click();
    void Label21_Click();
    void MonthView1_DateClick();

    void ImgCom1_Click();   // Main Menu
    void ImgCom2_Click();   // Add
    void ImgCom3_Click();   // Clear All
    void ImgCom4_Click();   // Update
    void ImgCom5_Click();   // Delete
    void ImgCom6_Click();   // Print Label(s)
    void ImgCom7_Click();   // Markup Calculator
    void ImgCom8_Click();   // Calendar
    void ImgCom9_Click();   // Add a Modifier
    void ImgCom10_Click();  // Edit Item ID
    void ImgCom11_Click();  // Add a Service

    // The three check boxes: checked while the ticked picture is shown.
    bool DoNotTrack() { return !ImgChk1->isHidden(); }
    bool LowStockAlert() { return !ImgChk2->isHidden(); }
    bool Weighed() { return !ImgChk4->isHidden(); }

    // The prompts the combo boxes show while nothing is chosen.
    static QString ClassPrompt();
    static QString SupplierPrompt();
    static QString MenuPrompt();
    static QString DescriptionPrompt();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildFields();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void FillClassAndSupplierLists();
    void FillMenuList();

    // Writes a box from code: no Change handler acts on it.
    void SetBox(QLineEdit* box, const QString& text);
    void SetCombo(QComboBox* box, const QString& text);
    bool Writing() const { return writing_ > 0; }

    // Type-ahead of the class and supplier boxes from their lists.
    void ComboTypeAhead(QComboBox* box);
    void ComboArm(QComboBox* box, int keyAscii);
    // The first list entry that matches the box's text, trimmed and upper-cased.
    void TakeListSpelling(QComboBox* box);
    // Runs a focus-leaving handler only when the focus moves inside this
    // window (not when a message box or popup takes it).
    void WhenFocusLeaves(QWidget* box, void (Form2::*handler)());

    // The lookup of the item in Text1; true when found.
    bool LookUpItem(bool takeStoredNumber);
    // An item's row as the editor shows it.
    struct ItemRow {
        QString id, description, supply, date, className, supplier, invoice, stock, lsan, markup, comm;
        bool lsa = false, dtq = false, weighed = false;
    };
    static ItemRow ReadItemRow(const Recordset& rs);
    // Every box of the item shown from its row: its fields, its final
    // price, its class's taxes and its supplier's texts. Text1 takes the
    // stored number when `takeStoredNumber`, and keeps what it holds else.
    void ShowItemRow(const ItemRow& row, bool takeStoredNumber);
    // The columns the editor shows and writes: the item as loaded.
    static const QStringList& EditedColumns();
    void LoadClassTaxes();
    void LoadSupplier();
    void ShowFinalPrice();
    // The markup the boxes give. A supply price of 0 shows none (its price
    // is all markup over the rule's 0.0001, some millions of percent): the
    // final price stands for it, unless a markup was typed.
    bool ZeroSupply() const;
    std::optional<double> Markup() const;
    void RefreshModifierMenus();
    void ShowQuantityGroup(bool shown);
    void SetItemLoadedMode(bool loaded);
    void ShowModifierSection(bool shown);

    // The checks of Add and Update: true when every box passes; otherwise
    // the refusal has been shown and the box focused.
    enum class Check { Add, Update };
    bool ChecksPass(Check which);
    bool IsCouponCode(const QString& number);
    bool ItemExists(const QString& number);
    void StoreClass();
    void StoreSupplier();
    void StoreDescriptionAndFields(Recordset& row, bool newRow);
    void AddModifierMenus(bool replace);
    void ShowSaved();
    // Writes the item loaded, in one transaction with the check that it is
    // stored as loaded; nothing is written otherwise.
    StoredState WriteLoadedItem(const std::function<void(Recordset& row)>& write);
    // A write refused: the item is shown again as stored (or the editor
    // emptied when it is gone) and the message says why.
    void ShowStoredItemAgain(StoredState state, ShownRecordUse use = ShownRecordUse::Save);
    void PrepareZeroCostItem(const QString& className);
    QString CompanyName();

    int writing_ = 0;
    // The item the boxes show, as its row was read (its stock left out: every
    // sale changes it, and Update adds to it as stored).
    LoadedRecord loaded_;
};

}  // namespace qv
