// Edit and Delete of an entry: the register's row taken back into the boxes
// (a transfer with both its accounts) and saved in place, or deleted with
// the other half of a transfer.

#include "accounting/accounting_fixture.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace qv::test {
namespace {

// Checks Edit and Delete both by what the screen shows and by the rows Accounting then holds. The
// usual path is to store entries, open an account's register, touch a row, call a button's click
// handler and compare boxes, locks, messages and stored lines. An edit runs from ImgCom3 (Edit)
// until ImgCom4 (Submit), ImgCom5 (Cancel) or ImgCom7 (Delete) ends it; meanwhile EditingEntry is
// set and the account and kind controls are locked. Rows count from 0 in the order shown, which
// can differ from the order stored.
const char* const kNoRow = "Information: You need to select (or click on) an item from the table first!";
// The part before the colon is the box's title. %1 takes the outcome: "it cannot be edited." after
// Edit, "nothing was deleted." after Delete.
const QString kGone = QStringLiteral(
    "Error: This entry was changed or deleted at another register: %1\r\n"
    "The register now shows the account as it is stored.");

// Adds to the checkbook fixture the picking of a row, and the reading of the locks and of all
// entry boxes as one comparable string.
class EditTest : public AccountingTest {
protected:
    // The register of `account` with its row `row` touched.
    Form33& OpenOnRow(const QString& account, int row) {
        Form33& f = Open();
        ChooseAccount(f, account);
        Touch(f, row);
        return f;
    }
    // Both calls are needed: setCurrentIndex picks the row but does not give the grid the focus,
    // so the focus handler is called by hand. A row that is shown but not touched does not count
    // as chosen.
    static void Touch(Form33& f, int row) {
        f.DataGrid1_GotFocus();
        f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(row, 0));
    }
    // True only when all eleven controls are disabled. A false result therefore says that at least
    // one is free, not that every one is.
    static bool Locked(Form33& f) {
        for (QWidget* c : {static_cast<QWidget*>(f.Combo1.get()), static_cast<QWidget*>(f.Combo4.get()),
                           static_cast<QWidget*>(f.Combo5.get()), static_cast<QWidget*>(f.ImgCom2.get()),
                           static_cast<QWidget*>(f.ImgCom3.get()), static_cast<QWidget*>(f.ImgCom8.get()),
                           static_cast<QWidget*>(f.ImgCom9.get()), static_cast<QWidget*>(f.ImgCom10.get()),
                           static_cast<QWidget*>(f.ImgUnOpt1.get()), static_cast<QWidget*>(f.ImgUnOpt2.get()),
                           static_cast<QWidget*>(f.ImgUnOpt3.get())})
            if (c->isEnabled()) return false;
        return true;
    }
    // The boxes as Edit left them: kind|from|to|payee|amount|check|date|category|memo|cleared
    static QString Boxes(Form33& f) {
        // Indexed by the number behind EntryKind, so the letters must stay in the order of that
        // enum: withdrawal, deposit, transfer.
        const char* kinds[] = {"W", "D", "T"};
        return QStringList({kinds[int(f.Kind())], f.Combo5->currentText(), f.Combo4->currentText(),
                            f.Combo2->currentText(), f.Text4->text(), f.Text2->text(), f.Text3->text(),
                            f.Combo3->currentText(), f.Text1->text(), f.ImgChk1->isHidden() ? "" : "C"})
            .join('|');
    }
};

