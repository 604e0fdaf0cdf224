#pragma once
// The appointment book: the shop's employees' appointments in a grid of a
// day (quarter-hour rows from 6:00 AM to midnight, a column per employee) or
// of a week or month (a row per date), and the entry fields of one
// appointment with Submit and Clear All.
//
// Opened from the main screen's "Reservations/Scheduling", modeless, with no
// access right:
//   screen<Form22>().Show();
//
// The redraws that follow a change of the lower date box or a click on an
// option wait for AutoCompleteArmed (the type-ahead flag): with type-ahead
// switched off, only " Display All" and the upper date box redraw.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "appointments/appointment_records.h"
#include "ui/screen.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace qv {

class ClickLabel;
class FlexGrid;
class MultiLineBox;

// Tests stop a booking between its writes: called with "appointment stored"
// once the appointment is written, before its customer is.
extern void (*BookingStepHook)(const char* step);

class Form22 : public Screen {
public:
    Form22() : Screen("Form22") {}

    static constexpr int kDesignWidth = 15150;
    static constexpr int kDesignHeight = 10500;

    // ---- dates ----
    Ctl<ClickLabel> Label16{this}, Label1{this}, Label8{this}, Label2{this};
    Ctl<QLineEdit> Text10{this};  // upper date box, the mirror of Text1
    Ctl<QLineEdit> Text1{this};   // the day shown, the period's first day, the appointment's day
    Ctl<QLineEdit> Text3{this};   // the period's last day
    Ctl<QCalendarWidget> MonthView1{this};

    // ---- views and range ----
    Ctl<QGroupBox> Frame1{this}, Frame2{this};
    Ctl<ClickLabel> ImgOpt1{this}, ImgUnOpt1{this}, Label17{this};  // Day View
    Ctl<ClickLabel> ImgOpt2{this}, ImgUnOpt2{this}, Label18{this};  // Week View
    Ctl<ClickLabel> ImgOpt3{this}, ImgUnOpt3{this}, Label19{this};  // Month View
    Ctl<ClickLabel> ImgOpt4{this}, ImgUnOpt4{this}, Label20{this};  // All Employees
    Ctl<ClickLabel> ImgOpt5{this}, ImgUnOpt5{this}, Label21{this};  // Employee Specified Above

