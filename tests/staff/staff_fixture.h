#pragma once
// The staff screens under test: the real main screen started with passwords
// switched off, the shared file's password salt fixed, employees written
// straight into the table and read back, questions and the log-in answered
// as a user would.

#include <QAction>
#include <QHash>
#include <QLineEdit>

#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/login_form.h"
#include "mainscreen/passwords.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "support/main_screen_access.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {

struct EmployeeRow {
    QString number;
    QVariant empPass = QStringLiteral("none");  // as stored
    QList<int> rights = {};
    QString first = QStringLiteral("Ada"), last = QStringLiteral("Moss");
};

// A row as the editor writes one: every field has a value.
inline void AddEmployee(const EmployeeRow& e) {
    auto t = OpenEmployee();
    t->AddNew();
    t->SetValue("empnumber", e.number);
    t->SetValue("empfn", e.first);
    t->SetValue("empln", e.last);
    t->SetValue("hourly", false);
    t->SetValue("commision", false);
    t->SetValue("dednotes", "none");
    for (const char* number : {"payrate", "deduction1", "deduction2", "deduction3"}) t->SetValue(number, 0.0);
    t->SetValue("EmpPass", e.empPass.isValid() ? e.empPass : Null());
    for (int right = 1; right <= 12; ++right) t->SetValue(QStringLiteral("pass%1").arg(right), e.rights.contains(right));
    for (const char* text : {"Street", "city", "State", "Zip", "home", "Cell", "hire", "birth", "Email", "Comments"})
        t->SetValue(text, "none");
    t->Update();
}

class StaffTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UseFixedPasswordSalt();
        StartMainScreenWithoutPasswords();
    }

    // The stored form of a password under the fixed salt, made once per run.
    static QString Hashed(const QString& plain) {
        static QHash<QString, QString> made;
        if (!made.contains(plain)) made.insert(plain, HashPassword(plain));
        return made.value(plain);
    }

    static QList<QVariantList> Rows(const QString& sql, const QVariantList& params = {}) {
        DbHandle file = OpenDatabase(DatabasePath);
        return file.db().SelectRows(sql, params);
    }
    static QVariant Value(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        return file.db().SelectValue(sql);
    }

    static void SetManagerPass(const QString& value) {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("Managerpass", value);
        t->Update();
    }
    static QString ManagerPass() { return OpenLocalSetup()->Text("Managerpass"); }

    // The next Yes/No question answered; its text noted in `question` when given.
    static void Answer(bool yes, QString* question = nullptr) { AnswerYesNo(yes, question); }

    // The next log-in: Log-In pressed, and `typed` entered in the password
    // box when one opens (none opens while passwords are off).
    static void AnswerLogIn(const QString& typed) {
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        if (typed.isNull()) return;
        WhenModal("PassInputForm", [typed](Screen& s) {
            auto& box = static_cast<InputBoxScreen&>(s);
            box.Text1->setText(typed);
            box.ImgCom72_Click();
        });
    }

    // The messages shown, but for the main screen's warning about the small
    // display the tests run on (at every start of the main screen).
    static QList<MsgBoxRecord> Boxes() { return MessagesBesidesDisplayWarning(); }
    static QStringList Messages() { return MessagePrompts(Boxes()); }

    // A menu entry of the main screen chosen.
    static void ChooseMenu(const char* name) { MainMenuEntry(QLatin1String(name))->trigger(); }
};

}  // namespace qv::test
