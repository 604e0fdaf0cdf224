// The register screen: its load, the scratch table it resets, its lists, and
// Add and Delete of an account.

#include <QAction>
#include <QCalendarWidget>

#include "accounting/accounting_records.h"
#include "db/schema.h"
#include "accounting/accounting_fixture.h"
#include "dialogs/yes_no_box.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Drives the register screen by calling its handlers directly and compares its boxes, lists and
// grid with the stored entries. Tests usually add entries first, because the lists are filled when
// the screen loads, then open the screen, choose an account and act. The helpers at the top look
// into the local database file, where the load remakes the scratch table that holds the chosen
// account's rows. Questions and input boxes are given their answers before the click that raises
// them, and messages are recorded for comparison.
QStringList LocalColumns(const QString& table) {
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    QStringList names;
    local.db().ForEachRow(QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"), {table},
                          [&names](const QVariantList& r) { names << r.at(0).toString() + QLatin1Char(' ') + r.at(1).toString(); });
    return names;
}

int LocalRows(const QString& table) {
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    // A table name cannot be bound as a parameter in SQL, so it is quoted into the text.
    return local.db().SelectValue(QStringLiteral("SELECT count(*) FROM ") + schema::Quoted(table)).toInt();
}

// Compared as a list, so the order of the columns and the letter case of names and types count
// too, such as the small w in withdrawal.
QStringList RegisterLayout() {
    return {"AccountID TEXT", "Date TEXT",  "Checkid TEXT",  "Payee TEXT",   "Description TEXT",
            "Deposit REAL",   "withdrawal REAL", "balance REAL", "Category TEXT", "cleared TEXT",
            "EntryRow INTEGER"};
}

TEST_F(AccountingTest, OpensFromBothMenuEntriesInItsDesignedState) {
    AddEntry({.account = "Checking", .withdrawal = 20, .payee = "ACME Rent", .category = "Rent"});
    AddEntry({.account = "Bank", .deposit = 500, .payee = "Employer", .category = "none"});
    // The same account and payee as the first entry in other letters: three entries, but two
    // accounts and two payees for the lists.
    AddEntry({.account = "checking", .withdrawal = 5, .payee = "acme rent"});
    StartMainScreenWithoutPasswords();
    // The screen is closed at the end of each pass, so the second menu entry has to load it anew
    // and reach the same state.
    for (const char* entry : {"Acc", "cc"}) {
        SCOPED_TRACE(entry);
        QAction* action = MainMenuEntry(QLatin1String(entry));
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        Form33& f = screen<Form33>();
        ASSERT_TRUE(f.IsLoaded());
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.Combo1->currentText(), "Choose Account");
        EXPECT_EQ(f.Text3->text(), "3/14/2026");
        EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2026, 3, 14));
        EXPECT_FALSE(f.ImgOpt1->isHidden()) << "Withdrawal chosen";
        EXPECT_TRUE(f.ImgOpt2->isHidden());
        EXPECT_TRUE(f.ImgOpt3->isHidden());
        EXPECT_TRUE(f.ImgChk1->isHidden()) << "Cleared unticked";
        // The controls are of different classes, and the braced list needs one common type, hence
        // the casts to QWidget.
        for (QWidget* hidden : {static_cast<QWidget*>(f.Combo4.get()), static_cast<QWidget*>(f.Combo5.get()),
                                static_cast<QWidget*>(f.Label7.get()), static_cast<QWidget*>(f.Label8.get()),
                                static_cast<QWidget*>(f.DataGrid1.get()), static_cast<QWidget*>(f.MonthView1.get())})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_FALSE(f.Text5->isHidden()) << "the quick view";
        EXPECT_FALSE(f.EditingEntry);
        EXPECT_FALSE(f.RegisterGridFocused);
        // Each distinct value once, whatever its letter case; "none" too.
        EXPECT_EQ(ListOf(f.Combo1), QStringList({"Bank", "Checking"}));
        EXPECT_EQ(ListOf(f.Combo4), ListOf(f.Combo1));
        EXPECT_EQ(ListOf(f.Combo5), ListOf(f.Combo1));
        // Only the number is checked, not which spelling of the ACME payee the list keeps.
        EXPECT_EQ(ListOf(f.Combo2).size(), 2);
        EXPECT_EQ(ListOf(f.Combo3), QStringList({"none", "Rent"}));
        for (QComboBox* box : {f.Combo2.get(), f.Combo3.get(), f.Combo4.get(), f.Combo5.get()})
            EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(LocalRows("AccountingTemp"), 0) << "no rows until an account is chosen";
        f.ImgCom1_Click();
        EXPECT_FALSE(f.IsLoaded());
    }
    EXPECT_TRUE(MessagesBesidesDisplayWarning().isEmpty());
}

