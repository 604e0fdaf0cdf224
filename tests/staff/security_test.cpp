// The Security screen: the old password it offers, Submit's checks and
// messages, what it stores, and the restart of the main screen that follows,
// with the open ticket kept.

#include "staff/security_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "staff_fixture.h"
#include "support/main_screen_access.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// Drives the Security screen through its click handlers against a stored manager password and
// reads back the message boxes, the stored value and the session password. The order is the same
// throughout: the stored password is set first, then the screen is loaded, since what the old
// password box offers depends on the stored value at load. Where Submit leads to a restart, the
// log-in answer is set up before the click.
class SecurityTest : public test::StaffTest {
protected:
    static Form10& Security() {
        Form10& f = screen<Form10>();
        f.Show();
        return f;
    }
    // Asks the form's own window, not the application, because Qt keeps a window's focus widget
    // even while that window is not active.
    static QWidget* Focused(Form10& f) { return f.Window()->focusWidget(); }
};

TEST_F(SecurityTest, TheOldPasswordIsOfferedOnlyWhileItIsNoSecret) {
    struct Case {
        QString stored;
        QString offered;
    };
    // A hashed value is offered in clear only when it is the hash of 468; Hashed("4680") makes
    // sure that a password merely beginning with those digits stays hidden.
    const Case cases[] = {
        {"disabled", "disabled"},
        {Hashed("468"), "468"},  // the factory password, hashed at start-up
        {"468", "468"},          // a file from before hashing
        {Hashed("m9"), ""},
        {Hashed("4680"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        SetManagerPass(c.stored);
        Form10& f = Security();
        EXPECT_EQ(f.Text1->text(), c.offered);
        EXPECT_EQ(f.Text1->echoMode(), QLineEdit::Password) << "shown as asterisks";
        EXPECT_FALSE(f.DisableChecked()) << "the switch is off at every load";
        // Leaving unloads the form, so the next row loads it afresh and sees its own stored value.
        f.ImgCom1_Click();  // Main Menu
        EXPECT_FALSE(f.IsLoaded());
    }
}

TEST_F(SecurityTest, SubmitChecksStoresAndRestarts) {
    using Box = Ctl<QLineEdit> Form10::*;
    struct Case {
        const char* name;
        QString stored;  // Managerpass before
        bool disable;
        // An empty string differs from nullptr here: "" wipes the offered password, which is how
        // the first row reaches the missing-password message.
        const char *old, *fresh, *again;  // old: nullptr leaves what the screen offered
        const char* message;
        const char* title;
        int icon;
        QString storedAfter;  // Managerpass after
        bool restart;         // the main screen starts again, with a log-in
        Box focus = nullptr;  // the box that gets the focus, where one does
        // Null, not empty, marks a restart without a typed password; the session password is then
        // expected to be "disabled".
        QString logIn = {};   // typed at the log-in; null when none is asked
    };
    const QString m9 = Hashed("m9");
    // The retyped box is compared before trimming: "n3w" against "n3w " is a mismatch, while " n3w
    // " in both boxes passes and is stored as the hash of "n3w". Blanks alone count as missing.
    // The old password is trimmed but case-sensitive, so " m9 " is accepted and "M9" is not. A
    // wrong old password still restarts the main screen, and the log-in then takes the unchanged
    // m9.
    const Case cases[] = {
        {"old password missing", m9, false, "", "a", "a", "Please enter the old password", "Information", vbNoIcon, m9,
         false, &Form10::Text1},
        {"new password missing", m9, false, "m9", "", "a", "Please enter the new manager's password", "Information",
         vbNoIcon, m9, false, &Form10::Text2},
        {"a new password of blanks", m9, false, "m9", "   ", "   ", "Please enter the new manager's password",
         "Information", vbNoIcon, m9, false, &Form10::Text2},
        {"retyped password missing", m9, false, "m9", "a", "", "Please re-enter the new manager's password",
         "Information", vbNoIcon, m9, false, &Form10::Text3},
        {"a trailing blank in the retyped box", m9, false, "m9", "n3w", "n3w ",
         "The two new passwords are not matching!", "Error!", vbCritical, m9, false},
        {"wrong old password: nothing stored, the restart all the same", m9, false, "M9", "n3w", "n3w",
         "The old password you've typed is incorrect!", "Error!", vbCritical, m9, true, nullptr, "m9"},
        {"new password stored trimmed, the old one typed with blanks", m9, false, " m9 ", " n3w ", " n3w ",
         "Data updated successfully!", "Information", vbInformation, Hashed("n3w"), true, nullptr, "n3w"},
        {"disable: the new boxes are ignored", m9, true, "m9", "x", "", "Manager's Password DISABLED successfully!",
         "Information", vbInformation, "disabled", true},
        {"disable with the wrong old password", m9, true, "m8", "", "",
         "The old password you've typed is incorrect!", "Error!", vbCritical, m9, true, nullptr, "m9"},
        {"the offered factory password changed", Hashed("468"), false, nullptr, "n3w", "n3w",
         "Data updated successfully!", "Information", vbInformation, Hashed("n3w"), true, nullptr, "n3w"},
        {"passwords switched on again from disabled", "disabled", false, nullptr, "n3w", "n3w",
         "Data updated successfully!", "Information", vbInformation, Hashed("n3w"), true, nullptr, "n3w"},
        {"\"none\" is a manager password like another", m9, false, "m9", "none", "none", "Data updated successfully!",
         "Information", vbInformation, TypedPassword("none").StoredForm(), true, nullptr, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetManagerPass(c.stored);
        Form10& f = Security();
        if (c.old) f.Text1->setText(c.old);
        f.Text2->setText(c.fresh);
        f.Text3->setText(c.again);
        if (c.disable) f.ImgUnChk1_Click();
        // Must come before the click, because the log-in is answered while Submit is still
        // running; the checks below already expect the new session.
        if (c.restart) AnswerLogIn(c.logIn);
        f.ImgCom2_Click();
        // Fatal on purpose, as the lines below index the first box and would read past an empty
        // list.
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].prompt, c.message);
        EXPECT_EQ(Boxes()[0].title, c.title);
        EXPECT_EQ(Boxes()[0].icon, c.icon);
        EXPECT_EQ(ManagerPass(), c.storedAfter);
        EXPECT_TRUE(MainScreenVisible());
        EXPECT_EQ(f.IsLoaded(), !c.restart);
        if (c.restart) {
            EXPECT_EQ(SessionPassword, c.logIn.isNull() ? QString("disabled") : c.logIn) << "logged in anew";
        }
        if (c.focus) {
            EXPECT_EQ(Focused(f), (f.*c.focus).get());
        }
        // A refused Submit leaves the form loaded, so it is unloaded by hand; otherwise the next
        // row would not start from a fresh load.
        if (!c.restart) f.Unload();
        EXPECT_TRUE(UnexpectedModalScreens().isEmpty());
        // Recorded boxes pile up across rows, and the next row again expects exactly one.
        ClearRecordedMsgBoxes();
    }
}

TEST_F(SecurityTest, TheRestartKeepsTheOpenTicketAndTheProgramRunning) {
    {
        // The inner block releases the grid before the Security screen opens, so the row is
        // checked later through a separate query.
        auto t = OpenLocalSalesGrid();
        t->AddNew();
        t->SetValue("itemno", 1);
        t->SetValue("ItemID", "SOUP");
        t->SetValue("qty", 2);
        t->Update();
    }
    SetManagerPass(Hashed("m9"));
    Form10& f = Security();
    f.Text1->setText("m9");
    f.ImgUnChk1_Click();
    // The null answer fits a restart after disabling, when no password is typed.
    AnswerLogIn(QString());
    f.ImgCom2_Click();
    EXPECT_FALSE(ProgramEnding());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Value("SELECT count(*) FROM SalesGrid").toInt(), 1) << "the open sale stays";
    EXPECT_EQ(SessionPassword, "disabled");
}

