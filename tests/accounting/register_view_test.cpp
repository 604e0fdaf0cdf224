// The register of one account with its running balance, and the quick view
// of every account's balance.

#include "accounting/accounting_fixture.h"
#include "accounting/accounting_records.h"
#include "accounting/checkbook_reports.h"
#include "ui/controls.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

#include <QHeaderView>
#include <QScrollBar>

namespace qv::test {
namespace {

// Entries go in out of date order and in mixed case, so the expected rows can only come from
// sorting and matching names. CHECKING joins Checking, while the Savings deposit of 999 would show
// in every later balance if it leaked in. The balance runs 50.00, then 30.00, 17.50 and 17.60.
TEST_F(AccountingTest, TheRegisterListsAnAccountByDateDepositsFirstWithItsRunningBalance) {
    AddEntry({.account = "Checking", .date = "2026-03-05", .withdrawal = 12.5, .payee = "Baker", .checkId = "101",
              .cleared = "C"});
    // Stored before the deposit of the same day, so a register in stored order would start at
    // -20.00 instead of 50.00.
    AddEntry({.account = "Checking", .date = "2026-03-02", .withdrawal = 20, .payee = "ACME Rent", .category = "Rent",
              .description = "March"});
    AddEntry({.account = "Checking", .date = "2026-03-02", .deposit = 50, .payee = "Employer"});
    AddEntry({.account = "Savings", .date = "2026-03-01", .deposit = 999, .payee = "Gift"});
    AddEntry({.account = "CHECKING", .date = "2026-03-09", .deposit = 0.1, .payee = "none", .checkId = "NONE"});
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    EXPECT_FALSE(f.DataGrid1->isHidden());
    EXPECT_TRUE(f.DataGrid1->verticalHeader()->isHidden()) << "no row numbers pushing the balance aside";
    // Same date: the deposit first (50, then 30); "none" and zero amounts blank.
    EXPECT_EQ(GridRows(f), QStringList({
                               "|3/2/2026|Employer|||50.00|50.00||",
                               "|3/2/2026|ACME Rent||20.00||30.00|Rent|March",
                               "101|3/5/2026|Baker|C|12.50||17.50||",
                               "|3/9/2026||||0.10|17.60||",
                           }));
    QAbstractItemModel* m = f.DataGrid1->model();
    const QStringList captions = {"checkID", "date", "payee", "C", "withdrawal", "deposit", "balance", "category",
                                  "description"};
    for (int c = 0; c < m->columnCount(); ++c) {
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), captions.at(c));
        // The mask drops the vertical part of the alignment, leaving the horizontal part to
        // compare. Columns 4 to 6 are withdrawal, deposit and balance, which stand right.
        EXPECT_EQ(m->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                  c >= 4 && c <= 6 ? Qt::AlignRight : Qt::AlignLeft);
    }
    // A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips and 6000 / 15 gives 400.
    EXPECT_EQ(f.DataGrid1->columnWidth(2), 400) << "6000 twips";

    // Typing a name refreshes the register but does not show it anew.
    f.Combo1->setEditText("Sav");
    // Part of a name selects nothing: the rows of Checking go away, and Savings appears only once
    // its name is complete.
    EXPECT_TRUE(GridRows(f).isEmpty());
    f.Combo1->setEditText("Savings");
    EXPECT_EQ(GridRows(f), QStringList({"|3/1/2026|Gift|||999.00|999.00||"}));
}

