// The employee editor's work on the Employee table: the load by number, Add,
// Update and Delete with their checks and messages.
//
// Every lookup takes the first row, in stored order, whose number trimmed is
// the typed number trimmed, letter case counting. A number is never changed
// once stored, and Add refuses a number that a row already has, so that
// every employee can be reached by the number.

#include <QLineEdit>

#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "mainscreen/passwords.h"
#include "platform/text.h"
#include "staff/employee_editor.h"
#include "ui/changed_elsewhere.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/multi_line_box.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");
const QString kEmpPass = QStringLiteral("EmpPass");

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

void ShowStored() {
    MsgBox(Tr(QStringLiteral("Database Succesfully updated!"), QStringLiteral("DtoE.DatabaseSuccesfully"),
              QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

// A text field that keeps "none" for an empty box: the box's text trimmed.
QString OrNone(const QString& typed) {
    const QString trimmed = TrimSpaces(typed);
    return trimmed.isEmpty() ? kNone : trimmed;
}

QString WithoutNone(const QString& stored) { return stored == kNone ? QString() : stored; }

// A stored number as a box shows it: "12.5", not "12.50"; Null as an empty box.
QString NumberBoxText(const QVariant& stored) {
    if (stored.isNull()) return QString();
    if (stored.typeId() == QMetaType::Double) return NumberText(stored.toDouble());
    return stored.toString();
}

// A pay rate or deduction as it is stored: rounded as money is shown (the
// checks have passed it).
double TypedMoney(const QString& typed) { return ParseMoney(typed).value_or(0); }

// What a typed log-in password (trimmed, not empty) is stored as: "none" takes
// the employee's log-in away; any other text is a password, stored as its
// hash. "disabled" too: only the register's manager password switches
// passwords off, and an employee's "disabled" kept as the marker would be a
// password that no log-in ever accepts.
QString EmpPassStoredForm(const QString& typed) { return typed == kNone ? kNone : TypedPassword(typed).StoredForm(); }

}  // namespace

// ---- lookups --------------------------------------------------------------------------

bool Form17::FindEmployee(Recordset& employees, const QString& typed) {
    // SQLite's trim() drops blanks only, as TrimSpaces does.
    return employees.FindFirst(QStringLiteral(R"(trim("empnumber") = ?1 COLLATE BINARY)"), {TrimSpaces(typed)});
}

bool Form17::NumberTaken(const QString& number) {
    auto employees = OpenEmployee();
    return FindEmployee(employees.rs(), number);
}

void Form17::Text1_LostFocus() {
    leftByFocus_ = true;
    if (Text1->text().isEmpty()) return;
    {
        auto employees = OpenEmployee();
        if (!FindEmployee(employees.rs(), Text1->text())) return;  // the screen stays as it is
        FillFromRow(employees.rs());
        loaded_.Clear();
        loaded_.TakeRow(employees.rs());
    }
    ShowExistingRecordMode(true);
}

void Form17::FillFromRow(Recordset& row) {
    Text2->setText(row.Text(QStringLiteral("empfn")));
    Text3->setText(row.Text(QStringLiteral("empln")));
    Text4->setText(NumberBoxText(row.Value(QStringLiteral("payrate"))));
    Text6->setText(row.Text(QStringLiteral("dednotes")));
    Text7->setText(NumberBoxText(row.Value(QStringLiteral("deduction1"))));
    Text8->setText(NumberBoxText(row.Value(QStringLiteral("deduction2"))));
    Text9->setText(NumberBoxText(row.Value(QStringLiteral("deduction3"))));
    SetChecked(1, row.YesNo(QStringLiteral("hourly")));
    SetChecked(2, row.YesNo(QStringLiteral("commision")));
    // The stored password is never shown, not even its length: an Update
    // that leaves the box empty keeps it.
    Text5->clear();
    for (int right = 1; right <= kRights; ++right) SetChecked(2 + right, row.YesNo(QStringLiteral("pass%1").arg(right)));
    for (const auto& [field, box] : AddressBoxes()) ShowFromStart(box, WithoutNone(row.Text(field)));
    Text18->setPlainText(WithoutNone(row.Text(QStringLiteral("Comments"))));
}

QList<std::pair<QString, QLineEdit*>> Form17::AddressBoxes() {
    return {
        {QStringLiteral("Street"), Text17}, {QStringLiteral("city"), Text10},  {QStringLiteral("State"), Text13},
        {QStringLiteral("Zip"), Text14},    {QStringLiteral("home"), Text12},  {QStringLiteral("Cell"), Text11},
        {QStringLiteral("hire"), Text19},   {QStringLiteral("birth"), Text16}, {QStringLiteral("Email"), Text15},
    };
}

void Form17::WriteChecksAndAddress(Recordset& row) {
    row.SetValue(QStringLiteral("hourly"), Checked(1));
    row.SetValue(QStringLiteral("commision"), Checked(2));
    for (int right = 1; right <= kRights; ++right) row.SetValue(QStringLiteral("pass%1").arg(right), Checked(2 + right));
    for (const auto& [field, box] : AddressBoxes()) row.SetValue(field, OrNone(box->text()));
    row.SetValue(QStringLiteral("Comments"), OrNone(Text18->toPlainText()));
}

// ---- the checks -------------------------------------------------------------------------

bool Form17::BoxesPass() {
    const auto refuse = [](QWidget* box, const QString& text) {
        MsgBox(text, vbCritical, ErrorTitle());
        box->setFocus();
        return false;
    };
    // A number of blanks alone would be stored as no number at all.
    if (TrimSpaces(Text1->text()).isEmpty())
        return refuse(Text1, Tr(QStringLiteral("Please enter an employee number!"), QStringLiteral("PtoPl_G.PEAE"),
                                QStringLiteral("!")));
    // An amount beyond what a shop could mean would be paid as "inf" or
    // printed as "1E+20": refused, saying the limit.
    const auto refuseLarge = [&refuse](QLineEdit* box) {
        return refuse(box, AmountLimitMessage());
    };
    if (!ParseNumber(Text4->text()))
        return refuse(Text4,
                      Tr(QStringLiteral("Please enter a payrate!"), QStringLiteral("PtoPl_G.PEAP"), QStringLiteral("!")));
    if (!ParseMoney(Text4->text())) return refuseLarge(Text4);
    if (Text2->text().isEmpty())
        return refuse(Text2, Tr(QStringLiteral("Please enter the First name of the employee!"),
                                QStringLiteral("PtoPl_G.PETFNOTE"), QStringLiteral("!")));
    if (Text3->text().isEmpty())
        return refuse(Text3, Tr(QStringLiteral("Please enter the Last name of the employee!"),
                                QStringLiteral("PtoPl_G.PETL"), QStringLiteral("!")));
    if (Text6->text().isEmpty())
        return refuse(Text6, LanguageIsEnglish()
                                 ? QStringLiteral("Please enter deduction notes or simply put \"none\"")
                                 : Phrase(QStringLiteral("PtoPl_G.PED")) + QStringLiteral(" \"none\""));
    for (QLineEdit* box : {Text7.get(), Text8.get(), Text9.get()}) {
        if (ParseMoney(box->text())) continue;
        if (ParseNumber(box->text())) return refuseLarge(box);
        return refuse(box, LanguageIsEnglish() ? QStringLiteral("Please enter a deduction or simply put \"0\" -zero ")
                                               : Phrase(QStringLiteral("PtoPl_G.PEADO")) + QStringLiteral(" \"0\" - ") +
                                                     Phrase(QStringLiteral("UtoZ.zero")));
    }
    return true;
}

bool Form17::Confirmed() {
    return YesNoBox(Tr(QStringLiteral("Are you sure you want to add this data in the database?"),
                       QStringLiteral("AtoB.AYSadd"), QStringLiteral("?"))) == QLatin1String("vbYes");
}

void Form17::RefuseTakenNumber() {
    // In English in every language, like the Delete question.
    MsgBox(QStringLiteral("This employee number already exists!"), vbCritical, QStringLiteral("Error"));
    Text1->setFocus();
}

// ---- Add, Update, Delete ------------------------------------------------------------------

void Form17::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (!BoxesPass()) return;
    if (NumberTaken(Text1->text())) return RefuseTakenNumber();
    if (!Confirmed()) return;
    // Hashed before the table opens: the hash reads the shared file's salt.
    const QString typedPassword = TrimSpaces(Text5->text());
    const QString empPass = typedPassword.isEmpty() ? kNone : EmpPassStoredForm(typedPassword);
    bool taken = false;
    {
        auto employees = OpenEmployee();
        // Looked up again under the write lock: another register may have
        // added the number while the question was open.
        InOneTransaction(employees.db(), [&] {
            taken = FindEmployee(employees.rs(), Text1->text());
            if (taken) return;
            Recordset& row = employees.rs();
            row.AddNew();
            row.SetValue(QStringLiteral("empnumber"), TrimSpaces(Text1->text()));
            row.SetValue(QStringLiteral("empfn"), TrimSpaces(Text2->text()));
            row.SetValue(QStringLiteral("empln"), TrimSpaces(Text3->text()));
            row.SetValue(QStringLiteral("payrate"), TypedMoney(Text4->text()));
            row.SetValue(QStringLiteral("dednotes"), TrimSpaces(Text6->text()));
            row.SetValue(QStringLiteral("deduction1"), TypedMoney(Text7->text()));
            row.SetValue(QStringLiteral("deduction2"), TypedMoney(Text8->text()));
            row.SetValue(QStringLiteral("deduction3"), TypedMoney(Text9->text()));
            WriteChecksAndAddress(row);
            row.SetValue(kEmpPass, empPass);
            row.Update();
        });
    }
    if (taken) return RefuseTakenNumber();
    ShowStored();
    ImgCom5_Click();
}

void Form17::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    if (!BoxesPass() || !Confirmed()) return;
    // A password box left empty, or holding blanks only, keeps the stored
    // password; "none" takes the employee's log-in away.
    const QString typedPassword = TrimSpaces(Text5->text());
    const QString empPass = typedPassword.isEmpty() ? QString() : EmpPassStoredForm(typedPassword);
    bool found = false;
    StoredState state = StoredState::Unchanged;
    {
        auto employees = OpenEmployee();
        InOneTransaction(employees.db(), [&] {
            found = FindEmployee(employees.rs(), Text1->text());
            // The employee shown is written only as it was loaded.
            const bool shown = ShowsLoadedEmployee();
            if (!found) {
                if (shown) state = StoredState::Deleted;
                return;
            }
            state = shown ? ShownEmployeeNow(employees, true) : StoredState::Changed;
            if (state != StoredState::Unchanged) return;
            Recordset& row = employees.rs();
            row.Edit();
            // Names and notes as typed; the number stays as stored.
            row.SetValue(QStringLiteral("empfn"), Text2->text());
            row.SetValue(QStringLiteral("empln"), Text3->text());
            row.SetValue(QStringLiteral("payrate"), TypedMoney(Text4->text()));
            row.SetValue(QStringLiteral("dednotes"), Text6->text());
            row.SetValue(QStringLiteral("deduction1"), TypedMoney(Text7->text()));
            row.SetValue(QStringLiteral("deduction2"), TypedMoney(Text8->text()));
            row.SetValue(QStringLiteral("deduction3"), TypedMoney(Text9->text()));
            WriteChecksAndAddress(row);
            if (!empPass.isEmpty()) row.SetValue(kEmpPass, empPass);
            row.Update();
        });
    }
    if (state != StoredState::Unchanged) return ShowStoredEmployeeAgain(state);
    if (!found) return;  // a number nobody has: nothing written, nothing said
    ShowStored();
    ImgCom5_Click();
}

