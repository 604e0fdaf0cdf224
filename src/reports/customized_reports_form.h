#pragma once
// The customized reports screen: what a report is based on (product or
// service, customer, employee, class), its depth (every subject, or one
// subject chosen from the list of its kind) and its days; Calculate Report
// writes it as a text table into the report box, Print puts that text on
// the reports printer and Export to Excel reads it back into a new workbook
// with a column chart. Opened modeless from the main screen's "Customized
// Reports" (right pass11); " Main Menu" goes back.
//
// The calculation is in customized_reports.h; Print and Export in
// customized_reports_outputs.cpp.

#include <QString>

#include "reports/customized_reports.h"
#include "ui/long_text_box.h"
#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QStringListModel;

namespace qv {

class ClickLabel;

class Form25 : public Screen {
public:
    Form25() : Screen("Form25") {}

    static constexpr int kDesignWidth = 11760;
    static constexpr int kDesignHeight = 7890;

    // ---- what the report is based on ----
    Ctl<QGroupBox> Frame1{this};  // "This report will be based on:"
    Ctl<ClickLabel> ImgOpt1{this}, ImgOpt2{this}, ImgOpt3{this}, ImgOpt4{this};
    Ctl<ClickLabel> ImgUnOpt1{this}, ImgUnOpt2{this}, ImgUnOpt3{this}, ImgUnOpt4{this};
    Ctl<ClickLabel> Label4{this}, Label5{this}, Label6{this}, Label7{this};  // their captions; they head the reports

    // ---- the depth ----
    Ctl<QGroupBox> Frame2{this};  // "Report's Depth"
    Ctl<ClickLabel> ImgOpt5{this}, ImgOpt6{this}, ImgUnOpt5{this}, ImgUnOpt6{this};
    Ctl<ClickLabel> Label8{this}, Label9{this};
    Ctl<ClickLabel> Label1{this};   // the subject kind of a detailed report
    Ctl<QComboBox> Combo1{this};    // its subject

    // ---- the days ----
    Ctl<QGroupBox> Frame4{this};  // "Report's Date Range"
    Ctl<ClickLabel> Label2{this}, Label3{this};  // "From:", "To:"
    Ctl<QLineEdit> Text3{this};                  // From
    Ctl<QLineEdit> Text2{this};                  // To
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label25{this};  // Calendar of From
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label19{this};  // Calendar of To
    Ctl<QCalendarWidget> MonthView1{this}, MonthView2{this};

    // ---- the report and the buttons ----
    Ctl<LongTextBox> Text4{this};
    Ctl<ClickLabel> ImgCom12{this}, ClkImgCom12{this}, Label22{this};  // Calculate Report
    Ctl<ClickLabel> ImgCom13{this}, ClkImgCom13{this}, Label21{this};  // Print
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label18{this};    // Export to Excel
    Ctl<ClickLabel> ImgCom14{this}, ClkImgCom14{this}, Label20{this};  // Clear All
    Ctl<ClickLabel> ImgCom15{this}, ClkImgCom15{this}, Label17{this};  // Main Menu
    Ctl<ClickLabel> ASF{this};                                         // scratch label of caption fitting

    // ---- handlers ----
    void ImgCom12_Click();  // Calculate Report
    void ImgCom13_Click();  // Print
    void ImgCom9_Click();   // Export to Excel
    void ImgCom14_Click();  // Clear All
    void ImgCom15_Click();  // Main Menu
    void ImgCom6_Click();
    void ImgCom2_Click();
    void MonthView1_DateClick();
    void MonthView2_DateClick();
    void ImgUnOpt_Click(int option);  // 1 to 4 the subject, 5 and 6 the depth

    // The report as it stands in the box: every line ends with CR LF.
    const QString& ReportText() const { return report_; }
    // The subject list's entries.
    QStringList SubjectEntries() const;

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildChoices();
    void BuildDays();
    void BuildReport();
    void TranslateCaptions();
    void ChooseSubject(int option);
    void ShowSubjectCaption();
    void FillSubjectList();
    int ChosenSubject() const;  // 1 to 4
    ReportSubject Subject() const;
    ClickLabel* SubjectLabel() const;
    void SetReport(const QString& text);
    void PutToday();

    QStringListModel* subjects_ = nullptr;
    QString report_;
};

}  // namespace qv
