// The customer records editor's Submit, Update and Delete: the prompts, the
// duplicate test, the row written field by field, the customer number, the
// messages, and the editor driven unseen by another screen.

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include "customer_fixture.h"
#include "dialogs/input_boxes.h"
#include "support/modal_answers.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

using test::AnswerInputBoxes;
using test::CustomerTest;
using test::kCancel;

// Compared whole with the recorded prompts, so a changed wording or a lost colon fails both the
// Submit and the Update cases that expect it.
const QString kFirstPrompt = "Please enter the first name of the customer:";

// Shared start of the saving tests: no customer rows and a counter of 40, so a plain first Submit
// is expected to store number 41. Rows a test stores directly carry their own ids and leave the
// counter where it was.
class SavingTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        SetCustNum(40);
    }
    // Types every box of the editor.
    void TypeEverything() {
        // The blanks around the values are deliberate. The stored row must hold "Ann", while the
        // box itself keeps "  Ann " if the save fails, so trimming belongs to the value written
        // and not to the box.
        E().Text1->setText("  Ann ");
        E().Text12->setText(" Marie ");
        E().Text2->setText(" Lee");
        // One-line and comment boxes differ here: three blanks in this box are stored as "", but
        // blanks in the comment box Text6 are stored as "none". In a one-line box only a truly
        // empty text gives "none", as Text7 shows.
        E().Text9->setText("   ");  // blanks: stored as the empty text
        E().Text8->setText(" Springfield ");
        E().Text13->setText("IL");
        E().Text14->setText("62701");
        E().Text15->setText("USA");
        E().Text3->setText(" 555-0101 ");
        E().Text5->setText("555-0102");
        E().Text7->setText("");  // empty: "none"
        for (const char* a : {"zoe@x.org", "ann@x.org"}) {
            E().Combo1->setEditText(a);
            E().ImgCom3_Click();
        }
        E().Combo1->setEditText(" mid@x.org ");  // typed, not added: stored too
        E().Text16->setText("1/2/1980");
        E().Text17->setText("");
        E().Text6->setPlainText("  ");  // blanks: "none"
        E().Text10->setPlainText(" second ");
        E().Text11->setPlainText("");
        // Ticks the specials box, which is stored as 1; ImgChk1_Click is the opposite click and
        // stores 0.
        E().ImgUnChk1_Click();
    }
    // The counterpart of TypeEverything: a text changed there needs its stored form changed here.
    // The customer number is left out because the same list serves a submitted row 41 and an
    // updated row 7.
    static void ExpectRowOfEverything(const QVariantMap& row) {
        const struct {
            const char* column;
            QVariant value;
        } expected[] = {
            {"FName", "Ann"},      {"mi", "Marie"},        {"Lname", "Lee"},
            {"Address", ""},       {"city", "Springfield"}, {"State", "IL"},
            {"Zip", "62701"},      {"Country", "USA"},     {"home", "555-0101"},
            {"Cell", "555-0102"},  {"work", "none"},       {"Email", "ann@x.org;mid@x.org;zoe@x.org;"},
            {"birthdate", "1/2/1980"}, {"Picture", "none"}, {"Comments", "none"},
            {"Comment2", "second"},    {"comment3", "none"}, {"specialssent", 1},
        };
        // EXPECT rather than ASSERT, so one run reports every column that differs, each by its
        // name.
        for (const auto& e : expected) EXPECT_EQ(row.value(e.column), e.value) << e.column;
    }
    // Tells whether the editor is ready for a new customer: the boxes listed are empty, the
    // specials box is unticked and the layout is the individual's. The address box needs both
    // tests, since an editable combo box can hold typed text without having any entry.
    bool EditorEmpty() {
        for (QLineEdit* box : {E().Text1.get(), E().Text2.get(), E().Text3.get(), E().Text4.get(), E().Text9.get(),
                               E().Text12.get(), E().Text16.get(), E().Text17.get()})
            if (!box->text().isEmpty()) return false;
        return E().Text10->toPlainText().isEmpty() && E().Combo1->count() == 0 && E().Combo1->currentText().isEmpty() &&
               !E().SpecialsTicked() && !Business();
    }
};

