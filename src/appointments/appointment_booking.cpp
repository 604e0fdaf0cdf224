// Booking an appointment (Submit) and Clear All: the times tested, then the
// fields one by one; the appointment stored with, when the customer's name is
// not on file, the new customer, both in one transaction; the entry fields
// reset and the booked day shown.

#include <QComboBox>
#include <functional>
#include <QLineEdit>

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "customers/customer_editor.h"
#include "customers/customer_file.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/type_ahead_state.h"

namespace qv {

void (*BookingStepHook)(const char* step) = nullptr;

namespace {

bool Ticked(const ClickLabel* box) { return !box->isHidden(); }

// One or two digits.
bool DigitsOnly(const QString& text) {
    if (text.isEmpty() || text.size() > 2) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The first test of a time: an hour of 1 to 12 and minutes of 0 to 59, each
// one or two digits (a sign, a point or a blank inside gives no time).
bool TimePasses(const QString& hour, const QString& minutes) {
    return DigitsOnly(hour) && DigitsOnly(minutes) && hour.toInt() >= 1 && hour.toInt() <= 12 &&
           minutes.toInt() <= 59;
}

QString TimeRefusal(const QString& hour, const QString& minutes, bool start) {
    const QString typed = QLatin1Char('\'') + hour + QStringLiteral(" : ") + minutes;
    if (LanguageIsEnglish())
        return typed + QStringLiteral("' is not a valid time!\nPlease input a valid \"") +
               (start ? QStringLiteral("from time") : QStringLiteral("to time")) + QStringLiteral("\"!");
    return typed + QStringLiteral("' ") + Phrase(QStringLiteral("I.INAVT")) + QStringLiteral("!\n") +
           Phrase(QStringLiteral("Pl_ItoPl.PIAV")) + QStringLiteral(" \"") +
           Phrase(start ? QStringLiteral("FtoH.FromTime") : QStringLiteral("TitoT.tt")) + QStringLiteral("\"!");
}

// Minutes as the later checks read them: at most two characters, a number
// from 0 to 59.
bool MinutesProper(const QString& text) {
    if (text.size() > 2) return false;
    const std::optional<double> n = ParseNumber(text);
    return n && *n <= 59 && *n >= 0;
}

}  // namespace

void Form22::ImgCom2_Click() { SubmitAppointment(); }

void Form22::SubmitAppointment() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    for (QLineEdit* box : {Text2.get(), Text7.get(), Text9.get(), Text8.get()}) box->setText(TrimSpaces(box->text()));
    if (FirstTestRefused()) return;
    if (!BookingRefused()) {
        StoreAppointment();
        ResetAfterChange();
    }
    ImgCom4_Click();
}

bool Form22::FirstTestRefused() {
    const bool start = TimePasses(Text2->text(), Text7->text()), end = TimePasses(Text9->text(), Text8->text());
    if (!start) {
        Refuse(TimeRefusal(Text2->text(), Text7->text(), true));
        Text2->setFocus();
    }
    if (!end) {
        Refuse(TimeRefusal(Text9->text(), Text8->text(), false));
        Text9->setFocus();
    }
    return !start || !end;
}

void Form22::Refuse(const QString& message) {
    MsgBox(message, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

bool Form22::BookingRefused() {
    const auto hourBelowSix = [](const QString& hour) { return hour.toInt() < 6; };
    const QString properTime = Tr(QStringLiteral("Please put a proper time here"), QStringLiteral("Pl_ItoPl.PPAPT"));
    const QString amOrPm =
        Tr(QStringLiteral("Please select AM or PM for the appointment starting time"), QStringLiteral("Pl_ItoPl.PSAO"));
    return EntryRefused({
        {[this] { return !ReadDateText(Text1->text()); },
         Tr(QStringLiteral("Please enter a date here"), QStringLiteral("PtoPl_G.PEADH")), Text1, Text1},
        {[&] { return Ticked(ImgChk1) && hourBelowSix(Text2->text()); },
         Tr(QStringLiteral("The earliest time needs to be 6am."), QStringLiteral("TtoTh.TETN"), QStringLiteral(" 6am.")),
         Text2, Text2},
        {[this] { return !MinutesProper(Text7->text()); }, properTime, Text7, Text7},
        {[this] { return Ticked(ImgChk1) == Ticked(ImgChk2); }, amOrPm, nullptr, nullptr},
        {[&] { return Ticked(ImgChk3) && hourBelowSix(Text9->text()); },
         Tr(QStringLiteral("The latest time needs to be 12am."), QStringLiteral("TtoTh.TLTN"), QStringLiteral(" 12am.")),
         Text9, Text9},
        {[this] { return !MinutesProper(Text8->text()); }, properTime, Text8, Text8},
        {[this] { return Ticked(ImgChk3) == Ticked(ImgChk4); }, amOrPm, nullptr, nullptr},
        {[this] { return Text4->text().isEmpty(); },
         Tr(QStringLiteral("Please put a name here"), QStringLiteral("Pl_ItoPl.PPAN")), Text4, Text4},
        {[this] { return Text6->text().isEmpty(); },
         Tr(QStringLiteral("Please put a phone number here"), QStringLiteral("Pl_ItoPl.PPAPN")), Text6, Text6},
        {[this] { return Text5->toPlainText().isEmpty(); },
         Tr(QStringLiteral("Please put a comment here"), QStringLiteral("Pl_ItoPl.PPAC")), Text5, Text5},
        {[this] { return KeyOf(Combo1->currentText()) == KeyOf(Text4->text()); },
         Tr(QStringLiteral("The employee name and customer name need to be different!"), QStringLiteral("TtoTh.TENA"),
            QStringLiteral("!")),
         Text4, Text4},
        {[this] { return !EmployeeNumberOfName(Combo1->currentText()); },
         Tr(QStringLiteral("Please input a valid employee name here."), QStringLiteral("Pl_ItoPl.PIAVE"),
            QStringLiteral(".")),
         Combo1, Combo1},
    });
}

bool Form22::EntryRefused(const QList<EntryCheck>& checks) {
    for (const EntryCheck& check : checks) {
        if (!check.fails()) continue;
        Refuse(check.message);
        if (auto* line = qobject_cast<QLineEdit*>(check.emptied)) line->clear();
        if (auto* lines = qobject_cast<QPlainTextEdit*>(check.emptied)) lines->clear();
        // The employee box goes back to asking for an employee.
        if (check.emptied == Combo1.get()) Combo1->setEditText(Tr(QStringLiteral("Select Employee"), QStringLiteral("S.SE")));
        if (check.focus) check.focus->setFocus();
        return true;
    }
    return false;
}

void Form22::StoreAppointment() {
    const QString employee = EmployeeNumberOfName(Combo1->currentText()).value_or(QString());
    for (QLineEdit* box : {Text2.get(), Text7.get(), Text9.get(), Text8.get()})
        if (box->text().size() == 1) box->setText(QLatin1Char('0') + box->text());
    const QString start = EntryTime(true), end = EntryTime(false);
    NewAppointment a;
    a.date = *ReadDateText(TrimSpaces(Text1->text()));
    // An end of 12:00 AM is the midnight that ends the day: 9:00 PM to
    // 12:00 AM stays as typed.
    const bool exchanged = StartMinutes(start).value_or(0) > EndMinutes(end).value_or(0);
    a.fromTime = exchanged ? end : start;
    a.toTime = exchanged ? start : end;
    a.name = TrimSpaces(Text4->text());
    a.phone = TrimSpaces(Text6->text());
    a.comments = TrimSpaces(Text5->toPlainText());
    a.employee = employee;
    // The appointment and its new customer are stored together or not at
    // all; a second register booking the same new customer waits and then
    // finds it on file.
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    InOneTransaction(db, [&] {
        AddAppointment(db, a);
        if (BookingStepHook) BookingStepHook("appointment stored");
        AddBookedCustomer(Text6->text());
    });
}

void Form22::AddBookedCustomer(const QString& phone) {
    const QString name = TrimSpaces(Text4->text());
    const NameWords split = SplitName(name);
    if (split.blanks != 1 && split.blanks != 2) return;
    if (FindCustomerByFullName(name)) return;
    const QString first = split.words[0];
    const QString middle = split.blanks == 2 ? FirstCharacter(split.words[1]) : QString();
    const QString last = split.words[split.blanks];
    AutoCompleteArmed = false;
    const Screen* open = FindScreen(QStringLiteral("Form21"));
    if (open && open->IsLoaded()) {
        // The customer screen is in use: its boxes are left as they are and
        // the customer is added as its Submit adds one.
        if (!CustomerNameOnFile(first, last, middle.isEmpty() ? QStringLiteral("none") : middle)) {
            CustomerRecord customer;
            customer.firstName = first;
            customer.lastName = last;
            customer.middle = middle.isEmpty() ? QStringLiteral("none") : middle;
            customer.home = NoneWhenEmpty(phone);
            AddCustomer(customer);
        }
    } else {
        Form21& editor = screen<Form21>();
        editor.Load();
        editor.Text1->setText(first);
        editor.Text2->setText(last);
        if (split.blanks == 2) editor.Text12->setText(middle);
        editor.Text3->setText(phone);
        editor.ImgCom1_Click();
        editor.Unload();
    }
    AutoCompleteArmed = AutoCompleteEnabled;
}

void Form22::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    // The boxes emptied below start no type-ahead and no redraw.
    AutoCompleteArmed = false;
    ResetAfterChange();
    Text1->clear();
    Text10->clear();
    AutoCompleteArmed = AutoCompleteEnabled;
}

}  // namespace qv
