// Type-ahead completion of the customer editor's name, place and phone
// boxes: keys typed as the register's keyboard types them.

#include <QKeyEvent>
#include <QPushButton>

#include "customer_fixture.h"
#include "db/key_index.h"
#include "dialogs/floating_keyboard.h"
#include "support/modal_answers.h"
#include "ui/keyboard_target.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

using test::CustomerTest;

class TypeAheadTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        const char* const lastNames[] = {"Smith", "Smalley", "O'Brien", "50% Off", "5_B", "5AB", "Sq[a]re", "Stone "};
        int id = 1;
        for (const char* last : lastNames) StoreCustomer(id++, "Joan", last);
        StoreCustomer(id++, "John", "Doe", {{"city", "Springfield"}, {"home", "555-0101"}, {"Country", "Chile"}});
        StoreCustomer(id++, "BUSINESS", "Acme");
        AutoCompleteEnabled = AutoCompleteArmed = true;
    }
    // Types into an emptied box and tells what it shows.
    QString TypeInto(QLineEdit* box, const QString& keys) {
        AutoCompleteArmed = false;
        box->clear();
        AutoCompleteArmed = true;
        Type(box, keys);
        return Shown(box);
    }
};

TEST_F(TypeAheadTest, TheSmallestStoredValueBeginningWithTheTypedText) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"sm", "sm<alley>"},  // ascending order; the typed letters keep their case
        {"smi", "smi<th>"},
        {"Smith", "Smith"},   // a whole stored value: nothing appended
        {"Stone", "Stone< >"},
        {"Stone ", "Stone "},  // a trailing blank counts
        {"Smith ", "Smith "},  // nothing begins so
        {"xq", "xq"},
        {"o'b", "o'b<rien>"},  // quotes and wildcards stand for themselves
        {"50%", "50%< Off>"},
        {"5%", "5%"},
        {"5_", "5_<B>"},
        {"sq[", "sq[<a]re>"},
        {"   ", "   "},  // blanks only: no query
    };
    for (const auto& c : cases) EXPECT_EQ(TypeInto(E().Text2, c.typed), c.shown) << c.typed;
}

// A value stored with blanks before it (another program wrote it so)
// continues only what begins with those blanks: the typed text is kept as
// typed and the rest is the stored value's own, never the wrong row's,
// keyed by the program or not yet.
TEST_F(TypeAheadTest, ValuesStoredWithBlanksBeforeThemCompleteOnlyWhatTheyContinue) {
    StoreCustomer(40, "Ann", " Sable");
    StoreCustomer(41, "Ann", "  Zed");
    StoreCustomer(42, "Ann", QString::fromUtf8("Zoë"));
    StoreCustomer(43, "Ann", QString::fromUtf8(" Øster"));
    StoreCustomer(44, "Ann", QString::fromUtf8("Straße"));
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"s", "s<malley>"},  // " Sable" does not begin with "s"
        {" s", " s<able>"},
        {" S", " S<able>"},
        {"  s", "  s"},
        {"z", "z<oë>"},
        {" z", " z"},  // "  Zed" has two blanks before it
        {"  Z", "  Z<ed>"},
        {"ZOË", "ZOË"},
        {"Zoë ", "Zoë "},
        {"stone", "stone< >"},  // a trailing blank is the stored value's own
        {"Stone ", "Stone "},
        {" ø", " ø<ster>"},
        {"ø", "ø"},
        {"stra", "stra<ße>"},
        {"stras", "stras"},  // "Straß" does not fold to "STRAS"
        {"STRASSE", "STRASSE"},
    };
    for (const bool keyed : {false, true}) {
        if (keyed) UpdateIndexes(DatabasePath);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (keyed ? " keyed" : " as stored by another program"));
            EXPECT_EQ(TypeInto(E().Text2, QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
        }
    }
}

// Every letter folds alike in completion and in the lookups, whether the
// row's key is stored (the program wrote or brought up the file) or not yet
// (another program added the row).
TEST_F(TypeAheadTest, NamesInAnyLetterCompleteAsTheLookupsFindThem) {
    StoreCustomer(30, "Łukasz", "Ødegaard-Lastrow", {{"city", "Hà Nội"}});
    StoreCustomer(31, "Thị", "Dvořák");
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {E().Text2, "ødegaard-las", "ødegaard-las<trow>"},
        {E().Text2, "DVOŘ", "DVOŘ<ák>"},
        {E().Text1, "łuk", "łuk<asz>"},
        {E().Text1, "THỊ", "THỊ"},
        {E().Text8, "hà n", "hà n<ội>"},
        {E().Text2, "odeg", "odeg"},  // letters are folded in case only
    };
    for (const bool keyed : {false, true}) {
        if (keyed) UpdateIndexes(DatabasePath);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (keyed ? " keyed" : " as stored by another program"));
            E().ImgUnOpt1_Click();
            EXPECT_EQ(TypeInto(c.box, QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
        }
    }
    auto t = OpenCustomer();
    EXPECT_EQ(t.db().SelectValue("SELECT Lname_key FROM Customer WHERE customerid = 31").toString(),
              QString::fromUtf8("DVOŘÁK"));
}

