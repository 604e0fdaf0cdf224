#pragma once
// The time-clock entry editor: a manager corrects one employee's punches of
// one day. Edit finds the day's row by the date and number typed and shows
// its six times; Update writes the boxes that are not blank into the row of
// the date and number the boxes hold then. It adds and deletes no rows, and
// a punch cannot be taken away here (a blank box keeps the stored time).
//
// Reached from the time-clock grid, modeless:
//   screen<Form26>().Show();
// It leaves by " Main Menu" to the main screen.

#include "staff/time_clock_screen.h"
#include "ui/click_label.h"

class QCalendarWidget;

namespace qv {

class Form26 : public TimeClockScreen {
public:
    Form26() : TimeClockScreen("Form26") {}

    static constexpr int kDesignWidth = 7485;
    static constexpr int kDesignHeight = 4110;

    Ctl<QCalendarWidget> MonthView1{this};
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label30{this};  // "Calendar"
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label21{this};  // "Edit"
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label35{this};  // "Clear All"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label36{this};  // "Update", shown with a row
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};  // " Main Menu"

    void ImgCom4_Click();  // Edit
    void ImgCom2_Click();  // Update
    void ImgCom3_Click();  // Clear All
    void ImgCom8_Click();  // Calendar: shown or hidden
    void ImgCom1_Click();  // Main Menu
    void MonthView1_DateClick();

    // A row is shown (Update offered).
    bool RowShown();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    void ShowUpdate(bool shown);
};

}  // namespace qv
