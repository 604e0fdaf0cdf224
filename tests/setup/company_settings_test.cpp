// The company and register information screen through the real screen
// offscreen: the order in which empty boxes are refused, what a save
// stores, and a save during a sale, down to the next receipt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "setup/company_settings.h"
#include "setup_fixture.h"
#include "support/main_screen_access.h"
#include "mainscreen/main_screen.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Fills the eight boxes of Form9, presses its buttons and compares the messages, the focus and the
// stored settings with what is expected. Stored settings, boxes and sample texts share the order
// of kFields, so one index means the same field in each. Submit readies the restart and empties
// the message record before the click, because an accepted save restarts the register within that
// click. The later tests follow a save further, to the values in memory, the translated messages
// and the receipt of the next sale.
const char* const kFields[] = {"CompanyName", "companyphone", "companyaddress", "register",
                               "location",    "endmsg",       "endmsg2",        "endmsg3"};

class CompanySettingsTest : public test::SetupScreenTest {
protected:
    static Form9& Open() {
        Form9& s = screen<Form9>();
        s.Show();
        return s;
    }
    // The boxes in the order of kFields.
    static QList<QLineEdit*> Boxes(Form9& s) {
        return {s.Text2, s.Text3, s.Text4, s.Text5, s.Text6, s.Text1, s.Text7, s.Text8};
    }
    static void Type(Form9& s, const QStringList& texts) {
        const QList<QLineEdit*> boxes = Boxes(s);
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts.at(i));
    }
    static QStringList Stored() {
        QStringList values;
        for (const char* field : kFields) values << Local(field);
        return values;
    }
    void Submit(Form9& s) {
        ExpectRestart();
        ClearRecordedMsgBoxes();
        s.ImgCom2_Click();
    }
    // No text has blanks at its ends, so each is stored exactly as typed, and no two are alike, so
    // a mix-up of fields shows.
    const QStringList filled = {"Cafe Blue", "555-0100", "1 Main St", "R2", "Downtown", "THANKS", "Line two", "Bye"};
};

TEST_F(CompanySettingsTest, TheLoadShowsTheStoredTextsAsTheyAre) {
    // The blanks at both ends must reach the box: the load does not trim, only the save does.
    SetLocal("CompanyName", "  Cafe Blue ");
    SetLocal("endmsg2", QVariant());  // no value: an empty box
    Form9& s = Open();
    EXPECT_EQ(s.Text2->text(), "  Cafe Blue ");
    EXPECT_EQ(s.Text7->text(), "");
    EXPECT_EQ(s.Text1->text(), "THANK YOU");
    EXPECT_EQ(s.Text5->text(), "1");
    EXPECT_EQ(s.Window()->focusWidget(), s.Text2.get()) << "the company name has the focus";
}

// The refusal of an empty end line, naming it.
QString EndLineRefusal(int line) {
    return QString("Please enter a message for the end of your receipt in Line %1 (like \"THANK YOU\")").arg(line);
}

TEST_F(CompanySettingsTest, EmptyBoxesAreRefusedEndLinesFirst) {
    const QString endLine = EndLineRefusal(1);
    struct Case {
        const char* name;
        QList<int> empty;  // indexes into kFields
        QString message;
        int focus;
    };
    const Case cases[] = {
        {"all empty: end line 1 before the name", {0, 1, 2, 3, 4, 5, 6, 7}, endLine, 5},
        {"end line 3 and the name", {0, 7}, EndLineRefusal(3), 7},
        {"end line 2", {6}, EndLineRefusal(2), 6},
        {"phone and register: phone first", {1, 3}, "Please enter your company's telephone number", 1},
        {"then the register", {3}, "Please enter the register ID", 3},
        {"the company", {0}, "Please enter the name of your company", 0},
        {"the address", {2}, "Please enter your company's address", 2},
        {"the location", {4}, "Please enter the location ID", 4},
    };
    const QStringList before = Stored();
    Form9& s = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts = filled;
        for (int i : c.empty) texts[i].clear();
        Type(s, texts);
        Submit(s);
        ASSERT_EQ(Shown().size(), 1);
        EXPECT_EQ(Shown()[0].prompt, c.message);
        EXPECT_EQ(Shown()[0].title, "Error");
        EXPECT_EQ(Shown()[0].icon, vbInformation);
        EXPECT_EQ(KeyboardTarget, Boxes(s)[c.focus]);
        EXPECT_EQ(s.Window()->focusWidget(), Boxes(s)[c.focus]);
        EXPECT_FALSE(Restarted());
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(Boxes(s)[c.focus]->text(), "") << "the edits stay";
    }
    EXPECT_EQ(Stored(), before);

    // Clear All empties every box; the save after it is refused at end line 1.
    Type(s, filled);
    s.ImgCom3_Click();
    for (QLineEdit* box : Boxes(s)) EXPECT_EQ(box->text(), "");
    Submit(s);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, endLine);
    EXPECT_EQ(KeyboardTarget, s.Text1.get());

    // Main Menu stores nothing.
    s.ImgCom1_Click();
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_EQ(Stored(), before);
}

