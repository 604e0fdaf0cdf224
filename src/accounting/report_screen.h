#pragma once
// The checkbook's report screen: the accounts, categories and payees a
// report covers (every one at first), its date range and its kind; the report
// is written into the large box as fixed-column text and printed on the
// reports printer.
//
// Opened from the register's "Reports", modeless:
//   screen<Form57>().Show();

#include <QString>

#include "accounting/checkbook_reports.h"
#include "ui/long_text_box.h"
#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class ClickLabel;

class Form57 : public Screen {
public:
    Form57() : Screen("Form57") {}

    static constexpr int kDesignWidth = 15195;
    static constexpr int kDesignHeight = 10425;

    Ctl<QGroupBox> Frame2{this}, Frame3{this}, Frame4{this}, Frame5{this};
    Ctl<QComboBox> Combo1{this}, Combo2{this}, Combo3{this};  // accounts, categories, payees
    Ctl<QListWidget> List1{this}, List2{this}, List3{this};
    Ctl<QPushButton> Command1{this}, Command3{this}, Command4{this};    // Add
    Ctl<QPushButton> Command5{this}, Command7{this}, Command8{this};    // Add  All
    Ctl<QPushButton> Command9{this}, Command10{this}, Command11{this};  // Clear
    Ctl<QPushButton> Command6{this}, Command2{this};                    // Calendar of From, of To
    Ctl<QLineEdit> Text3{this}, Text1{this};                            // From, To
    Ctl<ClickLabel> Label5{this}, Label1{this};
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, Label2{this};  // "Income and Spending"
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, Label3{this};  // "Spending by Category"
    Ctl<ClickLabel> ImgOpt2{this}, ImgUnOpt2{this}, Label4{this};  // "Spending by Payee"
    Ctl<LongTextBox> Text2{this};                                  // the report
    Ctl<ClickLabel> ImgCom12{this}, ClkImgCom12{this}, Label22{this};  // " Calculate Report"
    Ctl<ClickLabel> ImgCom13{this}, ClkImgCom13{this}, Label21{this};  // "Print"
    Ctl<ClickLabel> ImgCom14{this}, ClkImgCom14{this}, Label20{this};  // "Clear All"
    Ctl<ClickLabel> ImgCom15{this}, ClkImgCom15{this}, Label17{this};  // " Main Menu"
    Ctl<ClickLabel> ASF{this};

    // The selection groups: 0 accounts, 1 categories, 2 payees.
    void Add_Click(int group);
    void AddAll_Click(int group);
    void Clear_Click(int group);
    void Command6_Click();
    void Command2_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void ImgUnOpt1_Click();
    void ImgUnOpt2_Click();
    void ImgUnOpt3_Click();
    void ImgCom12_Click();  // Calculate Report
    void ImgCom13_Click();  // Print
    void ImgCom14_Click();  // Clear All
    void ImgCom15_Click();  // Main Menu

    QString Placeholder(int group) const;
    ReportKind Kind();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildGroups();
    void BuildDates();
    void BuildKinds();
    void BuildButtons();
    void TranslateCaptions();
    void ChooseKind(ReportKind kind);
    void PutToday();
    QComboBox* GroupBox(int group);
    QListWidget* GroupList(int group);
};

}  // namespace qv
