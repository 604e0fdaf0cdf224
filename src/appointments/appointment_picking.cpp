// Picking an appointment from the day grid into the entry fields, and
// deleting the appointment the entry fields describe.

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

bool Ticked(const ClickLabel* box) { return !box->isHidden(); }

// The first entry of a day cell: up to the first separator, or after a
// leading one up to the next.
QString FirstEntry(const QString& cell) {
    const QString separator = DayCellSeparator();
    QString text = cell;
    if (text.startsWith(separator)) text = text.mid(separator.size());
    const qsizetype end = text.indexOf(separator);
    return end < 0 ? text : text.left(end);
}

}  // namespace

void Form22::MSFlexGrid1_Click() { LoadClickedAppointment(); }

void Form22::LoadClickedAppointment() {
    FlexGrid* grid = MSFlexGrid1;
    const int row = grid->MouseRow(), col = grid->MouseCol();
    // The fixed row and column name no appointment; nor does a row of dates.
    if (row < 1 || col < 1) return;
    const QString label = grid->TextMatrix(row, 0);
    if (!label.endsWith(QLatin1Char('M'))) return;
    // The column shows the appointments of every employee of its name: the
    // one clicked is found among them all.
    const QString header = grid->TextMatrix(0, col);
    const QStringList employees = EmployeeNumbersOfName(header);
    const std::optional<QDate> day = ReadDateText(Text10->text());
    // The last row, "12:00 AM", is both midnights: the one that ends the day
    // (an appointment until 12:00 AM runs through it) and the one that
    // begins it (an appointment from 12:00 AM is drawn there).
    const QString time = label.size() == 8 ? label : QLatin1Char('0') + label;
    const std::optional<int> asStart = StartMinutes(time), asEnd = EndMinutes(time);
    if (!day || !asStart || !asEnd) return;
    const QString entry = FirstEntry(grid->TextMatrix(row, col));
    for (const BookedAppointment& a : AppointmentsOfEmployees(employees, *day)) {
        if (entry != a.name && entry != a.fromTime + QLatin1Char('-') + a.toTime && entry != a.comments) continue;
        const std::optional<int> from = StartMinutes(a.fromTime), to = EndMinutes(a.toTime.right(8));
        if (!from || !to) continue;
        const auto spans = [&](int minutes) { return *from <= minutes && minutes <= *to; };
        if (!spans(*asStart) && !spans(*asEnd)) continue;
        AutoCompleteArmed = false;
        SetAmPm(true, a.fromTime.right(2) == QLatin1String("AM"));
        SetAmPm(false, a.toTime.right(2) == QLatin1String("AM"));
        Text2->setText(a.fromTime.left(2));
        Text7->setText(a.fromTime.mid(3, 2));
        Text9->setText(a.toTime.left(2));
        Text8->setText(a.toTime.mid(3, 2));
        ShowFromStart(Text4, a.name);
        ShowFromStart(Text6, a.phone);
        Text5->setPlainText(a.comments);
        Combo1->setEditText(header);
        AutoCompleteArmed = AutoCompleteEnabled;
        picked_ = PickedAppointment{a.row, {a.date, a.fromTime, a.toTime, a.name, a.phone, a.comments, a.employee},
                                    DescribedAppointment().value_or(NewAppointment{})};
    }
}

std::optional<NewAppointment> Form22::DescribedAppointment() const {
    const std::optional<QDate> day = ReadDateText(Text1->text());
    if (!day) return std::nullopt;
    return NewAppointment{*day,
                          EntryTime(true),
                          EntryTime(false),
                          TrimSpaces(Text4->text()),
                          TrimSpaces(Text6->text()),
                          TrimSpaces(Text5->toPlainText()),
                          EmployeeNumberOfName(Combo1->currentText()).value_or(QString())};
}

// ---- Delete ----

void Form22::ImgCom5_Click() { DeleteAppointment(); }

