// The customer boxes of the appointment book: completion as keys are typed,
// the lookups on leaving a box with the birthday note, and Customer Info.

#include <QTest>
#include <functional>

#include "appointment_fixture.h"
#include "customers/customer_editor.h"
#include "db/database.h"
#include "db/key_index.h"
#include "support/query_rows.h"
#include "customers/customer_openers.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

using test::kToday;

// The customers on file cover the awkward cases: an apostrophe, a percent sign in a phone, a blank
// after a first name, a phone of "none" and a first name of two words. Joan Baker is stored first,
// which decides some lookups.
class AppointmentCustomersTest : public test::AppointmentTest {
protected:
    void SetUp() override {
        AppointmentTest::SetUp();
        StoreCustomer("Joan", "Baker", {{"home", "555-0100"}});
        StoreCustomer("John", "Smith", {{"home", "555-0101"}, {"Cell", "777-1"}, {"work", "888-1"}});
        StoreCustomer("Sean", "O'Hara", {{"home", "55%1"}});
        StoreCustomer("Ann ", "Lee", {{"home", "555-0103"}});
        StoreCustomer("Nora", "Nix", {{"home", "none"}});
        StoreCustomer("Mary Ann", "Smith", {{"home", "555-0105"}});
        StoreCustomer("Zed", "Zero", {{"home", "5501"}});
        BirthdayNote = true;
        BirthdayNoteDays = 7;
    }
    // The two birthday settings are globals, so they are put back here; otherwise the note would
    // stay switched on for tests that run later in the same program.
    void TearDown() override {
        BirthdayNote = false;
        BirthdayNoteDays = 0;
        AppointmentTest::TearDown();
    }
    // The counter is static and keeps growing from test to test, so a customer's number depends on
    // what ran before. The further columns are written by an update of the highest rowid, the row
    // just inserted. A column name cannot be a bound parameter and goes into the statement as
    // text, while its value is bound.
    static void StoreCustomer(const QString& first, const QString& last, const QVariantMap& more = {}) {
        static int id = 0;
        Sql("INSERT INTO Customer (customerid, FName, mi, Lname) VALUES (?1, ?2, 'none', ?3)", {++id, first, last});
        for (auto c = more.begin(); c != more.end(); ++c)
            Sql(QString("UPDATE Customer SET \"%1\" = ?1 WHERE rowid = (SELECT max(rowid) FROM Customer)").arg(c.key()),
                {c.value()});
    }
    // The box's text with its selection in angle brackets.
    static QString Shown(QLineEdit* box) {
        QString text = box->text();
        // The closing bracket goes in first, so it does not shift the place of the opening one:
        // for "joan Baker" with 8 characters selected from 2, '>' goes in at 10 and then '<' at 2.
        if (box->hasSelectedText())
            text.insert(box->selectionStart() + box->selectedText().size(), '>').insert(box->selectionStart(), '<');
        return text;
    }
};

TEST_F(AppointmentCustomersTest, TypedNamesAndPhonesCompleteFromTheCustomerFile) {
    Form22& f = Book();
    QTest::keyClicks(f.Text4, "jo");
    EXPECT_EQ(Shown(f.Text4), "jo<an Baker>");
    // The key replaces the selected completion, so the box holds "joh" and the search starts
    // again: Joan no longer fits and John Smith does. The typed letters keep their own case.
    QTest::keyClicks(f.Text4, "h");
    EXPECT_EQ(Shown(f.Text4), "joh<n Smith>");
    QTest::keyClick(f.Text4, Qt::Key_Backspace);
    EXPECT_EQ(Shown(f.Text4), "joh") << "Backspace completes nothing";
    QTest::keyClicks(f.Text4, "n");
    EXPECT_EQ(Shown(f.Text4), "john< Smith>");

    f.Text4->clear();
    QTest::keyClicks(f.Text4, "Sean O'");
    EXPECT_EQ(Shown(f.Text4), "Sean O'<Hara>");
    // Taken as a wildcard, "55%" would also fit Joan's 555-0100; the expected completion is Sean's
    // 55%1.
    QTest::keyClicks(f.Text6, "55%");
    EXPECT_EQ(Shown(f.Text6), "55%<1>") << "a percent sign stands for itself";
    f.Text6->clear();
    // As a wildcard the underscore would fit "55", the start of several phones. No phone on file
    // begins with "5_" itself, so nothing is completed.
    QTest::keyClicks(f.Text6, "5_");
    EXPECT_EQ(Shown(f.Text6), "5_");
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
    f.Text4->clear();
    QTest::keyClicks(f.Text4, "jo");
    EXPECT_EQ(Shown(f.Text4), "jo") << "type-ahead switched off";
}

