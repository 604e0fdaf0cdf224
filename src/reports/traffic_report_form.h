#pragma once
// The Business Traffic Report screen: pick a From and a To date (typed,
// today's by a click on the date line, or on a calendar) and a range kind
// (daily, monthly, yearly), Calculate Report, and read each period's sales
// and number of invoices; sort the rows by total or by invoices, largest
// first; Print them on the reports printer or Export them into a new
// workbook with a column chart. Opened modeless from the main screen's
// "Business Traffic Report" (right pass11); " Main Menu" goes back.
//
// Print and Export are in traffic_report_outputs.cpp.

#include <QList>

#include "reports/traffic_report.h"
#include "ui/screen.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;

namespace qv {

class ClickLabel;
class ReportRows;

class Form12 : public Screen {
public:
    Form12() : Screen("Form12") {}

    static constexpr int kDesignWidth = 7710;
    static constexpr int kDesignHeight = 8385;

    // ---- the range kind ----
    Ctl<QGroupBox> Frame2{this};
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, Label1{this};  // Daily Traffic
    Ctl<ClickLabel> ImgOpt2{this}, ImgUnOpt2{this}, Label2{this};  // Monthly Traffic
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, Label7{this};  // Yearly Traffic

    // ---- the period ----
    Ctl<ClickLabel> Label8{this};  // "Today's date : " and today; a click puts today into both boxes
    Ctl<ClickLabel> Label11{this}, Label3{this};  // "From Date :", "To Date :"
    Ctl<QLineEdit> Text6{this};                   // From
    Ctl<QLineEdit> Text1{this};                   // To
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label25{this};  // Calendar of From
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label15{this};  // Calendar of To
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};

    // ---- the rows: period, total, number of invoices ----
    Ctl<ClickLabel> Label4{this}, Label5{this}, Label6{this};
    Ctl<QListView> List1{this}, List2{this}, List3{this};
    Ctl<QProgressBar> ProgressBar1{this};

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label22{this};  // Calculate Report
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label9{this};   // Sort by Total
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label10{this};  // Sort by Invoices
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label12{this};  // Clear All
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label21{this};  // Print
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label14{this};  // Export to Excel
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label13{this};  // Main Menu
    Ctl<QLabel> ASF{this};

    // ---- handlers ----
    void ImgCom3_Click();  // Calculate Report
    void ImgCom6_Click();  // Sort by Total
    void ImgCom2_Click();  // Sort by Invoices
    void ImgCom5_Click();  // Clear All
    void ImgCom4_Click();  // Print
    void ImgCom9_Click();  // Export to Excel
    void ImgCom1_Click();  // Main Menu
    void ImgCom7_Click();
    void ImgCom8_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void Label8_Click();
    void ImgUnOpt1_Click();
    void ImgUnOpt2_Click();
    void ImgUnOpt3_Click();

    // The result rows (List1, List2 and List3 show its columns).
    ReportRows& Rows();
    // The invoices of the last Calculate, earliest first (the working
    // lists); none after Clear All.
    const QList<TrafficInvoice>& WorkingInvoices() const { return working_; }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildRange();
    void BuildPeriod();
    void BuildLists();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();

    void SelectRange(int option);
    TrafficRange Range();
    void ClearRows();
    void Progress(int value);
    // The rows reordered largest first by the values of a column.
    void SortRows(int column);
    void FitLists();

    QList<TrafficInvoice> working_;
    ReportRows* rows_ = nullptr;
};

}  // namespace qv