    // ---- the appointment ----
    Ctl<ClickLabel> Label3{this}, Label13{this}, Label4{this}, Label14{this};
    Ctl<QLineEdit> Text2{this}, Text7{this};  // start: hour, minutes
    Ctl<QLineEdit> Text9{this}, Text8{this};  // end: hour, minutes
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this}, Label9{this};   // start AM
    Ctl<ClickLabel> ImgChk2{this}, ImgUnChk2{this}, Label10{this};  // start PM
    Ctl<ClickLabel> ImgChk3{this}, ImgUnChk3{this}, Label11{this};  // end AM
    Ctl<ClickLabel> ImgChk4{this}, ImgUnChk4{this}, Label12{this};  // end PM
    Ctl<ClickLabel> Label15{this};
    Ctl<QComboBox> Combo1{this};  // the employee
    Ctl<ClickLabel> Label5{this}, Label7{this}, Label6{this};
    Ctl<QLineEdit> Text4{this};     // customer name
    Ctl<QLineEdit> Text6{this};     // customer phone
    Ctl<MultiLineBox> Text5{this};  // comments

    // ---- the grid and its scratch boxes ----
    Ctl<FlexGrid> MSFlexGrid1{this};
    Ctl<QLineEdit> Text11{this};  // hidden: holds the text being measured
    Ctl<ClickLabel> ASF{this};    // hidden: fits the frames' captions

    // ---- buttons ----
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label24{this};  // Submit
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label25{this};  // " Display All"
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label22{this};  // Print
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label26{this};  // Clear All
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label23{this};  // Delete
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label27{this};  // Customer Info
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};  // " Main Menu"

    // ---- screen state ----
    int EmployeeColumnCount = 0;  // employee columns of the grid last built
    QDate PeriodFrom, PeriodTo;   // first and last day of the period grid

    // ---- handlers ----
    void ImgCom2_Click();  // Submit: SubmitAppointment
    void ImgCom4_Click();  // " Display All"
    void ImgCom3_Click();  // Clear All
    void ImgCom1_Click();  // " Main Menu"
    void ImgCom6_Click();  // Print
    void ImgCom5_Click();  // Delete
    void ImgCom7_Click();  // Customer Info
    void ImgUnOpt1_Click();  // Day View
    void ImgUnOpt2_Click();  // Week View
    void ImgUnOpt3_Click();  // Month View
    void ImgUnOpt4_Click();  // All Employees
    void ImgUnOpt5_Click();  // Employee Specified Above
    void Label1_Change();
    void Label2_Click();
    void MonthView1_DateClick();
    void Text1_Change();
    void Text10_Change();
    void Text3_LostFocus();
    void MSFlexGrid1_Click();  // LoadClickedAppointment
    void Text4_Change();       // the name completed from the customer file
    void Text6_Change();       // the phone completed
    void Text4_LostFocus();    // the phone and a birthday note of the customer named
    void Text6_LostFocus();    // the name of the customer of that phone

    // ---- operations ----
    void RedrawAppointmentView();
    void ClearAppointmentGrid();
    void BuildDayGrid();
    void FillDayGrid();
    void BuildPeriodGrid();
    void FillPeriodGrid();
    void AutosizeGridColumns();
    void SubmitAppointment();
    void LoadClickedAppointment();
    void DeleteAppointment();
    void PrintAppointmentGrid();

    bool DayViewSelected() const;
    bool AllEmployeesSelected() const;

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildDates();
    void BuildOptions();
    void BuildEntryFields();
    void BuildGridAndButtons();
    void ConnectHandlers();
    void ConnectCustomerBoxes();
    void NoteBirthday(const QString& birthdate);
    void TranslateCaptions();

    enum class View { Day, Week, Month };
    void SelectView(View view);
    void SelectAllEmployees(bool all);
    void ChooseView(View view);
    // Hours, minutes, employee, AM/PM, customer and comments back to a fresh
    // screen's; the To date hidden and emptied.
    void ResetEntryFields();

    // The employee columns of the range chosen; EmployeeColumnCount set.
    QStringList ShownEmployees();
    void PlaceInDay(const BookedAppointment& a, int col);
    // The row height raised to the height of `text` in the grid's font.
    void FitRowTo(int row, const QString& text);

    // One check of the entry fields: when it fails, its message, the box it
    // empties and the control it focuses (either may be none).
    struct EntryCheck {
        std::function<bool()> fails;
        QString message;
        QWidget* emptied;
        QWidget* focus;
    };
    // The first check that fails is told: true then.
    bool EntryRefused(const QList<EntryCheck>& checks);
    void SetAmPm(bool start, bool am);
    // The start's or the end's time text as the boxes give it: hour, ":",
    // minutes, " AM" when its AM box is ticked, else " PM".
    QString EntryTime(bool start) const;
    // After a booking or a delete: the grid emptied, Day View and All
    // Employees, the entry fields fresh; the date stays.
    void ResetAfterChange();

    // The appointment the entry fields describe, as Delete reads them (the
    // day from Text1, the texts trimmed, the employee by the name shown);
    // none while Text1 holds no date.
    std::optional<NewAppointment> DescribedAppointment() const;
    // The appointment a grid click loaded: its row, its values as stored, and
    // what the entry fields described right after the click. Delete takes
    // that row while the fields still describe it, whatever a box made of
    // its text (a line break stored as CR LF comes back out as LF).
    struct PickedAppointment {
        qint64 row = 0;
        NewAppointment stored, shown;
    };
    std::optional<PickedAppointment> picked_;

    bool BookingRefused();
    bool DeleteRefused();
    bool FirstTestRefused();
    void StoreAppointment();
    void AddBookedCustomer(const QString& phone);
    void Refuse(const QString& message);
};

}  // namespace qv