bool Form17::ShowsLoadedEmployee() {
    return !loaded_.IsEmpty() &&
           TrimSpaces(loaded_.Value(QStringLiteral("empnumber")).toString()) == TrimSpaces(Text1->text());
}

StoredState Form17::ShownEmployeeNow(DbHandle& employees, bool found) {
    // The row the number finds must be the one loaded, reading as it did.
    if (!found) return StoredState::Deleted;
    return loaded_.RowId() == employees->RowId() ? loaded_.Now(employees.db()) : StoredState::Changed;
}

void Form17::ShowStoredEmployeeAgain(StoredState state, ShownRecordUse use) {
    const QString number = TrimSpaces(Text1->text());
    ImgCom5_Click();
    if (state == StoredState::Changed) {
        Text1->setText(number);
        Text1_LostFocus();
    }
    TellChangedElsewhere(state, QStringLiteral("The employee %1").arg(number), use);
}

void Form17::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    if (Text1->text().isEmpty()) return;
    const auto showNotFound = [] {
        MsgBox(Tr(QStringLiteral("Data was not found in the database; therefore it was not deleted!"),
                  QStringLiteral("DtoE.DataWas"), QStringLiteral("!")),
               vbCritical, ErrorTitle());
    };
    if (!NumberTaken(Text1->text())) return showNotFound();
    // In English in every language. The table is not held open while the
    // question waits.
    if (YesNoBox(QStringLiteral("Are you sure you want to delete this employee ?")) != QLatin1String("vbYes")) return;
    // The employee shown is deleted only as it was loaded: an edit another
    // register made since is never thrown away. A number typed and not
    // looked up names whatever employee has it.
    const bool shown = ShowsLoadedEmployee();
    bool deleted = false;
    StoredState state = StoredState::Unchanged;
    {
        auto employees = OpenEmployee();
        InOneTransaction(employees.db(), [&] {
            const bool found = FindEmployee(employees.rs(), Text1->text());
            if (shown) state = ShownEmployeeNow(employees, found);
            if (state != StoredState::Unchanged || !found) return;
            employees->Delete();
            deleted = true;
        });
    }
    if (state != StoredState::Unchanged) return ShowStoredEmployeeAgain(state, ShownRecordUse::Delete);
    if (!deleted) return showNotFound();
    MsgBox(Tr(QStringLiteral("Data Deleted Succesfully!"), QStringLiteral("DtoE.DataDeleted"), QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
    ImgCom5_Click();
}

}  // namespace qv
