// The customer records editor's lookups on leaving a name, phone or e-mail
// box: which stored customer each finds, and how the editor shows it.

#include <QFile>
#include <QImage>

#include "customer_fixture.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

using test::CustomerTest;

// The tests fill the boxes of Form21, call the handler for leaving a box directly, and read the
// result from the buttons on offer and the number in Text4. SetUp stores rows that differ in small
// ways, such as blanks, letter case, a missing ";" or a placeholder for no value, so that each
// typed text separates one matching rule from another. A found customer blocks further lookups, so
// ImgCom6_Click has to clear the editor between cases.
class LookupTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // Stored in this order: the first match in stored order wins.
        StoreCustomer(11, " joan ", "Smith ", {{"mi", "A"}, {"home", " 555-0101 "}, {"Email", "joan@x.org;"}});
        // Has the same name and, once trimmed, the same home phone as customer 11, so only the
        // stored order or a typed middle name tells them apart.
        StoreCustomer(12, "Joan", "Smith", {{"mi", "B"}, {"home", "555-0101"}, {"Cell", "555 0102"}});
        // The capital in "None" matters: the phone lookup treats it as a text that can be found,
        // unlike "none".
        StoreCustomer(13, "Joan", "Smith", {{"mi", "none"}, {"work", "None"}});
        StoreCustomer(14, "Bob", "Brown", {{"mi", "None"}, {"Email", "bob@x.org;Robert@Y.org;"}});
        StoreCustomer(15, "BUSINESS", "Acme Ltd", {{"work", "555-0199"}, {"Email", "info@acme.example;"}});
        StoreCustomer(16, "Eve", "Stone",
                      {{"mi", " NONE "}, {"Email", "eve@x.org"}, {"Cell", "(000)000-0000"}, {"Address", "None"}});
        // Spelled in small letters with blanks around it, to show that the business layout does
        // not depend on the exact text BUSINESS.
        StoreCustomer(17, " business ", "Shop", {{"home", "555-0177"}, {"Email", "shop@x.org;"}});
        Store({{"customerid", 18}, {"Lname", "Null"}, {"home", QVariant()}});  // no first name, no phone
    }

    // Types the names, leaves the last-name box; the number shown, or "".
    QString ByName(const QString& first, const QString& last, const QString& middle = "") {
        // Without the clearing, a customer found by the call before would stop this lookup and its
        // number would be returned again.
        E().ImgCom6_Click();
        E().Text1->setText(first);
        E().Text12->setText(middle);
        E().Text2->setText(last);
        E().Text2_LostFocus();
        // A null QString compares equal to "", so a case that expects no customer can simply give
        // "" as its number.
        return Found() ? E().Text4->text() : QString();
    }
};

TEST_F(LookupTest, ByNameFirstMatchInStoredOrder) {
    // The middle name is the finest of the rules here. An empty box or "none" puts no condition on
    // it, so Joan Smith gives 11, the first of three; "b" skips that row and gives 12; "C" matches
    // none of the three and finds nobody.
    const struct {
        const char* first;
        const char* last;
        const char* middle;
        const char* found;  // "" when none
        const char* middleShown;
    } cases[] = {
        {"joan", "smith", "", "11", "A"},       // letter case and blanks do not count; the middle comes from the row
        {"  JOAN", "SMITH  ", "", "11", "A"},
        {"Joan", "Smith", "b", "12", "b"},      // a typed middle narrows, and stays as typed
        {"Joan", "Smith", " B ", "12", " B "},
        {"Joan", "Smith", "C", "", "C"},        // no row with that middle
        {"Joan", "Smith", "none", "11", "A"},   // "none" is no middle name
        {"Bob", "Brown", "None", "14", "None"},  // "None" is one, found only by a stored "None"
        {"Bob", "Brown", "NONE", "14", "NONE"},
        {"Eve", "Stone", "", "16", ""},         // a stored " NONE " shows as an empty box
        {"Jo an", "Smith", "", "", ""},         // inner blanks count
        {"Joan", "", "", "", ""},               // one name alone looks nothing up
        {"", "Smith", "", "", ""},
        {"", "Null", "", "", ""},               // a stored Null never matches
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.last + "/" + c.middle);
        EXPECT_EQ(ByName(c.first, c.last, c.middle), c.found);
        EXPECT_EQ(E().Text12->text(), c.middleShown);
        // Only where a customer is expected is there a row to compare with. For 11 the box must
        // change from the typed "joan" to the stored " joan " with its blanks.
        if (*c.found) {
            EXPECT_EQ(E().Text1->text(), Row(c.found).value("FName").toString()) << "the name as stored";
        }
    }
}

