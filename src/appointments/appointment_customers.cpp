// The customer boxes of the appointment book: the name and the phone
// complete from the customer file as they are typed, and leaving one fills
// the other from the customer found (with a note of a birthday near at
// hand); Customer Info opens the customer's record; every box is the
// keyboards' target while it has the focus.

#include <QComboBox>
#include <QLineEdit>

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "customers/customer_editor.h"
#include "customers/customer_file.h"
#include "customers/mailing_list_run.h"
#include "customers/type_ahead_box.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead.h"
#include "ui/type_ahead_state.h"

namespace qv {

void Form22::ConnectCustomerBoxes() {
    OnKeyPress(Text4, [this](int& keyAscii) { ArmTypeAhead(Text4->text(), keyAscii); });
    OnKeyPress(Text6, [this](int& keyAscii) { ArmTypeAhead(Text6->text(), keyAscii); });
    OnChange(Text4, [this] { Text4_Change(); });
    OnChange(Text6, [this] { Text6_Change(); });
    OnFocusLeft(Text4, [this] { Text4_LostFocus(); });
    OnFocusLeft(Text6, [this] { Text6_LostFocus(); });
    MakeKeyboardTargets({Text1, Text10, Text2, Combo1, Text3, Text4, Text5, Text6, Text7, Text8, Text9});
}

void Form22::Text4_Change() {
    if (!AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    CompleteTypedText(Text4, [](const QString& typed) { return CompleteCustomerFullName(typed); });
    AutoCompleteArmed = AutoCompleteEnabled;
}

void Form22::Text6_Change() {
    if (!AutoCompleteArmed) return;
    AutoCompleteArmed = false;
    CompleteTypedText(Text6, [](const QString& typed) { return CompleteCustomerColumn(CompletedColumn::home, typed); });
    AutoCompleteArmed = AutoCompleteEnabled;
}

void Form22::Text4_LostFocus() {
    AutoCompleteArmed = false;
    const QString name = TrimSpaces(Text4->text());
    if (!name.isEmpty()) {
        if (const std::optional<CustomerRecord> customer = FindCustomerByFullName(name)) {
            ShowFromStart(Text6, customer->home);
            NoteBirthday(customer->birthdate);
        }
    }
    AutoCompleteArmed = AutoCompleteEnabled;
}

// A birthday within BirthdayNoteDays, counted to this year's date or, once
// past, to next year's (29 February being the 28th in other years).
void Form22::NoteBirthday(const QString& birthdate) {
    if (!BirthdayNote) return;
    const std::optional<int> days = DaysToBirthday(birthdate, Now().date());
    if (!days || *days > BirthdayNoteDays) return;
    MsgBox(LanguageIsEnglish() ? QStringLiteral("This customer's birthday is in: %1 days!").arg(*days)
                               : QStringLiteral("%1: %2 %3!")
                                     .arg(Phrase(QStringLiteral("TtoTh.TCBI")))
                                     .arg(*days)
                                     .arg(Phrase(QStringLiteral("DtoE.Days"))),
           vbInformation);
}

void Form22::Text6_LostFocus() {
    AutoCompleteArmed = false;
    const QString phone = TrimSpaces(Text6->text());
    if (!phone.isEmpty()) {
        if (const std::optional<CustomerRecord> customer = FindCustomerByAnyPhone(phone))
            ShowFromStart(Text4, customer->firstName + QLatin1Char(' ') + customer->lastName);
    }
    AutoCompleteArmed = AutoCompleteEnabled;
}

void Form22::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    const QString name = TrimSpaces(Text4->text());
    const NameWords split = SplitName(name);
    // Two words name a customer on file; three words, a customer whose own
    // first or last name does not hold a blank.
    if (split.blanks != 1 && split.blanks != 2) return;
    const bool onFile = FindCustomerByFullName(name).has_value();
    if (onFile != (split.blanks == 1)) return;
    // The editor may still show another customer: it is emptied before this
    // one is looked up, never left with that one's number under these names.
    screen<Form21>().OpenForNames(split.words[0], split.words[split.blanks]);
}

}  // namespace qv