TEST_F(SavingTest, SubmitStoresEveryBoxUnderTheNextNumber) {
    TypeEverything();
    E().ImgCom1_Click();
    EXPECT_EQ(CustNum(), 41);
    const QVariantMap row = Row("41");
    // Stops here when no row was stored; otherwise all eighteen column checks would fail and hide
    // the real cause.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value("customerid").toLongLong(), 41);
    ExpectRowOfEverything(row);
    EXPECT_TRUE(EditorEmpty());
    EXPECT_TRUE(Adding());
    EXPECT_TRUE(Messages().isEmpty()) << "nothing is shown when the customer has been added";
}

// An answer that is empty or only blanks brings the same prompt again. In the first case "" and "
// " are refused and " Ann " is taken and trimmed, so three prompts appear; in the second, "Bea"
// settles the first name and the last name is asked twice.
TEST_F(SavingTest, SubmitAsksForMissingNamesUntilAnswered) {
    const struct {
        const char* first;
        const char* last;
        QStringList answers;
        QStringList prompts;
        const char* storedFirst;
        const char* storedLast;
    } cases[] = {
        {"", "Lee", {"", "  ", " Ann "}, {kFirstPrompt, kFirstPrompt, kFirstPrompt}, "Ann", "Lee"},
        {"", "", {"Bea", "", "Ray"},
         {kFirstPrompt, "Please enter the Last Name of the customer:", "Please enter the Last Name of the customer:"},
         "Bea", "Ray"},
        {"   ", "Lee", {}, {}, "", "Lee"},  // a box of blanks is filled: nothing asked
    };
    // Follows the counter: each case stores exactly one row, so the three rows are 41, 42 and 43,
    // and the final check shows that repeated prompts used up no extra numbers.
    long number = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.join("|").toStdString());
        QStringList prompts;
        AnswerInputBoxes(c.answers, &prompts);
        E().Text1->setText(c.first);
        E().Text2->setText(c.last);
        E().ImgCom1_Click();
        EXPECT_EQ(prompts, c.prompts);
        const QVariantMap row = Row(QString::number(++number));
        EXPECT_EQ(row.value("FName"), c.storedFirst);
        EXPECT_EQ(row.value("Lname"), c.storedLast);
    }
    EXPECT_EQ(CustNum(), number);
}

// In the business layout the first name is fixed as BUSINESS, so a single prompt is left and its
// answer goes to Lname.
TEST_F(SavingTest, TheBusinessPromptNamesTheBusiness) {
    QStringList prompts;
    AnswerInputBoxes({"Acme"}, &prompts);
    E().ImgUnOpt2_Click();
    E().ImgCom1_Click();
    EXPECT_EQ(prompts, QStringList{"Please enter the Business of the customer:"});
    EXPECT_EQ(Row("41").value("FName"), "BUSINESS");
    EXPECT_EQ(Row("41").value("Lname"), "Acme");
}

// The expected counts show where the dialogue ends: a cancelled first name ends it after one
// prompt, "Ann" followed by a cancel takes two, and a first name already typed leaves only the
// last name to ask.
TEST_F(SavingTest, CancelAtEitherPromptStoresNothing) {
    const struct {
        const char* first;
        QStringList answers;
        int prompts;
    } cases[] = {
        {"", {kCancel}, 1},  // the last name is not asked then
        {"", {"Ann", kCancel}, 2},
        {"Ann", {kCancel}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompts);
        ClearRecordedMsgBoxes();
        QStringList prompts;
        AnswerInputBoxes(c.answers, &prompts);
        E().Text1->setText(c.first);
        // Typed but not added to the list, so the check that the editor is empty also covers an
        // address still in the edit part.
        E().Combo1->setEditText("a@x.org");
        E().ImgCom1_Click();
        EXPECT_EQ(prompts.size(), c.prompts);
        EXPECT_EQ(RowCount(), 0);
        EXPECT_EQ(CustNum(), 40);
        EXPECT_TRUE(EditorEmpty()) << "the word cancel is never left behind";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Operation Canceled!");
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Operation Canceled!");
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        // The flag must be down again once Submit has ended, or this cancel would still be on
        // record for the next case.
        EXPECT_FALSE(InputBoxCancelled);
    }
}

