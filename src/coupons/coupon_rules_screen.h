#pragma once
// The coupon rules screen: one set of rules (date ranges, time ranges,
// week-days, classes and items that must be on the ticket) given to a list
// of coupons. Update replaces every rule the listed coupons had by the set
// on the screen and clears the screen. The screen never shows the stored
// rules: it opens empty.
//
// The rule rows are keyed by the coupon's name (cpncode holds the name, not
// the code) and written in the forms the register's coupon test reads:
// "3/1/2011 - 3/31/2011" in the regional short form, "9:00 AM - 5:30 PM",
// the English day name.

#include <QString>

#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class ClickLabel;

class CouponRules : public Screen {
public:
    CouponRules() : Screen("CouponRules") {}

    static constexpr int kDesignWidth = 11535;
    static constexpr int kDesignHeight = 8775;

    // ---- the coupons ----
    Ctl<QComboBox> Combo2{this};   // every coupon but the example
    Ctl<QListWidget> List1{this};  // the coupons Update gives the rules to

    // ---- dates ----
    Ctl<QLineEdit> Text6{this}, Text1{this};  // from date, to date
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};
    Ctl<QListWidget> List2{this};  // date ranges

    // ---- times ----
    Ctl<QLineEdit> Text2{this}, Text7{this};  // from time: hours, minutes
    Ctl<QLineEdit> Text9{this}, Text8{this};  // to time: hours, minutes
    Ctl<QListWidget> List3{this};             // time ranges

    // Tick boxes: 1 and 2 AM and PM of the from time, 3 and 4 of the to
    // time, 5 to 11 Monday to Sunday. Ticked while the ImgChk picture shows.
    Ctl<ClickLabel> ImgChk1{this}, ImgChk2{this}, ImgChk3{this}, ImgChk4{this}, ImgChk5{this}, ImgChk6{this},
        ImgChk7{this}, ImgChk8{this}, ImgChk9{this}, ImgChk10{this}, ImgChk11{this};
    Ctl<ClickLabel> ImgUnChk1{this}, ImgUnChk2{this}, ImgUnChk3{this}, ImgUnChk4{this}, ImgUnChk5{this},
        ImgUnChk6{this}, ImgUnChk7{this}, ImgUnChk8{this}, ImgUnChk9{this}, ImgUnChk10{this}, ImgUnChk11{this};
    static constexpr int kTickBoxes = 11;

    // ---- classes and items ----
    Ctl<QComboBox> Combo1{this};   // every class
    Ctl<QListWidget> List4{this};  // classes
    Ctl<QComboBox> Combo3{this};   // every item number
    Ctl<QListWidget> List5{this};  // item numbers

    Ctl<QPushButton> Command1{this}, Command9{this};  // dates: Add, Clear
    Ctl<QPushButton> Command2{this}, Command3{this};  // times: Add, Clear
    Ctl<QPushButton> Command4{this}, Command5{this};  // classes: Add, Clear
    Ctl<QPushButton> Command6{this}, Command7{this};  // items: Add, Clear

    Ctl<QGroupBox> Frame1{this}, Frame2{this}, Frame3{this}, Frame4{this}, Frame5{this}, Frame6{this};
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label4{this}, Label5{this}, Label7{this}, Label9{this},
        Label10{this}, Label11{this}, Label26{this}, Label27{this}, Label32{this};
    // The week-days' names, Monday to Sunday.
    Ctl<ClickLabel> Label8{this}, Label18{this}, Label20{this}, Label21{this}, Label22{this}, Label23{this},
        Label24{this};
    Ctl<QLabel> ASF{this};

    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label19{this};  // Add Coupon
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label37{this};  // Remove Coupon(s)
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label25{this};  // Calendar of the from date
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label6{this};   // Calendar of the to date
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label36{this};  // Update
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label3{this};   // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label35{this};  // < Back

    // ---- handlers ----
    void ImgCom7_Click();  // Add Coupon
    void ImgCom8_Click();  // Remove Coupon(s)
    void Command1_Click();  // Add a date range
    void Command9_Click();  // Clear dates
    void Command2_Click();  // Add a time range
    void Command3_Click();  // Clear times
    void Command4_Click();  // Add a class
    void Command5_Click();  // Clear classes
    void Command6_Click();  // Add an item
    void Command7_Click();  // Clear items
    void ImgCom2_Click();   // the from date's calendar
    void ImgCom5_Click();   // the to date's calendar
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void ImgCom4_Click();  // Update
    void ImgCom3_Click();  // Clear All
    void ImgCom1_Click();  // < Back
    // A click on tick box `n` (1 to 11), ticked or not.
    void TickBox_Click(int n);

    // True while tick box `n` (1 to 11) is ticked.
    bool Ticked(int n);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildCoupons();
    void BuildDates(QWidget* frame);
    void BuildTimes(QWidget* frame);
    void BuildDays(QWidget* frame);
    void BuildPurchases();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void FillChoosers();
    ClickLabel* TickPicture(int n, bool ticked);
};

}  // namespace qv