// Edit looks for a second half with deposit and withdrawal swapped and the other values equal. If
// it finds one, the kind is a transfer, From is the account of the withdrawal and To that of the
// deposit, whichever half was touched. An entry of 0 and 0 swapped is still 0 and 0, so it finds
// itself and gives T with A on both sides. 100 and 100.01 make no pair, so that row stays a
// withdrawal.
TEST_F(EditTest, EditTakesTheRowBackIntoTheBoxes) {
    const struct {
        const char* name;
        QList<Entry> entries;
        const char* account;
        int row;
        const char* boxes;
        int decimals = 2;
    } cases[] = {
        {"a withdrawal of 12.50 without check number, memo and category",
         {{.account = "Checking", .date = "2026-03-05", .withdrawal = 12.5, .payee = "Baker"}}, "Checking", 0,
         "W|||Baker|12.50|none|3/5/2026|none|none|"},
        {"with three decimals", {{.account = "Checking", .withdrawal = 12.5, .payee = "Baker"}}, "Checking", 0,
         "W|||Baker|12.500|none|3/2/2026|none|none|", 3},
        {"a cleared deposit with every field",
         {{.account = "Checking", .deposit = 1234.5, .payee = "Employer", .category = "Pay", .checkId = "77",
           .description = "March", .cleared = "C"}},
         "Checking", 0, "D|||Employer|1,234.50|77|3/2/2026|Pay|March|C"},
        {"the withdrawal half of a transfer, seen in A",
         {{.account = "A", .withdrawal = 100, .payee = "Myself"}, {.account = "B", .deposit = 100, .payee = "Myself"}},
         "A", 0, "T|A|B|Myself|100.00|none|3/2/2026|none|none|"},
        {"the deposit half, seen in B",
         {{.account = "A", .withdrawal = 100, .payee = "Myself"}, {.account = "B", .deposit = 100, .payee = "Myself"}},
         "B", 0, "T|A|B|Myself|100.00|none|3/2/2026|none|none|"},
        {"a withdrawal and a deposit of the same values pass for a transfer",
         {{.account = "A", .deposit = 5, .payee = "Twin"}, {.account = "A", .withdrawal = 5, .payee = "Twin"}}, "A", 1,
         "T|A|A|Twin|5.00|none|3/2/2026|none|none|"},
        {"an entry of no amount is its own other half",
         {{.account = "A", .payee = "Nothing"}}, "A", 0, "T|A|A|Nothing|0|none|3/2/2026|none|none|"},
        {"an amount that differs in the third decimal is another entry",
         {{.account = "A", .withdrawal = 100, .payee = "Myself"}, {.account = "B", .deposit = 100.01, .payee = "Myself"}},
         "A", 0, "W|||Myself|100.00|none|3/2/2026|none|none|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen opens, because the boxes format with it: 12.5 reads 12.50 at two
        // places and 12.500 at three. Each case sets it, so the three of one case does not reach
        // the next.
        DecimalPlaces = c.decimals;
        ReplaceEntries(c.entries);
        AutoCompleteEnabled = true;
        AutoCompleteArmed = true;
        Form33& f = OpenOnRow(c.account, c.row);
        f.ImgCom3_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        EXPECT_EQ(Boxes(f), c.boxes);
        EXPECT_TRUE(f.EditingEntry);
        EXPECT_TRUE(Locked(f));
        EXPECT_TRUE(AutoCompleteArmed) << "armed again after";
        EXPECT_EQ(StoredEntries().size(), c.entries.size()) << "Edit writes nothing";
        f.ImgCom5_Click();  // Cancel
        EXPECT_FALSE(f.EditingEntry);
        EXPECT_FALSE(Locked(f));
        f.Unload();
    }
}

TEST_F(EditTest, EditAgainThroughItsCaptionTakesTheRowNowChosen) {
    AddEntry({.account = "Checking", .withdrawal = 5, .payee = "Baker"});
    AddEntry({.account = "Checking", .deposit = 7, .payee = "Employer"});
    // Row 1 is Baker although it was stored first: on the same date the deposit stands above the
    // withdrawal.
    Form33& f = OpenOnRow("Checking", 1);
    f.ImgCom3_Click();
    ASSERT_EQ(f.Combo2->currentText(), "Baker");
    // Edit is locked; its caption still answers.
    EXPECT_FALSE(f.ImgCom3->isEnabled());
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(0, 0));
    QTest::mouseClick(f.Label17.get(), Qt::LeftButton);
    EXPECT_EQ(Boxes(f), "D|||Employer|7.00|none|3/2/2026|none|none|");
    EXPECT_TRUE(f.EditingEntry);
    EXPECT_TRUE(Locked(f));
    // Submit must now write to Employer's row. Had the first Edit's choice been kept, Baker's
    // stored 5 would change instead.
    f.Text4->setText("8");
    f.ImgCom4_Click();
    EXPECT_EQ(StoredEntries(), QStringList({"Checking|2026-03-02|none|Baker|none|0|5|none|none",
                                            "Checking|2026-03-02|none|Employer|none|8|0|none|none"}));
}