// A duplicate needs first, middle and last name to agree after trimming and without regard to
// case, so " ann ", "m", "LEE " is customer 7. A stored middle of "none" equals an empty box, and
// middles are compared whole: "Max" is not "M".
TEST_F(SavingTest, ANameOnFileIsShownInsteadOfStoredAgain) {
    StoreCustomer(7, "Ann", "Lee", {{"mi", "M"}, {"home", "555-7"}});
    StoreCustomer(8, "Bo", "Day", {{"mi", "none"}});
    StoreCustomer(9, "Cy", "Fox", {{"mi", "none"}});
    const struct {
        const char* first;
        const char* middle;
        const char* last;
        const char* shown;  // the customer on file, or "" when stored as new
    } cases[] = {
        {" ann ", "m", "LEE ", "7"},
        {"Bo", "", "Day", "8"},
        {"Cy", "Q", "Fox", ""},    // a middle initial where the stored customer has none
        {"Bo", "K", "Day", ""},
        {"Ann", "", "Lee", ""},    // no middle where the stored one has one
        {"Ann", "Max", "Lee", ""},  // the first letter matches, the whole middle name does not: added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.middle + " " + c.last);
        // Counted anew for each case because the cases that store add to the table: the four new
        // customers take 41 to 44.
        const int rows = RowCount();
        const long custNum = CustNum();
        // The case before may have left a customer found in the editor, as the first two do, so
        // each case starts over from here.
        E().ImgCom6_Click();
        E().Text1->setText(c.first);
        E().Text12->setText(c.middle);
        E().Text2->setText(c.last);
        E().ImgCom1_Click();
        if (*c.shown) {
            EXPECT_TRUE(Found());
            EXPECT_EQ(E().Text4->text(), c.shown);
            EXPECT_EQ(RowCount(), rows);
            EXPECT_EQ(CustNum(), custNum);
        } else {
            EXPECT_TRUE(Adding());
            EXPECT_EQ(RowCount(), rows + 1);
            // custNum was read before the click, so the new row is one above it. An empty middle
            // box is stored as "none".
            EXPECT_EQ(Row(QString::number(custNum + 1)).value("mi"), *c.middle ? c.middle : "none");
        }
        EXPECT_FALSE(E().DuplicateNameFound);
        EXPECT_TRUE(Messages().isEmpty());
    }
}

TEST_F(SavingTest, ANumberTakenMeanwhileGivesTheNextFreeOne) {
    QStringList prompts;
    // While the first-name prompt is open, another register adds a customer.
    WhenModal("Form43", [](Screen& s) {
        // This runs inside ImgCom1_Click, while Submit waits for the first name. AddCustomer takes
        // 41, so Submit must settle its own number after the prompts; one fixed before them would
        // be given twice.
        CustomerRecord other;
        other.firstName = "Other";
        other.lastName = "Register";
        AddCustomer(other);
        auto& box = static_cast<InputBoxScreen&>(s);
        box.Text1->setText("Ann");
        box.ImgCom72_Click();
    });
    E().Text2->setText("Lee");
    long shown = 0;
    // Submit empties the number box when it is done, so the number has to be caught as it changes.
    // Empty texts are skipped, which keeps the last number shown.
    QObject::connect(E().Text4.get(), &QLineEdit::textChanged, [&](const QString& t) {
        if (!t.isEmpty()) shown = t.toLong();
    });
    E().ImgCom1_Click();
    EXPECT_EQ(Row("41").value("Lname"), "Register");
    EXPECT_EQ(Row("42").value("Lname"), "Lee");
    EXPECT_EQ(shown, 42) << "the number stored is the one shown last";
    EXPECT_EQ(CustNum(), 42);
}

