// Submit: the entry's tests and their messages, the rows a withdrawal, a
// deposit and a transfer store, and the register afterwards.

#include "accounting/accounting_fixture.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Fills the register's boxes, presses Submit and compares the messages and the stored rows with
// what is expected. These texts are the messages in title and prompt form, shared by the tests
// that follow. A table of entries covers amounts, dates, accounts and transfers; the later tests
// look at which boxes a refusal empties, what the open register shows after recording, a transfer
// that fails halfway, and an unusual path for the shared file. In the table each entry starts with
// no stored entries and a newly opened screen.
const char* const kPayeeMessage = "Error: Please input a valid Payee!";
const char* const kDateMessage = "Information: Please enter a valid date";
const char* const kAmountMessage = "Error: Please input a valid amount!";
const char* const kAccountMessage = "Error: Please choose an account or write down a new one!";
const char* const kFromMessage = "Error: Please input a \"Transfer from\" account!";
const char* const kToMessage = "Error: Please input a \"Transfer to\" account!";

TEST_F(AccountingTest, SubmitChecksTheEntryAndStoresItsRows) {
    // The order has to match that of EntryKind, because the check of the kind further down
    // converts one to the other by number.
    enum Kind { Withdrawal, Deposit, Transfer };
    // Messages and stored rows exclude each other: a refused entry stores nothing. A transfer
    // stores the withdrawal from its From account first and then the deposit to its To account;
    // the Bank in the account box gets no row. Amounts are rounded to cents before the limit of a
    // million millions is tested: 0.005 is stored as 0.01 and 999,999,999,999.994 as
    // 999999999999.99, while 999,999,999,999.995 rounds up to the limit and is refused.
    const struct {
        const char* name;
        Kind kind;
        AccountingTest::Boxes boxes;
        const char* account;
        bool cleared;
        QStringList messages;
        QStringList stored;  // account|date|check|payee|memo|deposit|withdrawal|category|cleared
    } cases[] = {
        {"a withdrawal of 12.50 with empty boxes", Withdrawal, {.payee = " Baker ", .amount = "12.50"}, "Checking",
         false, {}, {"Checking|2026-03-14|none|Baker|none|0|12.5|none|none"}},
        {"a cleared withdrawal with every box", Withdrawal,
         {.payee = "Baker", .date = "2026-03-01", .amount = "3", .category = " Food ", .memo = " bread ",
          .check = " 101 "},
         " Checking ", true, {}, {"Checking|2026-03-01|101|Baker|bread|0|3|Food|C"}},
        {"a deposit with a thousands separator", Deposit, {.payee = "Employer", .amount = "1,234.50"}, "Checking",
         false, {}, {"Checking|2026-03-14|none|Employer|none|1234.5|0|none|none"}},
        {"a negative amount, as it stands", Withdrawal, {.payee = "Baker", .amount = "-5"}, "Checking", false, {},
         {"Checking|2026-03-14|none|Baker|none|0|-5|none|none"}},
        {"a transfer: its two rows", Transfer,
         {.payee = "Myself", .amount = "100", .memo = "top up", .from = "Checking", .to = "Savings"}, "Bank", true, {},
         {"Checking|2026-03-14|none|Myself|top up|0|100|none|C", "Savings|2026-03-14|none|Myself|top up|100|0|none|C"}},
        {"a transfer within one account", Transfer, {.payee = "Myself", .amount = "1", .from = "A", .to = "A"}, "A",
         false, {}, {"A|2026-03-14|none|Myself|none|0|1|none|none", "A|2026-03-14|none|Myself|none|1|0|none|none"}},
        {"a transfer without a payee", Transfer, {.amount = "100", .from = "Checking", .to = "Savings"}, "Bank", false,
         {kPayeeMessage}, {}},
        {"a transfer with no From account", Transfer, {.payee = "Myself", .amount = "100", .to = "Savings"}, "Bank",
         false, {kFromMessage}, {}},
        {"a transfer with no To account", Transfer, {.payee = "Myself", .amount = "100", .from = "A"}, "Bank", false,
         {kToMessage}, {}},
        {"three tests failing, in their order", Withdrawal, {.date = "31/31/2008", .amount = "abc"}, "Checking", true,
         {kPayeeMessage, kDateMessage, kAmountMessage}, {}},
        {"the prompt in the account box", Withdrawal, {.payee = "Baker", .amount = "1"}, "Choose Account", false,
         {kAccountMessage}, {}},
        {"an empty account box", Withdrawal, {.payee = "Baker", .amount = "1"}, "  ", false, {kAccountMessage}, {}},
        {"everything wrong at once", Deposit, {.date = "", .amount = ""}, "", false,
         {kPayeeMessage, kDateMessage, kAmountMessage, kAccountMessage}, {}},
        {"no number: inf", Withdrawal, {.payee = "Baker", .amount = "inf"}, "Checking", false, {kAmountMessage}, {}},
        {"no number: too large for one", Withdrawal, {.payee = "Baker", .amount = "1e999"}, "Checking", false,
         {kAmountMessage}, {}},
        {"beyond what a shop can mean: every cent would not hold", Withdrawal,
         {.payee = "Baker", .amount = "99999999999999999999"}, "Checking", false, {kAmountMessage}, {}},
        {"a million millions", Withdrawal, {.payee = "Baker", .amount = "1,000,000,000,000"}, "Checking", false,
         {kAmountMessage}, {}},
        {"cents and a huge amount", Withdrawal, {.payee = "Baker", .amount = "98765432109.99"}, "Checking", false, {},
         {"Checking|2026-03-14|none|Baker|none|0|98765432109.99|none|none"}},
        {"half a cent, stored as the register shows it", Deposit, {.payee = "Baker", .amount = "0.005"}, "Checking",
         false, {}, {"Checking|2026-03-14|none|Baker|none|0.01|0|none|none"}},
        {"the largest amount, with a fraction of a cent", Withdrawal,
         {.payee = "Baker", .amount = "999,999,999,999.994"}, "Checking", false, {},
         {"Checking|2026-03-14|none|Baker|none|0|999999999999.99|none|none"}},
        {"an amount that rounds to a million millions", Withdrawal,
         {.payee = "Baker", .amount = "999,999,999,999.995"}, "Checking", false, {kAmountMessage}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves no entries from the case before, so the stored rows can be compared as a whole.
        ReplaceEntries();
        ClearRecordedMsgBoxes();
        Form33& f = Open();
        // A withdrawal needs no click, being the kind a newly opened register stands on. The kind
        // is chosen before the boxes are filled and Cleared is ticked, because choosing one
        // empties them.
        if (c.kind == Deposit) f.ImgUnOpt2_Click();
        if (c.kind == Transfer) f.ImgUnOpt3_Click();
        f.Combo1->setEditText(QString::fromUtf8(c.account));
        Fill(f, c.boxes);
        if (c.cleared) f.ImgUnChk1_Click();
        f.ImgCom4_Click();
        // The order of the messages is compared as well: payee, date, amount, then account.
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(StoredEntries(), c.stored);
        // No expected message means that the entry was accepted.
        if (c.messages.isEmpty()) {
            // The boxes emptied for the next entry; the kind and the account stay.
            for (QComboBox* box : {f.Combo2.get(), f.Combo3.get(), f.Combo4.get(), f.Combo5.get()})
                EXPECT_EQ(box->currentText(), "");
            for (QLineEdit* box : {f.Text1.get(), f.Text2.get(), f.Text4.get()}) EXPECT_EQ(box->text(), "");
            EXPECT_EQ(f.Text3->text(), "3/14/2026");
            EXPECT_TRUE(f.ImgChk1->isHidden());
            EXPECT_EQ(f.Kind(), EntryKind(c.kind));
            // The text stays exactly as typed: " Checking " keeps its blanks in the box although
            // the stored row has the trimmed name.
            EXPECT_EQ(f.Combo1->currentText(), QString::fromUtf8(c.account));
        } else {
            // A box that failed is emptied; the Cleared mark stays.
            EXPECT_EQ(f.ImgChk1->isHidden(), !c.cleared);
        }
        // Unloaded so that the next case opens a fresh screen, with the kind back on Withdrawal
        // and Cleared unticked.
        f.Unload();
    }
}

TEST_F(AccountingTest, ARefusedEntryEmptiesOnlyTheBoxesThatFailed) {
    Form33& f = Open();
    f.ImgUnOpt3_Click();
    f.Combo1->setEditText("Bank");
    // The From account is missing as well, but the messages below do not mention it: it is asked
    // for only once the date and the amount have passed.
    Fill(f, {.payee = "Myself", .date = "31/31/2008", .amount = "abc", .category = "Fun", .memo = "m", .check = "7",
             .to = "Savings"});
    f.ImgCom4_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kDateMessage, kAmountMessage}));
    EXPECT_EQ(f.Text3->text(), "");
    EXPECT_EQ(f.Text4->text(), "");
    // What was typed correctly must survive a refusal, so that only the failed boxes need filling
    // in again.
    EXPECT_EQ(f.Combo2->currentText(), "Myself");
    EXPECT_EQ(f.Combo3->currentText(), "Fun");
    EXPECT_EQ(f.Combo4->currentText(), "Savings");

    // The From account is asked for alone; the other boxes keep their texts.
    ClearRecordedMsgBoxes();
    // Mends the two boxes that were emptied, so that the next Submit gets as far as the missing
    // From account.
    f.Text3->setText("3/1/2026");
    f.Text4->setText("5");
    f.ImgCom4_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kFromMessage}));
    EXPECT_EQ(f.Combo5->currentText(), "");
    EXPECT_EQ(f.Combo4->currentText(), "Savings");
    // The amount passed this time and must stay, unlike after the first Submit.
    EXPECT_EQ(f.Text4->text(), "5");
    EXPECT_TRUE(StoredEntries().isEmpty());
}

