// The employee editor driven as a manager drives it: boxes typed into,
// pictures clicked, buttons pressed, questions answered; the Employee table
// read back afterwards.

#include "staff/employee_editor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "mainscreen/access_rights.h"
#include "platform/data_folder.h"
#include "staff/employee_grid.h"
#include "staff_fixture.h"
#include "ui/click_label.h"
#include "ui/language.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/multi_line_box.h"
#include "ui/regional.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::AddEmployee;

using Box = Ctl<QLineEdit> Form17::*;

// The tests work on the one Form17 that screen<Form17>() hands out, calling its handlers directly
// or sending Qt key and mouse events, and then read the Employee table with SQL. The yes/no
// question opens inside the click that asks it, so Answer has to be called before that click.
// Recorded messages stay until ClearRecordedMsgBoxes, which is why steps that compare the whole
// list or its size clear it in between.
class EmployeeEditorTest : public test::StaffTest {
protected:
    static Form17& Editor() {
        Form17& f = screen<Form17>();
        f.Show();
        return f;
    }

    // A complete new employee on the screen, as a manager fills it in.
    static void Fill(Form17& f, const QString& number) {
        // Each box the checks look at gets a value that passes, so a case that spoils one box
        // meets that box's message alone. The password, the address boxes and the check boxes keep
        // what they hold.
        f.Text1->setText(number);
        f.Text2->setText("Ada");
        f.Text3->setText("Moss");
        f.Text4->setText("12.5");
        f.Text6->setText("none");
        f.Text7->setText("0");
        f.Text8->setText("0");
        f.Text9->setText("0");
    }

    // The window's own focus widget is asked for, not the application's, so the answer does not
    // depend on the window being active.
    static QWidget* Focused(Form17& f) { return f.Window()->focusWidget(); }

    // The field list is pasted into the SQL, so it may be several columns or "*", while the number
    // is bound as a parameter. Without a matching row the result is an empty list, which a test
    // can compare with {} for a deleted employee. Of several rows with one number only the first
    // is returned.
    static QVariantList Row(const QString& number, const QString& fields) {
        const auto rows = Rows(QStringLiteral("SELECT %1 FROM Employee WHERE empnumber = ?1").arg(fields), {number});
        return rows.isEmpty() ? QVariantList{} : rows.first();
    }
    static int EmployeeCount() { return Value("SELECT count(*) FROM Employee").toInt(); }
};

// ---- the checks ------------------------------------------------------------------------

