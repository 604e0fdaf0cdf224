// Registers recording transfers into one shared file at the same time, and a
// register killed while it records, edits or deletes them.

#include <QDir>
#include <QProcess>

#include "accounting/accounting_fixture.h"
#include "db/schema.h"
#include "support/killed_runs.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Runs helper processes that write transfers to one shared database file, then counts what they
// stored from this process. SetUp makes that file and points DatabasePath at it, and each register
// process is started with its own folder plus the shared path. WholeTransfers is the common check:
// it pairs the two halves of a transfer by payee and amount, and fails the test when rows are left
// over. The last test opens a register in this process as well, and lets a helper change the
// transfer it is editing.
class RegisterProcessesTest : public AccountingTest {
protected:
    QString Shared() const { return FilePath(QStringLiteral("shared.mdb")); }
    // The base set-up goes first, so the shared path assigned at the end is the one that stands
    // for the test.
    void SetUp() override {
        AccountingTest::SetUp();
        CreateDatabaseFile(Shared(), schema::MainTables(), schema::MainIndexes());
        DatabasePath = Shared();
    }
    // The folder must exist before a process is started with it, so it is made here; mkpath also
    // succeeds when it is already there, so a name can be used again.
    QString RegisterFolder(const QString& name) const {
        QDir(Folder()).mkpath(name);
        return FilePath(name);
    }

    // Every transfer whole: each withdrawal from Checking has its deposit of
    // the same amount and payee in Savings, and nothing else is stored.
    static int WholeTransfers() {
        auto t = OpenAccounting();
        Database& db = t.db();
        const int rows = db.SelectValue("SELECT count(*) FROM Accounting").toInt();
        // The join needs payee and amount together to be unique to a transfer. Two equal transfers
        // give 4 rows but 2 x 2 = 4 pairs, and the check below would then expect 8 rows. Test data
        // must therefore vary one of the two.
        const int pairs = db.SelectValue(
                              "SELECT count(*) FROM Accounting w JOIN Accounting d ON d.Payee = w.Payee"
                              " AND d.Deposit = w.Withdrawal AND d.AccountID = 'Savings' AND d.Withdrawal = 0"
                              " WHERE w.AccountID = 'Checking' AND w.Deposit = 0")
                              .toInt();
        EXPECT_EQ(rows, 2 * pairs) << "a half of a transfer is stored";
        return pairs;
    }
};

