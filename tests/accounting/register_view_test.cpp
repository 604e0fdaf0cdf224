// The register of one account with its running balance, and the quick view
// of every account's balance.

#include "accounting/accounting_fixture.h"
#include "accounting/accounting_records.h"
#include "ui/regional.h"

#include <QHeaderView>
#include <QScrollBar>

namespace qv::test {
namespace {

TEST_F(AccountingTest, TheRegisterListsAnAccountByDateDepositsFirstWithItsRunningBalance) {
    AddEntry({.account = "Checking", .date = "2026-03-05", .withdrawal = 12.5, .payee = "Baker", .checkId = "101",
              .cleared = "C"});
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
        EXPECT_EQ(m->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                  c >= 4 && c <= 6 ? Qt::AlignRight : Qt::AlignLeft);
    }
    EXPECT_EQ(f.DataGrid1->columnWidth(2), 400) << "6000 twips";

    // Typing a name refreshes the register but does not show it anew.
    f.Combo1->setEditText("Sav");
    EXPECT_TRUE(GridRows(f).isEmpty());
    f.Combo1->setEditText("Savings");
    EXPECT_EQ(GridRows(f), QStringList({"|3/1/2026|Gift|||999.00|999.00||"}));
}

TEST_F(AccountingTest, BalancesKeepTheirCentsBeyondAHundredThousandAndEntriesWithoutAmountsCountNothing) {
    AddEntry({.account = "Bank", .deposit = 100000.01});
    AddEntry({.account = "Bank", .deposit = 23456.78});
    AddEntry({.account = "Bank", .withdrawal = 0.01});
    {
        auto t = OpenAccounting();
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

TEST_F(AccountingTest, ThreeDecimalsShowPlainUntilTheFirstRefreshGroupsThem) {
    DecimalPlaces = 3;
    AddEntry({.account = "Bank", .deposit = 1234.5675});
    Form33& f = Open();
    EXPECT_EQ(GridRows(f), QStringList()) << "nothing chosen yet";
    ChooseAccount(f, "Bank");
    EXPECT_EQ(GridRows(f), QStringList({"|3/2/2026|ACME Rent|||1,234.568|1,234.568||"}));
}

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
    EXPECT_EQ(f.Text5->toPlainText(), QString(expected).replace("\r\n", "\n"));
    EXPECT_EQ(f.Text5->font().family(), ScreenFont("Courier", 12).family());
    // A line of 75 characters is seen whole, its balance included.
    QApplication::processEvents();
    EXPECT_EQ(f.Text5->horizontalScrollBar()->maximum(), 0);
}

TEST_F(AccountingTest, ARefreshThatFailsSaysSo) {
    AddEntry({.account = "Bank", .deposit = 5});
    Form33& f = Open();
    {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        local.db().Execute("DROP TABLE AccountingTemp");
    }
    f.Combo1->setEditText("Bank");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().at(0).title, "Error");
}

}  // namespace
}  // namespace qv::test
