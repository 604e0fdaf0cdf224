#pragma once
// Upgrade Database: the screen that carries a shop's data from the previous
// version's database file into this register's own file.
//
//   screen<Form23>().Show();

#include "ui/screen.h"
#include "upgrade/phrase_refresh.h"

namespace qv {

class ClickLabel;

class Form23 : public Screen {
public:
    Form23() : Screen("Form23") {}

    Ctl<ClickLabel> Label8{this};  // what the screen is for
    // The nine lines of what the upgrade carries, each with its picture.
    Ctl<ClickLabel> ImgChk1{this}, Image1{this}, Image2{this}, Image3{this}, Image4{this}, Image5{this}, Image6{this},
        Image7{this}, Image8{this};
    Ctl<ClickLabel> Label1{this}, Label2{this}, Label6{this}, Label7{this}, Label3{this}, Label4{this}, Label5{this},
        Label9{this}, Label10{this};
    Ctl<ClickLabel> Label11{this};  // the status line
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, LblCom9{this};  // Upgrade
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label22{this};  // Main Menu

    // The rows copied by the upgrades since the program started: a second
    // run adds to the first.
    qint64 k = 0;

    void ImgCom1_Click();  // the upgrade run
    void ImgCom2_Click();  // back to the main screen

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    // "Status: <k> records copied" and `ending`.
    void ShowStatus(const QString& ending);
    // The work from the safety copy to the translations: the message for a
    // step that failed, or "" when all went through. `brought`: the
    // languages the translations brought.
    QString MoveTables(QList<BroughtLanguage>& brought);
};

// The message after a step of the table copy chain.
QString CopyStepMessage(int step);

}  // namespace qv