TEST_F(RegisterProcessesTest, TwoRegistersRecordingAtOnceKeepEveryTransferWhole) {
    constexpr int kEach = 60;
    QProcess a, b;
    // Both processes are started before either is waited for, so that their recording overlaps.
    // Waiting inside this loop would run them one after the other.
    for (auto [p, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        p->start(HELPER_transfer_submitter,
                 {RegisterFolder(QLatin1String(tag)), Shared(), QString::number(kEach), QLatin1String(tag)});
        ASSERT_TRUE(p->waitForStarted(5000));
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    // Two registers with 60 transfers each make 120 pairs, which means 240 rows in the table.
    EXPECT_EQ(WholeTransfers(), 2 * kEach);
    // Each register's view is its own: this register sees all of it.
    Form33& f = Open();
    ChooseAccount(f, "Savings");
    const QStringList rows = GridRows(f);
    ASSERT_EQ(rows.size(), 2 * kEach);
    // Both registers' deposits: twice 1 + 2 + ... + 60.
    EXPECT_TRUE(rows.last().endsWith("|3,660.00||")) << rows.last().toStdString();
}

TEST_F(RegisterProcessesTest, ARegisterKilledWhileRecordingLeavesNoHalfTransfer) {
    const QString folder = RegisterFolder(QStringLiteral("killed"));
    // The table is not emptied between runs, so the count grows from run to run, and a half left
    // by an earlier kill would still be found later.
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(RunKilledAtARandomMoment(HELPER_transfer_submitter,
                                             {folder, Shared(), QStringLiteral("40"), QStringLiteral("R%1").arg(run)}));
        EXPECT_GT(WholeTransfers(), 0);
    }
    // Six undisturbed runs would store 6 x 40 = 240 transfers. Fewer proves that at least one run
    // was cut short; without this, kills that came too late would pass unnoticed.
    EXPECT_LT(WholeTransfers(), 6 * 40) << "the kills came while the register was recording";
    // The killed register opens again, its scratch table as good as new.
    QProcess again;
    // The same folder as the killed runs is used on purpose, so this start meets whatever they
    // left in it.
    again.start(HELPER_transfer_submitter, {folder, Shared(), QStringLiteral("1"), QStringLiteral("after")});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().constData();
}

TEST_F(RegisterProcessesTest, ARegisterKilledWhileEditingOrDeletingTransfersLeavesNoHalfTransfer) {
    for (const QString& mode : {QStringLiteral("edit"), QStringLiteral("delete")}) {
        SCOPED_TRACE(mode.toStdString());
        ReplaceEntries();
        // The payees P 1 to P 60 differ, which keeps the pairing in WholeTransfers one to one.
        for (int n = 1; n <= 60; ++n) {
            const QString payee = QStringLiteral("P %1").arg(n);
            AddEntry({.account = "Checking", .withdrawal = double(n), .payee = payee});
            AddEntry({.account = "Savings", .deposit = double(n), .payee = payee});
        }
        const QString folder = RegisterFolder(QStringLiteral("reviser-") + mode);
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE(run);
            ASSERT_TRUE(RunKilledAtARandomMoment(HELPER_transfer_reviser, {folder, Shared(), mode}));
            // The count is not needed here; the call is made for the check inside it.
            WholeTransfers();
        }
        auto t = OpenAccounting();
        // The amounts start at 1 to 60, so a withdrawal above 1000 can only come from an edit.
        // This shows that the kills did not all come before the first change.
        if (mode == QLatin1String("edit"))
            EXPECT_GT(t.db().SelectValue("SELECT count(*) FROM Accounting WHERE Withdrawal > 1000").toInt(), 0);
        else
            EXPECT_LT(WholeTransfers(), 60) << "the register deleted before it was killed";
    }
}


// Another register's edit of a transfer between this register's Edit and
// Submit: nothing is written, it is said, and the register shows the
// transfer as the other register left it.
TEST_F(RegisterProcessesTest, AnEditOverAnotherRegistersEditWritesNothingAndSaysSo) {
    AddEntry({.account = "Checking", .withdrawal = 100, .payee = "Myself"});
    AddEntry({.account = "Savings", .deposit = 100, .payee = "Myself"});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    f.DataGrid1_GotFocus();
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(0, 0));
    f.ImgCom3_Click();
    ASSERT_TRUE(f.EditingEntry);

    QProcess other;
    other.start(HELPER_transfer_reviser, {RegisterFolder("other"), Shared(), "edit"});
    // The other edit has to be finished and stored before Submit below, or there would be no
    // conflict to notice.
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();

    // 150 is neither the 100 first stored nor the 1100 of the other register, so a write from here
    // would show in the stored rows.
    f.Text4->setText("150");
    ClearRecordedMsgBoxes();
    f.ImgCom4_Click();
    EXPECT_EQ(MessageTexts(), QStringList{"Error: The entry of 3/2/2026 to \"Myself\" was changed at another register "
                                          "after it was shown here: nothing was saved.\r\nIt is shown again as it is "
                                          "stored now; please make your changes again."});
    EXPECT_EQ(WholeTransfers(), 1);
    QStringList stored = StoredEntries();
    // Sorted because the order of the two rows is not what is tested.
    stored.sort();
    EXPECT_EQ(stored, QStringList({"Checking|2026-03-02|none|Myself|none|0|1100|none|none",
                                   "Savings|2026-03-02|none|Myself|none|1100|0|none|none"}))
        << "the other register's edit kept";
    EXPECT_FALSE(f.EditingEntry);
    // Counting from 0, part 4 of a grid row is the withdrawal. value(0) gives an empty text for an
    // empty grid, so the check fails instead of reading past the end.
    EXPECT_EQ(GridRows(f).value(0).section('|', 4, 4), "1,100.00") << "the register shows it as stored";
}
}  // namespace
}  // namespace qv::test