// Names differing in case are one account, also for letters outside ASCII, which a comparison
// folding only A to Z would keep apart. The test follows one such pair through the balances, the
// lists, the register, a report and a deletion.
TEST_F(AccountingTest, AnAccountIsOneInTheRegisterBalancesListsAndReportsWhateverTheCaseOfItsLetters) {
    AddEntry({.account = "Ärzte", .date = "2026-03-02", .deposit = 10, .payee = "Zoë", .category = "Praxis"});
    AddEntry({.account = "ärzte", .date = "2026-03-03", .deposit = 5, .payee = "ZOË", .category = "PRAXIS"});
    AddEntry({.account = "Bank", .deposit = 1});
    Form33& f = Open();
    // The quick view: one line for the two spellings, named as first stored.
    EXPECT_EQ(f.Text5->toPlainText(),
              "Bank" + QString(67, '.') + "1.00\n\n" + QString::fromUtf8("Ärzte") + QString(65, '.') + "15.00\n\n");
    for (QComboBox* box : {f.Combo1.get(), f.Combo4.get(), f.Combo5.get()})
        EXPECT_EQ(ListOf(box), QStringList({"Bank", QString::fromUtf8("Ärzte")}));
    // The Bank entry names neither payee nor category; ACME Rent here and none in the next list
    // are what such an entry is stored with.
    EXPECT_EQ(ListOf(f.Combo2), QStringList({"ACME Rent", QString::fromUtf8("Zoë")}));
    EXPECT_EQ(ListOf(f.Combo3), QStringList({"none", "Praxis"}));
    // The register of either spelling, typed any way, holds both entries.
    const QStringList both = {QString::fromUtf8("|3/2/2026|Zoë|||10.00|10.00|Praxis|"),
                              QString::fromUtf8("|3/3/2026|ZOË|||5.00|15.00|PRAXIS|")};
    // The last spelling has a space on either side, so the typed name must be trimmed as well as
    // matched without case.
    for (const char* typed : {"ärzte", "ÄRZTE", " Ärzte "}) {
        SCOPED_TRACE(typed);
        f.Combo1->setEditText(QString::fromUtf8(typed));
        EXPECT_EQ(GridRows(f), both);
    }
    // The reports take the same entries for the account.
    ReportChoices choices{{QString::fromUtf8("ärzte")}, {"Praxis"}, {QString::fromUtf8("zoë")},
                          QDate(2026, 3, 1), QDate(2026, 3, 31), ReportKind::SpendingByCategory};
    // Every name given to the report differs in case from at least one of the two entries, yet
    // both count: 10 + 5 = 15.
    EXPECT_TRUE(CalculateReport(choices).contains("+15.00"));
    // An entry of the other spelling is deleted from the register it shows in.
    f.Combo1->setEditText(QString::fromUtf8("Ärzte"));
    f.DataGrid1_GotFocus();
    // Row 1 is the entry stored as ärzte, while the box says Ärzte. A deletion that looked for the
    // typed spelling exactly would miss it.
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(1, 0));
    // The answer is set before the click, so that a question asked inside the handler finds it.
    AnswerYesNo(true);
    f.ImgCom7_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(GridRows(f), QStringList({both.first()}));
    // The remaining two are the first Ärzte entry and the one of Bank.
    EXPECT_EQ(StoredEntries().size(), 2);
}

// 100,000.01 + 23,456.78 is 123,456.79, and the withdrawal of a cent brings it to 123,456.78. A
// balance kept to too few digits would lose those cents.
TEST_F(AccountingTest, BalancesKeepTheirCentsBeyondAHundredThousandAndEntriesWithoutAmountsCountNothing) {
    AddEntry({.account = "Bank", .deposit = 100000.01});
    AddEntry({.account = "Bank", .deposit = 23456.78});
    AddEntry({.account = "Bank", .withdrawal = 0.01});
    {
        auto t = OpenAccounting();
        // The statement names no amount column. Its date is a day after the 3/2/2026 that the
        // other entries get by default, so the row comes last and must repeat the balance above
        // it.
        t.db().Execute("INSERT INTO Accounting (AccountID, Date, Payee) VALUES ('Bank', '2026-03-03', 'odd')");
    }
    Form33& f = Open();
    ChooseAccount(f, "Bank");
    const QStringList rows = GridRows(f);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.at(0).endsWith("|100,000.01|100,000.01||")) << rows.at(0).toStdString();
    EXPECT_TRUE(rows.at(1).endsWith("|23,456.78|123,456.79||")) << rows.at(1).toStdString();
    EXPECT_TRUE(rows.at(2).endsWith("|0.01||123,456.78||")) << rows.at(2).toStdString();
    EXPECT_TRUE(rows.at(3).endsWith("|||123,456.78||")) << rows.at(3).toStdString();
}

