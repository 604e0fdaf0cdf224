#pragma once
// The main screen: the register's hub, loaded first and kept loaded while the
// program runs. Its handlers live in the folders of the subsystems they
// belong to; this folder holds its design, captions, layout and settings,
// and includes no feature. Its start-up, its menu table and its exit, which
// call into every feature, are the program's composition in src/app/.
// Other screens reach it through mainscreen/main_screen.h.

#include <QHash>
#include <QPointer>
#include <QStringList>

#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableView;
class QAction;

namespace qv {

class ClickLabel;
struct TicketLine;
struct TicketTotals;

class Form1 : public Screen {
public:
    Form1() : Screen("Form1") {}

    // The designed size of the main screen, in twips, and of its area below
    // the menu bar.
    static constexpr int kDesignWidth = 15360;
    static constexpr int kDesignHeight = 11075;
    static constexpr int kClientHeight = 10725;

    // Controls the code speaks to by name; every designed control is also
    // reachable through Control().
    Ctl<QWidget> Client{this};  // the area below the menu bar
    Ctl<QMenuBar> MenuBar{this};
    Ctl<QLabel> Label1{this};    // the company name
    Ctl<QLabel> Label3{this};    // tax 1's name
    Ctl<QLabel> Label15{this};   // tax 2's name
    Ctl<QLabel> Image8{this};    // the logo
    Ctl<QLineEdit> Text1{this};  // "Item #"
    Ctl<QLineEdit> Text6{this};  // "Line Number:"
    Ctl<QLineEdit> Text7{this};  // "Qty."
    Ctl<QTableView> DataGrid1{this};

    // A designed control by its name ("ImgCom29", "Label24", "Text5"); null
    // for a name the screen does not have.
    QWidget* Control(const QString& name);
    template <typename T>
    T* ControlAs(const QString& name) {
        return qobject_cast<T*>(Control(name));
    }
    // The menu entry of a name ("FInv", "ext"), for a top-level menu its menu's action.
    QAction* MenuEntry(const QString& name);

    // The number of the last line of the sale in progress.
    int LineCounter = 0;

    // ---- start-up, settings and language ----
    void TZ();
    void TZForm1();
    void ShowCompanyName();
    // The taxes' captions over their totals; a second tax named "none" hides
    // its total, caption and currency symbol.
    void ShowTaxNames(const QString& tax1, const QString& tax2);
    // CurrencySymbol beside every amount.
    void ShowCurrencySymbol();

    // ---- buttons and menus ----
    void ImgCom29_Click();  // Log-Out
    void ImgCom27_Click();  // the floating keyboard
    void Image1_Click();    // minimise
    void Image2_Click();    // maximise / restore
    void Image3_Click();    // close: Exit
    void ext_Click();       // Exit with the backup copy
    void ColorMenuBar();

    // ---- the pole display (for the sale's operations) ----
    QString PoleItemCaption, PoleItemValue, PoleTotalCaption, PoleTotalValue;
    bool Pole_Set_Epson_Mode();
    void Pole_Clear_1();
    void Pole_Clear_2();
    void Pole_Item_Price_1();
    void Pole_Total_2();
    void Pole_Center_1();
    void Pole_Center_2();
    // Clears both lines and greets, when a pole display is in use.
    void PoleGreeting();

    // The re-layout on maximise: offsets in twips, and the controls it moves.
    int LayoutOffsetX = 0;
    int LayoutOffsetY = 0;
    QList<QWidget*> LayoutControls();
    void LayoutMaximized();
    void LayoutRestored();

    // ---- sale entry: item entry, ticket lines, totals and line edits ----
    // (members of src/sale/ and src/completion/ are declared here)
    // The totals boxes: untaxed items, taxed items, tax 1, tax 2, grand total.
    Ctl<QLineEdit> Text3{this}, Text4{this}, Text2{this}, Text8{this}, Text5{this};

    // Item entry: Enter in "Item #" or "Qty." rings the item up.
    void Text1_KeyPress(int& keyAscii);
    // Enter in "Item #" as if it held `typed`, the box left as it is (other
    // ways of ringing up at the register: synthetic items); the box and
    // "Qty." are ready for the next item afterwards.
    void EnterItemNumber(const QString& typed);
    // "Item #" emptied and "Qty." back to 1.
    void ClearItemEntry();
    void Text7_KeyPress(int& keyAscii);  // the same procedure
    void Text7_DblClick();               // the scale's weight into "Qty."
    // Puts the item of "Item #" with the quantity of "Qty." on the ticket
    // without any question, message or stock change (table guest checks).
    void pttr();
    // The same for this item number and quantity (a table's guest check).
    void pttr(const QString& typed, const QString& quantity, qint64 orderLineId = 0);
    // Recomputes every total of the ticket from its lines.
    void RefreshPrices();
    // Re-reads the ticket into the grid.
    void Adodc1_Refresh();
    // Shows the ticket as stored: its lines in the grid, its totals, and the
    // line count taken from its last line (at start, and after a stored sale
    // left lines rung up since).
    void ShowStoredTicket();
    void ImgCom25_Click();   // Edit Price
    void ImgCom2_Click();    // Delete a line
    void ImgCom1_Click();    // Clear
    void ImgCom3_Click();    // Clear All: the reset at the end of every sale
    void ImgChk3_Click();    // "Tax-Exempt Sale" unticked
    void ImgUnChk3_Click();  // "Tax-Exempt Sale" ticked
    bool TaxExemptSale();
    void DataGrid1_LostFocus();
    void DataGrid1_RowTouched();
    // Binds the ticket grid and the sale's boxes to their handlers; run at each load.
    void ConnectSaleEntry();
    // Steps of the item entry.
    void ItemEntryKey(const QString& typed, int& keyAscii);
    void RingUpItem(const QString& typed);
    void OfferUnknownItem(const QString& typed);
    // The ticket's totals into the five boxes and the values behind them.
    void ShowTotals(const TicketTotals& totals);
    void ShowTicketTotalOnPole();
    void ScrollTicketGrid();
    void LineNumberFromGrid();
    void ResetDiscountButton();

