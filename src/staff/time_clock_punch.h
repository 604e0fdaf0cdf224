#pragma once
// The time clock: an employee types the employee number and presses
// " Punch In/Out"; the time goes into the next empty field of that
// employee's row of the day, or starts the day's row. No right is asked:
// the number is enough. A day holds at most three in/out pairs.
//
// Opened from the main screen's "TimeClock", modeless, the focus in the
// number box:
//   screen<Form19>().Show();

#include "staff/time_clock_screen.h"
#include "ui/click_label.h"

namespace qv {

class Form19 : public TimeClockScreen {
public:
    Form19() : TimeClockScreen("Form19") {}

    static constexpr int kDesignWidth = 6660;
    static constexpr int kDesignHeight = 4935;

    Ctl<ClickLabel> Image1{this};                                    // a picture, no action
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label30{this};  // " Punch In/Out"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label13{this};  // " Main Menu"

    void ImgCom2_Click() { PunchInOut(); }
    void ImgCom1_Click();  // Main Menu
    void PunchInOut();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

}  // namespace qv
