#pragma once
// The mailing-list screen: one criterion of seven, up to four exclusions,
// the contact data each entry holds and the printing format; "Calculate
// Report" fills the results box and writes the merge file "C:\MMD.txt",
// " Print Label(s)" prints the results box on the reports printer or the
// merge file onto a sheet of labels. All its state is in its controls.
//
// Opened from the main screen's "Mailing Lists", modeless; a second
// opening brings the open screen to the front:
//   screen<Form64>().Show();

#include "customers/mailing_list_run.h"
#include "ui/click_label.h"
#include "ui/screen.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

class Form64 : public Screen {
public:
    Form64() : Screen("Form64") {}

    static constexpr int kDesignWidth = 12105;
    static constexpr int kDesignHeight = 10650;
    // The merge file, in its stored (Windows) form.
    static constexpr const char* kMergeFile = "C:\\MMD.txt";

    Ctl<QGroupBox> Frame1{this}, Frame2{this}, Frame3{this}, Frame4{this};

    // The criteria: row 1 "All Customers" is option 2, row 2 the birthday
    // option 1; the others carry their row's number.
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, ImgOpt2{this}, ImgUnOpt2{this}, ImgOpt3{this}, ImgUnOpt3{this},
        ImgOpt4{this}, ImgUnOpt4{this}, ImgOpt5{this}, ImgUnOpt5{this}, ImgOpt6{this}, ImgUnOpt6{this}, ImgOpt7{this},
        ImgUnOpt7{this};
    Ctl<ClickLabel> Label13{this}, Label14{this}, Label1{this}, Label15{this}, Label16{this}, Label17{this},
        Label18{this}, Label19{this};
    Ctl<QLineEdit> Text1{this}, Text2{this}, Text3{this}, Text4{this}, Text5{this}, Text6{this};

    // The exclusions (zip, state, country, comments) and their boxes, which
    // are numbered from the bottom up.
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this}, ImgChk2{this}, ImgUnChk2{this}, ImgChk3{this}, ImgUnChk3{this},
        ImgChk4{this}, ImgUnChk4{this};
    Ctl<ClickLabel> Label6{this}, Label7{this}, Label8{this}, Label9{this};
    Ctl<QLineEdit> Text10{this}, Text9{this}, Text8{this}, Text7{this};

    // The includes: address, e-mails, phones.
    Ctl<ClickLabel> ImgChk5{this}, ImgUnChk5{this}, ImgChk6{this}, ImgUnChk6{this}, ImgChk7{this}, ImgUnChk7{this};
    Ctl<ClickLabel> Label10{this}, Label11{this}, Label12{this};

    // The printing format: one column of labels (8) or a full sheet (9).
    Ctl<ClickLabel> ImgOpt8{this}, ImgUnOpt8{this}, ImgOpt9{this}, ImgUnOpt9{this};
    Ctl<ClickLabel> Label20{this}, Label3{this}, Label21{this}, Label4{this}, Label5{this};
    Ctl<QLineEdit> Text11{this};  // label product

    Ctl<ClickLabel> Label2{this};      // "The List of results:"
    Ctl<QPlainTextEdit> Text12{this};  // the results, editable
    Ctl<ClickLabel> ASF{this};         // scratch label of the frame captions' fitting

    Ctl<ClickLabel> ImgCom12{this}, ClkImgCom12{this}, Label24{this};  // "Calculate Report"
    Ctl<ClickLabel> ImgCom13{this}, ClkImgCom13{this}, Label34{this};  // " Print Label(s)"
    Ctl<ClickLabel> ImgCom14{this}, ClkImgCom14{this}, Label22{this};  // "Clear All"
    Ctl<ClickLabel> ImgCom15{this}, ClkImgCom15{this}, Label23{this};  // " Main Menu"

    // ---- handlers ----
    void ImgUnOpt_Click(int option);  // options 1 to 9
    void ImgChk_Click(int box);       // check boxes 1 to 7: unticked
    void ImgUnChk_Click(int box);     // ticked
    void ImgCom12_Click();            // CalculateMailingList
    void ImgCom13_Click();            // Print Label(s)
    void ImgCom14_Click();            // Clear All
    void ImgCom15_Click();            // Main Menu

    // What the controls choose now.
    MailingListChoice Choice();
    bool FullSheet() { return !ImgOpt9->isHidden(); }

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildCriteria();
    void BuildExclusions();
    void BuildIncludes();
    void BuildFormat();
    void BuildResults();
    void ConnectHandlers();
    void TranslateCaptions();
    ClickLabel* CheckPicture(int box, bool ticked);

    // Printing (address_labels.cpp).
    void PrintOneColumn();
    void MergeLabels();
    void TellNamesNarrowed(const QString& path, const MergeFile& merge);
};

}  // namespace qv
