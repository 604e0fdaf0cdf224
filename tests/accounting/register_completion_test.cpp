// The payee, category and account boxes complete from their lists as they
// are typed, and the payee box recalls the payee's latest entry.

#include <QTest>

#include "accounting/accounting_fixture.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv::test {
namespace {

// Sends simulated keystrokes to the loaded register screen and reads the boxes back, so completion
// and recall run through the screen's own handlers; setEditText serves where text should stand in
// a box without being typed. Two switches are shared state: AutoCompleteEnabled turns the
// behaviour on or off, and AutoCompleteArmed falls after a Backspace or a failed recall and rises
// with a later character. SetUp puts both on, so no test inherits what another left. The tests
// store their entries first and then open the screen.
class CompletionTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        AutoCompleteEnabled = true;
        AutoCompleteArmed = true;
    }

    static QString Selected(QComboBox* box) { return box->lineEdit()->selectedText(); }

    // The recall builds this table in the local database while it works, so finding none
    // afterwards means it has tidied up. The look uses a handle of its own, closed on return.
    static bool RecallTableExists() {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        return local.db().SelectValue("SELECT count(*) FROM sqlite_master WHERE name = 'AccountingTemp2'").toInt() > 0;
    }
};

TEST_F(CompletionTest, TypingCompletesFromTheListKeepingWhatWasTyped) {
    AddEntry({.account = "Checking", .withdrawal = 1, .payee = "ACME Rent"});
    AddEntry({.account = "Checking", .withdrawal = 1, .payee = "Acorn"});
    Form33& f = Open();
    QComboBox* payee = f.Combo2;
    QTest::keyClicks(payee, "ac");
    EXPECT_EQ(payee->currentText(), "acME Rent");
    EXPECT_EQ(Selected(payee), "ME Rent");
    // The "o" replaces the selected "ME Rent" and makes the typed part "aco"; ACME Rent no longer
    // fits but Acorn does, so "rn" is added and selected. The typed letters keep their own case.
    QTest::keyClicks(payee, "o");
    EXPECT_EQ(payee->currentText(), "acorn");
    EXPECT_EQ(Selected(payee), "rn");
    // Backspace takes the completion back and completes nothing.
    QTest::keyClick(payee, Qt::Key_Backspace);
    EXPECT_EQ(payee->currentText(), "aco");
    EXPECT_FALSE(AutoCompleteArmed);
    // Leaving the box now leaves the text as typed.
    f.CompletionBox_LostFocus(payee);
    EXPECT_EQ(payee->currentText(), "aco");
    // The next character completes again.
    QTest::keyClicks(payee, "r");
    EXPECT_EQ(payee->currentText(), "acorn");
    EXPECT_TRUE(AutoCompleteArmed);

    // A leading blank completes nothing; leaving the box takes the list's form.
    payee->setEditText(QString());
    QTest::keyClicks(payee, " acme rent ");
    EXPECT_EQ(payee->currentText(), " acme rent ");
    f.CompletionBox_LostFocus(payee);
    EXPECT_EQ(payee->currentText(), "ACME Rent");

    // The account boxes of a transfer do the same from the account list.
    f.ImgUnOpt3_Click();
    QTest::keyClicks(f.Combo5.get(), "ch");
    EXPECT_EQ(f.Combo5->currentText(), "checking");
    QTest::keyClicks(f.Combo3.get(), "x");
    EXPECT_EQ(f.Combo3->currentText(), "x") << "nothing to complete from";
    // Wildcards of SQL are only characters here.
    payee->setEditText(QString());
    QTest::keyClicks(payee, "%");
    EXPECT_EQ(payee->currentText(), "%");
}

TEST_F(CompletionTest, WithTypeAheadOffNothingCompletesNorIsRecalled) {
    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
    AddEntry({.account = "Checking", .withdrawal = 45.5, .payee = "ACME Rent", .category = "Rent"});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    // The full name matches a stored payee with category Rent and amount 45.50, so the empty boxes
    // below mean that the recall is off, not that it found nothing.
    QTest::keyClicks(f.Combo2.get(), "ACME Rent");
    EXPECT_EQ(f.Combo2->currentText(), "ACME Rent");
    EXPECT_EQ(f.Combo3->currentText(), "");
    EXPECT_EQ(f.Text4->text(), "");
    f.Combo2->setEditText(" acme rent ");
    f.CompletionBox_LostFocus(f.Combo2);
    EXPECT_EQ(f.Combo2->currentText(), " acme rent ");
}