TEST_F(EmployeeEditorTest, TheChecksRunInOrderAndPutTheFocusOnTheBoxAtFault) {
    // The blank after "zero" belongs to the message: the prompts are compared exactly.
    const QString deduction = R"(Please enter a deduction or simply put "0" -zero )";
    const QString large = "Please enter an amount below " + AmountLimitText() + "!";
    struct Case {
        const char* name;
        std::function<void(Form17&)> change;
        QString message;  // none: every check passes and the question comes
        Box focus;
    };
    // Each case changes a screen that Fill has completed. A case with {} as its message has a null
    // QString, and that alone marks it as one that passes.
    const Case cases[] = {
        {"everything empty: the number first",
         [](Form17& f) {
             // Five boxes are at fault at once, and the message must still be the one about the
             // number, which shows that it is checked first.
             for (QLineEdit* b : {f.Text1.get(), f.Text2.get(), f.Text3.get(), f.Text4.get(), f.Text6.get()}) b->clear();
         },
         "Please enter an employee number!", &Form17::Text1},
        {"a number of blanks is no number", [](Form17& f) { f.Text1->setText("   "); },
         "Please enter an employee number!", &Form17::Text1},
        {"the pay rate before the first name",
         [](Form17& f) {
             // Both boxes are empty, so the message tells the order: the pay rate is checked ahead
             // of the first name.
             f.Text4->clear();
             f.Text2->clear();
         },
         "Please enter a payrate!", &Form17::Text4},
        {"letters for a pay rate", [](Form17& f) { f.Text4->setText("ten"); }, "Please enter a payrate!",
         &Form17::Text4},
        {"\"inf\" is no pay rate", [](Form17& f) { f.Text4->setText("inf"); }, "Please enter a payrate!",
         &Form17::Text4},
        // Amounts no shop means would be paid as "inf" or printed as "1E+20".
        {"a pay rate of 1e308", [](Form17& f) { f.Text4->setText("1e308"); }, large, &Form17::Text4},
        {"a pay rate at the limit", [](Form17& f) { f.Text4->setText("1000000000000"); }, large, &Form17::Text4},
        {"a pay rate that rounds to the limit", [](Form17& f) { f.Text4->setText("999999999999.995"); }, large,
         &Form17::Text4},
        {"first name", [](Form17& f) { f.Text2->clear(); }, "Please enter the First name of the employee!",
         &Form17::Text2},
        {"last name", [](Form17& f) { f.Text3->clear(); }, "Please enter the Last name of the employee!",
         &Form17::Text3},
        {"deduction notes", [](Form17& f) { f.Text6->clear(); },
         R"(Please enter deduction notes or simply put "none")", &Form17::Text6},
        {"first deduction", [](Form17& f) { f.Text7->clear(); }, deduction, &Form17::Text7},
        {"second deduction not a number", [](Form17& f) { f.Text8->setText("nan"); }, deduction,
         &Form17::Text8},
        {"third deduction", [](Form17& f) { f.Text9->setText("1e999"); }, deduction,
         &Form17::Text9},
        {"a deduction of 99999999999999999999", [](Form17& f) { f.Text8->setText("99999999999999999999"); }, large,
         &Form17::Text8},
        {"a negative deduction beyond the limit", [](Form17& f) { f.Text7->setText("-1e12"); }, large,
         &Form17::Text7},
        {"amounts just below the limit pass",
         [](Form17& f) {
             // The limit itself is refused and applies to both signs. 999999999999.99 and its
             // negative pass, 1000000000000 and -1e12 do not, and 999999999999.995 fails because
             // rounding to two decimals brings it to the limit.
             f.Text4->setText("999999999999.99");
             f.Text9->setText("-999999999999.99");
         },
         {}, nullptr},
        {"zero and negative deductions pass",
         [](Form17& f) {
             // Only a missing or unreadable number is refused: zero, a minus sign and blanks
             // around the digits are all accepted.
             f.Text7->setText("0");
             f.Text8->setText("-12.75");
             f.Text9->setText(" 3 ");
         },
         {}, nullptr},
        {"a negative pay rate passes", [](Form17& f) { f.Text4->setText("-1"); }, {}, nullptr},
    };
    Form17& f = Editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Add and Update must run the same checks, so every case goes through both buttons. No
        // employee is looked up first, and Update still has to reach the question.
        for (auto press : {&Form17::ImgCom2_Click, &Form17::ImgCom4_Click}) {
            // Clear All removes what the previous round left in boxes that Fill does not set.
            f.ImgCom5_Click();
            Fill(f, "E1");
            c.change(f);
            QString question;
            // An answer is queued only where the question is expected; in the other cases the
            // checks stop before it.
            if (c.message.isNull()) Answer(false, &question);  // declined: nothing changes
            (f.*press)();
            if (!c.message.isNull()) {
                ASSERT_EQ(RecordedMsgBoxes().size(), 1);
                EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
                EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
                EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
                // The focus member is a null pointer in the passing cases, so it may be followed
                // only in this branch.
                EXPECT_EQ(Focused(f), (f.*c.focus).get());
            } else {
                EXPECT_EQ(question, "Are you sure you want to add this data in the database?");
                EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
            }
            // Holds for both branches: a refused check and a declined question each leave the
            // table empty.
            EXPECT_EQ(EmployeeCount(), 0);
            ClearRecordedMsgBoxes();
        }
    }
}

TEST_F(EmployeeEditorTest, ThePayRateBoxFallsBackToZeroWhenLeftWithoutANumber) {
    Form17& f = Editor();
    EXPECT_EQ(f.Text4->text(), "0") << "the box opens with 0";
    f.ImgCom5_Click();
    EXPECT_EQ(f.Text4->text(), "") << "Clear All empties it";
    // "inf" is in the list because number parsers commonly accept it; the box must treat it like
    // letters or blanks.
    for (const char* typed : {"", "   ", "abc", "inf"}) {
        f.Text4->setText(typed);
        f.Text4_LostFocus();
        EXPECT_EQ(f.Text4->text(), "0") << typed;
    }
    f.Text4->setText(" 7.25 ");
    f.Text4_LostFocus();
    // A usable number stays exactly as typed, blanks included. The box does not tidy the text when
    // it is left.
    EXPECT_EQ(f.Text4->text(), " 7.25 ");
}