// The counter can stand behind the numbers stored (a file restored from a
// copy, rows added by another program): the next customer still gets a
// number nobody has, and the counter follows it.
TEST_F(SavingTest, ACounterBehindTheStoredNumbersNeverGivesANumberAgain) {
    // The next number is the first whole one above both the counter and every stored number:
    // counter 3 with a stored 10 gives 11, counter 40 with 12 gives 41, and 12.5 gives 13. Text
    // counts only if it is a number as a whole: " 0014 " is 14, while "15a" is ignored, or the
    // answer would be 16.
    const struct {
        const char* what;
        long counter;
        QVariantList stored;
        long next;
    } cases[] = {
        {"a restored counter", 3, {1, 2, 3, 10, 4}, 11},
        {"the counter ahead", 40, {7, 12}, 41},
        {"a number stored with a fraction", 5, {12.5}, 13},
        {"numbers stored as text", 5, {" 0014 ", "15a", "none", ""}, 15},
        {"no customer yet", 0, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows of the case before would raise the result: the second case leaves a 41, which would
        // turn the third case's 13 into 42.
        OpenCustomer().db().Execute("DELETE FROM Customer");
        SetCustNum(c.counter);
        for (const QVariant& id : c.stored) Store({{"customerid", id}, {"FName", "Old"}, {"Lname", "Row"}});
        E().ImgCom6_Click();
        E().Text1->setText("Ann");
        E().Text2->setText("Lee");
        long shown = 0;
        const auto watch = QObject::connect(E().Text4.get(), &QLineEdit::textChanged, [&](const QString& t) {
            if (!t.isEmpty()) shown = t.toLong();
        });
        E().ImgCom1_Click();
        // The lambda holds a reference to this round's shown, so it must be disconnected before
        // that variable goes out of scope.
        QObject::disconnect(watch);
        EXPECT_EQ(shown, c.next) << "the number shown";
        EXPECT_EQ(Row(QString::number(c.next)).value("Lname"), "Lee");
        EXPECT_EQ(CustNum(), c.next);
    }
}

// Text pasted into one-line boxes with its TABs and line breaks is stored
// on one line; the comment boxes keep their lines.
TEST_F(SavingTest, PastedTabsAndLineBreaksAreStoredAsBlanks) {
    // Goes through the widget's own paste, as a user's text would, rather than setText. A combo
    // box is not a QLineEdit, so just one of the two casts succeeds for each box.
    const auto paste = [](QWidget* box, const char* text) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->paste();
        if (auto* combo = qobject_cast<QComboBox*>(box)) combo->lineEdit()->paste();
    };
    paste(E().Text1, "Ann\t");
    paste(E().Text2, "Lee\r\n");
    // The pair \r\n must become one blank, not two, and the tab another: "12 Main St Apt 4 Rear".
    paste(E().Text9, "12 Main St\r\nApt 4\tRear");
    E().Text8->setText("Spring\nfield");  // written by another screen
    paste(E().Combo1, "ann@x.org\t");
    E().Text6->setPlainText("first line\nsecond line");
    E().ImgCom1_Click();
    const QVariantMap row = Row("41");
    EXPECT_EQ(row.value("FName"), "Ann");
    EXPECT_EQ(row.value("Lname"), "Lee");
    EXPECT_EQ(row.value("Address"), "12 Main St Apt 4 Rear");
    EXPECT_EQ(row.value("city"), "Spring field");
    EXPECT_EQ(row.value("Email"), "ann@x.org;");
    EXPECT_EQ(row.value("Comments"), "first line\nsecond line");
}

// Two rows share number 7, so the test can tell an update of the first one from an update of every
// row with that number.
TEST_F(SavingTest, UpdateRewritesTheShownCustomerOnly) {
    StoreCustomer(7, "Ann", "Lee", {{"specialssent", 1}, {"Email", "old@x.org;"}});
    StoreCustomer(7, "Ann", "Lee", {{"Comments", "the second row 7"}});
    E().Text1->setText("Ann");
    E().Text2->setText("Lee");
    // Leaving the last-name box starts the lookup that puts customer 7 into the editor; Update
    // then works on that number.
    E().Text2_LostFocus();
    ASSERT_TRUE(Found());
    E().Combo1->clear();  // the stored address taken off, then everything typed anew
    TypeEverything();
    E().ImgChk1_Click();  // unticked: stores 0 even where it was 1
    E().ImgCom2_Click();
    QVariantMap row = Row("7");
    // Changes only the map read from the file, so the shared list, which expects 1, can be reused.
    // The 0 really stored is checked on a fresh read below.
    row.insert("specialssent", 1);  // compared below as ticked
    ExpectRowOfEverything(row);
    EXPECT_EQ(Row("7").value("specialssent"), 0);
    auto t = OpenCustomer();
    // Read by rowid because the customer number is the same in both rows; the row stored second
    // has rowid 2.
    EXPECT_EQ(t.db().SelectValue("SELECT Comments FROM Customer WHERE rowid = 2").toString(), "the second row 7");
    EXPECT_EQ(CustNum(), 40) << "Update takes no number";
    EXPECT_TRUE(EditorEmpty());
    EXPECT_TRUE(Adding());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SavingTest, UpdateOfABusinessSwitchedToIndividualAsksTheFirstName) {
    StoreCustomer(7, "BUSINESS", "Acme");
    E().Text2->setText("Acme");
    E().Text1->setText("BUSINESS");
    // Writing BUSINESS into the first-name box has switched the layout. Without that, the click
    // back to individual below would test nothing.
    ASSERT_TRUE(Business());
    E().Text2_LostFocus();
    ASSERT_TRUE(Found());
    // The switch must not leave BUSINESS behind as a first name: Update finds none and asks for
    // it.
    E().ImgUnOpt1_Click();
    QStringList prompts;
    AnswerInputBoxes({"Ada"}, &prompts);
    E().ImgCom2_Click();
    EXPECT_EQ(prompts, QStringList{kFirstPrompt});
    EXPECT_EQ(Row("7").value("FName"), "Ada");
}

