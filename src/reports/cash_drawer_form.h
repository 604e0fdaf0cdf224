#pragma once
// The Cash Drawer Balance: the cashier counts the coins and bills of the
// drawer by denomination, enters the previous balance and the checks and
// card slips, and reads the total, worked out again at every keystroke. The
// count lives only on the screen: nothing is stored or printed, and
// " Main Menu" discards it. Opened modeless from the main screen's "Cash
// Drawer Balance" (no right needed).
//
// The ten coin and ten bill denominations are the shop's, in the shared
// CashBalance row; a row of the screen shows for each one above zero. An
// employee with the right pass12 (or the manager) changes them from the
// menu entry "Customize Coins/Bills Denomination": touch a denomination,
// type its new value, then Update (cash_denominations.cpp).

#include <QHash>
#include <QString>
#include <optional>

#include "ui/screen.h"

class QAction;
class QLineEdit;
class QMenuBar;

namespace qv {

class ClickLabel;

// A denomination's text as a number; none for text that is no number and
// for numbers beyond any drawer's.
std::optional<double> DrawerNumber(const QString& text);

class Form58 : public Screen {
public:
    Form58() : Screen("Form58") {}

    static constexpr int kDesignWidth = 5235;
    static constexpr int kDesignHeight = 7980;  // below the menu bar
    static constexpr int kSlots = 20;            // coin 1 to 10, bill 1 to 10

    Ctl<QMenuBar> MenuBar{this};
    Ctl<QAction> ccb{this};  // Customize Coins/Bills Denomination

    // ---- the denominations: symbol, value and count of each slot ----
    Ctl<ClickLabel> Label49{this}, Label50{this};  // "Coins:", "Bills:"
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this},
        Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this},
        Label14{this}, Label15{this}, Label16{this}, Label17{this}, Label18{this}, Label19{this}, Label20{this};
    Ctl<ClickLabel> Label21{this}, Label22{this}, Label23{this}, Label24{this}, Label25{this}, Label26{this},
        Label27{this}, Label28{this}, Label29{this}, Label30{this}, Label31{this}, Label32{this}, Label33{this},
        Label34{this}, Label35{this}, Label36{this}, Label37{this}, Label38{this}, Label39{this}, Label40{this};
    Ctl<QLineEdit> Text1{this}, Text2{this}, Text3{this}, Text4{this}, Text5{this}, Text6{this}, Text7{this},
        Text8{this}, Text9{this}, Text10{this};  // coins
    Ctl<QLineEdit> Text11{this}, Text12{this}, Text13{this}, Text14{this}, Text15{this}, Text16{this},
        Text17{this}, Text18{this}, Text19{this}, Text20{this};  // bills

    // ---- the amounts and the total ----
    Ctl<ClickLabel> Label41{this}, Label42{this};  // Previous Drawer Balance
    Ctl<QLineEdit> Text21{this};
    Ctl<ClickLabel> Label43{this}, Label44{this};  // Check Amount
    Ctl<QLineEdit> Text22{this};
    Ctl<ClickLabel> Label46{this}, Label45{this};  // Credit Card Amount
    Ctl<QLineEdit> Text23{this};
    Ctl<ClickLabel> Label48{this}, Label47{this};  // Total Balance
    Ctl<QLineEdit> Text24{this};                    // locked

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label53{this};  // Update (while editing)
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label51{this};  // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label52{this};  // Main Menu

    // ---- handlers ----
    void ComputeDrawerTotal();
    // The total of the count as the boxes and denominations stand; none when
    // the Total Balance could not show it whole.
    std::optional<double> CountedTotal();
    void ImgCom3_Click();  // Clear All
    void ImgCom1_Click();  // Main Menu
    void ccb_Click();      // Customize Coins/Bills Denomination
    void ImgCom4_Click();  // Update
    // The click of a slot's denomination label (Label2, Label4, ... Label40).
    void Denomination_Click(int slot);

    // The controls of a slot (0 to 9 the coins, 10 to 19 the bills).
    ClickLabel* SymbolLabel(int slot);
    ClickLabel* DenominationLabel(int slot);
    QLineEdit* CountBox(int slot);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    QWidget* BuildMenuBar();
    void BuildSlots(QWidget* client);
    void BuildAmounts(QWidget* client);
    void BuildButtons(QWidget* client);
    void ConnectHandlers();
    void TranslateCaptions();
    void ReadDenominations();
    void Box_Left(QLineEdit* box, bool amount);
    void Box_Change(QLineEdit* box, bool amount);
    // Says that what was just typed (a "count", an "amount", a
    // "denomination") would give a total the Total Balance cannot show.
    void RefuseTotal(const QString& what);

    // The last text each count and amount box took; a refused one goes back
    // to it.
    QHash<const QLineEdit*, QString> accepted_;
    // While Clear All or a refusal sets the boxes, every text is taken.
    bool takingAnyText_ = false;

    // Whether the load could read the denominations; Update writes none
    // that were never read.
    bool denominationsRead_ = false;
};

}  // namespace qv