// ---- Add and Update ------------------------------------------------------------------------

TEST_F(EmployeeEditorTest, AddStoresTrimmedTextsAndUpdateTheTextsAsTyped) {
    Form17& f = Editor();
    f.Text1->setText("  E7 ");
    f.Text2->setText(" Ada ");
    f.Text3->setText("  Moss  ");
    f.Text4->setText(" 12.5 ");
    f.Text6->setText(" union dues ");
    // Money is stored as it is shown: 1.245 is 1.25.
    f.Text7->setText("1.245");
    f.Text8->setText("-2");
    f.Text9->setText("0");
    f.Text17->setText("   ");  // blanks only: "none"
    f.Text10->setText(" Porto ");
    f.Text15->setText("ada@quay.pt");
    f.Text19->setText("last spring");  // free text, no date check
    f.Text18->setPlainText("Speaks\nthree languages");
    // ImgUnChk is the picture shown while a box is unticked, so clicking it ticks the box; ImgChk
    // is its ticked counterpart.
    f.ImgUnChk_Click(1);  // hourly
    // Boxes 1 and 2 are hourly and commision, and the rights start at 3. The index is the right's
    // number plus two: pass5 is 7 and pass12 is 14.
    f.ImgUnChk_Click(7);  // pass5
    f.ImgUnChk_Click(14);
    f.ImgChk_Click(14);  // ticked and unticked again
    Answer(true);
    f.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Information");
    EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbInformation);
    // Finding the row under "E7" already shows that the number was trimmed from "  E7 ". The names
    // and notes lose their outer blanks, 1.245 becomes 1.25, and check boxes are stored as 1 or 0.
    EXPECT_EQ(Row("E7", "empfn, empln, payrate, dednotes, deduction1, deduction2, deduction3, hourly, commision"),
              (QVariantList{"Ada", "Moss", 12.5, "union dues", 1.25, -2.0, 0.0, 1, 0}));
    // Optional boxes left empty, or holding only blanks like the street, are stored as the word
    // "none". The hire date is taken as it stands, and inner line breaks in the comments survive.
    EXPECT_EQ(Row("E7", "pass1, pass5, pass12, Street, city, State, Zip, home, Cell, hire, birth, Email, Comments"),
              (QVariantList{0, 1, 0, "none", "Porto", "none", "none", "none", "none", "last spring", "none",
                            "ada@quay.pt", "Speaks\nthree languages"}));
    // Add ends with Clear All: an empty screen, ready for the next employee.
    EXPECT_EQ(f.Text1->text(), "");
    // Clear All does not empty the deduction notes but puts "none" there, a text the checks
    // accept.
    EXPECT_EQ(f.Text6->text(), "none");
    EXPECT_FALSE(f.Checked(1));
    EXPECT_FALSE(f.ExistingRecordMode());
    ClearRecordedMsgBoxes();

    f.Text1->setText("E7 ");
    // The lookup trims "E7 " and also loads the stored ticks. That is why pass5 is still 1 after
    // the Update below, though nobody ticks it again.
    f.Text1_LostFocus();
    EXPECT_TRUE(f.ExistingRecordMode());
    f.Text2->setText(" Ada ");
    f.Text3->setText("  Moss  ");
    f.Text6->setText(" union dues ");
    f.Text4->setText("12.995");  // 13.00
    f.Text10->clear();
    f.ImgChk_Click(1);
    Answer(true);
    f.ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    // Unlike Add, Update keeps the blanks around the names and notes. The number stays "E7"
    // although the box held "E7 ", 12.995 is rounded to 13, and the emptied city turns into
    // "none".
    EXPECT_EQ(Row("E7", "empnumber, empfn, empln, dednotes, payrate, hourly, city, pass5"),
              (QVariantList{"E7", " Ada ", "  Moss  ", " union dues ", 13.0, 0, "none", 1}));
    EXPECT_EQ(EmployeeCount(), 1);
    EXPECT_FALSE(f.ExistingRecordMode()) << "Update ends with Clear All";
}