TEST_F(SecurityTest, ClearAllEmptiesTheBoxesAndTurnsTheSwitchOff) {
    // With "disabled" stored, the old password box is filled at load, so Clear All has text to
    // remove from all three boxes.
    SetManagerPass("disabled");
    Form10& f = Security();
    f.Text2->setText("a");
    f.Text3->setText("b");
    f.ImgUnChk1_Click();
    // Proves the switch really went on; without this the last check would pass even if the click
    // did nothing.
    EXPECT_TRUE(f.DisableChecked());
    f.ImgCom3_Click();
    for (QLineEdit* box : {f.Text1.get(), f.Text2.get(), f.Text3.get()}) EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(f.DisableChecked());
}

TEST_F(SecurityTest, TheScreenSpeaksTheChosenLanguage) {
    // Language and phrases are set before the form loads, because the labels are checked straight
    // after loading. The phrase "Altes Passwort" has no colon, yet Label1 is expected to show one,
    // while Label4 shows its phrase unchanged.
    LanguageName = "Deutsch";
    PhraseTable.insert("O.OAP", "Altes Passwort");
    PhraseTable.insert("DtoE.Disable", "Alle Passwörter abschalten");
    PhraseTable.insert("PtoPl_G.PETO", "Bitte altes Passwort eingeben");
    PhraseTable.insert("I.Information", "Hinweis");
    // A secret password leaves the old password box empty, so Submit stops at its first check and
    // shows the translated message. With "disabled" stored the box would be filled and that
    // message would not appear.
    SetManagerPass(Hashed("m9"));
    Form10& f = Security();
    EXPECT_EQ(f.Label1->text(), "Altes Passwort:");
    EXPECT_EQ(f.Label4->text(), "Alle Passwörter abschalten");
    f.ImgCom2_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "Bitte altes Passwort eingeben");
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Hinweis");
}

}  // namespace
}  // namespace qv
