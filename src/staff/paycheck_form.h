#pragma once
// The paycheck report: the pay of one employee over a range of days as a
// plain-text report (the header, the hours worked and the hourly pay, the
// commission, the pay totals and the itemized listing of the employee's
// sales), shown in a read-only box and printed on the reports printer.
//
// Opened from the main screen's "Calculate Pay" (right pass4), modeless:
//   screen<Form20>().Show();

#include <QString>

#include "ui/long_text_box.h"
#include "ui/screen.h"

class QCalendarWidget;
class QLineEdit;

namespace qv {

class ClickLabel;

class Form20 : public Screen {
public:
    Form20() : Screen("Form20") {}

    static constexpr int kDesignWidth = 9555;
    static constexpr int kDesignHeight = 7515;

    Ctl<ClickLabel> Label6{this};        // "PayCheck Report"
    Ctl<LongTextBox> Text5{this};        // the report, read-only
    Ctl<QLineEdit> Text1{this};          // From Date
    Ctl<QLineEdit> Text2{this};          // To Date
    Ctl<QLineEdit> Text3{this};          // the employee's number
    Ctl<QLineEdit> Text4{this};          // the employee's name
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this};
    Ctl<ClickLabel> Label5{this};        // today's date; a click puts it into both date boxes
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label25{this};  // "Calendar" of From
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label15{this};  // "Calendar" of To
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label22{this};  // "Calculate Report"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label21{this};  // "Print"
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label12{this};  // "Clear All"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label13{this};  // " Main Menu"

    void ImgCom3_Click() { CalculatePayCheck(); }
    void ImgCom1_Click();  // Print
    void ImgCom4_Click();  // Clear All
    void ImgCom2_Click();  // Main Menu
    void ImgCom7_Click();
    void ImgCom8_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void Label5_Click();
    void Text3_LostFocus();  // the name lookup
    void CalculatePayCheck();

    // The report as written: every line ends with CR LF.
    const QString& ReportText() const { return report_; }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildBoxes();
    void BuildButtons();
    void TranslateCaptions();
    void LookUpName();
    void SetReport(const QString& text);
    void PutToday();

    QString todayPrefix_;
    QString report_;
};

}  // namespace qv