// Every cent of a balance shows, however large: twelve deposits of the
// largest amount a box takes, then a withdrawal of a cent; and with three
// decimals, two of them.
TEST_F(AccountingTest, BalancesOfMillionsOfMillionsShowEveryCent) {
    for (int i = 0; i < 12; ++i) AddEntry({.account = "Bank", .deposit = 999999999999.99});
    // The later date puts this withdrawal below the twelve deposits, where it turns
    // 11,999,999,999,999.88 into .87.
    AddEntry({.account = "Bank", .date = "2026-03-03", .withdrawal = 0.01});
    Form33& f = Open();
    ChooseAccount(f, "Bank");
    const QStringList rows = GridRows(f);
    ASSERT_EQ(rows.size(), 13);
    const QStringList balances = {"999,999,999,999.99", "1,999,999,999,999.98", "2,999,999,999,999.97",
                                  "3,999,999,999,999.96", "4,999,999,999,999.95", "5,999,999,999,999.94",
                                  "6,999,999,999,999.93", "7,999,999,999,999.92", "8,999,999,999,999.91",
                                  "9,999,999,999,999.90", "10,999,999,999,999.89", "11,999,999,999,999.88",
                                  "11,999,999,999,999.87"};
    // Cells are separated by a bar and counted from 0, so section 6 is the balance.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(rows.at(i).section('|', 6, 6), balances.at(i)) << rows.at(i).toStdString();
    EXPECT_TRUE(f.Text5->toPlainText().contains("11,999,999,999,999.87")) << f.Text5->toPlainText().toStdString();

    DecimalPlaces = 3;
    // Twice 999,999,999,999.999 is 1,999,999,999,999.998. The account is chosen again afterwards
    // so that the grid is filled from the new entries.
    ReplaceEntries({{.account = "Bank", .deposit = 999999999999.999}, {.account = "Bank", .deposit = 999999999999.999}});
    ChooseAccount(f, "Bank");
    EXPECT_EQ(GridRows(f).last().section('|', 6, 6), "1,999,999,999,999.998");
}

TEST_F(AccountingTest, ThreeDecimalsShowPlainUntilTheFirstRefreshGroupsThem) {
    DecimalPlaces = 3;
    // The fourth decimal is a 5 and rounds up, giving 1,234.568 for both the deposit and the
    // balance.
    AddEntry({.account = "Bank", .deposit = 1234.5675});
    Form33& f = Open();
    EXPECT_EQ(GridRows(f), QStringList()) << "nothing chosen yet";
    ChooseAccount(f, "Bank");
    EXPECT_EQ(GridRows(f), QStringList({"|3/2/2026|ACME Rent|||1,234.568|1,234.568||"}));
}

// Name, full stops and balance together make 75 characters: 4 + 65 + 6 for Bank, 3 + 62 + 10 for
// Big and 4 + 62 + 9 for Owed, where the minus sign and the comma count too. Lines come by name,
// not in the order stored.
TEST_F(AccountingTest, TheQuickViewLinesUpEveryBalanceAtColumn75) {
    AddEntry({.account = "Bank", .deposit = 500});
    AddEntry({.account = "Bank", .withdrawal = 265.5});
    const QString longName(71, QLatin1Char('L'));
    AddEntry({.account = longName, .deposit = 1});
    AddEntry({.account = "Owed", .withdrawal = 1234.5});
    AddEntry({.account = "Big", .deposit = 123456.78});
    AddEntry({.account = "Big", .deposit = 0.01});
    Form33& f = Open();
    const QString expected = "Bank" + QString(65, '.') + "234.50\r\n\r\n" +
                             "Big" + QString(62, '.') + "123,456.79\r\n\r\n" +
                             longName + "1.00\r\n\r\n" +  // 75 characters: no room for a full stop
                             "Owed" + QString(62, '.') + "-1,234.50\r\n\r\n";
    EXPECT_EQ(BalancesText(AccountBalances()), expected);
    // The text itself ends its lines with CR LF, but a Qt text box gives back plain LF, hence the
    // replacement.
    EXPECT_EQ(f.Text5->toPlainText(), QString(expected).replace("\r\n", "\n"));
    EXPECT_EQ(f.Text5->font().family(), ScreenFont("Courier", 12).family());
    // A line of 75 characters is seen whole, its balance included.
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll sideways. The events are processed first
    // because the scroll range is only settled once the box is laid out.
    EXPECT_EQ(f.Text5->horizontalScrollBar()->maximum(), 0);
}

TEST_F(AccountingTest, ARefreshThatFailsSaysSo) {
    AddEntry({.account = "Bank", .deposit = 5});
    Form33& f = Open();
    {
        // The table goes only after the screen has opened, so the failure falls on the refresh
        // that typing a name sets off.
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        local.db().Execute("DROP TABLE AccountingTemp");
    }
    f.Combo1->setEditText("Bank");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().at(0).title, "Error");
}

}  // namespace
}  // namespace qv::test