TEST_F(AccountingTest, ARecordedEntryShowsAtOnceInTheRegisterButNotInTheListsOrTheQuickView) {
    AddEntry({.account = "Checking", .deposit = 100, .payee = "Employer"});
    Form33& f = Open();
    // Kept from before the entry, to show afterwards that recording left the quick view alone.
    const QString quickView = f.Text5->toPlainText();
    ChooseAccount(f, "Checking");
    f.ImgUnOpt3_Click();
    Fill(f, {.payee = "New Payee", .amount = "40", .category = "New Category", .from = "Checking", .to = "Savings"});
    f.ImgCom4_Click();
    ASSERT_TRUE(RecordedMsgBoxes().isEmpty());
    // Only the Checking half of the transfer is in this register, and its balance runs on from the
    // row above: 100 - 40 = 60.00.
    EXPECT_EQ(GridRows(f), QStringList({"|3/2/2026|Employer|||100.00|100.00||",
                                        "|3/14/2026|New Payee||40.00||60.00|New Category|"}));
    // Neither the new payee nor the new category is offered yet, and Savings is missing from the
    // account list although it now has an entry.
    EXPECT_EQ(ListOf(f.Combo2), QStringList({"Employer"}));
    EXPECT_EQ(ListOf(f.Combo3), QStringList({"none"}));
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Checking"}));
    EXPECT_EQ(f.Text5->toPlainText(), quickView);
}

