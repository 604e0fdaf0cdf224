// The Cash Drawer Balance through the real screen: the count and its total
// at every change of a box, the slots the shop's denominations show, a
// CashBalance that cannot be read, and the denominations editor behind its
// right.

#include <QAction>
#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/passwords.h"
#include "reports/cash_drawer_form.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "ui/click_label.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "support/main_screen_access.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv::test {
namespace {

// The tests type into the boxes of Form58 as a user would and read back its total, its captions,
// the messages recorded and the CashBalance row. Settings and table rows are put in place before
// the form is first used, because it takes them in when it opens; ResetScreens or Unload makes it
// read them again. Changing a denomination needs editing to be granted first, which StartEditing
// does as the manager, and Update then writes the captions to the table.
class CashDrawerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UseFixedPasswordSalt();
        // Both are globals that tests below change and may leave changed, so each test starts from
        // two decimals and the dollar.
        DecimalPlaces = 2;
        CurrencySymbol = "$";
    }

    static Form58& D() { return screen<Form58>(); }
    // The messages shown, "title: text" each.
    static QStringList Messages() { return MessageTexts(); }
    // The box of a slot by its denomination as the seed row holds it.
    static QLineEdit* Count(const char* denomination) {
        // Captions are compared as text, so "1.00" finds the coin and "1" the bill. Where two
        // slots show the same denomination, the first one is returned, coins before bills.
        for (int slot = 0; slot < Form58::kSlots; ++slot)
            if (D().DenominationLabel(slot)->text() == denomination) return D().CountBox(slot);
        // The failure is recorded without ending the test, and a real box is returned so that
        // callers can still use the pointer.
        ADD_FAILURE() << "no slot of " << denomination;
        return D().Text24;
    }
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        // The table is opened just for its database, so the statement can be any, even one that
        // drops the table.
        auto t = OpenCashBalance();
        t.db().Execute(sql, params);
    }
    static QString Stored(const char* field) {
        // Opened anew at each call, so the value comes from the database and not from what the
        // form shows.
        auto t = OpenCashBalance();
        return t->Text(field);
    }
    // The slots shown, by their denominations, coins then bills.
    static QStringList ShownSlots() {
        QStringList shown;
        for (int slot = 0; slot < Form58::kSlots; ++slot) {
            // isHidden tells whether the widget itself was hidden, even when the form around it is
            // not on screen. A slot's label, symbol and count box must be shown or hidden
            // together.
            const bool label = !D().DenominationLabel(slot)->isHidden();
            EXPECT_EQ(!D().SymbolLabel(slot)->isHidden(), label) << slot;
            EXPECT_EQ(!D().CountBox(slot)->isHidden(), label) << slot;
            if (label) shown << D().DenominationLabel(slot)->text();
        }
        return shown;
    }
    // The Update button is there only during editing, so its state stands for the mode.
    static bool Editing() { return !D().ImgCom4->isHidden(); }
    static void SetSession(const TypedPassword& typed) { SetSessionPassword(typed); }
    static void SetManagerPass(const QString& stored) {
        auto t = OpenLocalSetup();
        // Edit has to come before the value is set, and Update is what stores it.
        t->Edit();
        t->SetValue("Managerpass", stored);
        t->Update();
    }
    static void AddEmployee(const char* number, const char* password, bool pass12) {
        auto t = OpenEmployee();
        // The password is stored as its hash, the form a typed password is checked against.
        t.db().Execute("INSERT INTO Employee (empnumber, EmpPass, pass12) VALUES (?1, ?2, ?3)",
                       {number, HashPassword(password), pass12 ? 1 : 0});
    }
    // Editing granted to the manager.
    static void StartEditing() {
        // This replaces any manager password and session set earlier. A test that needs another
        // session must set it after calling StartEditing.
        SetManagerPass(HashPassword("m9"));
        SetSession(TypedPassword("m9"));
        D().ccb->trigger();
        // Drops the message that grants the editing, and any shown before, so that a test then
        // sees only what its own steps bring.
        ClearRecordedMsgBoxes();
        // A failed assertion leaves only this function; the test that called it goes on.
        ASSERT_TRUE(Editing());
    }
};