TEST_F(AppointmentCustomersTest, NamesInOtherLettersCompleteInAnyLetterCase) {
    StoreCustomer("Émile", "Zola");
    StoreCustomer("Søren", "Ødegaard");
    StoreCustomer(" Zoë", "Lind");  // a blank before the name: it does not begin with "zo", but " zo"
    StoreCustomer("Zoë", "Åberg");
    // Names that begin with a blank, keyed before hers: passed over.
    for (int n = 0; n < 24; ++n) StoreCustomer(" Zoa", QString("Lee%1").arg(n, 2, 10, QChar('0')));
    StoreCustomer("Straße", "Ost");
    // Rows written by another tool have no stored keys yet; the program
    // keys them at its next write.
    for (bool keyed : {false, true}) {
        // The pass without keys has to come first, since keying the rows is not undone. Both
        // passes expect the same completions, so the result must not depend on the stored keys
        // being there.
        SCOPED_TRACE(keyed ? "keyed" : "not keyed");
        if (keyed) {
            DbHandle file = OpenDatabase(DatabasePath);
            FillFoldedKeys(file.db(), "Customer");
        }
        // " Zoë Lind" is stored before the Lee names, yet " zo" gives " Zoa Lee00": the choice
        // does not go by order of entry. Typing " ZOË" rules out the Zoa names and reaches her.
        // The completed part is spelled as stored, while the typed part stays as typed.
        const struct {
            const char* typed;
            const char* shown;
        } cases[] = {
            {"émi", "émi<le Zola>"},
            {"ÉMILE z", "ÉMILE z<ola>"},
            {"søren ø", "søren ø<degaard>"},
            {"zo", "zo<ë Åberg>"},
            {"zoë å", "zoë å<berg>"},
            {" zo", " zo<a Lee00>"},
            {" ZOË", " ZOË< Lind>"},
            {"stra", "stra<ße Ost>"},
            {"stras", "stras"},  // "Straß" does not fold to "STRAS"
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            ResetScreens();
            Form22& f = Book();
            // Key by key, each carrying its letter (QTest types ASCII only).
            for (const QChar ch : QString::fromUtf8(c.typed))
                QTest::sendKeyEvent(QTest::Click, f.Text4, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            EXPECT_EQ(Shown(f.Text4), QString::fromUtf8(c.shown));
        }
    }
}

TEST_F(AppointmentCustomersTest, LeavingTheNameFillsThePhoneAndLeavingThePhoneTheName) {
    // Outer blanks and letter case in the input do not matter, but the blank in the stored first
    // name does: "Ann " and "Lee" do not make "Ann Lee". Cell and work phones are searched too, so
    // 777-1 and 888-1 both lead to John Smith. A name or phone not on file leaves the other box
    // empty.
    const struct {
        const char* typed;
        bool nameBox;
        const char* other;  // what the other box then holds
    } cases[] = {
        {"  john smith  ", true, "555-0101"},
        {"Ann Lee", true, ""},  // stored with a blank after the first name
        {"Nora Nix", true, "none"},
        {"Nobody Here", true, ""},
        {" 777-1 ", false, "John Smith"},
        {"888-1", false, "John Smith"},
        {"none", false, "Joan Baker"},  // the first with any phone "none": her cell
        {"555-0199", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetScreens();
        Form22& f = Book();
        // The flag is off while setText runs, so the value is not completed, and on again before
        // the handler, which has to leave it on.
        AutoCompleteArmed = false;
        (c.nameBox ? f.Text4 : f.Text6)->setText(c.typed);
        AutoCompleteArmed = true;
        if (c.nameBox)
            f.Text4_LostFocus();
        else
            f.Text6_LostFocus();
        EXPECT_EQ((c.nameBox ? f.Text6 : f.Text4)->text(), c.other);
        EXPECT_TRUE(AutoCompleteArmed);
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    }
}

TEST_F(AppointmentCustomersTest, ABirthdayNearAtHandIsNoted) {
    // Today is a 14 March, as the note of 0 days shows. 20 March is 6 days off and within the
    // limit of 7; 22 March is 8 days off and is not mentioned. A limit of 0 leaves just the day
    // itself. With 400 even yesterday's birthday, 364 days away, is told, so "none" stays silent
    // for want of a date and not because of the limit.
    const struct {
        const char* birthdate;
        bool note;
        int days;
        QString message;  // empty: none
    } cases[] = {
        {"03/14/1990", true, 7, "This customer's birthday is in: 0 days!"},
        {"03/13/1990", true, 400, "This customer's birthday is in: 364 days!"},
        {"3/20/1980", true, 7, "This customer's birthday is in: 6 days!"},
        {"03/22/1980", true, 7, ""},
        {"03/15/1980", true, 0, ""},
        {"03/14/1980", true, 0, "This customer's birthday is in: 0 days!"},
        {"03/14/1980", false, 7, ""},
        {"none", true, 400, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birthdate);
        Sql("UPDATE Customer SET birthdate = ?1 WHERE FName = 'John'", {c.birthdate});
        BirthdayNote = c.note;
        BirthdayNoteDays = c.days;
        ClearRecordedMsgBoxes();
        Form22& f = Book();
        AutoCompleteArmed = false;
        f.Text4->setText("John Smith");
        f.Text4_LostFocus();
        EXPECT_EQ(f.Text6->text(), "555-0101");
        EXPECT_EQ(test::MessageTexts(),
                  c.message.isEmpty() ? QStringList{} : QStringList{"Restaurant Quorvel: " + c.message});
    }

    // A birthday past counts to next year's date: with a 29 February
    // between, yesterday's is 365 days away.
    SetNow(QDateTime(QDate(2023, 3, 14), QTime(10, 0)));
    Sql("UPDATE Customer SET birthdate = '03/13/1990' WHERE FName = 'John'");
    BirthdayNote = true;
    BirthdayNoteDays = 400;
    ClearRecordedMsgBoxes();
    Form22& f = Book();
    AutoCompleteArmed = false;
    f.Text4->setText("John Smith");
    f.Text4_LostFocus();
    EXPECT_EQ(test::MessageTexts(), QStringList{"Restaurant Quorvel: This customer's birthday is in: 365 days!"});
}

TEST_F(AppointmentCustomersTest, CustomerInfoOpensTheRecordOfTheNameTyped) {
    // A name of two words opens the editor when the customer is on file, so "jane doe" opens
    // nothing. "John Q Public" is not on file, yet the editor opens with the first and last name
    // filled in and no phone. One word or four open nothing. The double blank in "John  Smith"
    // does not prevent the match.
    const struct {
        const char* name;
        const char *first, *last;  // Form21's boxes; null: not opened
        bool found;                // a customer shown
    } cases[] = {
        {"Smith", nullptr, nullptr, false},
        {"John Smith", "John", "Smith", true},
        {"jane doe", nullptr, nullptr, false},
        {"John Q Public", "John", "Public", false},
        {"John  Smith", "John", "Smith", true},
        {"Mary Ann Smith", nullptr, nullptr, false},
        {"A B C D", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        Form22& f = Book();
        AutoCompleteArmed = false;
        f.Text4->setText(c.name);
        AutoCompleteArmed = true;
        f.ImgCom7_Click();
        Screen* editor = FindScreen("Form21");
        const bool shown = editor && editor->Visible();
        EXPECT_EQ(shown, c.first != nullptr);
        if (shown) {
            Form21& e = screen<Form21>();
            EXPECT_EQ(e.Text1->text(), c.first);
            EXPECT_EQ(e.Text2->text(), c.last);
            EXPECT_EQ(e.Text3->text(), c.found ? "555-0101" : "");
        }
        EXPECT_TRUE(AutoCompleteArmed);
    }
}


// Customer Info while the editor still shows another customer, and the main
// menu's entry after it: each fills the editor with one customer whole, and
// Update writes that customer only.
TEST_F(AppointmentCustomersTest, EveryWayIntoTheEditorShowsOneCustomerWholeAndUpdateWritesOnlyThatOne) {
    const auto stored = [](const char* first) {
        DbHandle file = OpenDatabase(DatabasePath);
        return test::StoredBytes(file.db(), "Customer", "FName = ?1", {first});
    };
    // Leaves the screens as they are, unlike the tests above that reset them: the editor must
    // still hold the earlier customer when the second way in is taken.
    const auto customerInfo = [](const char* name) {
        Form22& f = Book();
        AutoCompleteArmed = false;
        f.Text4->setText(name);
        f.ImgCom7_Click();
    };
    const auto fromTheMenu = [](const char* first, const char* last) {
        OpenCustomerEditor();
        Form21& e = screen<Form21>();
        EXPECT_TRUE(e.Text4->text().isEmpty()) << "opened empty";
        EXPECT_FALSE(e.ImgCom1->isHidden()) << "adding";
        e.Text1->setText(first);
        e.Text2->setText(last);
        // Leaving the last-name box is what looks the customer up; until then the editor is
        // adding, with just the two names typed.
        e.Text2_LostFocus();
    };
    const struct {
        const char* way;
        std::function<void()> first, second;
    } cases[] = {
        {"Customer Info twice", [&] { customerInfo("John Smith"); }, [&] { customerInfo("Joan Baker"); }},
        {"the menu after Customer Info", [&] { customerInfo("John Smith"); }, [&] { fromTheMenu("Joan", "Baker"); }},
        {"Customer Info after the menu", [&] { fromTheMenu("John", "Smith"); }, [&] { customerInfo("Joan Baker"); }},
        {"the menu twice", [&] { fromTheMenu("John", "Smith"); }, [&] { fromTheMenu("Joan", "Baker"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ClearRecordedMsgBoxes();
        const QStringList john = stored("John");
        c.first();
        Form21& e = screen<Form21>();
        ASSERT_EQ(e.Text3->text(), "555-0101");
        e.Text15->setText("Canada");  // typed for John, never stored
        c.second();
        EXPECT_EQ(e.Text1->text(), "Joan");
        EXPECT_EQ(e.Text2->text(), "Baker");
        // The number is read from the table because the fixture's counter does not restart.
        // value(0) gives an empty result for a missing row, where first() would not be allowed.
        EXPECT_EQ(e.Text4->text(), Rows("SELECT customerid FROM Customer WHERE FName = 'Joan'").value(0).value(0).toString())
            << "Joan's number";
        EXPECT_EQ(e.Text3->text(), "555-0100");
        EXPECT_EQ(e.Text5->text(), "") << "nothing of John's left";
        EXPECT_EQ(e.Text7->text(), "");
        EXPECT_EQ(e.Text15->text(), "");
        // The text names the way taken, so finding it in Joan's row proves that this Update wrote
        // it and not that of an earlier case.
        e.Text6->setPlainText(QString("seen by %1").arg(c.way));
        e.ImgCom2_Click();
        EXPECT_TRUE(test::MessageTexts().isEmpty());
        EXPECT_EQ(stored("John"), john) << "John's row byte for byte as it was";
        const QStringList joan = stored("Joan");
        // One row, not two: Update must change the customer on file and not add another. Stopping
        // here on failure also keeps the first() calls below valid.
        ASSERT_EQ(joan.size(), 1) << "one Joan Baker";
        EXPECT_TRUE(joan.first().contains(QString("'seen by %1'").arg(c.way))) << joan.first().toStdString();
        EXPECT_TRUE(joan.first().contains("'555-0100'"));
    }
}
}  // namespace
}  // namespace qv
