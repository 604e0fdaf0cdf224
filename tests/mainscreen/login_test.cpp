// The log-in screen, the stored passwords and the access-right guard, driven
// through the real password box and tables.
//
// A password hash costs a noticeable fraction of a second, so the shared file
// gets one fixed salt and the stored hashes are made once per run.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <sodium.h>

#include "ui/controls.h"
#include "db/database.h"
#include "dialogs/input_boxes.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "mainscreen/passwords.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "mainscreen/access_rights.h"
#include "mainscreen/login_form.h"
#include "support/screen_fixture.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "support/modal_answers.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// A row for SetEmployees to write. Number and password are stored as given, so a test chooses
// between plain text, a marker such as "none" and the result of Hashed or OldCostHash.
struct Employee {
    QString number;
    QVariant empPass;  // Null: no value at all
    // Numbers from 1 to 12, where n switches on the field "pass<n>": {1} stores pass1 as true and
    // pass2 to pass12 as false. Left out, the employee has no rights.
    QList<int> rights = {};
};

// What the user does in the password box; it notes what the box offered.
struct Box {
    QString type;  // replaces the offered text
    bool cancel = false;
};

// A test first writes the stored passwords with SetEmployees and SetManagerPass, then calls
// PressLogIn, and then looks at the log-in screen, the session globals, the recorded messages and
// the tables. The helpers open the table anew at each call, so they see what the log-in has just
// written. Several log-ins in one test need NextCase between them.
class LogInTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The salt must be fixed before the first hash of a test: Hashed keeps its results for the
        // whole process, and a hash kept from an earlier test equals a new one only under the same
        // salt.
        test::UseFixedPasswordSalt();
    }

    // The stored form of a password under the fixed salt.
    static QString Hashed(const QString& plain) {
        // Static, so it outlives the single test. The key is the plain text alone, so a text asked
        // for again gives the first result even if the database, and with it the salt, has changed
        // meanwhile.
        static QHash<QString, QString> made;
        if (!made.contains(plain)) made.insert(plain, HashPassword(plain));
        return made.value(plain);
    }

    // A password as stored before the form named its cost: libsodium's
    // interactive limits (64 MiB, two passes), under the fixed salt.
    static QString OldCostHash(const QString& plain) {
        // Kept apart from the hashes in Hashed, because the same plain text has a different stored
        // form at each cost.
        static QHash<QString, QString> made;
        if (made.contains(plain)) return made.value(plain);
        const QByteArray salt = QByteArray::fromBase64("AAECAwQFBgcICQoLDA0ODw==");
        const QByteArray utf8 = plain.toUtf8();
        QByteArray hash(32, '\0');
        // sodium_init gives 0 at the first call, 1 when the library is already set up and -1 on
        // failure, so both 0 and 1 are good. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_GE(sodium_init(), 0);
        EXPECT_EQ(crypto_pwhash(reinterpret_cast<unsigned char*>(hash.data()), quint64(hash.size()), utf8.constData(),
                                quint64(utf8.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                                crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                crypto_pwhash_ALG_ARGON2ID13),
                  0);
        // The old form has three parts, "argon2id$salt$hash", while the present one has the cost
        // as a further part after the name. The salt written here must be the one hashed with
        // above, or no password would match the result.
        return *made.insert(plain, QStringLiteral("argon2id$AAECAwQFBgcICQoLDA0ODw==$") +
                                       QString::fromLatin1(hash.toBase64()));
    }

    // Replaces the whole table. The rows are added in the order of the list, which matters to the
    // tests where several employees share a password and the first row decides who is logged in.
    static void SetEmployees(const QList<Employee>& employees) {
        auto t = OpenEmployee();
        t.db().Execute(QStringLiteral(R"(DELETE FROM "Employee")"));
        for (const Employee& e : employees) {
            t->AddNew();
            t->SetValue(QStringLiteral("empnumber"), e.number);
            // An invalid QVariant is stored as Null, an empty string as an empty string, so a test
            // can try both kinds of missing password.
            t->SetValue(QStringLiteral("EmpPass"), e.empPass.isValid() ? e.empPass : Null());
            // All twelve fields are written, the false ones too, so that no right depends on a
            // default of the table.
            for (int right = 1; right <= 12; ++right)
                t->SetValue(QStringLiteral("pass%1").arg(right), e.rights.contains(right));
            t->Update();
        }
    }

    static void SetEmployeeField(const QString& number, const QString& field, const QVariant& value) {
        auto t = OpenEmployee();
        // A failed ASSERT leaves only this helper, before Edit can touch a row that was not looked
        // for; the calling test goes on with the failure noted.
        ASSERT_TRUE(t->FindFirst(QStringLiteral(R"("empnumber" = ?1)"), {number}));
        t->Edit();
        t->SetValue(field, value);
        t->Update();
    }

    // Gives a null QString when no row has the number. That compares equal to "", just as a stored
    // Null or empty password does here, so a comparison with "" does not tell these apart.
    static QString EmpPass(const QString& number) {
        auto t = OpenEmployee();
        return t->FindFirst(QStringLiteral(R"("empnumber" = ?1)"), {number}) ? t->Text(QStringLiteral("EmpPass"))
                                                                             : QString();
    }

    // Stores the text exactly as given, without hashing it: callers pass Hashed(...) for a
    // password as the start leaves it, and plain text to test the conversion.
    static void SetManagerPass(const QString& value) {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("Managerpass"), value);
        t->Update();
    }

    static QString ManagerPass() { return OpenLocalSetup()->Text(QStringLiteral("Managerpass")); }

    // The main screen, as the log-in always finds it: loaded by the start-up,
    // here with passwords switched off for the start-up's own log-in.
    static void LoadMainScreen() {
        // A second call changes nothing, so a test may load the main screen itself, write plain
        // passwords afterwards and then call PressLogIn without another start hashing them.
        if (MainScreenIsLoaded()) return;
        // Put back after the start exactly as it was, so a plain manager password set by a test is
        // still plain at the log-in that follows. The employee rows have no such protection: the
        // start hashes their plain passwords.
        const QString kept = ManagerPass();
        SetManagerPass(QStringLiteral("disabled"));
        // Has to be set up before ShowMainScreen, which opens the log-in as a modal screen and
        // returns only when that has been answered. With the passwords disabled, one click logs in
        // without a password box.
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        ShowMainScreen();
        SetManagerPass(kept);
        ClearRecordedMsgBoxes();  // the small test display's warning
        // The start-up's own log-in leaves "disabled" as the session password; it must not be
        // taken for the result of the log-in under test.
        SessionPassword.clear();
        CurrentEmployeeNumber.clear();
    }

    // Loads the log-in screen and presses Log-In; the box, if it opens, gets `box`.
    // Gives what the box offered, or "(no box)".
    static QString PressLogIn(const Box& box) {
        LoadMainScreen();
        // Stays as it is unless the action below runs, which tells a box that never opened from
        // one that opened empty.
        QString offered = QStringLiteral("(no box)");
        // The box is modal, so this action runs within ImgCom1_Click below, while the locals it
        // holds by reference still exist. The offered text is read before it is overwritten.
        WhenModal("PassInputForm", [&](Screen& s) {
            auto& b = static_cast<InputBoxScreen&>(s);
            offered = b.Text1->text();
            if (box.cancel) {
                b.ImgCom71_Click();
                return;
            }
            // Replaces the offered text even when there is nothing to type, so an offered factory
            // password counts only if the case types it too.
            b.Text1->setText(box.type);
            b.ImgCom72_Click();
        });
        // Loaded but not shown as modal, so that control comes back here after the click, and the
        // caller can look at the screen whether the log-in was accepted or refused.
        screen<Form61>().Load();
        screen<Form61>().ImgCom1_Click();
        return offered;
    }

    // Wants exactly one recorded message, so earlier ones must be cleared first. The ASSERT on the
    // size leaves the helper before an empty list is indexed.
    static void ExpectRefusal(const char* title = "Error", const char* text = "Access Denied!") {
        const auto boxes = RecordedMsgBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].prompt, text);
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].icon, vbCritical);
    }

    // Between the cases of a table: no screen, message or modal action left.
    static void NextCase() {
        // Checked before ResetScreens, while the finished case's state is still there. After the
        // reset the main screen is no longer loaded, so the next PressLogIn goes through a start
        // again.
        EXPECT_TRUE(UnexpectedModalScreens().isEmpty());
        ResetScreens();
        ClearRecordedMsgBoxes();
        SessionPassword.clear();
        CurrentEmployeeNumber.clear();
    }
};