TEST_F(EditTest, EditAndDeleteWithoutAChosenRowSaySoAndChangeNothing) {
    AddEntry({.account = "Checking", .withdrawal = 20});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    Fill(f, {.payee = "Baker", .amount = "3"});
    // The account is shown but its row was not touched, so Edit and Delete must both refuse. The
    // payee typed beforehand has to survive, which shows that the refusal comes before any box is
    // filled or cleared.
    for (void (Form33::*click)() : {&Form33::ImgCom3_Click, &Form33::ImgCom7_Click}) {
        ClearRecordedMsgBoxes();
        (f.*click)();
        EXPECT_EQ(MessageTexts(), QStringList({kNoRow}));
        EXPECT_EQ(RecordedMsgBoxes().at(0).icon, vbCritical);
        EXPECT_FALSE(f.EditingEntry);
        EXPECT_EQ(f.Combo2->currentText(), "Baker");
    }
    // A register touched while it shows no row has no row to take either.
    ClearRecordedMsgBoxes();
    f.Combo1->setEditText("Nobody");
    f.DataGrid1_GotFocus();
    f.ImgCom7_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kNoRow}));
    // Submit still records a new entry.
    ClearRecordedMsgBoxes();
    // Baker and 3 are still in the boxes, so this Submit adds a second entry. Had a refused Edit
    // left the screen in editing, Submit would have tried to rewrite a row instead.
    f.Combo1->setEditText("Checking");
    f.ImgCom4_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(StoredEntries().size(), 2);
}

TEST_F(EditTest, SavingAnEditedWithdrawalRewritesOneRowOfTheAccountShown) {
    AddEntry({.account = "Savings", .withdrawal = 12.5, .payee = "Baker"});
    AddEntry({.account = "Checking", .withdrawal = 12.5, .payee = "Baker"});
    AddEntry({.account = "Checking", .withdrawal = 12.5, .payee = "Baker"});
    Form33& f = OpenOnRow("Checking", 1);
    f.ImgCom3_Click();
    // Stored as the register will show it: 13.00.
    f.Text4->setText("12.995");
    f.Text1->setText("rye bread");
    f.ImgCom4_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // Of two identical entries, the one picked (the register's second row).
    EXPECT_EQ(StoredEntries(), QStringList({"Savings|2026-03-02|none|Baker|none|0|12.5|none|none",
                                            "Checking|2026-03-02|none|Baker|none|0|12.5|none|none",
                                            "Checking|2026-03-02|none|Baker|rye bread|0|13|none|none"}));
    EXPECT_FALSE(f.EditingEntry);
    EXPECT_FALSE(Locked(f));
    EXPECT_EQ(f.Text4->text(), "");

    // A row changed elsewhere meanwhile: nothing is written, and it is said.
    Touch(f, 0);
    f.ImgCom3_Click();
    {
        auto t = OpenAccounting();
        t.db().Execute("UPDATE Accounting SET Payee = 'Elsewhere'");
    }
    // Edit has already read the row as Baker, while the stored payee is now Elsewhere. Submit
    // compares before it writes, finds the difference and drops the typed 99; the edit ends and
    // the register is read again.
    f.Text4->setText("99");
    f.ImgCom4_Click();
    EXPECT_FALSE(StoredEntries().join("\n").contains("|99|"));
    EXPECT_FALSE(f.EditingEntry);
    EXPECT_FALSE(Locked(f));
    EXPECT_EQ(MessageTexts(), QStringList{"Error: The entry of 3/2/2026 to \"Baker\" was changed at another register "
                                          "after it was shown here: nothing was saved.\r\nIt is shown again as it is "
                                          "stored now; please make your changes again."});
    EXPECT_EQ(GridRows(f).value(0).section('|', 2, 2), "Elsewhere") << "the register shows the entry as stored";
}