void Form22::DeleteAppointment() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    const QString question = LanguageIsEnglish()
                                 ? QStringLiteral("Are you sure you want to delete the selected appointment?")
                                 : Phrase(QStringLiteral("AtoB.AYSdeleteAppointment")) + QLatin1Char('?');
    if (YesNoBox(question) != QLatin1String("vbYes")) return;
    if (DeleteRefused()) {
        ImgCom4_Click();
        return;
    }
    // The appointment clicked, while the fields still describe it; else the
    // first one the fields describe.
    const NewAppointment described = *DescribedAppointment();
    const bool asPicked = picked_ && picked_->shown == described;
    const bool deleted =
        asPicked ? DeleteAppointmentRow(picked_->row, picked_->stored) : DeleteFirstAppointment(described);
    if (!deleted) {
        // Nothing was deleted: said so, the fields kept, the book shown as it is.
        MsgBox(asPicked ? QStringLiteral("This appointment was deleted or changed at another register: nothing was "
                                         "deleted.")
                        : QStringLiteral("No appointment is booked as the fields above describe it (the date, the "
                                         "times, the employee, the customer's name and phone and the comments, "
                                         "letter for letter): nothing was deleted."),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        ImgCom4_Click();
        return;
    }
    ResetAfterChange();
    ImgCom4_Click();
}

bool Form22::DeleteRefused() {
    const QString orClick = LanguageIsEnglish() ? QStringLiteral(" or click on an existing appointment first")
                                                : QLatin1Char(' ') + Phrase(QStringLiteral("O.OCOA"));
    const auto english = [](const char* text, const char* key) {
        return LanguageIsEnglish() ? QString::fromLatin1(text) : Phrase(QLatin1String(key));
    };
    const QString properTime = english("Please put a proper time here", "Pl_ItoPl.PPAPT");
    const QString properOrClick = properTime + orClick;
    const QString amOrPm =
        Tr(QStringLiteral("Please select AM or PM for the appointment starting time"), QStringLiteral("Pl_ItoPl.PSAO"));
    // Hours up to 24 and minutes up to 59, each at most two characters
    // that read as a number.
    const auto improper = [](const QString& text, double highest) {
        const std::optional<double> n = ParseNumber(text);
        return text.size() > 2 || !n || *n > highest || *n < 0;
    };
    // A number below 6 in the first two characters; text that is no number
    // is not.
    const auto belowSix = [](const QString& hour) {
        const std::optional<double> n = ParseNumber(hour.left(2));
        return n && *n < 6;
    };
    const auto blank = [](const QString& text) { return TrimSpaces(text).isEmpty(); };
    return EntryRefused({
        {[this] { return !ReadDateText(Text1->text()); },
         Tr(QStringLiteral("Please enter a date here"), QStringLiteral("PtoPl_G.PEADH")), Text1, Text1},
        {[&] { return blank(Text2->text()); }, properOrClick, nullptr, Text2},
        {[&] { return Ticked(ImgChk1) && belowSix(Text2->text()); },
         Tr(QStringLiteral("The earliest time needs to be 6am."), QStringLiteral("TtoTh.TETN"), QStringLiteral(" 6am.")),
         Text2, Text2},
        {[&] { return improper(Text2->text(), 24); }, properOrClick, Text2, Text2},
        {[&] { return blank(Text7->text()); }, properOrClick, nullptr, Text7},
        {[&] { return improper(Text7->text(), 59); }, properOrClick, Text7, Text7},
        {[this] { return Ticked(ImgChk1) == Ticked(ImgChk2); }, amOrPm, nullptr, nullptr},
        {[&] { return blank(Text9->text()); }, properOrClick, nullptr, Text9},
        {[&] { return Ticked(ImgChk3) && belowSix(Text9->text()); },
         Tr(QStringLiteral("The latest time needs to be 12am."), QStringLiteral("TtoTh.TLTN"), QStringLiteral(" 12am.")),
         Text9, Text9},
        {[&] { return improper(Text9->text(), 24); }, properTime, Text9, Text9},
        {[&] { return blank(Text8->text()); }, properOrClick, nullptr, Text8},
        {[&] { return improper(Text8->text(), 59); }, properOrClick, Text8, Text8},
        {[this] { return Ticked(ImgChk3) == Ticked(ImgChk4); }, amOrPm, nullptr, nullptr},
        {[this] { return Text4->text().isEmpty(); }, english("Please put a name here", "Pl_ItoPl.PPAN") + orClick,
         Text4, Text4},
        {[this] { return Text6->text().isEmpty(); },
         english("Please put a phone number here", "Pl_ItoPl.PPAPN") + orClick, Text6, Text6},
        {[this] { return Text5->toPlainText().isEmpty(); },
         english("Please put a comment here", "Pl_ItoPl.PPAC") + orClick, Text5, Text5},
        {[this] { return !EmployeeNumberOfName(Combo1->currentText()); },
         Tr(QStringLiteral("Please input a valid employee name here."), QStringLiteral("Pl_ItoPl.PIAVE"),
            QStringLiteral(".")),
         Combo1, Combo1},
    });
}

}  // namespace qv