// Each case stores the passwords, logs in once and compares what the box offered, who is logged in
// and which session password is left. The entry is kept as the session password even when it is
// refused, with the blanks around it taken off: "  a1 " gives "a1". A cancelled box leaves it
// empty.
TEST_F(LogInTest, TheLogInAcceptsTheManagerAndEmployeesAndNothingElse) {
    const QString mgr = Hashed(QStringLiteral("m9"));
    struct Case {
        const char* name;
        QList<Employee> employees;
        QString managerPass;
        Box box;
        QString offered;  // what the box opened with
        bool loggedIn;
        QString employee;  // CurrentEmployeeNumber
        QString session;   // SessionPassword
    };
    // Employees come before the manager: with "m9" stored for both, employee 4 is logged in. Among
    // employees the order of the rows decides, not the number: 5 is added before 3, so "a1" logs
    // in 5.
    const Case cases[] = {
        {"manager password", {{"1", Hashed("a1")}}, mgr, {"m9"}, "", true, "", "m9"},
        {"factory default offered while it is unchanged", {}, Hashed("468"), {"468"}, "468", true, "", "468"},
        {"a changed manager password is not offered", {}, mgr, {"m9"}, "", true, "", "m9"},
        {"employee", {{"1", "none"}, {"2", Hashed("a1")}}, mgr, {"a1"}, "", true, "2", "a1"},
        {"shared password: the first in table order",
         {{"5", Hashed("a1")}, {"3", Hashed("a1")}},
         mgr,
         {"a1"},
         "",
         true,
         "5",
         "a1"},
        {"an employee with the manager's password", {{"4", Hashed("m9")}}, mgr, {"m9"}, "", true, "4", "m9"},
        {"blanks typed around the password", {{"2", Hashed("a1")}}, mgr, {"  a1 "}, "", true, "2", "a1"},
        {"blanks stored around the password", {{"2", " a1"}}, mgr, {"a1"}, "", false, "", "a1"},
        {"letter case counts", {{"2", Hashed("a1")}}, mgr, {"A1"}, "", false, "", "A1"},
        {"no employee has a password: \"none\" is not one",
         {{"1", "none"}, {"2", Null()}},
         mgr,
         {"none"},
         "",
         false,
         "",
         "none"},
        {"an empty stored password and an empty entry", {{"1", ""}}, mgr, {""}, "", false, "", ""},
        {"an empty stored password and a cancelled box", {{"1", ""}}, mgr, {"a1", true}, "", false, "", ""},
        {"passwords switched off: no box", {{"1", Hashed("a1")}}, "disabled", {}, "(no box)", true, "", "disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEmployees(c.employees);
        SetManagerPass(c.managerPass);
        EXPECT_EQ(PressLogIn(c.box), c.offered);
        Form61& f = screen<Form61>();
        EXPECT_EQ(f.LoggedIn, c.loggedIn);
        EXPECT_EQ(CurrentEmployeeNumber, c.employee);
        EXPECT_EQ(SessionPassword, c.session);
        EXPECT_EQ(InputBoxResult, "") << "the entry is not left behind";
        // An accepted log-in unloads its screen and shows the main screen; a refused one gives a
        // single message and leaves the screen loaded.
        if (c.loggedIn) {
            // Logged in with the factory password, the reminder to change it.
            EXPECT_EQ(RecordedMsgBoxes().size(), c.offered.isEmpty() || c.offered == "(no box)" ? 0 : 1);
            EXPECT_FALSE(f.IsLoaded());
            EXPECT_TRUE(MainScreenVisible());
            EXPECT_FALSE(ProgramEnding());
        } else {
            ExpectRefusal();
            EXPECT_TRUE(f.IsLoaded()) << "the screen waits for the next try";
        }
        NextCase();
    }
}

// The reminder needs both: the manager password is still 468, and 468 is what was typed. Typing
// "a1" while the manager has 468 gives none, nor does an employee's 468 once the manager has "m9".
// The first two cases are alike on purpose, to show that it comes again at the next log-in.
TEST_F(LogInTest, ALogInWithTheFactoryPasswordIsToldOnceAfterwardsUntilItIsChanged) {
    const QString told =
        "Security: The manager password is still the factory password, which the log-in box offers: whoever "
        "presses OK has every right.\r\nPlease set your own manager password now: Setup, Security (the old "
        "password is filled in there for you).";
    struct Case {
        const char* name;
        QList<Employee> employees;
        QString managerPass;
        Box box;
        bool tellsIt;
    };
    const Case cases[] = {
        {"the factory password, as it ships", {{"1", Hashed("a1")}}, Hashed("468"), {"468"}, true},
        {"and again at the next log-in", {{"1", Hashed("a1")}}, Hashed("468"), {"468"}, true},
        {"stored plain, as before the start hashes it", {}, "468", {"468"}, true},
        {"an employee's own password meanwhile", {{"1", Hashed("a1")}}, Hashed("468"), {"a1"}, false},
        {"an employee whose password is the factory one", {{"1", Hashed("468")}}, Hashed("468"), {"468"}, true},
        {"changed: the manager's new password", {}, Hashed("m9"), {"m9"}, false},
        {"changed: an employee whose password is 468", {{"1", Hashed("468")}}, Hashed("m9"), {"468"}, false},
        {"passwords switched off", {}, "disabled", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEmployees(c.employees);
        SetManagerPass(c.managerPass);
        PressLogIn(c.box);
        ASSERT_TRUE(screen<Form61>().LoggedIn);
        EXPECT_TRUE(MainScreenVisible()) << "told after the log-in";
        EXPECT_EQ(test::MessageTexts(RecordedMsgBoxes()), c.tellsIt ? QStringList{told} : QStringList{});
        if (c.tellsIt) {
            EXPECT_EQ(RecordedMsgBoxes().at(0).icon, vbExclamation);
        }
        NextCase();
    }
    // A refused log-in is told nothing more.
    SetManagerPass(Hashed("468"));
    // One character off the factory password. ExpectRefusal allows a single message, so a reminder
    // on top of the refusal would fail here.
    PressLogIn({"469"});
    ExpectRefusal();
}

TEST_F(LogInTest, BothButtonsLogInAndClosingTheScreenEndsTheProgram) {
    SetManagerPass(Hashed("468"));
    const struct {
        const char* name;
        Ctl<ClickLabel> Form61::*button;
    } buttons[] = {
        {"Log-In caption", &Form61::Label29},
        {"Log-In picture", &Form61::ImgCom1},
        {"keyboard caption", &Form61::Label30},
        {"keyboard picture", &Form61::ImgCom17},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // Must come before the action for Form61 below, because loading the main screen sets up
        // and uses an action for the same screen name.
        LoadMainScreen();
        // The two actions nest: the click made in this one opens the password box, which the
        // second one answers. Both therefore have to be waiting before ShowModal is called.
        WhenModal("Form61", [&](Screen& s) {
            auto& f = static_cast<Form61&>(s);
            EXPECT_TRUE(f.Window()->windowState() & Qt::WindowMaximized);
            EXPECT_TRUE(f.Window()->windowFlags() & Qt::FramelessWindowHint);
            QTest::mouseClick((f.*b.button).peek(), Qt::LeftButton);
        });
        // Presses the button without typing, so the offered 468 itself is the entry.
        WhenModal("PassInputForm", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
        screen<Form61>().ShowModal();
        EXPECT_TRUE(MainScreenVisible()) << "logged in with the offered factory password";
        EXPECT_FALSE(ProgramEnding());
        NextCase();
    }

    // The window system's close, with nobody logged in.
    WhenModal("Form61", [](Screen& s) { s.Window()->close(); });
    // NextCase has unloaded the main screen, so closing the log-in here leaves no screen to go on
    // with, and the program ends.
    screen<Form61>().ShowModal();
    EXPECT_TRUE(ProgramEnding());
    EXPECT_FALSE(MainScreenIsLoaded());
}

TEST_F(LogInTest, AnotherLanguageTranslatesCaptionsPromptAndRefusal) {
    // Language and phrases are set before the form is loaded, since its captions are expected in
    // translation right after Load. The colon of the prompt and the exclamation mark of the
    // refusal are not part of the phrases.
    LanguageName = "Deutsch";
    PhraseTable.insert("O.OSK", "Bildschirmtastatur");
    PhraseTable.insert("KtoN.LogIn", "Anmelden");
    PhraseTable.insert("PtoPl_G.PEAM", "Kennwort eingeben");
    PhraseTable.insert("AtoB.access", "Zugriff verweigert");
    PhraseTable.insert("DtoE.Error", "Fehler");
    SetManagerPass(Hashed("m9"));
    QString prompt;
    WhenModal("PassInputForm", [&](Screen& s) {
        auto& b = static_cast<InputBoxScreen&>(s);
        prompt = b.Label1->text();
        b.Text1->setText("falsch");
        b.ImgCom72_Click();
    });
    Form61& f = screen<Form61>();
    f.Load();
    EXPECT_EQ(f.Label30->text(), "Bildschirmtastatur");
    EXPECT_EQ(f.Label29->text(), "Anmelden");
    f.ImgCom1_Click();
    EXPECT_EQ(prompt, "Kennwort eingeben:");
    ExpectRefusal("Fehler", "Zugriff verweigert!");

    // Without this the refusal of the log-in would be counted together with that of the guard, and
    // ExpectRefusal takes only one message.
    ClearRecordedMsgBoxes();
    EXPECT_FALSE(CheckEmployeeRight("pass1"));
    ExpectRefusal("Fehler", "Zugriff verweigert!");
}

TEST_F(LogInTest, StoredPasswordsAreHashesThatOnlyTheSamePasswordMatches) {
    const QString stored = Hashed("Secret 1");
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(stored.startsWith("argon2id$m=19456,t=2$AAECAwQFBgcICQoLDA0ODw==$")) << "the cost is in the form";
    EXPECT_FALSE(stored.contains("Secret"));
    EXPECT_EQ(HashPassword("Secret 1"), stored) << "one salt per database: equal passwords, equal hashes";

    // TypedPassword compares the text as it stands: "Secret 1 " with a blank at its end does not
    // match. Taking off the blanks is therefore the log-in's part, not the comparison's.
    const struct {
        const char* typed;
        bool matches;
    } typed[] = {{"Secret 1", true}, {"secret 1", false}, {"Secret 1 ", false}, {"", false}};
    for (const auto& t : typed) EXPECT_EQ(PasswordMatches(stored, TypedPassword(t.typed)), t.matches) << t.typed;

    // The two markers and the empty text come back from HashPassword unchanged, so hashing a whole
    // table keeps "no password" and "switched off" readable.
    for (const char* kept : {"none", "disabled", ""}) {
        EXPECT_EQ(HashPassword(kept), kept);
        EXPECT_FALSE(IsPasswordHash(kept));
    }
    EXPECT_FALSE(IsPasswordHash("argon2id$not-base64$x"));
    // A stored form cannot make a log-in spend more than the old cost.
    const QString hash = stored.section('$', -1);
    // Salt and hash are taken from a good stored form, so only the cost can be the reason for
    // turning it down: too much memory, too many passes, too little memory, no pass count, and a
    // negative amount.
    for (const char* cost : {"m=1048576,t=2", "m=19456,t=99", "m=4,t=2", "m=19456", "m=-1,t=2"})
        EXPECT_FALSE(IsPasswordHash(QStringLiteral("argon2id$%1$AAECAwQFBgcICQoLDA0ODw==$").arg(cost) + hash)) << cost;
    // Switched-off passwords are a value of their own and not the typed word, so entering
    // "disabled" or "none" does not match a field that holds that marker.
    EXPECT_TRUE(PasswordMatches("disabled", TypedPassword::PasswordsDisabled()));
    EXPECT_FALSE(PasswordMatches(stored, TypedPassword::PasswordsDisabled()));
    EXPECT_FALSE(PasswordMatches("disabled", TypedPassword("disabled"))) << "a marker is not a password";
    EXPECT_FALSE(PasswordMatches("none", TypedPassword("none")));
}

TEST_F(LogInTest, PlainPasswordsWrittenSinceTheStartBecomeHashesAtTheirNextLogIn) {
    // Rows another program wrote after the start had hashed the plain ones.
    const auto writtenSinceTheStart = [] {
        // The order matters: written before the start, the plain passwords would be hashed by it,
        // and the log-in would have nothing left to convert.
        LoadMainScreen();
        SetEmployees({{"1", "pw"}, {"2", "other"}, {"3", "pw"}});
    };
    writtenSinceTheStart();
    SetManagerPass("mgr");

    PressLogIn({"wrong"});
    EXPECT_EQ(EmpPass("1"), "pw") << "a refused log-in changes nothing";
    NextCase();

    writtenSinceTheStart();
    // "pw" converts every row that holds it, 1 and 3, while employee 1, the first of them, is
    // logged in. "other" and the manager's "mgr" stay plain, because this entry does not match
    // them.
    PressLogIn({"pw"});
    EXPECT_EQ(CurrentEmployeeNumber, "1");
    EXPECT_EQ(EmpPass("1"), Hashed("pw"));
    EXPECT_EQ(EmpPass("3"), Hashed("pw"));
    EXPECT_EQ(EmpPass("2"), "other");
    EXPECT_EQ(ManagerPass(), "mgr");
    NextCase();

    // The new start has not hashed "mgr", as LoadMainScreen puts the manager password back
    // afterwards; the conversion checked next is the log-in's own. The guard then has to match the
    // session password against the new hash.
    PressLogIn({"mgr"});
    EXPECT_EQ(ManagerPass(), Hashed("mgr"));
    EXPECT_TRUE(CheckEmployeeRight("pass7"));
}

TEST_F(LogInTest, HashesOfTheOldCostStillLogInAndAreStoredAgainAtThePresentCost) {
    SetEmployees({{"1", OldCostHash("a1")}, {"2", OldCostHash("b2")}});
    SetManagerPass(OldCostHash("m9"));
    EXPECT_TRUE(IsPasswordHash(EmpPass("1")));
    EXPECT_FALSE(PasswordMatches(EmpPass("1"), TypedPassword("b2")));

    // The start before this log-in leaves old-cost hashes alone, since it cannot compute a new one
    // without the plain password. Only the log-in has that, and so only the row that matches "a1"
    // is stored again.
    PressLogIn({"a1"});
    EXPECT_EQ(CurrentEmployeeNumber, "1");
    EXPECT_EQ(EmpPass("1"), Hashed("a1"));
    EXPECT_EQ(EmpPass("2"), OldCostHash("b2")) << "another password is left to its own log-in";
    EXPECT_EQ(ManagerPass(), OldCostHash("m9"));
    NextCase();

    PressLogIn({"m9"});
    EXPECT_TRUE(screen<Form61>().LoggedIn);
    EXPECT_EQ(ManagerPass(), Hashed("m9"));
    EXPECT_TRUE(CheckEmployeeRight("pass3"));
    NextCase();

    // The factory password is known: the start stores it again at once.
    SetManagerPass(OldCostHash("468"));
    // 468 can be tried against the stored hash without anybody typing it, which makes this the one
    // old-cost hash here that the start itself replaces.
    HashPlainPasswordsAtStart();
    EXPECT_EQ(ManagerPass(), Hashed("468"));
}

TEST_F(LogInTest, TheStartHashesAPlainManagerPasswordAndTheFactoryOneIsStillOffered) {
    const struct {
        const char* stored;
        const char* offered;
    } cases[] = {{"468", "468"}, {"mgr", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetManagerPass(c.stored);
        // Called directly, because LoadMainScreen restores the manager password and would hide
        // what the start did to it. The second call shows that running it on its own result
        // changes nothing.
        HashPlainPasswordsAtStart();
        EXPECT_EQ(ManagerPass(), Hashed(c.stored));
        HashPlainPasswordsAtStart();
        EXPECT_EQ(ManagerPass(), Hashed(c.stored)) << "a hash is not hashed again";
        EXPECT_EQ(PressLogIn({c.stored}), c.offered);
        EXPECT_TRUE(screen<Form61>().LoggedIn);
        NextCase();
    }
}

TEST_F(LogInTest, TheStartHashesEveryPlainEmployeePasswordAndKeepsTheMarkers) {
    SetEmployees({{"1", "pw"},
                  {"2", "none"},
                  {"3", {}},
                  {"4", ""},
                  {"5", Hashed("kept")},
                  {"6", "pw"},
                  {"7", "disabled"},
                  {"8", QString::fromUtf8("Łódź 1")}});
    LoadMainScreen();  // the start
    EXPECT_EQ(EmpPass("1"), Hashed("pw"));
    EXPECT_EQ(EmpPass("6"), Hashed("pw"));
    EXPECT_EQ(EmpPass("8"), Hashed(QString::fromUtf8("Łódź 1")));
    EXPECT_EQ(EmpPass("5"), Hashed("kept")) << "a hash is not hashed again";
    for (const auto& [number, kept] : {std::pair{"2", "none"}, std::pair{"3", ""}, std::pair{"4", ""},
                                       std::pair{"7", "disabled"}})
        EXPECT_EQ(EmpPass(number), kept) << number;
    {
        auto t = OpenEmployee();
        // The IN list finds a field that is exactly one of the plain words, instr finds the name
        // anywhere within a longer text. An empty result means that neither is stored readably.
        EXPECT_TRUE(t.db()
                        .SelectRows(R"(SELECT empnumber FROM Employee WHERE EmpPass IN ('pw', 'kept') OR instr(EmpPass, ?1))",
                                    {QString::fromUtf8("Łódź")})
                        .isEmpty())
            << "no password left in the clear";
    }

    PressLogIn({"pw"});
    EXPECT_EQ(CurrentEmployeeNumber, "1");
    NextCase();
    PressLogIn({QString::fromUtf8("Łódź 1")});
    EXPECT_EQ(CurrentEmployeeNumber, "8");
}

TEST_F(LogInTest, AHashMadeUnderAnotherSharedDatabaseStillLogsInAndIsRestored) {
    // Makes and keeps the hash under the first salt, before the database is changed.
    SetManagerPass(Hashed("m9"));  // under the register's own file
    const QString other = FilePath("shared.mdb");
    CloseAllConnections();
    CreateDatabaseFile(other, schema::MainTables(), schema::MainIndexes());
    {
        // The register is set to work on it; its salt is made at its first need.
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("databasepath"), other);
        t->Update();
    }
    // The global is set along with the field in the setup table, so that both name the new file
    // before the log-in opens it.
    DatabasePath = other;

    // The stored form carries its own salt, so "m9" can be checked although the shared file now
    // has another one. The log-in then stores it again under the new salt.
    PressLogIn({"m9"});
    EXPECT_TRUE(screen<Form61>().LoggedIn);
    EXPECT_TRUE(IsPasswordHash(ManagerPass()));
    // Hashed gives back the result kept from the start of this test, made under the first salt; it
    // does not hash again under the new one.
    EXPECT_NE(ManagerPass(), Hashed("m9")) << "stored again with the shared file's salt";
    EXPECT_TRUE(CheckEmployeeRight("pass12"));
}

// The rights of all rows with the same password add up, whoever is logged in. Employee 1 has only
// right 1 but shares "a1" with employee 2 and so gets pass2 as well. Right 3 belongs to "b2",
// right 4 to a row without a password, and right 12 to nobody.
TEST_F(LogInTest, AGuardGrantsTheRightsOfEveryRowWithTheSessionsPassword) {
    SetEmployees({
        {"1", Hashed("a1"), {1}},
        {"2", Hashed("a1"), {2}},
        {"3", Hashed("b2"), {3}},
        {"4", Null(), {4}},
    });
    SetManagerPass(Hashed("m9"));
    PressLogIn({"a1"});
    ASSERT_EQ(CurrentEmployeeNumber, "1");

    const struct {
        const char* right;
        bool allowed;
    } rights[] = {{"pass1", true}, {"pass2", true}, {"pass3", false}, {"pass4", false}, {"pass12", false}};
    for (const auto& r : rights) {
        SCOPED_TRACE(r.right);
        ClearRecordedMsgBoxes();
        EXPECT_EQ(CheckEmployeeRight(r.right), r.allowed);
        if (r.allowed) {
            EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        } else {
            ExpectRefusal();
        }
    }

    // Changed in the employee editor after the log-in: counts from the next guard.
    SetEmployeeField("1", "pass1", false);
    // "A1" differs from the session's "a1" in letter case, so row 2 no longer counts and pass2 is
    // lost. Row 1 still matches but has just lost pass1, which leaves neither right.
    SetEmployeeField("2", "EmpPass", "A1");
    for (const char* right : {"pass1", "pass2"}) {
        SCOPED_TRACE(right);
        ClearRecordedMsgBoxes();
        EXPECT_FALSE(CheckEmployeeRight(right));
        ExpectRefusal();
    }
}

TEST_F(LogInTest, TheManagerAndSwitchedOffPasswordsPassEveryGuard) {
    const struct {
        const char* name;
        QString managerPass;
        Box box;
    } cases[] = {
        {"manager password", Hashed("m9"), {"m9"}},
        {"passwords switched off", "disabled", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Employee 1 shares "m9" with the manager and has no rights, so a guard that looked only
        // at the employee rows would refuse all twelve. What lets them pass is the manager's
        // password, or the switched-off state.
        SetEmployees({{"1", Hashed("m9")}, {"2", "disabled"}});  // no rights at all
        SetManagerPass(c.managerPass);
        PressLogIn(c.box);
        for (int right = 1; right <= 12; ++right) EXPECT_TRUE(CheckEmployeeRight(QStringLiteral("pass%1").arg(right)));
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        NextCase();
    }
}

}  // namespace
}  // namespace qv