TEST_F(CashDrawerTest, TheTotalAtEveryChange) {
    // The first case adds 3 * 0.25 + 2 * 20 + 10 + 100 = 150.75. A half in a count goes to the
    // even number, so 3.5 quarters make 1.00 and 2.5 ones make 2.00. Amounts are different: 7 *
    // 0.01 + 1.0005 = 1.0705 shows as 1.071.
    const struct {
        const char* name;
        int decimals;
        QList<std::pair<const char*, const char*>> typed;  // a count's denomination, or an amount box
        const char* total;
    } cases[] = {
        {"coins, bills, checks and the previous balance",
         2, {{"0.25", "3"}, {"20", "2"}, {"Text22", "10"}, {"Text21", "100"}}, "150.75"},
        {"a previous balance with cents", 2, {{"Text21", "100.50"}}, "100.50"},
        {"the card slips and the checks", 2, {{"Text23", "12.345"}, {"Text22", "0.01"}}, "12.36"},
        {"halves go to the even count: 3.5 counts 4, 2.5 counts 2", 2, {{"0.25", "3.5"}, {"1", "2.5"}}, "3.00"},
        {"a count below zero takes its bills off", 2, {{"20", "-1"}}, "-20.00"},
        {"letters, inf and nan count nothing", 2, {{"5", "abc"}, {"10", "inf"}, {"50", "nan"}, {"Text21", "inf"}},
         "0.00"},
        {"a count beyond any drawer's is not taken", 2, {{"100", "99999999999999999999"}, {"1", "3"}}, "3.00"},
        {"grouped amounts are read, and the total is grouped", 2, {{"Text21", "1,200.5"}, {"100", "12"}},
         "2,400.50"},
        {"three decimals", 3, {{"0.01", "7"}, {"Text23", "1.0005"}}, "1.071"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the counts of the case before would still be in the total. The
        // decimals are set before D() opens the form again.
        ResetScreens();
        DecimalPlaces = c.decimals;
        for (const auto& [where, text] : c.typed) {
            Form58& d = D();
            const QString w = QLatin1String(where);
            // A name that is none of the three amount boxes is taken for a denomination, so a
            // misspelt one fails in Count.
            QLineEdit* box = w == "Text21"   ? d.Text21.get()
                             : w == "Text22" ? d.Text22.get()
                             : w == "Text23" ? d.Text23.get()
                                             : Count(where);
            // Nothing is pressed afterwards: the change of text alone must bring the total up to
            // date.
            box->setText(text);
        }
        EXPECT_EQ(D().Text24->text(), c.total);
    }
}

// The Total Balance shows its figure whole, with every digit: a count or an
// amount that would take the total to 100,000,000 or beyond, either way, is
// not taken; its box holds again what it held, and the total stays.
TEST_F(CashDrawerTest, ACountTheTotalCannotShowWholeIsNotTaken) {
    const QString refusedCount =
        "Error: The Total Balance must stay below 100,000,000 either way: the count just typed is not taken!";
    const QString refusedAmount =
        "Error: The Total Balance must stay below 100,000,000 either way: the amount just typed is not taken!";
    // The limit itself is already too much: 5,000,000 * 20 is exactly 100,000,000 and is refused,
    // while 4,999,999 * 20 = 99,999,980 stands. A refused count goes back to what its box held,
    // "0" or the last count taken, and a refused amount to "0.00". With 1e307 hundreds the product
    // passes the largest double, and such an overflow must be refused like any other.
    const struct {
        const char* name;
        int decimals;
        QList<std::pair<const char*, const char*>> typed;  // a count's denomination, or an amount box
        const char* total;
        QStringList messages;
        const char* lastBox;  // the text the last box typed into holds
    } cases[] = {
        {"a million twenties", 2, {{"20", "1000000"}}, "20,000,000.00", {}, "1000000"},
        {"five million twenties", 2, {{"20", "5000000"}}, "0.00", {refusedCount}, "0"},
        {"typed a digit at a time, the digit too many", 2,
         {{"20", "4"}, {"20", "49"}, {"20", "499"}, {"20", "4999"}, {"20", "49999"}, {"20", "499999"},
          {"20", "4999999"}, {"20", "49999999"}},
         "99,999,980.00", {refusedCount}, "4999999"},
        {"below zero alike", 2, {{"20", "-4999999"}, {"20", "-49999999"}}, "-99,999,980.00", {refusedCount},
         "-4999999"},
        {"the largest total, and a cent more", 2, {{"Text21", "99,999,999.99"}, {"0.01", "1"}}, "99,999,999.99",
         {refusedCount}, "0"},
        {"an amount of a million millions", 2, {{"Text22", "1e12"}}, "0.00", {refusedAmount}, "0.00"},
        {"an amount of 1e308", 2, {{"Text23", "1e308"}}, "0.00", {refusedAmount}, "0.00"},
        {"a count of 1e308", 2, {{"100", "1e308"}}, "0.00", {refusedCount}, "0"},
        {"a count too large for a double's product", 2, {{"100", "1e307"}, {"50", "-1e307"}}, "0.00",
         {refusedCount, refusedCount}, "0"},
        {"the widest total with three decimals", 3, {{"Text21", "-99,999,999.999"}}, "-99,999,999.999", {},
         "-99,999,999.999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        ClearRecordedMsgBoxes();
        DecimalPlaces = c.decimals;
        // Kept beyond the inner loop, so that the box typed into last can be checked for its
        // restored text.
        QLineEdit* box = nullptr;
        for (const auto& [where, text] : c.typed) {
            Form58& d = D();
            const QString w = QLatin1String(where);
            box = w == "Text21"   ? d.Text21.get()
                  : w == "Text22" ? d.Text22.get()
                  : w == "Text23" ? d.Text23.get()
                                  : Count(where);
            box->setText(text);
        }
        EXPECT_EQ(D().Text24->text(), c.total);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(box->text(), c.lastBox);
    }
    // The last case left three decimals, and the form opened next would take them over.
    DecimalPlaces = 2;

    // A denomination that would take the count's total beyond is not taken
    // either; Clear All then brings any count back to zero.
    ResetScreens();
    ClearRecordedMsgBoxes();
    // The count is worth 20,000,000 now. At 100 each it would be exactly 100,000,000, so that
    // denomination is refused; at 99 each it is 99,000,000 and passes.
    Count("20")->setText("1000000");
    StartEditing();
    QStringList prompts;
    // The answer has to wait before the click, since the click itself opens the input box.
    AnswerInputBoxes({"100"}, &prompts);
    D().Label30->clicked();
    EXPECT_EQ(D().Label30->text(), "20");
    EXPECT_EQ(Messages(), QStringList{"Error: The Total Balance must stay below 100,000,000 either way: the "
                                      "denomination just typed is not taken!"});
    ClearRecordedMsgBoxes();
    AnswerInputBoxes({"99"}, &prompts);
    D().Label30->clicked();
    EXPECT_EQ(D().Label30->text(), "99");
    // Any change makes the total anew with the new denomination: 1,000,000 * 99 + 1.
    D().Text22->setText("1");
    EXPECT_EQ(D().Text24->text(), "99,000,001.00");
    // Clearing empties the boxes from a total close to the limit, and no step of it may set off a
    // refusal.
    D().ImgCom3_Click();
    EXPECT_EQ(D().Text24->text(), "0.00");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CashDrawerTest, OpensWithTheShopsSlotsAndAZeroCount) {
    // Set before D(), because the symbol labels are filled when the form opens.
    CurrencySymbol = "€";
    Form58& d = D();
    // Six coins and seven bills are in use. The loop below goes through all kSlots, so the hidden
    // slots must hold a zero count and the symbol as well.
    EXPECT_EQ(ShownSlots(), QStringList({"0.01", "0.05", "0.10", "0.25", "0.50", "1.00", "1", "2", "5", "10", "20",
                                         "50", "100"}));
    for (int slot = 0; slot < Form58::kSlots; ++slot) {
        EXPECT_EQ(d.CountBox(slot)->text(), "0");
        EXPECT_EQ(d.SymbolLabel(slot)->text(), "€");
    }
    for (QLabel* l : {d.Label42.get(), d.Label44.get(), d.Label45.get(), d.Label47.get()}) EXPECT_EQ(l->text(), "€");
    for (QLineEdit* box : {d.Text21.get(), d.Text22.get(), d.Text23.get(), d.Text24.get()})
        EXPECT_EQ(box->text(), "0.00");
    EXPECT_TRUE(d.Text24->isReadOnly());
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(d.Label53->isHidden());
    EXPECT_EQ(d.ccb->text(), "Customize Coins/Bills Denomination");
    EXPECT_TRUE(Messages().isEmpty());

    // Left and opened again: a count of nothing.
    Count("20")->setText("4");
    d.Text21->setText("3");
    d.Unload();
    EXPECT_FALSE(d.IsLoaded());
    // Using the form after Unload opens it afresh; the reference d stays good for this.
    EXPECT_EQ(Count("20")->text(), "0");
    EXPECT_EQ(d.Text21->text(), "0.00");
    EXPECT_EQ(d.Text24->text(), "0.00");
}

TEST_F(CashDrawerTest, ThreeDecimalsOpenWithThemAndClearAllGivesTwo) {
    DecimalPlaces = 3;
    Form58& d = D();
    for (QLineEdit* box : {d.Text21.get(), d.Text22.get(), d.Text23.get(), d.Text24.get()})
        EXPECT_EQ(box->text(), "0.000");
    Count("1")->setText("2");
    d.Text22->setText("4.5");
    EXPECT_EQ(d.Text24->text(), "6.500");
    // Clear All writes "0.00" whatever DecimalPlaces says. The next change formats the total with
    // three decimals again, so one cent shows as 0.010.
    d.ImgCom3_Click();
    for (int slot = 0; slot < Form58::kSlots; ++slot) EXPECT_EQ(d.CountBox(slot)->text(), "0");
    for (QLineEdit* box : {d.Text21.get(), d.Text22.get(), d.Text23.get(), d.Text24.get()})
        EXPECT_EQ(box->text(), "0.00");
    Count("0.01")->setText("1");
    EXPECT_EQ(d.Text24->text(), "0.010");
}

TEST_F(CashDrawerTest, OnlyDenominationsAboveZeroShowTheirSlots) {
    // Text that is no number, an empty value, one below zero and inf show no slot, and neither
    // does 1e13, although it is above zero. ' 200 ' keeps its blanks in the caption but counts as
    // 200. The total of 200 + 5 * 0.001 = 200.005 then shows as 200.01.
    Sql("UPDATE CashBalance SET coin1 = 'abc', coin2 = '-0.05', coin7 = '0.001', bill1 = '', bill8 = ' 200 ',"
        " bill9 = 'inf', bill10 = '1e13'");
    EXPECT_EQ(ShownSlots(), QStringList({"0.10", "0.25", "0.50", "1.00", "0.001", "2", "5", "10", "20", "50", "100",
                                         " 200 "}));
    Count(" 200 ")->setText("1");
    Count("0.001")->setText("5");
    EXPECT_EQ(D().Text24->text(), "200.01");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CashDrawerTest, ACashBalanceThatCannotBeReadIsToldAndTheCountWorks) {
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"no row", "DELETE FROM CashBalance"},
        {"no table", "DROP TABLE CashBalance"},
    };
    // The order matters: the second case drops the table the first one only emptied, and a DELETE
    // after the DROP would find no table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        Sql(c.sql);
        ResetScreens();
        Form58& d = D();
        // Loaded outright, so that the message is there before it is looked for.
        d.Load();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages().at(0).startsWith("Error: ")) << qPrintable(Messages().at(0));
        EXPECT_TRUE(Messages().at(0).contains("CashBalance")) << qPrintable(Messages().at(0));
        EXPECT_TRUE(ShownSlots().isEmpty());
        // No slot is shown, but the amount boxes do not depend on the table and still make a
        // total.
        d.Text21->setText("5");
        EXPECT_EQ(d.Text24->text(), "5.00");

        // Update stores nothing it never read, and the row is not made up.
        StartEditing();
        // The form never read a row, so Update ends the editing without a message. A row that was
        // read and then vanished is an error instead, as a later test shows.
        d.ImgCom4_Click();
        EXPECT_FALSE(Editing());
        EXPECT_TRUE(Messages().isEmpty());
    }
}