TEST_F(AccountingTest, ATransferWhoseSecondRowFailsStoresNeitherRow) {
    {
        auto t = OpenAccounting();
        // The trigger refuses only the deposit, which is the second row of the transfer. ABORT
        // undoes just the failing statement, so the withdrawal already inserted goes away only if
        // both rows are written in one transaction.
        t.db().Execute(
            "CREATE TRIGGER refuse_savings BEFORE INSERT ON Accounting WHEN NEW.AccountID = 'Savings'"
            " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    }
    Form33& f = Open();
    f.ImgUnOpt3_Click();
    f.Combo1->setEditText("Checking");
    Fill(f, {.payee = "Myself", .amount = "100", .from = "Checking", .to = "Savings"});
    RunHandler([&f] { f.ImgCom4_Click(); });  // as a touch runs it
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().at(0).title, "Error");
    EXPECT_TRUE(StoredEntries().isEmpty()) << "the money neither left Checking nor came into Savings";
    // A refused write must not empty the boxes as a successful Submit does.
    EXPECT_EQ(f.Combo2->currentText(), "Myself") << "the entry is still there to try again";
}

TEST_F(AccountingTest, ASharedFileWhosePathHoldsBracketsAndSemicolonsIsUsedAsItStands) {
    // Brackets, a semicolon and an equals sign are all ordinary characters in this file name. If
    // the path were split or cut at one of them, another file would be opened and the entry below
    // would not be in the list.
    const QString shared = FilePath("shop];PWD=x;[books].mdb");
    CreateDatabaseFile(shared, schema::MainTables(), schema::MainIndexes());
    DatabasePath = shared;
    // Added after DatabasePath is set, so that it goes into the oddly named file.
    AddEntry({.account = "Checking", .deposit = 10, .payee = "Employer"});
    Form33& f = Open();
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(ListOf(f.Combo1), QStringList({"Checking"}));
    ChooseAccount(f, "Checking");
    Fill(f, {.payee = "Baker", .amount = "4"});
    f.ImgCom4_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(StoredEntries().size(), 2);
    EXPECT_EQ(GridRows(f).size(), 2);
    // The register's own file holds the register, not the entries.
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    // Both files have an Accounting table. An entry written to the local one by mistake would be
    // counted here, while the two rows of the scratch table match the two in the grid.
    EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM Accounting").toInt(), 0);
    EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM AccountingTemp").toInt(), 2);
}

}  // namespace
}  // namespace qv::test