TEST_F(SavingTest, UpdateCancelledOrOfANumberNoRowHas) {
    StoreCustomer(7, "Ann", "Lee");
    const struct {
        const char* number;
        const char* first;
        QStringList answers;
        const char* message;
        const char* title;
    } cases[] = {
        {"7", "", {kCancel}, "Operation Canceled!", "Operation Canceled!"},
        {"77", "Zed", {}, "Customer not Found!", "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClearRecordedMsgBoxes();
        AnswerInputBoxes(c.answers, nullptr);
        E().Text1->setText("Ann");
        E().Text2->setText("Lee");
        E().Text2_LostFocus();
        ASSERT_TRUE(Found());
        // Overwrites the number after the lookup. With 77 no row matches, and the unchanged first
        // name in row 7 shows that Update goes by this box and not by the customer found before.
        E().Text4->setText(c.number);
        E().Text1->setText(c.first);
        E().Combo1->setEditText("kept@x.org");
        E().ImgCom2_Click();
        EXPECT_EQ(Row("7").value("FName"), "Ann") << "nothing written";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().prompt, c.message);
        EXPECT_EQ(RecordedMsgBoxes().first().title, c.title);
        EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
        EXPECT_TRUE(EditorEmpty()) << "the list is not left for the next customer";
        EXPECT_TRUE(Adding());
    }
}

// Delete keeps the row and its number, writes "none" into the text columns and 0 into
// specialssent. Only the first of two rows with the same number is touched.
TEST_F(SavingTest, DeleteBlanksTheRowAndKeepsItsNumber) {
    StoreCustomer(7, "BUSINESS", "Acme", {{"specialssent", 1}, {"home", "555"}, {"Email", "a@x.org;"}});
    StoreCustomer(7, "Ann", "Lee");
    E().Combo1->setEditText("a@x.org");
    E().Combo1_LostFocus();
    ASSERT_TRUE(Found());
    E().ImgCom7_Click();
    const QVariantMap row = Row("7");
    EXPECT_EQ(row.value("customerid").toLongLong(), 7);
    for (const char* column : {"FName", "Lname", "mi", "Address", "city", "State", "Zip", "Country", "home", "Cell",
                               "work", "Email", "birthdate", "Picture", "Comments", "Comment2", "comment3"})
        EXPECT_EQ(row.value(column), "none") << column;
    EXPECT_EQ(row.value("specialssent"), 0);
    auto t = OpenCustomer();
    EXPECT_EQ(t.db().SelectValue("SELECT FName FROM Customer WHERE rowid = 2").toString(), "Ann") << "the first only";
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Data updated successfully!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Information");
    EXPECT_EQ(RecordedMsgBoxes().first().icon, vbInformation);
    EXPECT_TRUE(EditorEmpty());
    EXPECT_TRUE(Adding());

    // Ann Lee is still on file in the second row 7. Changing the number to 8 after the lookup,
    // which no row has, makes Delete report the missing customer.
    ClearRecordedMsgBoxes();
    E().Text1->setText("Ann");
    E().Text2->setText("Lee");
    E().Text2_LostFocus();
    E().Text4->setText("8");
    E().ImgCom7_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Customer not Found!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
}