TEST_F(TypeAheadTest, EveryCompletingBoxCompletesFromItsColumn) {
    EXPECT_EQ(TypeInto(E().Text8, "spr"), "spr<ingfield>");
    EXPECT_EQ(TypeInto(E().Text3, "555"), "555<-0101>");
    EXPECT_EQ(TypeInto(E().Text15, "CH"), "CH<ile>");
    EXPECT_EQ(TypeInto(E().Text9, "1"), "1") << "the street does not complete";
    EXPECT_EQ(TypeInto(E().Text12, "J"), "J") << "nor does the middle";
}

TEST_F(TypeAheadTest, BackspaceStopsCompletingAndDeleteDoesNot) {
    E().ImgUnOpt1_Click();
    EXPECT_EQ(TypeInto(E().Text1, "j"), "j<oan>");
    Type(E().Text1, "o");
    EXPECT_EQ(Shown(E().Text1), "jo<an>");
    Type(E().Text1, "h");
    EXPECT_EQ(Shown(E().Text1), "joh<n>");
    QTest::keyClick(E().Text1, Qt::Key_Backspace);
    EXPECT_EQ(Shown(E().Text1), "joh") << "the rest removed, nothing proposed";
    EXPECT_FALSE(AutoCompleteArmed);
    Type(E().Text1, "n");
    EXPECT_EQ(Shown(E().Text1), "john");

    // The Delete key as the X server delivers it: with the text DEL.
    const auto pressDelete = [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QCoreApplication::sendEvent(E().Text1, &press);
    };
    EXPECT_EQ(TypeInto(E().Text1, "joh"), "joh<n>");
    pressDelete();
    EXPECT_EQ(Shown(E().Text1), "joh<n>") << "Delete gives no key code: the rest comes back";
    QTest::keyClick(E().Text1, Qt::Key_Escape);
    pressDelete();
    EXPECT_EQ(Shown(E().Text1), "joh");

    // Emptied with Backspace, the first key sees an empty box and does not
    // complete; the second does.
    E().Text1->setText("j");
    E().Text1->end(false);
    QTest::keyClick(E().Text1, Qt::Key_Backspace);
    Type(E().Text1, "j");
    EXPECT_EQ(Shown(E().Text1), "j");
    Type(E().Text1, "o");
    EXPECT_EQ(Shown(E().Text1), "jo<an>");
}

TEST_F(TypeAheadTest, TypingBusOnlyCompletesToTheBusinessLayout) {
    E().ImgUnOpt1_Click();
    Type(E().Text1, "bus");
    EXPECT_TRUE(Business());
    EXPECT_EQ(E().Text1->text(), "BUSINESS");
}

TEST_F(TypeAheadTest, WithTypeAheadOffNothingCompletesButBusinessStillSwitches) {
    AutoCompleteEnabled = AutoCompleteArmed = false;
    EXPECT_EQ(TypeInto(E().Text2, "sm"), "sm");
    EXPECT_FALSE(AutoCompleteArmed);
    Type(E().Text1, "business");
    EXPECT_TRUE(Business());
}

TEST_F(TypeAheadTest, TheFloatingKeyboardNeverCompletes) {
    Form42& keyboard = screen<Form42>();
    keyboard.Load();
    KeyboardTarget = E().Text2.get();
    keyboard.Keyboard->Key("Command40")->click();  // "s"
    keyboard.Keyboard->Key("Command56")->click();  // "m"
    EXPECT_EQ(Shown(E().Text2), "sm");
    keyboard.Unload();
    EXPECT_TRUE(AutoCompleteArmed) << "armed again when the keyboard closes";
}

TEST_F(TypeAheadTest, TextWrittenByCodeIsNeverCompleted) {
    SetCustNum(100);
    E().Text2->setText("Sm");
    EXPECT_EQ(Shown(E().Text2), "Sm");
    QStringList prompts;
    test::AnswerInputBoxes({"Jo", "Sm"}, &prompts);
    E().Text1->clear();
    E().Text2->clear();
    E().ImgCom1_Click();
    EXPECT_EQ(prompts.size(), 2);
    const QVariantMap row = Row("101");
    EXPECT_EQ(row.value("FName"), "Jo") << "a prompt's answer is stored as given";
    EXPECT_EQ(row.value("Lname"), "Sm");
}

}  // namespace
}  // namespace qv
