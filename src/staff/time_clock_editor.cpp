/*
 * Looks up one employee's punches of one day and lets the manager overwrite them. Edit checks the
 * date, the number and the employee in that order, then fills the boxes from DayTimes and brings
 * up Update. Update passes the boxes to CorrectDay, and a success runs Clear All, which takes
 * Update away again. Between the clicks no row and no database handle is kept: the boxes
 * themselves are the state, and the visibility of ImgCom2 tells whether Update is offered.
 */
#include "staff/time_clock_editor.h"

#include <QCalendarWidget>
#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "reports/report_dates.h"
#include "reports/report_texts.h"
#include "staff/employee_editor.h"
#include "staff/time_clock.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// `ending` goes to Tr beside the text. It has to agree with the English wording: the date message
// ends without a mark and so passes "", the others end in "!" and use the default.
void ShowError(const QString& english, const char* key, const char* ending = "!") {
    MsgBox(Tr(english, QLatin1String(key), QLatin1String(ending)), vbCritical, ErrorTitle());
}

}  // namespace

void Form26::BuildControls() {
    // In BoxLayout's order: screen size, caption left and width, box left and width, then the time
    // row. The six time boxes start at 120 and step by 1140 + 60 = 1200, so the last runs from
    // 6120 to 7260 of the 7485 twips.
    BuildBoxes({kDesignWidth, kDesignHeight, 120, 1920, 2160, 2400, 120, 2370, 1140, 60}, QStringLiteral("Date"));
    QWidget* w = Window();
    // The low Calendar button has a lower caption.
    MakeCaptionedButtons(
        w, {
               {&ImgCom8, &ClkImgCom8, &Label30, "Calendar", {4680, 75, 1680, 405}, [this] { ImgCom8_Click(); }, 225},
               {&ImgCom4, &ClkImgCom4, &Label21, "Edit", {4680, 600, 1335, 1095}, [this] { ImgCom4_Click(); }},
               {&ImgCom3, &ClkImgCom3, &Label35, "Clear All", {120, 2880, 1335, 1095}, [this] { ImgCom3_Click(); }},
               {&ImgCom2, &ClkImgCom2, &Label36, "Update", {3075, 2880, 1335, 1095}, [this] { ImgCom2_Click(); }},
               {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", {kDesignWidth - 120 - 1335, 2880, 1335, 1095},
                [this] { ImgCom1_Click(); }},
           });
    // Under the Calendar button, over Edit; hidden until the button shows it.
    MonthView1 = MakeMonthView(w, 3720, 495, 3645, 2760);
    OnDateClick(MonthView1, [this] { MonthView1_DateClick(); });
}

// The date box starts with today as DateText writes it; Edit and Update read it back with
// ReadDateText, so the two formats must stay a pair. The calendar is set to the same day.
void Form26::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    Text9->setText(DateText(Now().date()));
    ShowUpdate(false);
    MonthView1->setSelectedDate(Now().date());
}

// BuildControls has already put up the English captions, so this runs for other languages only.
// The fitting comes last because it has to work on the translated texts; a caption added to the
// screen belongs in both parts.
void Form26::TranslateCaptions() {
    TranslateBoxCaptions(QStringLiteral("DtoE.Date"));
    Label30->setText(Phrase(QStringLiteral("C.Calendar")));
    Label21->setText(Phrase(QStringLiteral("DtoE.edit")));
    Label35->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label36->setText(Phrase(QStringLiteral("UtoZ.Update")));
    Label39->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (ClickLabel* l : {Label4.get(), Label1.get(), Label2.get(), Label5.get(), Label3.get(), Label6.get(),
                          Label7.get(), Label8.get(), Label9.get(), Label10.get(), Label30.get(), Label21.get(),
                          Label35.get(), Label36.get(), Label39.get()})
        FitCaption(l);
}

// isHidden() reports what ShowUpdate last set. isVisible() would also be false while the window
// itself is not on screen.
bool Form26::RowShown() { return !ImgCom2->isHidden(); }

void Form26::ShowUpdate(bool shown) {
    ImgCom2->setVisible(shown);
    Label36->setVisible(shown);
    // Hidden for either value, so that offering Update brings up ImgCom2 and its caption alone.
    ClkImgCom2->hide();
}

// The checks run from the top box down and stop at the first failure with one message. Update is
// offered only at the very end, once the employee and a row of the day are both found.
void Form26::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    const std::optional<QDate> date = ReadDateText(Text9->text());
    if (!date) {
        ShowError(QStringLiteral("Please enter a date here"), "PtoPl_G.PEADH", "");
        Text9->clear();
        Text9->setFocus();
        return;
    }
    // Only the emptiness test trims here. The lookups below get the number as typed, and DayTimes
    // trims it for itself.
    if (TrimSpaces(Text1->text()).isEmpty()) {
        ShowError(QStringLiteral("Please enter an employee number!"), "PtoPl_G.PEAE");
        Text1->clear();
        Text1->setFocus();
        return;
    }
    {
        // The employee table is open only inside this block, so it is let go before DayTimes opens
        // the database on its own.
        auto employees = OpenEmployee();
        if (!Form17::FindEmployee(employees.rs(), Text1->text())) {
            ShowError(QStringLiteral("No such employee number!"), "KtoN.NSE");
            return;
        }
        Text2->setText(employees->Text(QStringLiteral("empfn")));
        Text10->setText(employees->Text(QStringLiteral("empln")));
    }
    // DayTimes and CorrectDay use the same query with the same limit, the lowest rowid first, so
    // with date and number unchanged Update writes to the very row shown here.
    const std::optional<QStringList> times = DayTimes(Text1->text(), *date);
    if (!times) {
        ShowError(QStringLiteral("No entry in the time clock for this date and employee number!"), "KtoN.NoEntry");
        return;
    }
    // Exactly the row found: a field not punched empties its box, so that
    // no time of an earlier Edit is left to be written into this row.
    ShowTimes(*times);
    ShowUpdate(true);
}

void Form26::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // The date and number the boxes hold now, not those of the Edit.
    const std::optional<QDate> date = ReadDateText(Text9->text());
    // An unreadable date stops the && before CorrectDay is called. It gives the same message as a
    // missing row, and the boxes stay filled so that the entry can be corrected and sent again.
    const bool changed = date && CorrectDay(Text1->text(), *date, TimeBoxTexts());
    if (!changed) {
        ShowError(QStringLiteral("Operation unsuccessful!"), "UtoZ.Unsuccessfull");
        return;
    }
    // Called as if the button were pressed, its press pause included. The boxes are therefore
    // already empty when the message comes up.
    ImgCom3_Click();
    MsgBox(Tr(QStringLiteral("Operation completed!"), QStringLiteral("O.OCompleted"), QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

// The date returns to today instead of going blank, ready for the next Edit. Update is hidden
// because the emptied boxes no longer stand for a row.
void Form26::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text10.get()}) box->clear();
    for (QLineEdit* box : TimeBoxes()) box->clear();
    Text9->setText(DateText(Now().date()));
    ShowUpdate(false);
}

void Form26::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    ToggleMonthView(MonthView1);
}

void Form26::MonthView1_DateClick() { TakeCalendarDate(MonthView1, Text9); }

void Form26::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // What the boxes hold is dropped without a question.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