TEST_F(SavingTest, MessagesInAnotherLanguage) {
    LanguageName = "Deutsch";
    PhraseTable.insert("O.OCanceled", "Abgebrochen");
    PhraseTable.insert("PtoPl_G.PETFNOTC", "Vorname eingeben");
    PhraseTable.insert("PtoPl_G.PET", "Bitte");
    PhraseTable.insert("O.OTC", "eingeben");
    PhraseTable.insert("KtoN.Ln", "Nachname:");
    PhraseTable.insert("C.customerNot", "Kunde fehlt");
    PhraseTable.insert("DtoE.Error", "Fehler");
    PhraseTable.insert("DtoE.DataUpdated", "Gespeichert.");
    PhraseTable.insert("I.Information", "Hinweis");
    QStringList prompts;
    AnswerInputBoxes({"Ann", kCancel}, &prompts);
    E().ImgCom1_Click();
    // The first prompt is one phrase with a colon added. The second is joined from three, "Bitte",
    // "Nachname:" and "eingeben"; the colon inside the middle phrase is dropped and none is added
    // at the end, unlike the English text.
    EXPECT_EQ(prompts, (QStringList{"Vorname eingeben:", "Bitte Nachname eingeben"}));
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().prompt, "Abgebrochen!");
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Abgebrochen!");

    StoreCustomer(7, "Ann", "Lee");
    // The miss comes first: deleting 7 blanks its name, so a lookup of Ann Lee afterwards would
    // find nobody.
    for (const char* number : {"8", "7"}) {
        ClearRecordedMsgBoxes();
        E().Text1->setText("Ann");
        E().Text2->setText("Lee");
        E().Text2_LostFocus();
        E().Text4->setText(number);
        E().ImgCom7_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        const MsgBoxRecord m = RecordedMsgBoxes().first();
        // The not-found phrase gets an exclamation mark added, while the phrase for a completed
        // delete is shown exactly as the table holds it.
        EXPECT_EQ(m.prompt, QString(number) == "8" ? "Kunde fehlt!" : "Gespeichert.");
        EXPECT_EQ(m.title, QString(number) == "8" ? "Fehler" : "Hinweis");
    }
}

TEST_F(SavingTest, UnseenSubmitAndLookupAsTheAppointmentBookUsesThem) {
    StoreCustomer(7, "Ann", "Lee", {{"home", "555-7"}});
    for (const bool typeAhead : {false, true}) {
        AutoCompleteEnabled = AutoCompleteArmed = typeAhead;
        StoreCustomer(100 + typeAhead, "Joan", "Zed");
        Form21& e = E();  // loaded, never shown
        e.Text1->setText("Jo");  // not made "Joan": text written by code is never completed
        e.Text2->setText("Bell");
        e.Text3->setText("555-0303");
        e.Text12->setText("K");
        e.ImgCom1_Click();
        e.Unload();
        const QVariantMap row = Row(QString::number(CustNum()));
        EXPECT_EQ(row.value("FName"), "Jo");
        EXPECT_EQ(row.value("Lname"), "Bell");
        EXPECT_EQ(row.value("home"), "555-0303");
        EXPECT_EQ(row.value("mi"), "K");
        for (const char* column : {"Address", "city", "Cell", "work", "Email", "Picture", "Comments", "comment3"})
            EXPECT_EQ(row.value(column), "none") << column;
        EXPECT_EQ(row.value("specialssent"), 0);
    }
    // Taken again from E() after the Unload above. The lookup runs from the lost focus alone, and
    // the phone number proves that the customer's data arrived although the screen was never
    // visible.
    Form21& e = E();
    e.Text1->setText("Ann");
    e.Text2->setText("Lee");
    e.Text2_LostFocus();
    EXPECT_TRUE(Found());
    EXPECT_EQ(e.Text3->text(), "555-7");
    EXPECT_FALSE(e.Visible());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty()) << "no prompt";
}

// Submit may clear the boxes and move the counter only once the row is in the file. Here the
// insert is refused, so whatever it changed on the way has to be put back.
TEST_F(SavingTest, AFileThatFailsLeavesTheEditorAsBefore) {
    TypeEverything();
    {
        auto t = OpenCustomer();
        // Makes SQLite abort each insert into Customer with the text "refused", which the message
        // shown to the user must contain.
        t.db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON Customer BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    E().ImgCom1_Click();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(CustNum(), 40) << "the number is not used up";
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("refused")) << RecordedMsgBoxes().first().prompt.toStdString();
    // Everything typed is still there, the address typed last back in the box.
    EXPECT_EQ(E().Text1->text(), "  Ann ");
    EXPECT_EQ(E().Text9->text(), "   ");
    // The typed address is part of the row to be stored, but after the failure it must be back in
    // the edit part and not left as a third entry.
    EXPECT_EQ(Entries(E().Combo1), (QStringList{"ann@x.org", "zoe@x.org"}));
    EXPECT_EQ(E().Combo1->currentText(), " mid@x.org ");
    // The number is shown while saving, so it has to be taken away again when nothing was stored.
    EXPECT_EQ(E().Text4->text(), "");
    EXPECT_TRUE(E().SpecialsTicked());
    EXPECT_TRUE(Adding());
}

}  // namespace
}  // namespace qv