    // ---- quick buttons and sub-menu tabs ----
    // The quick menu's selection: the sub-menu (a tab's name) and its page, from 1.
    QString QuickSubMenu;
    qint16 QuickPage = 1;
    // Shows the page of quick buttons that the selection names.
    void RefreshMainButtons();
    // Shows the first row of sub-menu tabs and selects its tab 1 at page 1.
    void RefreshMainSubMenuButtons();
    // The names of the first tab row become the captions of the eight tabs.
    void LoadFirstSubMenuTabCaptions();
    // Shows the tabs in use (tab 1 pressed) and, with any, the tab-row arrows.
    void ShowUsedSubMenuTabs();
    // Shows the tab row that begins with the selected sub-menu; selects its tab 1 at page 1.
    void LoadSubMenuTabRow();
    void QuickButton_Click(int slot);  // slots 1 to 17: ImgCom5 .. ImgCom23, their captions and pictures
    void ImgCom72_Click();             // previous page
    void ImgCom73_Click();             // next page
    void SubMenuTab_Click(int tab);    // tabs 1 to 8, left to right: ImgCom91, 90, 93, 92, 94, 95, 96, 89
    void ImgCom87_Click();             // next tab row
    void ImgCom88_Click();             // previous tab row
    // Connect the controls above to their handlers; run at each load.
    void ConnectQuickButtons();
    void ConnectSubMenuTabs();

    // ---- type-ahead completion and the weight scale ----
    // "Item #" completes a typed beginning to the first item number that
    // begins with it and selects the part it added.
    void Text1_Change();
    // Connects "Item #"'s change to Text1_Change; run at each load.
    void ConnectTypeAhead();
    // The start-up's set-up of the weight scale's port, when a scale is in use.
    void Scale_Set_NCI_ECR_Mode();

    // ---- tender ----
    // The payment options, 1 Cash, 2 Charge, 3 Check, 4 Multiple Funding: a
    // click on an unselected one selects it.
    void ImgUnOpt_Click(int option);
    int SelectedPayment();
    void ImgCom4_Click();  // TENDER
    // Takes the invoice number, refuses an empty ticket, takes the payment
    // and finishes the sale.
    void TenderSale();
    void ConnectTender();

    // ---- discounts and coupons ----
    void ImgCom9_Click();     // Discount: the chooser of the three kinds
    void ClkImgCom9_Click();  // the pending percentage called off
    void LblCom9_Click();     // whichever of the two pictures is showing
    void Discount1();         // a percentage off the chosen line, or off every line from now on
    void Discount2();         // a percentage of the whole sale, as one line
    void Discount3();         // a fixed amount, as one line
    void ConnectDiscounts();
    // Item entry's try of a number that is no item: true when it is a
    // coupon's code (its line is rung up or its refusal shown).
    bool RingUpCoupon(const QString& typed);
    // The rules of the coupon of this name, added to the lists below.
    void LoadCouponRules(const QString& couponName);
    // Sets CouponRuleMet for each kind that has a rule and one of them holds.
    void CheckCouponRules();
    // The item numbers on the ticket and their items' classes.
    void LoadSaleItemClasses();
    enum CouponRuleKind { ClassRule, DateRule, DayRule, ItemRule, TimeRule, CouponRuleKinds };
    bool CouponHasRule[CouponRuleKinds] = {};
    bool CouponRuleMet[CouponRuleKinds] = {};
    QStringList CouponRuleValues[CouponRuleKinds];
    QStringList TicketItemIds, TicketItemClasses;

    // ---- custom item, service charge and tip receipt ----
    void ImgCom26_Click();  // Custom Item
    void ImgCom28_Click();  // Service Charge
    void ImgCom30_Click();  // Tip Receipt: the check before payment, then the tip
    void ConnectSyntheticItems();

    // ---- table service ----
    void ImgCom13_Click();  // Floor Table View
    void ImgCom24_Click();  // Pickup or Delivery
    void ConnectTableService();

protected:
    void BuildControls() override;
    void Form_Load() override;
    void Form_CloseRequest() override { ext_Click(); }

private:
    void BuildMenus();
    void RunStartUp();
    bool CheckDisplay();
    bool CheckDatabaseVersion(bool shared);
    void ApplySettingsToScreen();
    void ShowLogo();
    void PressWindowButton(const char* normal, const char* pressed);

    QHash<QString, QPointer<QWidget>> controls_;
    QHash<QString, QPointer<QAction>> menuEntries_;
    bool maximizePending_ = false;
};

}  // namespace qv