TEST_F(EmployeeEditorTest, AddRefusesANumberThatARowAlreadyHas) {
    AddEmployee({"E1"});
    Form17& f = Editor();
    // The blanks around the number must not let it slip past the check for a duplicate: it is
    // compared as "E1".
    Fill(f, " E1  ");
    f.ImgCom2_Click();  // no question is asked: nothing would answer it
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "This employee number already exists!");
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
    EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
    EXPECT_EQ(Focused(f), f.Text1.get());
    EXPECT_EQ(f.Text2->text(), "Ada") << "the screen keeps what was typed";
    EXPECT_EQ(EmployeeCount(), 1);
    ClearRecordedMsgBoxes();

    // The same in another language: the message stays English.
    LanguageName = "Deutsch";
    // The refused Add left the screen filled in, so the same click runs into the same duplicate
    // again.
    f.ImgCom2_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "This employee number already exists!");
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
    // LanguageName is a global, so it is put back before the English success message is expected
    // further down.
    LanguageName = "English";
    ClearRecordedMsgBoxes();

    // Numbers compare exactly: another letter case is another employee.
    Fill(f, "e1");
    Answer(true);
    f.ImgCom2_Click();
    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    EXPECT_EQ(EmployeeCount(), 2);
}

// ---- load by number ------------------------------------------------------------------------