TEST_F(LookupTest, FillWritesWhatIsStoredAndKeepsWhatTypedWhereNone) {
    StoreCustomer(20, "Kim", "Park",
                  {{"mi", "none"}, {"Address", "1 Main"}, {"city", "none"}, {"State", "None"}, {"Zip", " 123 "},
                   {"Country", QVariant()}, {"home", "none"}, {"Cell", "555-2"}, {"birthdate", "4/5/1990"},
                   {"Comments", "likes tea"}, {"Comment2", "none"}, {"Email", "b@x.org;;a@x.org;c@x.org"}});
    // These boxes belong to columns that hold "none" or Null in the row. Text typed beforehand
    // shows that the fill passes them over instead of emptying them.
    E().Text8->setText("typed city");
    E().Text15->setText("typed country");
    E().Text3->setText("typed phone");
    E().Text10->setPlainText("typed note");
    E().ImgUnChk1_Click();  // ticked by hand: a row without specials leaves it
    E().Text1->setText("kim");
    E().Text2->setText("park");
    E().Text2_LostFocus();
    ASSERT_TRUE(Found());
    EXPECT_EQ(E().Text4->text(), "20");
    EXPECT_EQ(E().Text1->text(), "Kim");
    EXPECT_EQ(E().Text9->text(), "1 Main");
    EXPECT_EQ(E().Text8->text(), "typed city");
    EXPECT_EQ(E().Text13->text(), "None") << "only \"none\" is no value";
    EXPECT_EQ(E().Text14->text(), " 123 ") << "written as stored";
    EXPECT_EQ(E().Text15->text(), "typed country") << "a Null is no value";
    EXPECT_EQ(E().Text3->text(), "typed phone");
    EXPECT_EQ(E().Text5->text(), "555-2");
    EXPECT_EQ(E().Text16->text(), "4/5/1990");
    EXPECT_EQ(E().Text6->toPlainText(), "likes tea");
    EXPECT_EQ(E().Text10->toPlainText(), "typed note");
    // The row was stored with specialssent 0, and the fill does not take the tick away for that.
    EXPECT_TRUE(E().SpecialsTicked());
    // Cut at every ";", the empty piece kept, the rest after the last ";" dropped.
    EXPECT_EQ(Entries(E().Combo1), (QStringList{"", "a@x.org", "b@x.org"}));
    EXPECT_EQ(E().Combo1->currentText(), "");
}

TEST_F(LookupTest, ALongStoredTextShowsFromItsBeginning) {
    const QString street = "12 Long Street with a very very long name indeed, Apartment 1234, Building C";
    const QString email = "bob.stone.with.a.long.address@example-company-with-a-long-name.com;";
    StoreCustomer(20, "Kim", "Park", {{"Address", street}, {"Email", email}});
    E().Text1->setText("kim");
    E().Text2->setText("park");
    E().Text2_LostFocus();
    ASSERT_TRUE(Found());
    EXPECT_EQ(E().Text9->text(), street);
    // QLineEdit leaves the cursor at the end after setText, which would scroll a long street to
    // its last words.
    EXPECT_EQ(E().Text9->cursorPosition(), 0) << "the house number in sight";
    EXPECT_EQ(E().Combo1->currentText() + ";", email);
    // The editable combo box has a line edit of its own, and the same holds for it.
    EXPECT_EQ(E().Combo1->lineEdit()->cursorPosition(), 0);
}