TEST_F(EditTest, SavingAnEditedTransferRewritesBothHalvesTogether) {
    AddEntry({.account = "A", .withdrawal = 100, .payee = "Myself"});
    AddEntry({.account = "B", .deposit = 100, .payee = "Myself"});
    for (const char* shown : {"A", "B"}) {
        SCOPED_TRACE(shown);
        // The second pass builds on the first: 100 becomes 150 from the side of A, then 150
        // becomes 175 from the side of B. The pair must therefore still be recognised after a
        // save.
        const QString amount = shown == QLatin1String("A") ? "150" : "175";
        Form33& f = OpenOnRow(shown, 0);
        f.ImgCom3_Click();
        f.Text4->setText(amount);
        f.ImgCom4_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        // Seen from its deposit, the two rows trade places; the pair is the same.
        QStringList stored = StoredEntries();
        stored.sort();
        EXPECT_EQ(stored, QStringList({"A|2026-03-02|none|Myself|none|0|" + amount + "|none|none",
                                       "B|2026-03-02|none|Myself|none|" + amount + "|0|none|none"}));
        f.Unload();
    }
    // A second half that cannot be written leaves the first as it was.
    {
        auto t = OpenAccounting();
        // The trigger is stored in the database, so it also binds the screen's own connection. It
        // lets the half in A be updated and aborts the one in B; A still reading 175 afterwards,
        // not 1, shows that both updates stand or fall together.
        t.db().Execute("CREATE TRIGGER refuse_b BEFORE UPDATE ON Accounting WHEN OLD.AccountID = 'B'"
                       " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    }
    Form33& f = OpenOnRow("A", 0);
    f.ImgCom3_Click();
    f.Text4->setText("1");
    // Run through RunHandler, where the failed statement ends as one recorded message.
    RunHandler([&f] { f.ImgCom4_Click(); });
    EXPECT_EQ(RecordedMsgBoxes().size(), 1);
    QStringList stored = StoredEntries();
    stored.sort();
    EXPECT_EQ(stored, QStringList({"A|2026-03-02|none|Myself|none|0|175|none|none",
                                   "B|2026-03-02|none|Myself|none|175|0|none|none"}));
}

// Delete takes the other half along only when it lies in another account: a deposit and a
// withdrawal of 9 both in A lose just the touched one, although Edit treats such a pair as a
// transfer. C's deposit of 1, stored between two halves, stays. The row holding 12.499 must go
// although two decimals would show it as 12.50, so a search for the shown amount would miss it.
// Names are compared with their letter case, so deleting "Baker" leaves "baker".
TEST_F(EditTest, DeleteRemovesTheEntryAndTheOtherHalfOfATransfer) {
    const struct {
        const char* name;
        QList<Entry> entries;
        const char* account;
        int row;
        bool yes;
        QList<int> left;  // the entries still stored, by their place above
    } cases[] = {
        {"answered No", {{.account = "A", .withdrawal = 5}}, "A", 0, false, {0}},
        {"of two identical entries, the first goes",
         {{.account = "B", .withdrawal = 5}, {.account = "A", .withdrawal = 5}, {.account = "A", .withdrawal = 5}},
         "A", 1, true, {0, 2}},
        {"a transfer seen from its withdrawal", {{.account = "A", .withdrawal = 9}, {.account = "B", .deposit = 9}},
         "A", 0, true, {}},
        {"a transfer seen from its deposit",
         {{.account = "A", .withdrawal = 9}, {.account = "C", .deposit = 1}, {.account = "B", .deposit = 9}}, "B", 0,
         true, {1}},
        {"a transfer within one account: the chosen half only",
         {{.account = "A", .deposit = 9}, {.account = "A", .withdrawal = 9}}, "A", 1, true, {0}},
        {"an amount stored with more decimals than shown",
         {{.account = "A", .withdrawal = 12.499}, {.account = "A", .withdrawal = 12.4}}, "A", 1, true, {1}},
        {"other letters in the names are other entries",
         {{.account = "A", .withdrawal = 5, .payee = "baker"}, {.account = "A", .withdrawal = 5, .payee = "Baker"}},
         "A", 1, true, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceEntries(c.entries);
        const QStringList before = StoredEntries();
        Form33& f = OpenOnRow(c.account, c.row);
        // Starting an edit first lets the checks below cover its end as well. They hold for the
        // answer No too: the entry stays, but the edit is over, the locks are off and the memo is
        // blank.
        f.ImgCom3_Click();  // an edit under way ends too
        f.Text1->setText("typed");
        QString question;
        // The answer has to be set up before the click, because the question opens inside the
        // click handler.
        AnswerYesNo(c.yes, &question);
        f.ImgCom7_Click();
        EXPECT_EQ(question, "Are you sure you want to delete this item ?");
        QStringList expected;
        for (int i : c.left) expected << before.at(i);
        EXPECT_EQ(StoredEntries(), expected);
        EXPECT_FALSE(f.EditingEntry);
        EXPECT_FALSE(Locked(f));
        EXPECT_EQ(f.Text1->text(), "");
        // The grid shows one account alone, so just the remaining lines of that account are
        // counted. The "|" after the name keeps an account whose name merely begins alike out of
        // the count.
        EXPECT_EQ(GridRows(f).size(), [&] {
            int n = 0;
            for (const QString& row : expected) n += row.startsWith(QString::fromUtf8(c.account) + "|");
            return n;
        }());
        f.Unload();
    }
}

// Because the cell is blank, Edit has to take the words from the stored row: "NONE" comes back as
// "NONE", and payee, check number, category and memo are saved with their letters unchanged. The
// cleared field differs: it has only a mark on the screen, so "None" goes back as "none" when the
// mark is hidden.
TEST_F(EditTest, EntriesHoldingTheEmptyMarkerInOtherLettersAreEditedAndDeletedAsPicked) {
    // The register shows "none" in any letter case as a blank cell.
    const struct {
        const char* name;
        Entry entry;
        const char* boxes;
        const char* saved;
    } cases[] = {
        {"payee None", {.account = "A", .withdrawal = 5, .payee = "None"}, "W|||None|5.00|none|3/2/2026|none|none|",
         "A|2026-03-02|none|None|none|0|6|none|none"},
        {"payee none", {.account = "A", .withdrawal = 5, .payee = "none"}, "W|||none|5.00|none|3/2/2026|none|none|",
         "A|2026-03-02|none|none|none|0|6|none|none"},
        {"check number NONE", {.account = "A", .withdrawal = 5, .checkId = "NONE"},
         "W|||ACME Rent|5.00|NONE|3/2/2026|none|none|", "A|2026-03-02|NONE|ACME Rent|none|0|6|none|none"},
        {"category None, memo NONE, cleared None",
         {.account = "A", .deposit = 5, .category = "None", .description = "NONE", .cleared = "None"},
         "D|||ACME Rent|5.00|none|3/2/2026|None|NONE|", "A|2026-03-02|none|ACME Rent|NONE|6|0|None|none"},
    };
    const QString other = "B|2026-03-02|none|Other|none|0|1|none|none";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceEntries({c.entry, {.account = "B", .withdrawal = 1, .payee = "Other"}});
        Form33& f = OpenOnRow("A", 0);
        f.ImgCom3_Click();
        EXPECT_EQ(Boxes(f), c.boxes);
        f.Text4->setText("6");
        f.ImgCom4_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        EXPECT_EQ(StoredEntries(), QStringList({c.saved, other}));
        // The save has rewritten the row, so it is touched again and Delete must find it with its
        // new amount of 6.
        Touch(f, 0);
        AnswerYesNo(true);
        f.ImgCom7_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        EXPECT_EQ(StoredEntries(), QStringList({other}));
        EXPECT_TRUE(GridRows(f).isEmpty());
        f.Unload();
    }
    // A transfer paid to "None": both halves found, edited and deleted.
    ReplaceEntries({{.account = "A", .withdrawal = 9, .payee = "None"}, {.account = "B", .deposit = 9, .payee = "None"}});
    Form33& f = OpenOnRow("B", 0);
    f.ImgCom3_Click();
    EXPECT_EQ(Boxes(f), "T|A|B|None|9.00|none|3/2/2026|none|none|");
    f.Text4->setText("10");
    f.ImgCom4_Click();
    QStringList stored = StoredEntries();
    stored.sort();  // seen from its deposit, the two rows trade places
    EXPECT_EQ(stored, QStringList({"A|2026-03-02|none|None|none|0|10|none|none",
                                   "B|2026-03-02|none|None|none|10|0|none|none"}));
    Touch(f, 0);
    AnswerYesNo(true);
    f.ImgCom7_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_TRUE(StoredEntries().isEmpty());
}

TEST_F(EditTest, AnEntryChangedOrDeletedAtAnotherRegisterIsSaidSoAndNothingWritten) {
    // Plays the other register: it writes through a handle of its own, so the open screen keeps
    // showing the old row until it reads the account again.
    const auto elsewhere = [](const char* sql) {
        auto t = OpenAccounting();
        t.db().Execute(QString::fromUtf8(sql));
    };
    // Edit of a row gone since the register showed it.
    AddEntry({.account = "A", .withdrawal = 5, .payee = "Baker"});
    Form33& f = OpenOnRow("A", 0);
    elsewhere("DELETE FROM Accounting");
    f.ImgCom3_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kGone.arg("it cannot be edited.")}));
    EXPECT_FALSE(f.EditingEntry);
    EXPECT_FALSE(Locked(f));
    EXPECT_TRUE(GridRows(f).isEmpty()) << "the register shows the account as stored";

    // Delete of a row whose place another entry took: the other entry stays.
    ClearRecordedMsgBoxes();
    AddEntry({.account = "A", .withdrawal = 5, .payee = "Baker"});
    f.RefreshRegister();
    Touch(f, 0);
    elsewhere("DELETE FROM Accounting");
    // In the emptied table the new entry can receive the rowid of the deleted one. Delete must
    // therefore compare the values as well: 7 is stored where 5 was shown, so the entry stays
    // although the question is answered Yes.
    AddEntry({.account = "A", .withdrawal = 7, .payee = "Baker"});
    AnswerYesNo(true);
    f.ImgCom7_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kGone.arg("nothing was deleted.")}));
    EXPECT_EQ(StoredEntries(), QStringList({"A|2026-03-02|none|Baker|none|0|7|none|none"}));
    EXPECT_EQ(GridRows(f).size(), 1);

    // The other half of a transfer goes only with the half picked.
    ClearRecordedMsgBoxes();
    ReplaceEntries({{.account = "A", .withdrawal = 9, .payee = "Me"}, {.account = "B", .deposit = 9, .payee = "Me"}});
    f.RefreshRegister();
    Touch(f, 0);
    // Only the touched half changes, from 9 to 8. B's half still matches what was shown, but
    // deleting it alone would leave half a transfer, so both rows must remain.
    elsewhere("UPDATE Accounting SET Withdrawal = 8 WHERE AccountID = 'A'");
    AnswerYesNo(true);
    f.ImgCom7_Click();
    EXPECT_EQ(MessageTexts(), QStringList({kGone.arg("nothing was deleted.")}));
    EXPECT_EQ(StoredEntries().size(), 2);
}

TEST_F(EditTest, ATransferWhoseOtherHalfCannotGoStaysWhole) {
    AddEntry({.account = "A", .withdrawal = 9});
    AddEntry({.account = "B", .deposit = 9});
    {
        auto t = OpenAccounting();
        // A's half may be deleted and B's is refused. Two rows left at the end mean that the
        // deletion in A was taken back with the failed one.
        t.db().Execute("CREATE TRIGGER keep_b BEFORE DELETE ON Accounting WHEN OLD.AccountID = 'B'"
                       " BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    }
    Form33& f = OpenOnRow("A", 0);
    AnswerYesNo(true);
    RunHandler([&f] { f.ImgCom7_Click(); });
    EXPECT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(StoredEntries().size(), 2);
}

}  // namespace
}  // namespace qv::test
