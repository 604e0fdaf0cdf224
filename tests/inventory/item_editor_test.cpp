// The item editor driven as a user drives it: boxes typed into, buttons
// pressed, questions answered; the tables read back afterwards.

#include "inventory/item_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <functional>

#include "platform/clock.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/passwords.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "db/sample_inventory.h"
#include "db/table_openers.h"
#include "inventory/barcode_labels.h"
#include "inventory/markup_calculator.h"
#include "inventory/price_rules.h"
#include "mainscreen/login_form.h"
#include "support/query_rows.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// The values AddItem stores when a test names no others. Tests fill it with designated
// initialisers, which must follow the order of declaration, so moving a field here can stop
// callers such as {.id, .description, .supply, .markup} from compiling.
struct Item {
    QString id, description = "Thing", className = "FOOD", supplier = "ACME";
    // Several tests count on these figures: 2.5 with a markup of 35 gives 2.5 x 1.35 = 3.375,
    // which the final price box shows as 3.38, and the update cases start from a stock of 10.
    double supply = 2.5, markup = 35, stock = 10;
    bool dtq = false, lsa = false;
};

// Gives each test a running main screen, the classes FOOD and FOODS, the supplier ACME and an
// empty message record. Tests write starting rows straight into the tables, work the editor
// through its controls and handlers, then read the tables back through SQL.
class ItemEditorTest : public test::ScreenTest {
protected:
    // The order matters: the dialog answers are registered before the main screen starts, and the
    // message record is emptied after it, so a test's message counts begin at zero whatever the
    // start reported.
    void SetUp() override {
        ScreenTest::SetUp();
        // The editor takes its tax captions from the running main screen.
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        WhenModal("PassInputForm", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
        ShowMainScreen();
        MainScreenControl(QStringLiteral("Label15"))->show();  // a second tax in use, unless a test says otherwise
        ClearRecordedMsgBoxes();
        AddClass("FOOD", 8, 2);
        // FOOD is also the beginning of this second name, so typing "foo" has two candidates, and
        // the type-ahead test can check that FOOD is the one offered.
        AddClass("FOODS", 5, 0);
        AddSupplier("ACME", "acme.example", "555-0100", "good");
    }

    // Hands back the one shared editor, loaded but not shown. That is why the tests ask
    // isHidden(), which reports a control's own state, and not isVisible(), which is false for any
    // control in an unshown window. A test with several cases unloads or clears the editor between
    // them, because the same object comes back.
    Form2& Editor() {
        Form2& f = screen<Form2>();
        f.Load();
        return f;
    }

    // Writes the row directly, past the editor's checks and its upper-casing, so a test can store
    // a number such as "AB100 " with its trailing blank.
    static void AddItem(const Item& i) {
        auto t = OpenInventory();
        t->AddNew();
        t->SetValue("ItemID", i.id);
        t->SetValue("itemdescription", i.description);
        t->SetValue("supplyprice", i.supply);
        t->SetValue("markup", i.markup);
        // A fixed day, so the lookup test can compare the date box with an exact text.
        t->SetValue("datesupplied", QDate(2024, 3, 5));
        t->SetValue("Class", i.className);
        t->SetValue("dtq", i.dtq);
        t->SetValue("stock", i.stock);
        t->SetValue("lsa", i.lsa);
        t->SetValue("lsan", 2.0);
        t->SetValue("weighed", false);
        t->SetValue("invoicepath", "none");
        t->SetValue("supplierid", i.supplier);
        t->SetValue("comm", 0.0);
        t->Update();
    }
    // The Markup table holds a class's two tax rates; the editor loads them when its class box is
    // left and writes them back on Add and Update.
    static void AddClass(const QString& name, double tax, double tax2) {
        auto t = OpenMarkup();
        t->AddNew();
        t->SetValue("Class", name);
        t->SetValue("tax", tax);
        t->SetValue("tax2", tax2);
        t->Update();
    }
    static void AddSupplier(const QString& name, const QString& web, const QString& phone, const QString& comments) {
        auto t = OpenSupplier();
        t->AddNew();
        t->SetValue("supplierid", name);
        t->SetValue("supplierweb", web);
        t->SetValue("supplierservice", phone);
        t->SetValue("Comments", comments);
        t->Update();
    }
    // Adds a row with one field set, or two when field2 is given; the other columns are left
    // unset. It takes the opened table itself, so one helper serves coupons, modifiers, sales
    // lines and menu buttons.
    static void AddRow(DbHandle t, const QString& field, const QVariant& value, const QString& field2 = {},
                       const QVariant& value2 = {}) {
        t->AddNew();
        t->SetValue(field, value);
        if (!field2.isEmpty()) t->SetValue(field2, value2);
        t->Update();
    }
    // Opens the database file anew for each call, so a check sees what was written to the file and
    // not what the editor still holds in its boxes.
    static QList<QVariantList> Rows(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        return file.db().SelectRows(sql);
    }
    // Gives one text a row. To compare several columns at once, the tests join them in the SQL
    // with '|', as in "new1|Drinks".
    static QStringList Column(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        return test::RowTexts(file.db(), sql);
    }
    // Must be called before the button press, because the question is asked and answered inside
    // the click. The question itself does not appear among the recorded messages.
    static void Answer(bool yes) { test::AnswerYesNo(yes); }
    // Prepares the answer to a Form43 input box before the click that opens it. The text is
    // captured by value because the lambda runs after this function has returned. Two calls in a
    // row answer two boxes in turn, as the service test does with a number and then a name.
    static void Type(const QString& text) {
        WhenModal("Form43", [text](Screen& s) {
            auto& box = static_cast<InputBoxScreen&>(s);
            box.Text1->setText(text);
            box.ImgCom72_Click();
        });
    }
    static QStringList Messages() { return test::MessagePrompts(); }
    static void Sql(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(sql);
    }
    // Another register's work on the item, in its own process on this file.
    void Elsewhere(const QStringList& args) {
        // The helper gets the test's folder, then the item number, the action and, for "update",
        // the new description. A failed ASSERT leaves only this function, not the calling test, so
        // the test goes on and its later checks may fail as well.
        QProcess other;
        other.start(HELPER_item_updater, QStringList{Folder()} + args);
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    }

    // A complete new item on the screen, as a user fills it in.
    void FillNewItem(Form2& f, const QString& number) {
        f.Text1->setText(number);
        f.Text2->setText("Soup");
        // The supply price goes in before the markup, because a change of supply price empties the
        // markup box; in the other order the 50 would be lost.
        f.Text3->setText("2.00");
        f.Text14->setText("50");
        f.Combo1->setEditText("soups ");
        f.Text11->setText("12");
        f.Combo2->setEditText("Fresh Co");
        f.Text15->setText("7");
        // With no second tax in use the box is hidden and must keep the "0" the editor put there,
        // so nothing is typed into it.
        if (!f.Text5->isHidden()) f.Text5->setText("1.5");
    }
};

// ---- lookup ------------------------------------------------------------------

TEST_F(ItemEditorTest, LookupFillsTheScreenByEnterOrByLeavingTheBox) {
    // Stored with a trailing blank and typed below as "ab100" and " ab100": the lookup has to
    // ignore case and outer blanks, and the stored text shows which of the two forms ends up in
    // the box.
    AddItem({.id = "AB100 ", .lsa = true});
    AddItem({.id = "NT1", .dtq = true});
    struct Case {
        const char* name;
        QString typed;
        bool byEnter;
        QString number;  // Text1 afterwards
        bool loaded, quantityShown, lowStockChecked;
    };
    const Case cases[] = {
        {"Enter keeps the typed number", "ab100", true, "ab100", true, true, true},
        {"leaving takes the stored number", " ab100", false, "AB100 ", true, true, true},
        {"an untracked item hides the quantity group", "nt1", false, "NT1", true, false, false},
        {"an unknown number changes nothing", "zz9", true, "zz9", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& f = Editor();
        // NT1 is stored with lsa false, so the unchecked state expected for it shows that a lookup
        // replaces a tick made by hand and does not merely add to it.
        f.ImgUnChk2_Click();  // checked by hand before the lookup
        f.Text1->setText(c.typed);
        if (c.byEnter) {
            QTest::keyClick(f.Text1.get(), Qt::Key_Return);
        } else {
            f.Text1_LostFocus();
        }
        EXPECT_EQ(f.Text1->text(), c.number);
        // A found item locks its number and swaps Add for Update and the number change (ImgCom10);
        // an unknown number leaves the box open and Add on offer. The five checks from here hold
        // for both outcomes through c.loaded and c.quantityShown.
        EXPECT_EQ(f.Text1->isReadOnly(), c.loaded);
        EXPECT_EQ(f.ImgCom4->isHidden(), !c.loaded);  // Update
        EXPECT_EQ(f.ImgCom2->isHidden(), c.loaded);   // Add
        EXPECT_EQ(f.ImgCom10->isHidden(), !c.loaded);
        EXPECT_EQ(f.Text11->isHidden(), !c.quantityShown);
        if (c.loaded) {
            EXPECT_EQ(f.LowStockAlert(), c.lowStockChecked);
            EXPECT_EQ(f.Text12->text(), "none");
            EXPECT_EQ(f.Text14->text(), "35");  // as stored, not recomputed
            // 2.5 x 1.35 = 3.375, rounded to two places.
            EXPECT_EQ(f.Text19->text(), "3.38");
            // This box holds the quantity to add, so it starts at 0 although the stored stock is
            // 10; Update adds it to the stock.
            EXPECT_EQ(f.Text11->text(), "0");
            EXPECT_EQ(f.Text4->text(), ShortDate(QDate(2024, 3, 5)));
            EXPECT_EQ(f.Text15->text(), "8");
            EXPECT_EQ(f.Text17->text(), "555-0100");
        } else {
            EXPECT_EQ(f.Text2->text(), Form2::DescriptionPrompt());
        }
        // Clears the screen for the next case, which gets the same loaded editor back.
        f.ImgCom3_Click();
    }
    // Even the unknown number passes without a message: it may be the start of a new item.
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// Follows the completion key by key, then through text set as a whole, and last through a number
// handed over by OpenForNewItem, which must not be completed.
TEST_F(ItemEditorTest, TypeAheadCompletesFromTheKeysAndNeverAWrittenNumber) {
    AddItem({.id = "AB100"});
    AddItem({.id = "AB200"});
    AddItem({.id = "50%OFF"});
    AutoCompleteEnabled = AutoCompleteArmed = true;
    Form2& f = Editor();
    struct Step {
        int key;
        QString text, selected;
    };
    // The completed part stays selected, so the next key replaces it. 'A' offers AB100 with "B100"
    // selected; 'B' leaves "100" selected; '2' makes "AB2", which now fits AB200 with "00"
    // selected. Backspace removes that selection and must not complete again, or the text could
    // never be shortened.
    const Step steps[] = {
        {'A', "AB100", "B100"},
        {'B', "AB100", "100"},
        {'2', "AB200", "00"},
        {'\b', "AB2", ""},
    };
    for (const Step& s : steps) {
        if (s.key == '\b') {
            QTest::keyClick(f.Text1.get(), Qt::Key_Backspace);
        } else {
            QTest::keyClick(f.Text1.get(), char(s.key));
        }
        EXPECT_EQ(f.Text1->text(), s.text);
        EXPECT_EQ(f.Text1->selectedText(), s.selected);
    }
    // A percent sign or a quote is a character like any other.
    for (const auto& [typed, completed] : {std::pair<QString, QString>{"5", "50%OFF"}, {"_", "_"}, {"'", "'"}}) {
        // "_" matches any one character in an SQL LIKE pattern and a quote ends an SQL text, so
        // either would misbehave if put into a query as it stands. Neither begins a stored number,
        // so both stay as typed, while "5" still finds "50%OFF". Type-ahead is armed again after
        // each clear.
        f.ImgCom3_Click();
        AutoCompleteArmed = true;
        f.Text1->setText(typed);
        EXPECT_EQ(f.Text1->text(), completed);
    }
    // The main screen's unknown number stays the number it is.
    f.Unload();
    // Armed on purpose: "AB" begins both AB100 and AB200, so the check means something only while
    // completion could happen.
    AutoCompleteArmed = true;
    ASSERT_TRUE(screen<Form2>().OpenForNewItem("AB"));
    EXPECT_EQ(screen<Form2>().Text1->text(), "AB");
    // Leaving the box looks up exactly "AB", finds nothing, and so does not lock the number or
    // load a longer one.
    screen<Form2>().Text1_LostFocus();
    EXPECT_FALSE(screen<Form2>().Text1->isReadOnly());
}

// ---- price boxes, classes and suppliers -------------------------------------------------

TEST_F(ItemEditorTest, PriceBoxesComputeWithOrWithoutTypeAhead) {
    struct Case {
        QString supply, markup, finalPrice;  // typed in this order; empty: not typed
        QString shownMarkup, shownFinal;
    };
    // From 2.50, a markup of 40 gives 2.50 x 1.4 = 3.50. A final price of 4.00 then works
    // backwards: (4.00 - 2.50) / 2.50 = 60 percent, shown as "60.00", while a markup typed by hand
    // keeps its own form, "40". At a cost of 0 the forward sum still gives 0.00, but the backward
    // one would divide by zero, so the markup stays empty.
    const Case cases[] = {
        {"2.50", "40", "", "40", "3.50"}, {"2.50", "40", "4.00", "60.00", "4.00"},
        // A zero cost shows no markup for a final price: it would be millions of percent.
        {"0", "50", "", "50", "0.00"},    {"0.00", "", "1", "", "1"},
        {"", "50", "", "50", ""},  // no supply price: nothing computed
    };
    for (bool typeAhead : {false, true}) {
        AutoCompleteEnabled = AutoCompleteArmed = typeAhead;
        for (const Case& c : cases) {
            SCOPED_TRACE(
                (c.supply + "/" + c.markup + "/" + c.finalPrice + (typeAhead ? " type-ahead" : "")).toStdString());
            Form2& f = Editor();
            // Starting values, so that typing the case's supply price is a real change, even when
            // that price is empty, and there is a markup for it to clear.
            f.Text3->setText("1");
            f.Text14->setText("9");
            f.Text3->setText(c.supply);
            EXPECT_EQ(f.Text14->text(), "");  // a new supply price clears the markup
            if (!c.markup.isEmpty()) f.Text14->setText(c.markup);
            if (!c.finalPrice.isEmpty()) f.Text19->setText(c.finalPrice);
            EXPECT_EQ(f.Text14->text(), c.shownMarkup);
            EXPECT_EQ(f.Text19->text(), c.shownFinal);
            f.Unload();
        }
    }
}

// Covers the class and supplier boxes from typing to leaving: completion while typing, the stored
// row's texts on leaving, and the sub-menu list that a modifier brings up.
TEST_F(ItemEditorTest, ClassAndSupplierBoxesCompleteAndLoadTheirRows) {
    AutoCompleteEnabled = AutoCompleteArmed = true;
    Form2& f = Editor();
    // Takes the prompt out first, so the typed letters form the whole text.
    f.Combo1->setEditText("");
    QTest::keyClicks(f.Combo1.get(), "foo");
    // Completion keeps the letters as typed and adds only the rest of the stored name, here the
    // "D" of FOOD. The stored spelling replaces the whole text when the box is left.
    EXPECT_EQ(f.Combo1->currentText(), "fooD");
    EXPECT_EQ(f.Combo1->lineEdit()->selectedText(), "D");
    f.Combo1_LostFocus();
    EXPECT_EQ(f.Combo1->currentText(), "FOOD");
    EXPECT_EQ(f.Text15->text(), "8");
    EXPECT_EQ(f.Text5->text(), "2");

    // Case and blanks do not matter; a prompt or an unknown name loads nothing.
    f.Combo2->setEditText(" acme ");
    f.Combo2_LostFocus();
    EXPECT_EQ(f.Text16->text(), "acme.example");
    for (const QString& name : {Form2::ClassPrompt(), QString("NEWCLASS")}) {
        // A marker no class carries: if leaving the class box loaded a row, the "x" would be
        // overwritten.
        f.Text15->setText("x");
        f.Combo1->setEditText(name);
        f.Combo1_LostFocus();
        EXPECT_EQ(f.Text15->text(), "x");
    }

    // A modifier's sub-menus toggle in its list.
    f.Combo1->setEditText("modifier");
    f.Combo1_LostFocus();
    EXPECT_FALSE(f.List1->isHidden());
    // The first pick of a menu puts it in the list and the second pick of the same menu takes it
    // out, so the count goes 1, then 0.
    for (int pick = 0; pick < 2; ++pick) {
        f.Combo3->setEditText("Drinks");
        f.Combo3_Click();
        EXPECT_EQ(f.List1->count(), pick == 0 ? 1 : 0);
    }
}

TEST_F(ItemEditorTest, WithoutASecondTaxItsBoxIsHiddenAndStoresZero) {
    // Has to come before Editor(), since the editor takes its tax captions from the main screen
    // when it loads.
    MainScreenControl(QStringLiteral("Label15"))->hide();
    Form2& f = Editor();
    EXPECT_TRUE(f.Text5->isHidden());
    EXPECT_EQ(f.Text5->text(), "0");
    // Clearing must put the "0" back; an emptied hidden box could not be filled in by the user.
    f.ImgCom3_Click();
    EXPECT_EQ(f.Text5->text(), "0");
    FillNewItem(f, "S1");
    f.Combo1->setEditText("FOOD");  // stored with tax2 2 until now
    Answer(true);
    f.ImgCom2_Click();
    // The 7 is the first tax typed by FillNewItem, which replaces the class's 8: saving an item
    // also rewrites the rates of its class. The second rate falls from 2 to 0 because the hidden
    // box holds "0".
    EXPECT_EQ(Rows(R"(SELECT tax, tax2 FROM Markup WHERE Class = 'FOOD')"), (QList<QVariantList>{{7.0, 0.0}}));
}

// The fill tool's sample shop charges its drinks a second tax: the register
// names it, the sale screen shows it, and an item saved in the editor keeps
// its class's second rate instead of setting it to 0.
TEST_F(ItemEditorTest, TheSampleShopShowsTheSecondTaxItsDrinksCarry) {
    FillSampleInventory(8);
    EXPECT_EQ(Column(R"(SELECT tax2 FROM Setup)"), QStringList{"Drink Tax"});
    WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
    WhenModal("PassInputForm", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
    // The running main screen started before the sample shop named a second tax, and SetUp had
    // shown Label15 by hand. After the restart the visibility checks speak for the stored name.
    RestartMainScreen();
    ClearRecordedMsgBoxes();
    EXPECT_FALSE(MainScreenControl(QStringLiteral("Label15"))->isHidden());
    EXPECT_FALSE(MainScreenControl(QStringLiteral("Text8"))->isHidden());
    Form2& f = Editor();
    EXPECT_FALSE(f.Text5->isHidden());
    // The number is typed in lower case; the lookup finds the sample item and brings its class
    // DRINKS and the 2.5 of that class with it.
    f.Text1->setText("item000001");
    f.Text1_LostFocus();
    EXPECT_EQ(f.Combo1->currentText(), "DRINKS");
    EXPECT_EQ(f.Text5->text(), "2.5");
    for (QLineEdit* supplier : {f.Text16.get(), f.Text17.get(), f.Text18.get()}) supplier->setText("none");
    Answer(true);
    f.ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    // An Update writes the class's rates back from the two tax boxes, so a box that was hidden or
    // empty would have cost DRINKS its 2.5.
    EXPECT_EQ(Rows(R"(SELECT tax, tax2 FROM Markup WHERE Class = 'DRINKS')"), (QList<QVariantList>{{7.0, 2.5}}));
    // A name the owner gave stays.
    Sql(R"(UPDATE Setup SET tax2 = 'Liquor')");
    // A second fill runs over the existing Setup row and must leave a tax name that is already
    // there.
    FillSampleInventory(1);
    EXPECT_EQ(Column(R"(SELECT tax2 FROM Setup)"), QStringList{"Liquor"});
}

// ---- add --------------------------------------------------------------------------

TEST_F(ItemEditorTest, AddStoresTheItemItsClassSupplierAndMenus) {
    Form2& f = Editor();
    FillNewItem(f, "new1");
    // Ten characters more than the 50 that are stored, as length(itemdescription) shows below.
    f.Text2->setText(QString(60, 'x'));
    // Marks the item as weighed, which the row below shows as weighed 1 beside dtq 0.
    f.ImgUnChk4_Click();
    f.Combo1->setEditText("modifier");
    f.Combo1_LostFocus();
    for (const char* menu : {"Drinks", "Mains"}) {
        f.Combo3->setEditText(menu);
        f.Combo3_Click();
    }
    Answer(true);
    f.ImgCom2_Click();

    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    // The number, class and supplier are stored in upper case: "new1" becomes NEW1, "modifier"
    // MODIFIER and "Fresh Co" FRESH CO. The date is today's from the program's clock, stored in
    // ISO form.
    EXPECT_EQ(Rows(R"(SELECT ItemID, length(itemdescription), supplyprice, markup, Class, stock, dtq, weighed,
                             supplierid, comm, datesupplied FROM Inventory)"),
              (QList<QVariantList>{{"NEW1", 50, 2.0, 50.0, "MODIFIER", 12.0, 0, 1, "FRESH CO", 0.0,
                                    Now().date().toString(Qt::ISODate)}}));
    // No supplier texts were typed, so the new supplier row gets these defaults.
    EXPECT_EQ(Column(R"(SELECT supplierweb || '|' || supplierservice FROM Supplier WHERE supplierid = 'FRESH CO')"),
              QStringList{"none|888-888-8888"});
    // Modifiers keeps the number as it was typed, "new1", while Inventory holds NEW1, so matching
    // the two tables must ignore case.
    EXPECT_EQ(test::Sorted(Column(R"(SELECT modifier || '|' || Menu FROM Modifiers)")),
              (QStringList{"new1|Drinks", "new1|Mains"}));
    // Cleared for the next item, with the new names in the lists.
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_TRUE(f.List1->isHidden());
    EXPECT_GE(f.Combo2->findText("FRESH CO"), 0);
}

// The description's 50 characters end between whole characters: an emoji,
// a letter with its combining accent and an Arabic letter with its vowel
// mark are kept whole or left out whole, never stored as half a character.
TEST_F(ItemEditorTest, ALongDescriptionIsCutBetweenWholeCharacters) {
    // With 49 letters in front, the next character starts on the 50th and last UTF-16 unit. The
    // emoji takes two units and "e" with its accent also two, so each would end on the 51st and is
    // left out whole. The Arabic word has 7 units: seven words make 49, and the eighth begins with
    // a letter whose mark would be the 51st.
    const QString letters(49, 'x');
    const struct {
        const char* what;
        QString typed, stored;
    } cases[] = {
        {"an emoji", letters + QString::fromUtf8("\xF0\x9F\x8D\x94"), letters},
        {"a combining accent", letters + QStringLiteral("e\u0301 au lait"), letters},
        {"Arabic", QStringLiteral("\u0642\u064E\u0647\u0652\u0648\u064E\u0629").repeated(8),
         QStringLiteral("\u0642\u064E\u0647\u0652\u0648\u064E\u0629").repeated(7)},  // the 50th unit a letter whose mark is the 51st
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form2& f = Editor();
        // A number of its own for each case, because Add refuses one that is already stored.
        const QString number = QStringLiteral("CUT%1").arg(++n);
        FillNewItem(f, number);
        f.Text2->setText(c.typed);
        Answer(true);
        f.ImgCom2_Click();
        EXPECT_EQ(Column(QStringLiteral("SELECT itemdescription FROM Inventory WHERE ItemID = '%1'").arg(number)),
                  QStringList{c.stored});
        f.Unload();
    }
}

// Control characters pasted with a description (a BEL, an ESC, a NUL) are
// taken out as they reach the box: neither stored nor printed as boxes.
TEST_F(ItemEditorTest, ControlCharactersPastedIntoTheDescriptionAreTakenOut) {
    Form2& f = Editor();
    FillNewItem(f, "CTL1");
    f.Text2->clear();
    // The text mixes BEL, ESC, DEL, NUL and the control character U+009B. The literal is split
    // after \x1b because the "c" of "chips" would otherwise be read as another hex digit. The NUL
    // is appended as a QChar, since fromUtf8 stops at a NUL in a C string.
    QApplication::clipboard()->setText(QString::fromUtf8("Fish\a & \x1b" "chips\x7f") + QChar(0) +
                                       QString::fromUtf8(" \xc2\x9bspecial"));
    // Pasting takes the user's own way into the box, so the check that follows shows the
    // characters gone before anything is saved.
    f.Text2->paste();
    EXPECT_EQ(f.Text2->text(), "Fish & chips special");
    Answer(true);
    f.ImgCom2_Click();
    EXPECT_EQ(Column(QStringLiteral("SELECT itemdescription FROM Inventory WHERE ItemID = 'CTL1'")),
              QStringList{"Fish & chips special"});
}

// Each case starts from a complete, acceptable item and spoils one thing, so the message seen
// belongs to that change. No yes/no answer is prepared, because a refusal comes before the
// question.
TEST_F(ItemEditorTest, AddRefusesWithoutWriting) {
    AddItem({.id = "AB100"});
    AddRow(OpenCoupons(), "cpncode", "CPN7");
    struct Case {
        const char* name;
        std::function<void(Form2&)> change;
        QString message;
        int icon;
        // A pointer to a member, so the table can name a box before an editor exists; it is
        // applied with f.*c.emptied only where it is not null.
        Ctl<QLineEdit> Form2::*emptied;  // the box the refusal empties, if any
    };
    const Case cases[] = {
        {"no item number", [](Form2& f) { f.Text1->clear(); }, "Please enter an item number", vbNoIcon, nullptr},
        {"a supply price that is no number", [](Form2& f) { f.Text3->setText("abc"); }, "Please enter a supply price",
         vbInformation, &Form2::Text3},
        {"a class prompt", [](Form2& f) { f.Combo1->setEditText(Form2::ClassPrompt()); },
         "Please enter a product class", vbInformation, nullptr},
        {"a date that is none", [](Form2& f) { f.Text4->setText("31/31/2024"); }, "Please enter a valid date",
         vbInformation, &Form2::Text4},
        {"a coupon code", [](Form2& f) { f.Text1->setText(" cpn7 "); },
         "You cannot create an Item in Inventory using an ItemID that matches a Coupon Code in Coupons!", vbCritical,
         nullptr},
        {"a stored number, focus still in the box", [](Form2& f) { f.Text1->setText("ab100 "); },
         "This item number is already in the inventory: look it up and use Update instead!", vbCritical, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        Form2& f = Editor();
        FillNewItem(f, "N1");
        c.change(f);
        f.ImgCom2_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
        EXPECT_EQ(RecordedMsgBoxes()[0].icon, c.icon);
        if (c.emptied) {
            EXPECT_EQ((f.*c.emptied)->text(), "");
        }
        // Only the AB100 added at the start is there: neither N1 nor a second AB100 was written.
        EXPECT_EQ(Rows(R"(SELECT count(*) FROM Inventory)"), (QList<QVariantList>{{1}}));
        f.Unload();
    }
    // Declining the question writes nothing and says nothing.
    ClearRecordedMsgBoxes();
    Form2& f = Editor();
    FillNewItem(f, "N1");
    Answer(false);
    f.ImgCom2_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM Inventory)"), (QList<QVariantList>{{1}}));
}

// ---- update ------------------------------------------------------------------------

TEST_F(ItemEditorTest, UpdateRewritesTheStoredRowAndAddsToItsStock) {
    // Filed under MODIFIER so that the lookup also loads the item's menus into List1.
    AddItem({.id = "AB100", .className = "MODIFIER"});
    AddRow(OpenModifiers(), "modifier", "AB100", "Menu", "Old Menu");
    struct Case {
        const char* name;
        bool dtq;
        QString quantity;
        QVariantList expected;  // stock, dtq, lsan, modifier rows
    };
    // The stock starts at 10, so a quantity of -3 leaves 7, and the alert level becomes the typed
    // 4 in place of 2. An untracked item ignores both the typed 5 and the 4 and stores 0 for each.
    // The last figure shows the menus replaced, not added to.
    const Case cases[] = {
        {"a negative quantity lowers the stock", false, "-3", {7.0, 0, 4.0, 1}},
        {"untracked: stock and alert zero", true, "5", {0.0, 1, 0.0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& f = Editor();
        f.Text1->setText("ab100");
        f.Text1_LostFocus();
        EXPECT_EQ(f.List1->count(), 1);
        f.Text11->setText(c.quantity);
        f.Text20->setText("4");
        if (c.dtq) f.ImgUnChk1_Click();
        // The list is emptied before the pick because picking toggles: in the second case it
        // already holds "New Menu" from the first, and picking it again would take it out.
        f.List1->clear();
        f.Combo3->setEditText("New Menu");
        f.Combo3_Click();
        f.Text15->setText("9");
        f.Text5->setText("0");
        Answer(true);
        f.ImgCom4_Click();
        EXPECT_EQ(Messages().value(0), "Database Succesfully updated!");
        ClearRecordedMsgBoxes();
        EXPECT_EQ(Rows(R"(SELECT stock, dtq, lsan, (SELECT count(*) FROM Modifiers) FROM Inventory)"),
                  QList<QVariantList>{c.expected});
        EXPECT_EQ(Column(R"(SELECT Menu FROM Modifiers)"), QStringList{"New Menu"});
        // SetUp adds no MODIFIER class, and the test expects exactly one row after each case, so
        // the second Update has to change the class's row and not add another.
        EXPECT_EQ(Rows(R"(SELECT tax FROM Markup WHERE Class = 'MODIFIER')"), (QList<QVariantList>{{9.0}}));
        // Back to stock 10 for the next case.
        DbHandle(OpenInventory()).db().Execute(R"(UPDATE Inventory SET stock = 10, dtq = 0)");
    }
}

// Another register's change or delete between this register's lookup and
// Update: nothing is written, it is said, and the item is shown as stored.
TEST_F(ItemEditorTest, AnUpdateOverAnotherRegistersEditWritesNothingAndShowsTheStoredItem) {
    AddItem({.id = "Deleted Item", .description = "Deleted Item"});  // a delete then removes the row
    const QString changed = "The item \"AB100\" was changed at another register after it was shown here: nothing "
                            "was saved.\r\nIt is shown again as it is stored now; please make your changes again.";
    const QString deleted =
        "The item \"AB100\" was deleted at another register after it was shown here: nothing was saved.";
    // The first three cases touch the record itself and must stop the Update. A sale elsewhere
    // changes only the stock, to which Update adds its quantity, so that case must go through. In
    // the renamed case the editor has to find the item again although its old number is gone, and
    // show OTHER.
    const struct {
        const char* what;
        std::function<void()> elsewhere;
        QString message;
        QStringList stored;  // number, description, invoice path afterwards
        QString shown;       // the number the editor shows then
    } cases[] = {
        {"its description changed by another register",
         [this] { Elsewhere({"AB100", "update", "Soup of the day"}); }, changed, {"AB100|Soup of the day|none"},
         "AB100"},
        {"deleted by another register", [this] { Elsewhere({"AB100", "delete"}); }, deleted, {}, ""},
        {"renamed by another program", [] { Sql("UPDATE Inventory SET ItemID = 'OTHER' WHERE ItemID = 'AB100'"); },
         changed, {"OTHER|Thing|none"}, "OTHER"},
        {"its stock sold down: no change to the record",
         [] { Sql("UPDATE Inventory SET stock = 3 WHERE ItemID = 'AB100'"); }, "Database Succesfully updated!",
         {"AB100|Thing|inv-9"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case, which may have changed, renamed or deleted the row, and leaves
        // the placeholder in place.
        Sql("DELETE FROM Inventory WHERE ItemID <> 'Deleted Item'");
        AddItem({.id = "AB100"});
        Form2& f = Editor();
        f.Text1->setText("AB100");
        f.Text1_LostFocus();
        ASSERT_FALSE(f.ImgCom4->isHidden());
        // Falls between the lookup and the Update on purpose: the editor can notice the change
        // only by comparing the row with what it read at the lookup.
        c.elsewhere();
        // The edit at stake: "inv-9" may appear in the table only in the case that goes through;
        // in the changed and renamed cases the path must still read "none".
        f.Text12->setText("inv-9");
        ClearRecordedMsgBoxes();
        Answer(true);
        f.ImgCom4_Click();
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes()[0].prompt, c.message);
        EXPECT_EQ(Column("SELECT ItemID || '|' || itemdescription || '|' || invoicepath FROM Inventory "
                         "WHERE ItemID <> 'Deleted Item'"),
                  c.stored);
        EXPECT_EQ(f.Text1->text(), c.shown);
        if (!c.shown.isEmpty()) {
            // The middle field of the expected row: "AB100|Soup of the day|none" gives "Soup of
            // the day".
            EXPECT_EQ(f.Text2->text(), c.stored.first().section('|', 1, 1)) << "the stored item shown";
            EXPECT_EQ(f.Text3->text(), "2.5");
            EXPECT_FALSE(f.ImgCom4->isHidden()) << "Update offered for it";
        }
        f.Unload();
    }
}

// ---- delete and rename ---------------------------------------------------------------

TEST_F(ItemEditorTest, DeletesKeepPastSalesOnOneDeletedItemRow) {
    AddItem({.id = "A1", .className = "MODIFIER"});
    AddItem({.id = "B2"});
    AddRow(OpenModifiers(), "modifier", "A1", "Menu", "Drinks");
    // Written as "a1 " to show that past sales are matched to A1 without regard to case or outer
    // blanks.
    AddRow(OpenCross(), "ItemID", "a1 ");
    AddRow(OpenCross(), "ItemID", "B2");
    // C3 is not in the inventory and is never deleted, so its line must come through both deletes
    // unchanged.
    AddRow(OpenCross(), "ItemID", "C3");
    AddRow(OpenLocalSalesGrid(), "ItemID", "B2");
    Form2& f = Editor();
    for (const char* number : {"A1", "b2"}) {
        // The number is only typed, without Enter or leaving the box, so Delete has to find the
        // item by itself, "b2" in lower case included.
        f.Text1->setText(number);
        Answer(true);
        f.ImgCom5_Click();
    }
    EXPECT_EQ(Messages(), (QStringList{"Data Deleted Succesfully!", "Data Deleted Succesfully!"}));
    // Two deletes leave one placeholder row between them, which the sales lines of both items then
    // point to.
    EXPECT_EQ(Rows(R"(SELECT ItemID, itemdescription, markup FROM Inventory)"),
              (QList<QVariantList>{{"Deleted Item", "Deleted Item", 35.0}}));
    // The past sales lines keep their places: the first two were A1's and B2's.
    EXPECT_EQ(Column(R"(SELECT ItemID FROM Cross ORDER BY rowid)"),
              (QStringList{"Deleted Item", "Deleted Item", "C3"}));
    EXPECT_EQ(Column(R"(SELECT ItemID FROM SalesGrid)"), QStringList{"Deleted Item"});
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM Modifiers)"), (QList<QVariantList>{{0}}));
}

// A refused Delete deletes nothing; the item it found stays on the screen
// whole, as a lookup shows it: its markup and final price, its class's
// taxes and its supplier's texts beside the fields the Delete read.
TEST_F(ItemEditorTest, DeleteRefusals) {
    AddItem({.id = "Deleted Item"});
    AddItem({.id = "B2"});
    struct Case {
        const char* name;
        QString number;
        bool lookUp;                  // looked up before the Delete
        std::function<void()> meanwhile;
        // An empty value means the Delete is expected to end before asking, so no answer is
        // prepared; false declines and true agrees.
        std::optional<bool> answer;  // none: no question is asked
        int messages;
        QString shown;  // the description then shown whole; "": none
    };
    const Case cases[] = {
        {"an empty box does nothing", "", false, {}, std::nullopt, 0, ""},
        {"the Deleted Item row stays", " deleted item", false, {}, std::nullopt, 1, ""},
        {"declined, the number typed", "B2", false, {}, false, 1, "Thing"},
        {"declined after a lookup", "B2", true, {}, false, 1, "Thing"},
        {"changed at another register after the lookup", "B2", true,
         [this] { Elsewhere({"B2", "update", "Soup of the day"}); }, true, 1, "Soup of the day"},
        {"not stored", "ZZ", false, {}, true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the description that the other register's case changes, so the cases do not
        // depend on their order.
        Sql("UPDATE Inventory SET itemdescription = 'Thing' WHERE ItemID = 'B2'");
        ClearRecordedMsgBoxes();
        Form2& f = Editor();
        f.Text1->setText(c.number);
        if (c.lookUp) f.Text1_LostFocus();
        // After the lookup and before the Delete, so that the Delete meets a row that differs from
        // the one shown.
        if (c.meanwhile) c.meanwhile();
        if (c.answer) Answer(*c.answer);
        f.ImgCom5_Click();
        // Unlike a declined Add, which says nothing, a declined Delete gives one message; only the
        // empty box passes in silence.
        EXPECT_EQ(RecordedMsgBoxes().size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
        }
        EXPECT_EQ(Rows(R"(SELECT count(*) FROM Inventory)"), (QList<QVariantList>{{2}}));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(f.Text1->text(), "B2");
            EXPECT_EQ(f.Text2->text(), c.shown);
            EXPECT_EQ(f.Text3->text(), "2.5");
            EXPECT_EQ(f.Text14->text(), "35");
            EXPECT_EQ(f.Text19->text(), "3.38");
            EXPECT_EQ(f.Text15->text(), "8");
            EXPECT_EQ(f.Text16->text(), "acme.example");
            // The stored stock has this box of its own, apart from the quantity box that starts at
            // 0.
            EXPECT_EQ(f.Text13->text(), "10");
            EXPECT_TRUE(f.Text1->isReadOnly());
        }
        f.Unload();
    }
}

TEST_F(ItemEditorTest, EditItemIdRenumbersEverywhereOrRefuses) {
    AddItem({.id = "AB100"});
    AddItem({.id = "CD200"});
    AddRow(OpenCoupons(), "cpncode", "CPN7");
    // The two sales tables hold the number in different spellings, so a change of number has to
    // find both. A refusal must leave each spelling as it was.
    AddRow(OpenCross(), "ItemID", "ab100");
    AddRow(OpenLocalSalesGrid(), "ItemID", "AB100 ");
    struct Case {
        const char* name;
        QString typed;
        bool asked;
        QString stored;  // the item's number afterwards
    };
    // The order matters: the three refusals need AB100 to exist still, and the last case renames
    // it for good. " cd200" also shows that case and blanks do not hide a clash with CD200.
    const Case cases[] = {
        {"a coupon code", "cpn7", false, "AB100"},
        {"another item's number", " cd200", false, "AB100"},
        {"an empty answer", "", false, "AB100"},
        {"lower case is stored upper-cased", "xy9", true, "XY9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& f = Editor();
        f.Text1->setText("AB100");
        f.Text1_LostFocus();
        Type(c.typed);
        if (c.asked) Answer(true);
        f.ImgCom10_Click();
        EXPECT_EQ(test::Sorted(Column(R"(SELECT ItemID FROM Inventory)")), test::Sorted({c.stored, "CD200"}));
        EXPECT_EQ(Column(R"(SELECT ItemID FROM Cross)"), QStringList{c.asked ? c.stored : "ab100"});
        EXPECT_EQ(Column(R"(SELECT ItemID FROM SalesGrid)"), QStringList{c.asked ? c.stored : "AB100 "});
        if (c.asked) {
            // The box keeps the number as typed, "xy9", while the tables hold XY9.
            EXPECT_EQ(f.Text1->text(), c.typed);
        }
        f.Unload();
    }
}

// ---- services and modifiers --------------------------------------------------------------

TEST_F(ItemEditorTest, AServiceAndAModifierTakeTheirPriceFromTheirMarkup) {
    // The second button carries the text of an unused slot, so only "Drinks" may appear in the
    // menu box.
    AddRow(OpenSubMenuButtons(), "button1", "Drinks", "button2", "Sub Menu 2");
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CompanyName", "My Diner");
        t->Update();
    }
    Form2& f = Editor();
    EXPECT_EQ(f.Combo3->count(), 1);  // a free slot is not a menu

    // A service asks two questions, first the number and then the name, so both answers are
    // prepared before the click.
    Type("wash");
    Type("Car wash");
    f.ImgCom11_Click();
    EXPECT_TRUE(f.DoNotTrack());
    EXPECT_TRUE(f.Text11->isHidden());
    // The shop's own name stands as the supplier, which is why the rows below carry "MY DINER".
    EXPECT_EQ(f.Combo2->currentText(), "My Diner");
    f.Text19->setText("5.00");
    // A price typed for a service leaves the markup box empty, where an ordinary item would show
    // the percentage worked out from it.
    EXPECT_EQ(f.Text14->text(), "");
    f.Text15->setText("0");
    f.Text5->setText("0");
    Answer(true);
    f.ImgCom2_Click();

    // A modifier asks only once: the name gives both the item number, EXTRA CHEESE, and the
    // description with "- " in front.
    Type("Extra cheese");
    f.ImgCom9_Click();
    EXPECT_EQ(f.Text2->text(), "- Extra cheese");
    EXPECT_FALSE(f.List1->isHidden());
    f.Combo3->setCurrentIndex(0);
    f.Combo3_Click();
    f.Text19->setText("0.75");
    f.Text15->setText("0");
    f.Text5->setText("0");
    Answer(true);
    f.ImgCom2_Click();

    EXPECT_EQ(Messages(), (QStringList{"Database Succesfully updated!", "Database Succesfully updated!"}));
    for (const auto& [id, price] : {std::pair{"WASH", "5.00"}, {"EXTRA CHEESE", "0.75"}}) {
        const auto row = Rows(QString(R"(SELECT supplyprice, markup, dtq, Class, supplierid FROM Inventory
                                          WHERE ItemID = '%1')")
                                  .arg(id));
        ASSERT_EQ(row.size(), 1) << id;
        // The price has no column of its own, so it is worked out again from the stored cost and
        // markup. This checks that the pair gives back 5.00 and 0.75 to the cent, whatever the two
        // figures are.
        EXPECT_EQ(PriceText(FinalPrice(row[0][0].toDouble(), row[0][1].toDouble())), price) << id;
        EXPECT_EQ(row[0][2], 1);
        EXPECT_EQ(row[0][4], "MY DINER");
    }
    EXPECT_EQ(Column(R"(SELECT modifier || '|' || Menu FROM Modifiers)"), QStringList{"Extra cheese|Drinks"});

    // Looked up again it shows its price and no markup, and an Update keeps the price.
    ClearRecordedMsgBoxes();
    f.Text1->setText("wash");
    f.Text1_LostFocus();
    EXPECT_EQ(f.Text14->text(), "");
    EXPECT_EQ(f.Text19->text(), "5.00");
    // Changing the price of a stored service must again leave the markup box empty and still save
    // a markup that yields 6.50.
    f.Text19->setText("6.50");
    EXPECT_EQ(f.Text14->text(), "");
    Answer(true);
    f.ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Database Succesfully updated!"});
    const auto updated = Rows(R"(SELECT supplyprice, markup FROM Inventory WHERE ItemID = 'WASH')");
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(PriceText(FinalPrice(updated[0][0].toDouble(), updated[0][1].toDouble())), "6.50");
    // With no final price either, the markup is asked for.
    ClearRecordedMsgBoxes();
    f.Text1->setText("wash");
    f.Text1_LostFocus();
    f.Text19->clear();
    Answer(true);
    f.ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Please enter the desired markup percentige for this class of products"});
    f.ImgCom3_Click();

    // A cancelled name ends it at once.
    WhenModal("Form43", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom71_Click(); });
    // A single answer, the cancel, is prepared: the second question must not come, and the editor
    // must not be left half turned into a service with tracking off.
    f.ImgCom11_Click();
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_FALSE(f.DoNotTrack());
}

// ---- the markup calculator's hand-over ---------------------------------------------------

TEST_F(ItemEditorTest, MainMenuHandsTheMarkupToTheEditorsMarkupBox) {
    Form2& editor = screen<Form2>();
    editor.Load();
    editor.Text3->setText("2");
    Form27& f = screen<Form27>();
    // From a cost of 2 to a price of 3 the markup is (3 - 2) / 2 = 50 percent, which the editor
    // receives as "50" and turns into 2 x 1.5 = 3.00.
    f.Text1->setText("2");
    f.Text2->setText("3");
    f.ImgCom7_Click();
    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(editor.Text14->text(), "50");
    EXPECT_EQ(editor.Text19->text(), "3.00");  // the editor's own arithmetic follows

    // Before any calculation it empties the box.
    f.ImgCom1_Click();
    // The calculator was closed after the first hand-over, so its earlier 50 must not be handed
    // over again.
    EXPECT_EQ(editor.Text14->text(), "");
}

TEST_F(ItemEditorTest, PrintLabelsOpensTheLabelScreenWithTheItemsNetPrice) {
    // The label's price is written with this shared setting in front, so the test fixes it to get
    // "$ 3.00".
    CurrencySymbol = "$";
    AddItem({.id = "AB100", .description = "Cola", .supply = 2, .markup = 50});
    const struct {
        const char* name;
        const char* supply;
        const char* firstTax;
        // The net price leaves the tax out: 2.00 x 1.5 = 3.00, not 3.24 with the 8 percent. A zero
        // cost counts as 0.0001, and 0.0001 x 1.5 rounds to 0.00. Where a price box is empty or no
        // number, nothing is computed and the single blank remains.
        const char* price;  // the label screen's Text3
    } cases[] = {
        {"every price box a number: the net price", "2.00", "8", "$ 3.00"},
        {"a zero cost counts as 0.0001", "0", "8", "$ 0.00"},
        {"the first tax empty: the load's text stays", "2.00", "", " "},
        {"no supply price: the load's text stays", "abc", "8", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& f = Editor();
        f.Text1->setText("ab100");
        f.Text1_LostFocus();
        f.Text3->setText(c.supply);  // a typed supply price empties the markup
        // Typed after the supply price, which has just emptied this box.
        f.Text14->setText("50");
        f.Text15->setText(c.firstTax);
        ClearRecordedMsgBoxes();
        f.ImgCom6_Click();
        Form24& labels = screen<Form24>();
        EXPECT_TRUE(labels.IsLoaded());
        EXPECT_TRUE(labels.Visible());
        EXPECT_FALSE(labels.IsModal());
        EXPECT_EQ(labels.Text1->text(), "*AB100*") << "the stored number after leaving the box";
        EXPECT_EQ(labels.Text2->text(), "Cola");
        EXPECT_EQ(labels.Text3->text(), c.price);
        ASSERT_EQ(RecordedMsgBoxes().size(), 1) << "the label screen's load message";
        // Unloaded so the next case loads the label screen anew: the text that stays when no price
        // is computed, and the one load message, both come from loading.
        labels.Unload();
        f.ImgCom3_Click();
    }
}

TEST_F(ItemEditorTest, ALongDescriptionShowsFromItsBeginningHereAndOnTheLabelScreen) {
    // 49 characters, so it fits the 50 that are stored but is long for the boxes.
    const QString description = "Fresh lemonade with mint, ginger, honey and lime!";
    AddItem({.id = "AB100", .description = description});
    Form2& f = Editor();
    f.Text1->setText("ab100");
    f.Text1_LostFocus();
    EXPECT_EQ(f.Text2->text(), description);
    // QLineEdit leaves the cursor at the end after setText and scrolls to keep it in view, which
    // would show the end of a long text; position 0 brings the beginning into view.
    EXPECT_EQ(f.Text2->cursorPosition(), 0);
    f.ImgCom6_Click();
    Form24& labels = screen<Form24>();
    EXPECT_EQ(labels.Text2->text(), description);
    EXPECT_EQ(labels.Text2->cursorPosition(), 0);
    labels.Unload();
}

// ---- rights and the screen as a whole ----------------------------------------------------------

TEST_F(ItemEditorTest, OpeningNeedsTheInventoryRight) {
    // The employee without the right comes first: once the allowed one has opened the editor it
    // stays loaded, and the check that a refusal leaves it unloaded would then fail.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "with pass10" : "without pass10");
        ClearRecordedMsgBoxes();
        {
            auto t = OpenEmployee();
            t->AddNew();
            t->SetValue("empnumber", right ? "2" : "1");
            // The table holds the hashed password, while the session is given the typed one, so
            // the right is found only if the two are matched through the hash.
            t->SetValue("EmpPass", HashPassword(right ? "2222" : "1111"));
            t->SetValue("pass10", right);
            t->Update();
        }
        SetSessionPassword(TypedPassword(right ? "2222" : "1111"));
        EXPECT_EQ(screen<Form2>().OpenEmpty(), right);
        EXPECT_EQ(screen<Form2>().IsLoaded(), right);
        EXPECT_EQ(screen<Form2>().OpenForNewItem("Q1"), right);
        // Two denials, one for each way of opening the editor.
        EXPECT_EQ(Messages(), (right ? QStringList{} : QStringList{"Access Denied!", "Access Denied!"}));
    }
    // The number arrives although OpenEmpty had already loaded the editor, so OpenForNewItem has
    // to fill a screen that is open as well.
    EXPECT_EQ(screen<Form2>().Text1->text(), "Q1");
    screen<Form2>().ImgCom1_Click();  // Main Menu
    EXPECT_FALSE(screen<Form2>().IsLoaded());
}

TEST_F(ItemEditorTest, TheClassAndSupplierPromptsShowFromTheirBeginning) {
    AddItem({.id = "AB100"});  // its class and supplier fill the two lists
    Form2& f = Editor();
    for (QComboBox* box : {f.Combo1.get(), f.Combo2.get()}) {
        EXPECT_GT(box->count(), 0);
        // The list has entries, yet the box must still show its prompt and not the first of them.
        EXPECT_TRUE(box->currentText().startsWith("Select or create")) << box->currentText().toStdString();
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
    }
}

TEST_F(ItemEditorTest, TheScreenLooksAsDesigned) {
    Form2& f = Editor();
    EXPECT_EQ(f.Width(), Form2::kDesignWidth);
    EXPECT_EQ(f.Height(), Form2::kDesignHeight);
    // No two shown controls overlap, but a caption on its own button.
    QList<QWidget*> shown;
    // Only direct children are compared: they share one origin, so their geometries can be set
    // against each other, and parts inside a control, such as a combo box's own edit line, do not
    // count as overlaps.
    for (QWidget* w : f.Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) shown << w;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // The exception is narrow: both must be labels and one must lie wholly within the
            // other. Two labels that overlap only in part still fail.
            const bool captionOnButton = qobject_cast<QLabel*>(shown[i]) && qobject_cast<QLabel*>(shown[j]) &&
                                         (shown[i]->geometry().contains(shown[j]->geometry()) ||
                                          shown[j]->geometry().contains(shown[i]->geometry()));
            if (captionOnButton) continue;
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->metaObject()->className() << " " << shown[i]->geometry().x() << ","
                << shown[i]->geometry().y() << " / " << shown[j]->metaObject()->className() << " "
                << shown[j]->geometry().x() << "," << shown[j]->geometry().y();
        }
    // Takes pictures of the two screens for a look by eye, only when QV_GRAB is set; nothing is
    // checked here.
    if (!qEnvironmentVariableIsEmpty("QV_GRAB")) {
        f.Show();
        f.Window()->grab().save("/tmp/form2.png");
        screen<Form27>().Load();
        screen<Form27>().Window()->grab().save("/tmp/form27.png");
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A date box takes a date in the regional or the stored form, the stored one
// with a time of day another program may add; nothing else may follow it.
TEST(BoxDateTest, TakesADateAndNothingAfterIt) {
    // The 17th cannot be read as a month, so a reading that swapped day and month would not pass
    // for this date.
    const QDate day(2026, 12, 17);
    // An empty value means the whole text is refused. The date part alone is not enough: a "T"
    // with no time after it, an hour of 25 or stray letters make the text no date at all, while
    // outer blanks do no harm.
    const struct {
        QString text;
        std::optional<QDate> date;
    } cases[] = {
        {ShortDate(day), day},
        {"2026-12-17", day},
        {" 2026-12-17 ", day},
        {"2026-12-17 00:00:00", day},
        {"2026-12-17T08:30:00", day},
        {"2026-12-17 xyz", std::nullopt},
        {"2026-12-17x", std::nullopt},
        {"2026-12-17 25:00:00", std::nullopt},
        {"2026-12-17T", std::nullopt},
        {ShortDate(day) + " xyz", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(BoxDate(c.text), c.date);
    }
}

}  // namespace
}  // namespace qv