TEST_F(AccountingTest, TheLoadGivesTheScratchTableItsRegisterLayout) {
    // Each statement batch spoils the local file in another way before a load. The first three
    // begin by dropping AccountingTemp, so they also need the load of the pass before to have put
    // the table back.
    const struct {
        const char* name;
        const char* make;
    } cases[] = {
        {"made by a bare copy, without balance",
         "DROP TABLE AccountingTemp; CREATE TABLE AccountingTemp AS SELECT * FROM Accounting;"
         " INSERT INTO AccountingTemp (AccountID, Payee) VALUES ('Old', 'x')"},
        {"an extra column and wrong types",
         "DROP TABLE AccountingTemp; CREATE TABLE AccountingTemp (AccountID INTEGER, Checkid INTEGER, extra TEXT);"
         " INSERT INTO AccountingTemp VALUES (1, 2, 'x')"},
        {"none at all", "DROP TABLE AccountingTemp"},
        {"a left-over recall table beside it", "CREATE TABLE AccountingTemp2 (x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block closes this connection before the screen opens the same file.
            auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
            local.db().Execute(QLatin1String(c.make));
        }
        Form33& f = Open();
        ASSERT_TRUE(f.IsLoaded());
        EXPECT_EQ(LocalColumns("AccountingTemp"), RegisterLayout());
        // The rows put in by the first two cases must be gone: the load empties the table as well
        // as giving it its columns.
        EXPECT_EQ(LocalRows("AccountingTemp"), 0);
        f.Unload();
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(AccountingTest, ALoadThatFailsTwiceSaysWhyAndCloses) {
    // A view of that name cannot be dropped as a table, by the load nor by its
    // second try.
    {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        local.db().Execute("DROP TABLE AccountingTemp; CREATE VIEW AccountingTemp AS SELECT 1 AS x");
    }
    Form33& f = Open();
    EXPECT_FALSE(f.IsLoaded());
    // Asserted, since the lines below read the first message. One message is expected although the
    // load tries twice.
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().at(0).title, "Error");
    EXPECT_EQ(RecordedMsgBoxes().at(0).icon, vbCritical);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(AccountingTest, AddPutsANameIntoTheThreeAccountListsOnly) {
    AddEntry({.account = "Checking", .withdrawal = 20});
    Form33& f = Open();
    QStringList prompts;
    // A cancelled prompt must leave the lists and the account box as they were, and must not leave
    // InputBoxCancelled set.
    AnswerInputBoxes({kCancel}, &prompts);
    f.ImgCom8_Click();
    EXPECT_EQ(prompts, QStringList({"Enter the name of this account:"}));
    EXPECT_EQ(MessageTexts(), QStringList({"Operation Canceled!: Operation Canceled!"}));
    EXPECT_FALSE(InputBoxCancelled);
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Checking"}));
    EXPECT_EQ(f.Combo1->currentText(), "Choose Account");

    // Checking comes last, so that its register is the one in the grid when the rows are counted
    // after the loop.
    for (const QString& name : {QStringLiteral("Savings"), QString(QLatin1String("")), QStringLiteral("Checking")}) {
        SCOPED_TRACE(name.toStdString());
        ClearRecordedMsgBoxes();
        // Read anew in each pass because the list grows: it holds 1 name before the first pass and
        // 4 after the last. The From and To lists are held to the same content as the account
        // list.
        const QStringList before = ListOf(f.Combo1);
        AnswerInputBoxes({name}, &prompts);
        f.ImgCom8_Click();
        for (QComboBox* box : {f.Combo1.get(), f.Combo4.get(), f.Combo5.get()})
            EXPECT_EQ(ListOf(box), before + QStringList{name}) << "untested, duplicates too";
        EXPECT_EQ(MessageTexts(), QStringList({"Information: In order for the new account to be saved, you must enter "
                                               "at least one transaction now. Like an initial depost."}));
        EXPECT_EQ(f.Combo1->currentText(), name);
        EXPECT_FALSE(f.DataGrid1->isHidden());
        EXPECT_EQ(f.Combo4->currentText(), "") << "the From and To boxes keep their texts";
    }
    EXPECT_EQ(GridRows(f).size(), 1) << "Checking's register";
    EXPECT_EQ(StoredEntries().size(), 1) << "nothing stored";
}

// An account is every spelling the register folds into it (any letter in
// either case, blanks around it): Delete removes them all, after a question
// that says how many entries go, so that no spelling comes back with its
// part of the balance.
TEST_F(AccountingTest, DeleteOfAnAccountRemovesEveryEntryTheRegisterShowsForIt) {
    // Seven entries in all: three that fold into Checking, three into Ärzte and one for Bank. The
    // letters outside ASCII matter, because SQLite's own case folding covers ASCII only.
    AddEntry({.account = "Checking", .withdrawal = 20});
    AddEntry({.account = "CHECKING", .withdrawal = 30});
    AddEntry({.account = "Bank", .deposit = 10});
    AddEntry({.account = "Checking", .deposit = 40});
    AddEntry({.account = QString::fromUtf8("Ärzte"), .deposit = 10});
    AddEntry({.account = QString::fromUtf8("ärzte"), .deposit = 5});
    AddEntry({.account = QString::fromUtf8("ÄRZTE "), .withdrawal = 2});
    Form33& f = Open();
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Bank", "Checking", QString::fromUtf8("Ärzte")}));

    QString question;
    // Answered with No first: the question must already count the CHECKING entry, and all seven
    // entries must stay.
    AnswerYesNo(false, &question);
    f.Combo1->setEditText("Checking");
    f.ImgCom9_Click();
    EXPECT_EQ(question, "Are you sure you want to do this? \r\n3 entries of the account \"Checking\" will be "
                        "deleted.");
    EXPECT_EQ(StoredEntries().size(), 7);

    // The prompt names no account: nothing goes.
    AnswerYesNo(true, &question);
    f.Combo1->setEditText("Choose Account");
    f.ImgCom9_Click();
    EXPECT_EQ(question, "Are you sure you want to do this? \r\nThe account \"Choose Account\" has no entries "
                        "stored.");
    EXPECT_EQ(StoredEntries().size(), 7);

    const QString aerzte = QString::fromUtf8("Ärzte");
    // The account is chosen by one spelling and shows the rows of all three: 10 + 5 - 2 = 13.00 as
    // the last balance.
    ChooseAccount(f, aerzte);
    ASSERT_EQ(GridRows(f).size(), 3);
    EXPECT_TRUE(GridRows(f).last().contains("|13.00|")) << GridRows(f).join("\n").toStdString();
    AnswerYesNo(true, &question);
    f.ImgCom9_Click();
    EXPECT_EQ(question, QString::fromUtf8("Are you sure you want to do this? \r\n3 entries of the account "
                                          "\"Ärzte\" will be deleted."));
    // Searched without its first letter, so that the check does not depend on how the capital and
    // small umlaut compare.
    EXPECT_EQ(StoredEntries().filter(QString::fromUtf8("rzte"), Qt::CaseInsensitive), QStringList{})
        << "every spelling gone";
    // 7 entries less the 3 of Ärzte.
    EXPECT_EQ(StoredEntries().size(), 4);
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Bank", "Checking"}));
    EXPECT_EQ(f.Combo1->currentText(), "Choose Account");
    EXPECT_TRUE(GridRows(f).isEmpty());

    AnswerYesNo(true);
    // Typed in small letters with blanks around it, which must reach the same three entries as
    // Checking; 4 - 3 leaves the one of Bank.
    ChooseAccount(f, " checking ");
    f.ImgCom9_Click();
    const QStringList left = StoredEntries();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.at(0).startsWith("Bank|"));
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Bank"}));
    // Delete takes the name out of the account list alone. The From and To lists still offer the
    // deleted accounts.
    EXPECT_EQ(ListOf(f.Combo4), QStringList({"Bank", "Checking", aerzte})) << "until the next load";
    EXPECT_EQ(ListOf(f.Combo5), QStringList({"Bank", "Checking", aerzte}));

    // The last entries of the table go as well.
    AnswerYesNo(true);
    // The name is only typed and the account not chosen, so Delete has to go by the text of the
    // box.
    f.Combo1->setEditText("Bank");
    f.ImgCom9_Click();
    EXPECT_TRUE(StoredEntries().isEmpty());
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// An entry another register adds to the account, or changes, while the
// question is open is not deleted unseen: nothing goes, the register shows
// the account as stored and says why.
TEST_F(AccountingTest, DeleteOfAnAccountChangedWhileAskedDeletesNothing) {
    AddEntry({.account = "Checking", .withdrawal = 20});
    AddEntry({.account = "Bank", .deposit = 10});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    // Runs while the question is open. The entry is stored before the button is clicked, so the
    // change falls between the count shown in the question and the delete itself.
    WhenModal("Form44", [](Screen& s) {
        AddEntry({.account = "CHECKING", .deposit = 5, .payee = "Other register"});
        static_cast<Form44&>(s).ImgCom1_Click();
    });
    f.ImgCom9_Click();
    EXPECT_EQ(MessagePrompts(), QStringList{"The account \"Checking\" was changed at another register after it was "
                                            "shown here: nothing was deleted.\r\nIt is shown again as it is stored "
                                            "now; delete it again if it is still to go."});
    EXPECT_EQ(StoredEntries().size(), 3);
    // The new entry is spelled CHECKING and still belongs to the account shown, so the grid has
    // two rows; the third stored entry is Bank's.
    EXPECT_EQ(GridRows(f).size(), 2) << "the account as stored now";
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Bank", "Checking"}));

    ClearRecordedMsgBoxes();
    AnswerYesNo(true);
    // The register now shows what is stored, so the same click goes through and takes both
    // entries, leaving Bank's.
    f.ImgCom9_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(StoredEntries().size(), 1);
}

TEST_F(AccountingTest, KindOptionsShowTheirBoxesAndEmptyTheEntry) {
    Form33& f = Open();
    // The order matters: a newly opened register stands on Withdrawal, so starting with Transfer
    // makes each click a real change, and the last one returns to the start. The number chosen is
    // the index into the arrays of marks below.
    const struct {
        void (Form33::*click)();
        int chosen;
        const char* payeeCaption;
        bool fromTo;
    } cases[] = {
        {&Form33::ImgUnOpt3_Click, 2, "Pay to :", true},
        {&Form33::ImgUnOpt2_Click, 1, "From :", false},
        {&Form33::ImgUnOpt1_Click, 0, "Pay to :", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The boxes are filled and Cleared is ticked before the click; otherwise their being empty
        // afterwards would prove nothing.
        Fill(f, {.payee = "Baker", .date = "1/2/2026", .amount = "5", .memo = "m", .check = "7"});
        f.ImgUnChk1_Click();
        (f.*c.click)();
        // Each option is a pair of labels, one for chosen and one for not chosen, of which exactly
        // one may be visible. For Transfer, index 2, ImgOpt3 shows and ImgUnOpt3 is hidden.
        const Ctl<ClickLabel>* on[] = {&f.ImgOpt1, &f.ImgOpt2, &f.ImgOpt3};
        const Ctl<ClickLabel>* off[] = {&f.ImgUnOpt1, &f.ImgUnOpt2, &f.ImgUnOpt3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*on[i])->isHidden(), i != c.chosen);
            EXPECT_EQ((*off[i])->isHidden(), i == c.chosen);
        }
        EXPECT_EQ(f.Label1->text(), c.payeeCaption);
        // The From and To boxes belong to a transfer only, so they have to go again when the kind
        // changes back.
        EXPECT_EQ(f.Combo5->isHidden(), !c.fromTo);
        EXPECT_EQ(f.Combo4->isHidden(), !c.fromTo);
        EXPECT_EQ(f.Combo2->currentText(), "");
        EXPECT_EQ(f.Text4->text(), "");
        EXPECT_EQ(f.Text1->text(), "");
        EXPECT_EQ(f.Text2->text(), "");
        // The date box is not emptied like the others but put back to the day's date, in place of
        // the 1/2/2026 filled in.
        EXPECT_EQ(f.Text3->text(), "3/14/2026");
        EXPECT_TRUE(f.ImgChk1->isHidden());
    }
}

TEST_F(AccountingTest, TheCalendarPutsItsDateIntoTheDateBox) {
    Form33& f = Open();
    f.ImgCom6_Click();
    EXPECT_FALSE(f.MonthView1->isHidden());
    f.MonthView1->setSelectedDate(QDate(2025, 12, 31));
    // Called by hand because setting the date from code does not count as a click on the calendar.
    f.MonthView1_DateClick();
    EXPECT_EQ(f.Text3->text(), "12/31/2025");
    EXPECT_TRUE(f.MonthView1->isHidden());
}

TEST_F(AccountingTest, EnterInTheAmountBoxSubmitsOnlyWhenItHoldsSomething) {
    AddEntry({.account = "Checking", .withdrawal = 20});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    Fill(f, {.payee = "Baker"});
    // The amount is still empty here, so Enter must do nothing at all: a Submit would have raised
    // the amount message.
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(StoredEntries().size(), 1);
    // Typed key by key into the same box; with a payee and an account present, the second Enter
    // stores the entry.
    QTest::keyClicks(f.Text4, "12.5");
    QTest::keyClick(f.Text4, Qt::Key_Return);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(StoredEntries().size(), 2);
    EXPECT_EQ(f.Text4->text(), "");
}

TEST_F(AccountingTest, OtherLanguagesTranslateTheCaptions) {
    // The language and its phrases are put in place before the screen opens, since the captions
    // are compared straight after the load.
    LanguageName = "Deutsch";
    // The part after the first dot becomes the phrase, so C.CheckNumber gives "de CheckNumber".
    // The colon expected on the label is added by the screen.
    for (const char* key : {"C.ChooseAccount", "C.CheckNumber", "S.Submit", "AtoB.Balance"})
        PhraseTable.insert(key, QStringLiteral("de ") + QString::fromLatin1(key).section('.', 1));
    Form33& f = Open();
    EXPECT_EQ(f.Label13->text(), "");
    EXPECT_EQ(f.Combo1->currentText(), "de ChooseAccount");
    EXPECT_EQ(f.Label4->text(), "de CheckNumber:");
    EXPECT_EQ(f.Label20->text(), "de Submit");
    // Column 6, counted from 0, is the balance, as in the rows that GridRows returns.
    EXPECT_EQ(f.DataGrid1->model()->headerData(6, Qt::Horizontal).toString(), "de Balance");
    // The prompt in the account box is no account.
    Fill(f, {.payee = "Baker", .amount = "5"});
    // The account box still holds the translated prompt. Submit has to recognise it in that
    // language too, or an account named "de ChooseAccount" would be stored.
    f.ImgCom4_Click();
    EXPECT_EQ(MessagePrompts(), QStringList({"!"})) << "the account message's phrase is not loaded";
    EXPECT_TRUE(StoredEntries().isEmpty());
    // The payee's caption stays English.
    f.ImgUnOpt2_Click();
    EXPECT_EQ(f.Label1->text(), "From :");
}

}  // namespace
}  // namespace qv::test