// The recall takes the latest entry that fits payee, account and kind, and the larger amount
// within one date: of 40 in January and 45.50 and 44 on one day in February it takes 45.50. The
// later 7.00 is a deposit, so it answers to a deposit, and to a transfer, which accepts either
// kind. "checking" is another account than "Checking", so its 98 does not appear.
TEST_F(CompletionTest, APayeeRecallsItsLatestEntryOfTheKindInTheAccount) {
    AddEntry({.account = "Checking", .date = "2026-01-05", .withdrawal = 40, .payee = "ACME Rent", .category = "Old"});
    AddEntry({.account = "Checking", .date = "2026-02-05", .withdrawal = 45.5, .payee = "ACME Rent", .category = "Rent"});
    AddEntry({.account = "Checking", .date = "2026-02-05", .withdrawal = 44, .payee = "ACME Rent", .category = "Less"});
    AddEntry({.account = "Checking", .date = "2026-03-01", .deposit = 7, .payee = "ACME Rent", .category = "Refund"});
    AddEntry({.account = "Savings", .date = "2026-03-09", .withdrawal = 99, .payee = "ACME Rent", .category = "Other"});
    AddEntry({.account = "checking", .date = "2026-03-09", .withdrawal = 98, .payee = "ACME Rent", .category = "Case"});
    AddEntry({.account = "Checking", .date = "2026-01-01", .withdrawal = 12, .payee = "Baker's Supply"});
    const struct {
        const char* name;
        void (Form33::*kind)();
        const char* account;  // the register's account, or a transfer's From account
        const char* typed;
        const char* category;
        const char* amount;
    } cases[] = {
        {"a withdrawal: the latest, of one date the largest", &Form33::ImgUnOpt1_Click, "Checking", "ACME Rent", "Rent",
         "45.50"},
        {"typed in other letters, as a prefix", &Form33::ImgUnOpt1_Click, "Checking", "acme rent", "Rent", "45.50"},
        {"a deposit", &Form33::ImgUnOpt2_Click, "Checking", "ACME Rent", "Refund", "7.00"},
        {"another account", &Form33::ImgUnOpt1_Click, "Savings", "ACME Rent", "Other", "99.00"},
        {"a transfer from Checking: any entry", &Form33::ImgUnOpt3_Click, "Checking", "ACME Rent", "Refund", "7.00"},
        {"a transfer with no From account", &Form33::ImgUnOpt3_Click, "", "ACME Rent", "", ""},
        {"an apostrophe", &Form33::ImgUnOpt1_Click, "Checking", "Baker's Supply", "none", "12.00"},
        {"an account never used", &Form33::ImgUnOpt1_Click, "Cash", "ACME Rent", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form33& f = Open();
        (f.*c.kind)();
        // The kind is set first because it decides which box names the account. The account must
        // be in place before the payee is typed, since the recall runs on the keystrokes.
        if (f.Kind() == EntryKind::Transfer)
            f.Combo5->setEditText(QString::fromUtf8(c.account));
        else
            f.Combo1->setEditText(QString::fromUtf8(c.account));
        QTest::keyClicks(f.Combo2.get(), QString::fromUtf8(c.typed));
        EXPECT_EQ(f.Combo3->currentText(), c.category);
        EXPECT_EQ(f.Text4->text(), c.amount);
        EXPECT_FALSE(RecallTableExists());
        f.Unload();
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(CompletionTest, ALeftOverRecallTableCostsOneKeystroke) {
    AddEntry({.account = "Checking", .withdrawal = 45.5, .payee = "ACME Rent", .category = "Rent"});
    Form33& f = Open();
    f.Combo1->setEditText("Checking");
    {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        local.db().Execute("CREATE TABLE AccountingTemp2 (x)");
    }
    // The key completes the payee first; then the recall fails because its table already exists.
    // That failure also removes the table, so the keys typed further down recall normally.
    QTest::keyClicks(f.Combo2.get(), "A");
    EXPECT_EQ(f.Combo2->currentText(), "ACME Rent") << "completed before the recall failed";
    EXPECT_EQ(f.Combo3->currentText(), "");
    EXPECT_FALSE(RecallTableExists());
    EXPECT_FALSE(AutoCompleteArmed) << "until the next key";
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    f.Combo2->setEditText(QString());
    QTest::keyClicks(f.Combo2.get(), "AC");
    EXPECT_EQ(f.Combo3->currentText(), "Rent");
    EXPECT_EQ(f.Text4->text(), "45.50");
}

TEST_F(CompletionTest, SubmitStoresTheNamesInTheirListedForm) {
    AddEntry({.account = "Checking", .withdrawal = 1, .payee = "ACME Rent", .category = "Rent"});
    AddEntry({.account = "Savings", .deposit = 1, .payee = "Employer"});
    Form33& f = Open();
    f.ImgUnOpt3_Click();
    f.Combo1->setEditText("Checking");
    // One Submit adds two rows behind the two already stored: the withdrawal of 5 from Checking,
    // then the deposit of 5 into Savings. The date is the default of Boxes, and the blank memo and
    // check number are stored as "none".
    Fill(f, {.payee = " acme rent", .amount = "5", .category = "RENT ", .from = "checking", .to = " savings "});
    f.ImgCom4_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    const QStringList stored = StoredEntries();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.at(2), "Checking|2026-03-14|none|ACME Rent|none|0|5|Rent|none");
    EXPECT_EQ(stored.at(3), "Savings|2026-03-14|none|ACME Rent|none|5|0|Rent|none");
}

}  // namespace
}  // namespace qv::test