// Only the name and two end lines are typed, so the accepted save shows that the five other boxes
// already hold texts from the store.
TEST_F(CompanySettingsTest, OnANewRegisterTheFirstSaveNamesTheEndLineThatIsMissing) {
    // As the register ships: line 1 reads THANK YOU, lines 2 and 3 are empty.
    Form9& s = Open();
    EXPECT_EQ(s.Text1->text(), "THANK YOU");
    s.Text2->setText("Cafe Blue");
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"Error: " + EndLineRefusal(2)});
    EXPECT_EQ(s.Window()->focusWidget(), s.Text7.get());
    s.Text7->setText("See you soon");
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"Error: " + EndLineRefusal(3)});
    EXPECT_EQ(s.Window()->focusWidget(), s.Text8.get());
    s.Text8->setText("www.cafe.example");
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"Information: Data updated successfully!"});
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Local("endmsg2"), "See you soon");
}

TEST_F(CompanySettingsTest, ASaveStoresTrimmedTextsAndBlanksAsEmpty) {
    Form9& s = Open();
    Type(s, {"  Cafe Blue  ", "555-0100", " 1 Main St", "R2 ", " ", "THANKS", "   ", "Bye"});
    Submit(s);
    EXPECT_EQ(Stored(), QStringList({"Cafe Blue", "555-0100", "1 Main St", "R2", "", "THANKS", "", "Bye"}));
    EXPECT_EQ(ShownTexts(), QStringList{"Information: Data updated successfully!"});
    EXPECT_EQ(Shown()[0].icon, vbInformation);
    EXPECT_TRUE(Restarted());
    EXPECT_FALSE(screen<Form9>().IsLoaded());
    EXPECT_EQ(ShownCompanyName(), "Cafe Blue");
    EXPECT_EQ(RegisterName, "R2");
    EXPECT_EQ(LocationName, "");
}

TEST_F(CompanySettingsTest, InAnotherLanguageTheTextsArePhrases) {
    AddGermanPhrases();
    SetLocal("Language", "Deutsch");
    StartAgain();
    Form9& s = Open();
    EXPECT_EQ(s.Label2->text(), "de CompanyName:");
    EXPECT_EQ(s.Label8->text(), "de End 3:");
    EXPECT_EQ(s.Label35->text(), "de ClearAll");

    QStringList texts = filled;
    texts[1].clear();
    Type(s, texts);
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"de Error: de PET de companyphone"});
    texts[7].clear();
    Type(s, texts);
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"de Error: de PET de End 3"}) << "the line named as its caption names it";
    texts[5].clear();
    Type(s, texts);
    Submit(s);
    EXPECT_EQ(ShownTexts(), QStringList{"de Error: de PET de End 1"});

    Type(s, filled);
    Submit(s);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_EQ(ShownTexts().first(), "de Information: de DataUpdated") << "before the restart's own messages";
    EXPECT_EQ(Shown()[0].icon, vbInformation);
}

TEST_F(CompanySettingsTest, ASaveDuringASaleClearsItAndTheNextReceiptShowsTheNewTexts) {
    RecordPrinting(true);
    DrawerDevice = "none";
    PolePort = "none";
    AddItem({.id = "A1", .supply = 4, .stock = 10, .description = "Soup"});
    Ring("A1", "3");
    ASSERT_EQ(Lines().size(), 1);
    // Proves that ringing 3 took them from the stock of 10; without this the 10 expected after the
    // save would say nothing.
    ASSERT_EQ(Stock("A1"), 7);

    Form9& s = Open();
    Type(s, filled);
    Submit(s);
    EXPECT_TRUE(Restarted());
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(Stock("A1"), 10) << "the sale's stock given back";
    EXPECT_EQ(ShownCompanyName(), "Cafe Blue");
    EXPECT_TRUE(MainScreenVisible());

    const QStringList receipt = TextsOf(SellForCash("A1"));
    for (const char* header : {"Cafe Blue", "555-0100", "1 Main St"})
        EXPECT_TRUE(receipt.contains(header)) << header << "\n" << receipt.join('|').toStdString();
    // filter() finds a text inside a longer entry, while contains() above needs a whole entry:
    // register and location may be printed within a line.
    EXPECT_FALSE(receipt.filter("R2").isEmpty()) << receipt.join('|').toStdString();
    EXPECT_FALSE(receipt.filter("Downtown").isEmpty());
    // The end lines close the receipt, in their order.
    const qsizetype first = receipt.indexOf("THANKS");
    // indexOf() gives -1 when the line is missing. From its place three entries in a row are
    // compared, so nothing may be printed between the end lines.
    ASSERT_GE(first, 0) << receipt.join('|').toStdString();
    EXPECT_EQ(receipt.mid(first, 3), QStringList({"THANKS", "Line two", "Bye"}));
    RecordPrinting(false);
}

}  // namespace
}  // namespace qv