TEST_F(LookupTest, FoundCustomerStopsTheLookupsUntilClearAll) {
    // Each of the three lookups that follow would find somebody else in a cleared editor: the
    // names customer 11, the phone and the e-mail customer 15.
    ASSERT_EQ(ByName("Bob", "Brown"), "14");
    E().Text1->setText("Joan");
    E().Text2->setText("Smith");
    E().Text2_LostFocus();
    E().Text3->setText("555-0199");
    E().Text3_LostFocus();
    E().Combo1->setEditText("info@acme.example");
    E().Combo1_LostFocus();
    EXPECT_EQ(E().Text4->text(), "14") << "a shown customer can be changed and saved with Update";
    E().ImgCom6_Click();
    // Checked before ByName is called, since that clears the editor itself and would hide a
    // clearing that failed here.
    EXPECT_TRUE(Adding());
    EXPECT_EQ(ByName("Joan", "Smith"), "11");
}

TEST_F(LookupTest, PictureRuleOfTheTwoNameBoxes) {
    const QString picture = FilePath("p.png");
    // A real image file is needed, because the test tells a shown picture from none by whether the
    // pixmap is null.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture));
    // Everything typed is the same in both rounds; only the box that is left differs. Leaving
    // Text1 empties the picture path and the image, leaving Text2 keeps both.
    for (const bool firstBox : {true, false}) {
        SCOPED_TRACE(firstBox ? "Text1" : "Text2");
        E().ImgCom6_Click();
        E().Text17->setText(picture);
        E().Text1->setText("Joan");
        E().Text2->setText("Smith");
        E().Text12->setText("B");  // a typed middle; the row has no picture
        firstBox ? E().Text1_LostFocus() : E().Text2_LostFocus();
        ASSERT_TRUE(Found());
        EXPECT_EQ(E().Text17->text(), firstBox ? "" : picture);
        EXPECT_EQ(E().Image1->pixmap().isNull(), firstBox);
    }
}

TEST_F(LookupTest, ByPhoneExactAfterTrimming) {
    // Rows stored without a home phone hold the default "none" there, so typing "none" would find
    // one of them if it counted as a number. Blanks at either end are dropped on both sides, but
    // those inside and the dashes must agree.
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {
        {"555-0101", "11"},  // the stored blanks do not count: the first row wins
        {"  555-0101  ", "11"},
        {"5550101", ""},  // nor is the number reduced to digits
        {"555 - 0101", ""},
        {"none", ""},
        {" none ", ""},
        {"(000)000-0000", ""},
        {"555-0177", "17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        E().ImgCom6_Click();
        E().Text3->setText(c.typed);
        E().Text3_LostFocus();
        EXPECT_EQ(Found() ? E().Text4->text() : QString(), c.found);
        EXPECT_EQ(E().Text3->text(), c.typed) << "the searched box keeps what was typed";
    }
    // Runs the other two phone boxes through one loop, each entry naming the handler to call and
    // the box to fill. Customer 16 does have (000)000-0000 stored as Cell, yet typing it finds
    // nobody. "None" finds customer 13 by its work phone while "NONE" does not, so letter case
    // counts here, unlike in names.
    const struct {
        void (Form21::*leave)();
        QLineEdit* (*box)(Form21&);
        const char* typed;
        const char* found;
    } boxes[] = {
        {&Form21::Text5_LostFocus, [](Form21& f) -> QLineEdit* { return f.Text5; }, "555 0102", "12"},
        {&Form21::Text5_LostFocus, [](Form21& f) -> QLineEdit* { return f.Text5; }, "(000)000-0000", ""},
        {&Form21::Text7_LostFocus, [](Form21& f) -> QLineEdit* { return f.Text7; }, "None", "13"},
        {&Form21::Text7_LostFocus, [](Form21& f) -> QLineEdit* { return f.Text7; }, "NONE", ""},
    };
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.typed);
        E().ImgCom6_Click();
        // The box has to be filled before its handler runs, as the handler searches for what the
        // box holds at that moment.
        c.box(E())->setText(c.typed);
        (E().*c.leave)();
        EXPECT_EQ(Found() ? E().Text4->text() : QString(), c.found);
    }
}