TEST_F(EmployeeEditorTest, LoadsTheEmployeeWhoseNumberIsTyped) {
    AddEmployee({"E1", Hashed("s3cret"), {1, 12}, "Ada", "Moss"});
    // The statement has no WHERE clause and rewrites every row in the table, so it has to run
    // while E1 is the only one. E2 is added afterwards and keeps its own values.
    DbHandle(OpenEmployee())
        .db()
        .Execute("UPDATE Employee SET payrate = 12.5, dednotes = 'none', deduction1 = 0, deduction2 = -3.25,"
                 " deduction3 = 1, hourly = 1, commision = 0, Street = 'none', city = 'Porto', Comments = 'none',"
                 " Email = 'ada.moss.at.the.harbour.kitchen@example-restaurant-group.com'");
    AddEmployee({"E2", QStringLiteral("none"), {}, "Bo", "Vale"});
    Form17& f = Editor();
    struct Case {
        const char* typed;
        bool found;
    };
    // The lookup trims the typed text but is otherwise exact: "  E1 " finds the row, while "e1" in
    // another case and the mere beginning "E" do not.
    const Case cases[] = {{"E1", true}, {"  E1 ", true}, {"e1", false}, {"E", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A lookup that finds nobody leaves the screen alone, so without this the employee of an
        // earlier case would still be showing in the cases that must find none.
        f.ImgCom5_Click();
        f.Text1->setText(c.typed);
        f.Text1_LostFocus();
        EXPECT_EQ(f.ExistingRecordMode(), c.found);
        EXPECT_EQ(f.Text1->text(), c.typed) << "the typed number stays";
        if (!c.found) {
            EXPECT_EQ(f.Text2->text(), "");
            continue;
        }
        EXPECT_EQ(f.Text2->text(), "Ada");
        EXPECT_EQ(f.Text4->text(), "12.5");
        EXPECT_EQ(f.Text6->text(), "none") << "the notes show as stored";
        EXPECT_EQ(f.Text7->text(), "0");
        EXPECT_EQ(f.Text8->text(), "-3.25");
        EXPECT_EQ(f.Text17->text(), "") << "\"none\" shows as an empty box";
        EXPECT_EQ(f.Text10->text(), "Porto");
        EXPECT_EQ(f.Text15->text(), "ada.moss.at.the.harbour.kitchen@example-restaurant-group.com");
        // QLineEdit::setText leaves the cursor at the end, which would scroll a long address to
        // its tail, so the screen has to move it back.
        EXPECT_EQ(f.Text15->cursorPosition(), 0) << "a long address from its beginning";
        EXPECT_EQ(f.Text18->toPlainText(), "");
        EXPECT_EQ(f.Text5->text(), "") << "the stored password is never shown";
        EXPECT_TRUE(f.Checked(1));
        EXPECT_FALSE(f.Checked(2));
        // AddEmployee was given the rights 1 and 12, which appear as boxes 3 and 14.
        EXPECT_TRUE(f.Checked(3));    // pass1
        EXPECT_FALSE(f.Checked(4));   // pass2
        EXPECT_TRUE(f.Checked(14));   // pass12
        // isHidden tells whether the button itself was hidden, whatever the state of the window
        // around it.
        EXPECT_TRUE(f.ImgCom2->isHidden()) << "Add hidden";
        EXPECT_FALSE(f.ImgCom4->isHidden()) << "Update shown";
        EXPECT_FALSE(f.ImgCom3->isHidden()) << "Delete shown";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(EmployeeEditorTest, EnterInTheNumberBoxLoadsAndMovesToTheFirstName) {
    AddEmployee({"E1"});
    Form17& f = Editor();
    QTest::keyClick(f.Text1, Qt::Key_Return);  // an empty box: nothing happens
    EXPECT_EQ(Focused(f), f.Text1.get());
    EXPECT_FALSE(f.ExistingRecordMode());
    // From here real key events do the work: Return alone must run the lookup and move the focus,
    // with no handler called by hand.
    QTest::keyClicks(f.Text1, "E1");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(Focused(f), f.Text2.get());
    EXPECT_EQ(f.Text2->text(), "Ada");
    EXPECT_TRUE(f.ExistingRecordMode());
}

TEST_F(EmployeeEditorTest, ANumberNobodyHasAfterAKnownOneChangesNothing) {
    AddEmployee({"E1"});
    Form17& f = Editor();
    f.Text1->setText("E1");
    f.Text1_LostFocus();
    // The box now says E9 while the rest of the screen, and the existing record mode, still belong
    // to E1. The steps below depend on that mismatch.
    f.Text1->setText("E9");
    f.Text1_LostFocus();
    EXPECT_EQ(f.Text2->text(), "Ada") << "the known employee stays on the screen";
    EXPECT_TRUE(f.ExistingRecordMode());

    f.Text2->setText("Changed");
    Answer(true);
    f.ImgCom4_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << "Update of a number nobody has says nothing";
    // The row is chosen by the number in the box and not by the employee on show, so the name
    // typed over "Ada" must not reach E1.
    EXPECT_EQ(Row("E1", "empfn"), QVariantList{"Ada"});

    f.ImgCom3_Click();
    EXPECT_EQ(Messages(), QStringList{"Data was not found in the database; therefore it was not deleted!"});
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
    EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
    EXPECT_EQ(EmployeeCount(), 1);
    EXPECT_EQ(f.Text1->text(), "E9") << "the screen keeps its contents";
}

// Another register's change or delete between this register's lookup and
// Update: nothing is written, it is said, and the employee is shown as
// stored.
TEST_F(EmployeeEditorTest, AnUpdateOverAnotherRegistersEditWritesNothingAndShowsTheStoredEmployee) {
    const struct {
        const char* what;
        // Arguments for the helper program, added after the data folder and the employee number.
        QStringList elsewhere;
        QString message;
        QVariantList stored;  // first name, pay rate afterwards
        bool shown;
    } cases[] = {
        {"the pay rate changed", {"update", "20"},
         "The employee E1 was changed at another register after it was shown here: nothing was saved.\r\nIt is shown "
         "again as it is stored now; please make your changes again.",
         {"Ada", 20.0}, true},
        {"deleted", {"delete"},
         "The employee E1 was deleted at another register after it was shown here: nothing was saved.", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Each round starts from an empty table. The inner block ends this handle's life
            // before new rows are added.
            auto t = OpenEmployee();
            t.db().Execute("DELETE FROM Employee");
        }
        AddEmployee({"E1"});
        AddEmployee({"E2", "none", {}, "Bo", "Lind"});
        // E2 is the bystander: all its columns are kept here and compared after the Update, which
        // may touch no row but E1's.
        const QVariantList other = Row("E2", "*");
        Form17& f = Editor();
        f.Text1->setText("E1");
        f.Text1_LostFocus();
        ASSERT_TRUE(f.ExistingRecordMode());
        QProcess elsewhere;
        // The order matters: the other process has to write after the lookup above and before the
        // Update below. Its exit is awaited and its exit code checked, so a helper that failed is
        // not mistaken for an Update that missed the change.
        elsewhere.start(HELPER_employee_updater, QStringList{Folder(), "E1"} + c.elsewhere);
        ASSERT_TRUE(elsewhere.waitForFinished(60000));
        ASSERT_EQ(elsewhere.exitCode(), 0) << elsewhere.readAllStandardError().constData();
        f.Text2->setText("Changed");
        ClearRecordedMsgBoxes();
        Answer(true);
        f.ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        // For the deleted employee the expected list is empty, as is what Row returns without a
        // match. Update must not bring the row back.
        EXPECT_EQ(Row("E1", "empfn, payrate"), c.stored);
        EXPECT_EQ(Row("E2", "*"), other);
        EXPECT_EQ(f.ExistingRecordMode(), c.shown);
        // The typed "Changed" is gone in both cases, replaced by the stored "Ada" or by an empty
        // screen.
        EXPECT_EQ(f.Text2->text(), c.shown ? "Ada" : "");
        EXPECT_EQ(f.Text4->text(), c.shown ? "20" : "");
        if (!c.shown) continue;
        // Updated again, it rests on what is shown now.
        f.Text2->setText("Changed");
        ClearRecordedMsgBoxes();
        Answer(true);
        f.ImgCom4_Click();
        EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
        // Both edits survive: the name typed here and the pay rate of 20 written by the other
        // process, which the refreshed screen had taken over.
        EXPECT_EQ(Row("E1", "empfn, payrate"), (QVariantList{"Changed", 20.0}));
    }
}

// ---- Delete ----------------------------------------------------------------------------------

TEST_F(EmployeeEditorTest, DeleteAsksInEnglishAndRemovesOnlyTheFirstRowOfTheNumber) {
    // Two rows of one number, as an old file may hold them.
    AddEmployee({"E1", QStringLiteral("none"), {}, "First"});
    // The two rows share the number and differ in the first name, which later tells which of them
    // was deleted.
    AddEmployee({"E1", QStringLiteral("none"), {}, "Second"});
    Form17& f = Editor();
    f.ImgCom3_Click();  // an empty number box: nothing at all
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    LanguageName = "Deutsch";
    // The phrase is stored without its punctuation; the message adds the "!", giving "Daten
    // gelöscht!". The question has to come in English although the language is switched.
    PhraseTable.insert("DtoE.DataDeleted", "Daten gelöscht");
    PhraseTable.insert("I.Information", "Hinweis");
    f.Text1->setText(" E1");
    f.Text1_LostFocus();
    QString question;
    Answer(false, &question);
    f.ImgCom3_Click();
    EXPECT_EQ(question, "Are you sure you want to delete this employee ?");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(Value("SELECT count(*) FROM Employee").toInt(), 2);
    EXPECT_EQ(f.Text2->text(), "First") << "No keeps the screen";

    Answer(true, &question);
    f.ImgCom3_Click();
    EXPECT_EQ(question, "Are you sure you want to delete this employee ?");
    EXPECT_EQ(Messages(), QStringList{"Daten gelöscht!"});
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Hinweis");
    // One confirmed Delete takes one row. The second row of the same number must stay until it is
    // deleted in its own turn.
    EXPECT_EQ(Rows("SELECT empfn FROM Employee"), (QList<QVariantList>{{"Second"}}));
    EXPECT_EQ(f.Text1->text(), "") << "Yes clears the screen";
    ClearRecordedMsgBoxes();

    // The table's last row goes the same way.
    f.Text1->setText("E1");
    Answer(true);
    // No lookup was run after the number was typed, so Delete needs only the number in the box.
    f.ImgCom3_Click();
    EXPECT_EQ(Messages(), QStringList{"Daten gelöscht!"});
    EXPECT_EQ(Value("SELECT count(*) FROM Employee").toInt(), 0);
}

TEST_F(EmployeeEditorTest, ATranslatedScreenShowsThePhrases) {
    LanguageName = "Deutsch";
    const QHash<QString, QString> phrases = {
        {"DtoE.ESS", "Sicherheit"},         {"C.customerDatabase", "Kundendaten"}, {"I.IssueDiscount", "Rabatt"},
        {"DtoE.deduction", "Abzug"},        {"PtoPl_G.per", "pro Stunde"},         {"PtoPl_G.PEAE", "Nummer fehlt"},
        {"DtoE.Error", "Fehler"},           {"PtoPl_G.PED", "Notizen oder"},       {"PtoPl_G.PEADO", "Abzug oder"},
        {"UtoZ.zero", "null"},              {"AtoB.AYSadd", "Wirklich speichern"},
    };
    // The phrases go in before Editor() opens the screen, because the captions are checked as soon
    // as it is shown.
    for (auto it = phrases.begin(); it != phrases.end(); ++it) PhraseTable.insert(it.key(), it.value());
    Form17& f = Editor();
    EXPECT_EQ(f.Frame1->title(), "Sicherheit");
    EXPECT_EQ(f.Label25->text(), "Kundendaten");
    EXPECT_EQ(f.Label26->text(), "Rabatt");
    // The caption is put together from the phrase, the number of the deduction and a colon.
    EXPECT_EQ(f.Label8->text(), "Abzug 2:");
    EXPECT_EQ(f.Label11->text(), "pro Stunde");

    struct Case {
        std::function<void(Form17&)> change;
        QString message;
    };
    // The expected messages are phrases with fixed text around them. The third joins "Abzug oder",
    // the quoted 0, a dash and the phrase for zero into: Abzug oder "0" - null.
    const Case cases[] = {
        {[](Form17& f) { f.Text1->clear(); }, "Nummer fehlt!"},
        {[](Form17& f) { f.Text6->clear(); }, R"(Notizen oder "none")"},
        {[](Form17& f) { f.Text8->setText("x"); }, R"(Abzug oder "0" - null)"},
    };
    for (const Case& c : cases) {
        // Fill also repairs the box that the previous case spoiled, so no Clear All is needed
        // between the rounds.
        Fill(f, "E1");
        c.change(f);
        f.ImgCom2_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
        EXPECT_EQ(RecordedMsgBoxes()[0].title, "Fehler");
        ClearRecordedMsgBoxes();
    }
    Fill(f, "E1");
    QString question;
    Answer(false, &question);
    f.ImgCom2_Click();
    EXPECT_EQ(question, "Wirklich speichern?");
}

// ---- check boxes, Clear All, Main Menu ------------------------------------------------------

TEST_F(EmployeeEditorTest, OnlyThePicturesOfACheckBoxToggleIt) {
    Form17& f = Editor();
    // Real mouse events are sent here, so the test covers which widget reacts to a click and not
    // just the handler.
    QTest::mouseClick(f.Label24, Qt::LeftButton);  // the caption of pass1
    EXPECT_FALSE(f.Checked(3));
    QTest::mouseClick(f.ImgUnChk(3), Qt::LeftButton);
    EXPECT_TRUE(f.Checked(3));
    // The two pictures take turns. Once the box is ticked the unticked one is hidden, and the next
    // click has to go to the other.
    EXPECT_TRUE(f.ImgUnChk(3)->isHidden());
    QTest::mouseClick(f.ImgChk(3), Qt::LeftButton);
    EXPECT_FALSE(f.Checked(3));
}

TEST_F(EmployeeEditorTest, TheCommentsBoxTakesAtMost250Characters) {
    Form17& f = Editor();
    f.Text18->setFocus();
    // Ten characters more than the box holds are typed key by key, and the surplus is dropped
    // without a message.
    QTest::keyClicks(f.Text18, QString(260, QLatin1Char('x')));
    EXPECT_EQ(f.Text18->toPlainText().size(), 250);
}

TEST_F(EmployeeEditorTest, MainMenuDropsWhatWasTypedAndShowsTheMainScreen) {
    Form17& f = Editor();
    Fill(f, "E5");
    // No answer is queued: leaving for the main screen neither asks nor saves, even with a
    // complete employee typed in.
    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_EQ(EmployeeCount(), 0);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// ---- passwords and rights ---------------------------------------------------------------

TEST_F(EmployeeEditorTest, PasswordsAreStoredHashedAndAnEmptyBoxKeepsTheStoredOne) {
    Form17& f = Editor();
    // Add: an empty box stores "none", a typed password its hash (trimmed).
    Fill(f, "E1");
    Answer(true);
    f.ImgCom2_Click();
    // Add ended with Clear All, so E2 starts with an empty password box and nothing carries over
    // from E1.
    Fill(f, "E2");
    f.Text5->setText("  s3cret ");
    Answer(true);
    f.ImgCom2_Click();
    EXPECT_EQ(Row("E1", "EmpPass"), QVariantList{"none"});
    EXPECT_EQ(Row("E2", "EmpPass"), QVariantList{Hashed("s3cret")});
    EXPECT_EQ(f.Text5->echoMode(), QLineEdit::Password);

    struct Case {
        const char* typed;
        QString stored;  // afterwards
    };
    // The cases run in this order on one row, so a kept password is the one the case before left.
    // The last case sets "n3w" again because the log-in further down uses it.
    const Case cases[] = {
        {"", Hashed("s3cret")},      // left empty: kept
        {"    ", Hashed("s3cret")},  // blanks only: kept
        {" n3w ", Hashed("n3w")},    // a new password, trimmed
        {"none", "none"},            // no log-in any more
        // An employee's "disabled" is a password like another, not the
        // register's switch: stored hashed, so that the log-in takes it.
        {"disabled", TypedPassword("disabled").StoredForm()},
        {"n3w", Hashed("n3w")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.Text1->setText("E2");
        // Needed in every round, since each Update ends with Clear All and takes the screen out of
        // existing record mode.
        f.Text1_LostFocus();
        EXPECT_EQ(f.Text5->text(), "") << "the password box always loads empty";
        f.Text5->setText(c.typed);
        Answer(true);
        f.ImgCom4_Click();
        EXPECT_EQ(Row("E2", "EmpPass"), QVariantList{c.stored});
    }

    // The real log-in takes the new password at once.
    SetManagerPass(Hashed("m9"));
    // The log-in opens inside LogOutAtMainScreen, so its answer is prepared first. It consists of
    // the password alone; E2 is found through the match with the stored hash.
    AnswerLogIn("n3w");
    LogOutAtMainScreen();
    EXPECT_EQ(CurrentEmployeeNumber, "E2");
    EXPECT_EQ(SessionPassword, "n3w");

    // Nothing but the hash reaches the files.
    CloseAllConnections();
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(MapFixedPath(DatabasePath) + suffix);
        // The write-ahead log may be gone once the last connection is closed, so a file that does
        // not open is passed over.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        // The raw bytes are searched instead of the table, so a plain password left behind in an
        // unused part of the file would be found too.
        EXPECT_FALSE(bytes.contains("s3cret")) << suffix.toStdString();
        EXPECT_FALSE(bytes.contains("n3w")) << suffix.toStdString();
    }
}

TEST_F(EmployeeEditorTest, ARightTakenAwayIsRefusedAtTheNextGuardedActionWithoutANewLogIn) {
    // Right 5 is box 7 in the editor. It opens the employee grid, and the test lets the employee
    // take it away from their own record.
    AddEmployee({"E5", Hashed("p5"), {5}});
    SetManagerPass(Hashed("m9"));
    AnswerLogIn("p5");
    LogOutAtMainScreen();
    ASSERT_EQ(CurrentEmployeeNumber, "E5");

    ChooseMenu("et");
    EXPECT_TRUE(screen<Form16>().Visible()) << "pass5 opens the employee grid";
    // The editor is opened from the grid as a user would do it, which passes the guarded menu
    // entry once while the right is still there.
    screen<Form16>().ImgCom2_Click();
    Form17& f = screen<Form17>();
    ASSERT_TRUE(f.Visible());
    f.Text1->setText("E5");
    f.Text1_LostFocus();
    ASSERT_TRUE(f.Checked(7));  // pass5
    f.ImgChk_Click(7);
    Answer(true);
    f.ImgCom4_Click();
    f.ImgCom1_Click();
    // Drops the message of the successful Update, so that the refusal is the only one in the list
    // checked at the end.
    ClearRecordedMsgBoxes();

    // There is no log-in between the Update and this second choice. The refusal therefore shows
    // that the right is looked up when the menu entry is used, not remembered from the log-in.
    ChooseMenu("et");
    EXPECT_FALSE(screen<Form16>().IsLoaded());
    EXPECT_EQ(Messages(), QStringList{"Access Denied!"});
}

}  // namespace
}  // namespace qv