TEST_F(CashDrawerTest, TheEditorIsOpenToPass12AndTheManagerOnly) {
    AddEmployee("2", "2222", false);
    AddEmployee("3", "3333", true);
    SetManagerPass(HashPassword("m9"));
    const QString granted =
        "Restaurant Quorvel: To customize the coins and bills, click on their respective numbers to change "
        "them.\rOnce done with all the changes, click the Update button";
    // The manager is known by password alone: an employee without the right passes when the two
    // passwords are equal. With passwords switched off, the stored value is the plain word and not
    // a hash. A session without any password is refused.
    const struct {
        const char* name;
        TypedPassword session;
        QString managerPass;
        bool granted;
    } cases[] = {
        {"an employee without the right", TypedPassword("2222"), HashPassword("m9"), false},
        {"an employee with the right", TypedPassword("3333"), HashPassword("m9"), true},
        {"the manager", TypedPassword("m9"), HashPassword("m9"), true},
        {"an employee without the right whose password is the manager's", TypedPassword("2222"), HashPassword("2222"),
         true},
        {"passwords switched off", TypedPassword::PasswordsDisabled(), "disabled", true},
        {"no password at all", TypedPassword(), HashPassword("m9"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreens();
        ClearRecordedMsgBoxes();
        // Both are set before the click, because access is decided at each click and not when the
        // form opens.
        SetManagerPass(c.managerPass);
        SetSession(c.session);
        D().ccb->trigger();
        EXPECT_EQ(Messages(), QStringList{c.granted ? granted : "Error: Access Denied!"});
        EXPECT_EQ(Editing(), c.granted);
        EXPECT_EQ(!D().Label53->isHidden(), c.granted);
        EXPECT_TRUE(D().ClkImgCom4->isHidden());
        if (c.granted) {
            EXPECT_EQ(RecordedMsgBoxes().at(0).icon, vbInformation);
        }
    }
    // Refused while editing: the editing goes on.
    StartEditing();
    // Changed only now, as StartEditing puts the manager's session in place.
    SetSession(TypedPassword("2222"));
    D().ccb->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_TRUE(Editing());
}

TEST_F(CashDrawerTest, ADenominationIsAskedForOnlyWhileEditing) {
    QStringList prompts, defaults;
    D().Label4->clicked();  // no input box waits: one would fail the test
    EXPECT_EQ(D().Label4->text(), "0.05");

    StartEditing();
    // The cases build on each other. The first makes the caption 0.10, the next four must leave it
    // so, and the last stores 0.2 without its blanks. An empty answer is not a Cancel: it changes
    // nothing and says nothing, while Cancel, a null string, brings a message.
    const struct {
        QString answer;
        const char* caption;
        QStringList messages;
    } cases[] = {
        {"0.10", "0.10", {}},
        {"abc", "0.10", {}},
        {"inf", "0.10", {}},
        {"", "0.10", {}},
        {kCancel, "0.10", {"Operation Canceled!: Operation Canceled!"}},
        {" 0.2 ", "0.2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.isNull() ? "Cancel" : qPrintable(c.answer));
        ClearRecordedMsgBoxes();
        prompts.clear();
        defaults.clear();
        // The input box must offer the present caption as its default, so it is read before the
        // click changes it.
        const QString before = D().Label4->text();
        AnswerInputBoxes({c.answer}, &prompts, &defaults);
        D().Label4->clicked();
        EXPECT_EQ(prompts, QStringList{"Please input the new amount:"});
        EXPECT_EQ(defaults, QStringList{before});
        EXPECT_EQ(D().Label4->text(), c.caption);
        EXPECT_EQ(Messages(), c.messages);
        // The flag is shared by all input boxes; left set after a Cancel, it would tell the next
        // caller of a Cancel that never happened.
        EXPECT_FALSE(InputBoxCancelled);
    }
    EXPECT_EQ(Stored("coin2"), "0.05") << "nothing stored before Update";
}

TEST_F(CashDrawerTest, UpdateStoresTheDenominationsForTheNextOpening) {
    StartEditing();
    // Answers are used up in the order of the clicks: 0.10 for the first label, 0 for the second.
    AnswerInputBoxes({"0.10", "0"}, nullptr);
    D().Label4->clicked();   // coin 2
    D().Label12->clicked();  // coin 6 to nothing
    // The count takes the new value at its next change.
    Count("0.10")->setText("3");
    // Two slots now show 0.10, and Count finds the changed one, coin 2, first: 3 * 0.10.
    EXPECT_EQ(D().Text24->text(), "0.30");
    D().Label53->clicked();
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(D().Label53->isHidden());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Stored("coin2"), "0.10");
    EXPECT_EQ(Stored("coin6"), "0");
    EXPECT_EQ(Stored("coin1"), "0.01");
    EXPECT_FALSE(D().Label12->isHidden()) << "a slot set to 0 keeps its row until the next opening";

    D().Unload();
    // Coin 6 was stored as 0 and is gone, and 0.10 appears twice because equal denominations are
    // not merged.
    EXPECT_EQ(ShownSlots(), QStringList({"0.01", "0.10", "0.10", "0.25", "0.50", "1", "2", "5", "10", "20", "50",
                                         "100"}));
}

TEST_F(CashDrawerTest, UpdateWritesEveryDenominationAsShown) {
    StartEditing();
    AnswerInputBoxes({"0.10"}, nullptr);
    D().Label4->clicked();
    // Another register of the shop stores its own change in between: the
    // one that saves last sets every denomination.
    Sql("UPDATE CashBalance SET bill1 = '3', coin2 = '0.07', coin9 = '9'");
    // Update writes the captions without comparing them with the row, so 0.07, 3 and 9 stored in
    // between are all overwritten.
    D().ImgCom4_Click();
    EXPECT_EQ(Stored("coin2"), "0.10");
    EXPECT_EQ(Stored("bill1"), "1");
    EXPECT_EQ(Stored("coin9"), "0.00") << "a slot not in use is written too";

    // An Update without a change rewrites the row and ends the editing.
    StartEditing();
    // Changed behind the form's back again. The 4 must give way to the 2 on the form even though
    // no denomination was edited.
    Sql("UPDATE CashBalance SET bill2 = '4'");
    D().ImgCom4_Click();
    EXPECT_FALSE(Editing());
    EXPECT_EQ(Stored("bill2"), "2");
    EXPECT_EQ(Stored("coin2"), "0.10");
}

TEST_F(CashDrawerTest, AnUpdateThatCannotBeStoredIsToldAndTheEditingGoesOn) {
    StartEditing();
    AnswerInputBoxes({"0.10"}, nullptr);
    D().Label4->clicked();
    // The row goes after the form has read it, so Update has values to store but nowhere to put
    // them.
    Sql("DELETE FROM CashBalance");
    D().Label53->clicked();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().at(0).contains("CashBalance")) << qPrintable(Messages().at(0));
    // The editing stays open and the caption keeps 0.10, so the change is not lost and Update can
    // be tried again.
    EXPECT_TRUE(Editing());
    EXPECT_EQ(D().Label4->text(), "0.10");
}

TEST_F(CashDrawerTest, CaptionsInAnotherLanguage) {
    // The language and its phrases must be in place before D(), since the captions are set as the
    // form opens.
    LanguageName = "Deutsch";
    const QList<std::pair<const char*, const char*>> phrases = {
        {"C.ccb", "Stückelung anpassen"}, {"C.Coins", "Münzen"},   {"AtoB.Bills", "Scheine"},
        {"PmtoR.Previous", "Vorheriger Bestand"}, {"C.CheckAmount", "Schecks"}, {"C.Credit", "Karten"},
        {"TitoT.tB", "Bestand"},          {"UtoZ.Update", "Speichern"}, {"C.ClearAll", "Leeren"},
        {"KtoN.MainMenu", "Hauptmenü"},   {"TitoT.TCTC", "Zum Ändern tippen"}, {"O.ODW", "Dann Speichern"},
        {"Pl_ItoPl.PITNA", "Neuer Betrag"}, {"O.OCanceled", "Abgebrochen"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    Form58& d = D();
    EXPECT_EQ(d.ccb->text(), "Stückelung anpassen");
    // The form adds the colon after the words for coins and bills itself; the phrases hold none.
    const QList<std::pair<QLabel*, QString>> expected = {
        {d.Label49, "Münzen:"},  {d.Label50, "Scheine:"},  {d.Label41, "Vorheriger Bestand"},
        {d.Label43, "Schecks"},  {d.Label46, "Karten"},    {d.Label48, "Bestand"},
        {d.Label53, "Speichern"}, {d.Label51, "Leeren"},    {d.Label52, "Hauptmenü"}};
    for (const auto& [label, text] : expected) EXPECT_EQ(label->text(), text) << qPrintable(label->objectName());

    StartEditing();
    // A click while already editing shows the instructions once more. StartEditing has cleared its
    // own copy, so exactly one is expected, made of two phrases joined by a full stop and a line
    // break.
    d.ccb->trigger();
    EXPECT_EQ(Messages(), QStringList{"Restaurant Quorvel: Zum Ändern tippen.\rDann Speichern"});
    ClearRecordedMsgBoxes();
    QStringList prompts;
    AnswerInputBoxes({kCancel}, &prompts);
    d.Label4->clicked();
    EXPECT_EQ(prompts, QStringList{"Neuer Betrag:"});
    // One phrase with an exclamation mark serves as both the title and the text.
    EXPECT_EQ(Messages(), QStringList{"Abgebrochen!: Abgebrochen!"});
}

TEST_F(CashDrawerTest, OpenedFromTheMenuWithoutARightAndBroughtForward) {
    StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("cdb");
    ASSERT_TRUE(entry->isEnabled());
    // This password belongs to no employee and is not the manager's, so the entry opening shows
    // that counting needs no right, unlike the denominations editor.
    SetSession(TypedPassword("nobody"));
    entry->trigger();
    EXPECT_TRUE(MessagesBesidesDisplayWarning().isEmpty());
    ASSERT_TRUE(D().Visible());
    Count("5")->setText("2");
    // Choosing the entry again must show the form that is already open; loading it anew would set
    // the count back to 0.
    entry->trigger();
    EXPECT_EQ(Count("5")->text(), "2") << "chosen again while open: the same count";
    // Leaving unloads the form, so the next opening starts from zero, and the main screen is there
    // again.
    D().ImgCom1_Click();
    EXPECT_FALSE(D().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

}  // namespace
}  // namespace qv::test