TEST_F(LookupTest, PhoneFillWritesTheOtherPhonesAndTheLayoutFollowsTheFirstName) {
    E().Text7->setText("555-0199");
    E().Text7_LostFocus();
    ASSERT_TRUE(Found());
    EXPECT_TRUE(Business()) << "the first name BUSINESS selects the layout";
    EXPECT_EQ(E().Text2->text(), "Acme Ltd");

    E().ImgCom6_Click();
    // The layout is set to Business beforehand because a found BUSINESS switches to it, but a
    // found individual does not switch back.
    E().ImgUnOpt2_Click();  // Business selected; an individual is found
    E().Text5->setText("555 0102");
    E().Text5_LostFocus();
    ASSERT_TRUE(Found());
    // The search was by Text5, so this number can only come from the row found.
    EXPECT_EQ(E().Text3->text(), "555-0101");
    EXPECT_EQ(E().Text1->text(), "Joan");
    EXPECT_TRUE(!E().ImgOpt2->isHidden()) << "the phone lookups choose no layout";
}

TEST_F(LookupTest, ByEmailTheAddressWithItsSemicolonAnywhereInTheList) {
    // Characters that are wildcards or escapes to a database search are
    // plain characters of an address.
    StoreCustomer(40, "Pat", "O'Neil", {{"Email", "pat_o'neil+100%\\@x.org;"}});
    const struct {
        const char* typed;
        const char* found;
        const char* shown;  // the box afterwards
    } cases[] = {
        {"joan@x.org", "11", "joan@x.org"},
        {"  JOAN@X.ORG ", "11", "joan@x.org"},
        {"robert@y.org", "14", "bob@x.org"},  // the box shows the first address of the list
        {"ob@x.org", "14", "bob@x.org"},       // the tail of an address
        {"y.org", "14", "bob@x.org"},
        {"eve@x.org", "", "eve@x.org"},  // stored without its ";"
        {"joan@x.org;", "", "joan@x.org;"},
        {"none", "", "none"},
        {"(000)000-0000", "", "(000)000-0000"},  // searched like any text, found by no one
        {"PAT_O'NEIL+100%\\@X.ORG", "40", "pat_o'neil+100%\\@x.org"},
        {"patxo'neil+100%\\@x.org", "", "patxo'neil+100%\\@x.org"},
        {"pat_o'neil+1000\\@x.org", "", "pat_o'neil+1000\\@x.org"},
        {"%@x.org", "", "%@x.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        E().ImgCom6_Click();
        E().Combo1->setEditText(c.typed);
        E().Combo1_LostFocus();
        EXPECT_EQ(Found() ? E().Text4->text() : QString(), c.found);
        // After a find the box shows the first entry of the customer's list, not the address
        // searched for; without one the typed text stays, blanks and case included.
        EXPECT_EQ(E().Combo1->currentText(), c.shown);
    }
}

TEST_F(LookupTest, ByEmailLettersBeyondAscii) {
    StoreCustomer(30, "Emile", "Roux", {{"Email", "émile@x.org;"}});
    StoreCustomer(31, "Sam", "Long", {{"Email", "ſam@x.org;"}});  // a long s: upper case S
    // Both sides are compared in upper case. Lower case would not do for customer 31, since the
    // long s is already a small letter and would stay different from a plain s. Accents count, so
    // "emile" does not find "émile".
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {{"ÉMILE@X.ORG", "30"}, {"sam@x.org", "31"}, {"SAM@X.ORG", "31"}, {"emile@x.org", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        E().ImgCom6_Click();
        E().Combo1->setEditText(QString::fromUtf8(c.typed));
        E().Combo1_LostFocus();
        EXPECT_EQ(Found() ? E().Text4->text() : QString(), c.found);
    }
}

TEST_F(LookupTest, ByEmailChoosesTheLayoutFromTheRow) {
    const struct {
        const char* typed;
        bool business;
    } cases[] = {
        {"info@acme.example", true},
        {"shop@x.org", true},  // " business " switches through the first-name box
        {"joan@x.org", false},
    };
    // Starting from either layout shows that the e-mail lookup switches both ways, where a phone
    // lookup leaves Business selected for an individual.
    for (const bool startBusiness : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (startBusiness ? " from Business" : " from Individual"));
            E().ImgCom6_Click();
            if (startBusiness) E().ImgUnOpt2_Click();
            E().Combo1->setEditText(c.typed);
            E().Combo1_LostFocus();
            ASSERT_TRUE(Found());
            EXPECT_EQ(Business(), c.business);
            // The stored " business " of customer 17 must read BUSINESS once the layout has
            // switched, while an individual's name keeps its stored blanks.
            EXPECT_EQ(E().Text1->text(), c.business ? "BUSINESS" : " joan ");
        }
}

TEST_F(LookupTest, EveryLookupLeavesTypeAheadArmedAsTheSettingSays) {
    for (const bool enabled : {true, false}) {
        AutoCompleteEnabled = enabled;
        // The handlers end in different ways, with a customer found, with none found or with
        // nothing to search for, and the flag has to be right after each.
        const std::function<void()> lookups[] = {
            [&] { ByName("Joan", "Smith"); },  // found
            [&] { ByName("No", "One"); },       // not found
            [&] { E().Text2_LostFocus(); },     // stopped: a customer is shown
            [&] {
                E().ImgCom6_Click();
                E().Text3_LostFocus();  // stopped: nothing typed
            },
            [&] { E().Combo1_LostFocus(); },
        };
        for (const auto& lookup : lookups) {
            // Set to the opposite of what is expected, so a handler that returned early without
            // touching the flag would fail the check.
            AutoCompleteArmed = !enabled;
            lookup();
            EXPECT_EQ(AutoCompleteArmed, enabled);
        }
    }
}

TEST_F(LookupTest, AFileThatFailsIsToldAndTheEditorStaysAsItWas) {
    E().Text1->setText("Joan");
    E().Text2->setText("Smith");
    E().Text3->setText("555-0101");
    {
        auto t = OpenCustomer();
        // With the table under another name, the next lookup cannot read any customer, though the
        // file itself is still there.
        t.db().Execute("ALTER TABLE Customer RENAME TO Customer_gone");
    }
    // Drops the connections opened before the rename, so that the lookups have to open the file
    // afresh and meet the missing table.
    CloseAllConnections();
    AutoCompleteEnabled = true;
    E().Text2_LostFocus();
    E().Text3_LostFocus();
    // A failed lookup must not pass for a find: Submit is still offered and the typed names stay
    // in place.
    EXPECT_TRUE(Adding());
    EXPECT_EQ(E().Text1->text(), "Joan");
    EXPECT_EQ(E().Text2->text(), "Smith");
    // One message for each of the two boxes left, so the first failure does not silence the
    // second. The test stops here if there are none, because the lines below read the first.
    ASSERT_EQ(RecordedMsgBoxes().size(), 2);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("Customer")) << RecordedMsgBoxes().first().prompt.toStdString();
    EXPECT_EQ(RecordedMsgBoxes().first().icon, vbCritical);
    // The setting was switched on above, and type-ahead is armed again even when the lookup ended
    // in an error.
    EXPECT_TRUE(AutoCompleteArmed);
}

}  // namespace
}  // namespace qv
