#pragma once
// The Close Register / General Report screen: pick a From and a To date
// (typed, today's by a click on the date line, or on a calendar), Calculate
// Report, read the invoices of those days and their totals, then Print them
// on the reports printer or Export them into a new workbook with a column
// chart of the invoice amounts. Opened modeless from the main screen's
// "Close Register / General Report" (right pass11); " Main Menu" goes back.
//
// The calculation is in close_register_calculate.cpp, Print and Export in
// close_register_outputs.cpp.

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

#include "ui/screen.h"

class QCalendarWidget;
class QLineEdit;
class QListView;

namespace qv {

class ClickLabel;
class ReportRows;

class Form13 : public Screen {
public:
    Form13() : Screen("Form13") {}

    static constexpr int kDesignWidth = 7695;
    static constexpr int kDesignHeight = 9105;

    Ctl<ClickLabel> Label1{this};  // "Register: " and the register
    Ctl<ClickLabel> Label2{this};  // "Today's date: " and today; a click puts today into both boxes

    // ---- the period ----
    Ctl<ClickLabel> Label11{this}, Label3{this};  // "From Date :", "To Date :"
    Ctl<QLineEdit> Text6{this};                   // From
    Ctl<QLineEdit> Text1{this};                   // To
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label25{this};  // Calendar of From
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label19{this};  // Calendar of To
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};

    // ---- the invoices: number, total, date and time ----
    Ctl<ClickLabel> Label4{this}, Label5{this}, Label6{this};
    Ctl<QListView> List1{this}, List2{this}, List3{this};

    // ---- the totals ----
    Ctl<ClickLabel> Label14{this};  // "CASH:"
    Ctl<QLineEdit> Text9{this};
    Ctl<ClickLabel> Label15{this};  // the number of card payments and "CHARGES:"
    Ctl<QLineEdit> Text10{this};
    Ctl<ClickLabel> Label16{this};  // the number of check payments and "CHECKS:"
    Ctl<QLineEdit> Text11{this};
    Ctl<ClickLabel> Label13{this};  // "Refunds from past sales:"
    Ctl<QLineEdit> Text8{this};
    Ctl<ClickLabel> Label8{this};   // tax 1 " collected"
    Ctl<QLineEdit> Text3{this};
    Ctl<ClickLabel> Label12{this};  // tax 2 " collected"; hidden with Text7 when there is none
    Ctl<QLineEdit> Text7{this};
    Ctl<ClickLabel> Label9{this};  // "Taxed total :"
    Ctl<QLineEdit> Text4{this};
    Ctl<ClickLabel> Label10{this};  // "Untaxed total :"
    Ctl<QLineEdit> Text5{this};
    Ctl<ClickLabel> Label7{this};  // "Grand Total :"
    Ctl<QLineEdit> Text2{this};

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label22{this};  // Calculate Report
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label20{this};  // Clear All
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label21{this};  // Print
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label18{this};  // Export to Excel
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label17{this};  // Main Menu

    // ---- handlers ----
    void ImgCom3_Click();  // Calculate Report
    void ImgCom5_Click();  // Clear All
    void ImgCom4_Click();  // Print
    void ImgCom2_Click();  // Export to Excel
    void ImgCom1_Click();  // Main Menu
    void ImgCom7_Click();
    void ImgCom8_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void Label2_Click();

    // The result lists' rows (List1, List2 and List3 show its columns).
    ReportRows& Rows();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildPeriod();
    void BuildLists();
    void BuildTotals();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();

    // Calculate's steps.
    void ResetKindCaptions();
    void ClearResults();
    void ShowAmount(QLineEdit* box, double value);
    void FitLists();

    // The totals as Print and Export give them: the printed caption (in the
    // screen's language), the workbook's (English but for the captions of
    // the screen's labels) and the amount text, none when its box has none.
    struct TotalLine {
        QString printed, sheet;
        std::optional<QString> amount;
    };
    QList<TotalLine> TotalLines();

    QString todayPrefix_, registerPrefix_, collectedSuffix_;
    ReportRows* rows_ = nullptr;
};

}  // namespace qv
