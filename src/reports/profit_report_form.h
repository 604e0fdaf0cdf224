#pragma once
// The Profit Reports screen: pick a From and a To date (typed, today's by a
// click on the date line, or on a calendar), Calculate Report to list every
// invoice of those days with what it was sold for, what its items cost at
// today's supply prices and the profit, with their totals; then Print them
// on the reports printer or Export them into a new workbook with a column
// chart. Opened modeless from the main screen's "Profit Reports" (right
// pass11); " Main Menu" goes back.
//
// The calculation is in profit_report.cpp, Print and Export in
// profit_report_outputs.cpp.

#include <QString>

#include "ui/screen.h"

class QCalendarWidget;
class QLineEdit;
class QListView;
class QProgressBar;

namespace qv {

class ClickLabel;
class ReportRows;

class Form28 : public Screen {
public:
    Form28() : Screen("Form28") {}

    static constexpr int kDesignWidth = 7860;
    static constexpr int kDesignHeight = 7365;

    // ---- the rows: invoice number, final price, supply price, profit ----
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label5{this};
    Ctl<QListView> List1{this}, List2{this}, List3{this}, List5{this};

    // ---- the totals: invoices, and the sums of the three amounts ----
    Ctl<ClickLabel> Label6{this};  // "TOTALS:"
    Ctl<QLineEdit> Text1{this}, Text2{this}, Text3{this}, Text5{this};
    Ctl<QProgressBar> ProgressBar1{this};

    // ---- the period ----
    Ctl<ClickLabel> Label7{this}, Label8{this};  // "From Date", "To Date"
    Ctl<QLineEdit> Text6{this};                  // From
    Ctl<QLineEdit> Text7{this};                  // To
    Ctl<ClickLabel> Label9{this};  // today's date; a click puts today into both boxes
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label25{this};  // Calendar of From
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label19{this};  // Calendar of To

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label22{this};  // Calculate Report
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label20{this};  // Clear All
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label21{this};  // Print
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label18{this};  // Export to Excel
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label17{this};  // Main Menu

    // ---- handlers ----
    void ImgCom3_Click();  // Calculate Report
    void ImgCom2_Click();  // Clear All
    void ImgCom5_Click();  // Print
    void ImgCom4_Click();  // Export to Excel
    void ImgCom1_Click();  // Main Menu
    void ImgCom7_Click();
    void ImgCom8_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void Label9_Click();

    // The report's rows (List1, List2, List3 and List5 show its columns).
    ReportRows& Rows();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildLists();
    void BuildTotalsAndPeriod();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void ShowAmount(QLineEdit* box, double value);

    QString todayPrefix_;
    ReportRows* rows_ = nullptr;
};

}  // namespace qv
