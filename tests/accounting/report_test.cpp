// The checkbook's report screen: its lists and dates, the three reports as
// fixed-column text, and their printing.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "accounting/accounting_fixture.h"
#include "accounting/report_screen.h"
#include "db/schema.h"
#include "platform/printer.h"
#include "support/pdf_words.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/settings_copies.h"

namespace qv::test {
namespace {

// Turns the middle dots of an expected text into spaces. The dots keep runs of spaces countable in
// the source and trailing ones visible. Line ends stay LF, which is what the report box returns,
// so the result compares directly with its text.
QString Shown(const char* dotted) { return QString::fromUtf8(dotted).replace(QStringLiteral("·"), " "); }

// Gives the names in the order the list shows them, so comparisons with it check the order as well
// as the content.
QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Adds a fixed day, the worked example and two helpers for the report screen to the accounting
// fixture. A test stores its entries first, then calls OpenReports, which fills the lists from
// them, and then Calculate for each report it wants.
class ReportTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        // Both date boxes open on the current day, so the fixed clock is what lets tests expect
        // 3/31/2024 in them.
        SetNow(QDateTime(QDate(2024, 3, 31), QTime(9, 0)));
    }
    // The worked example's three entries of Checking.
    static void AddExample() {
        // Acme Foods has this deposit and a withdrawal below, so the payee report must list it in
        // both sections without setting one amount against the other.
        AddEntry({.account = "Checking", .date = "2024-03-01", .deposit = 1250, .payee = "Acme Foods", .category = "Sales"});
        AddEntry({.account = "Checking", .date = "2024-03-04", .withdrawal = 86.4, .payee = "City Power",
                  .category = "Utilities", .checkId = "1001"});
        AddEntry({.account = "Checking", .date = "2024-03-04", .withdrawal = 312.5, .payee = "Acme Foods",
                  .category = "Supplies", .checkId = "1002"});
    }
    // The screen is shared, not created per call. A test that changes the entries unloads it
    // first, so that the next call loads it with the new names in its lists.
    Form57& OpenReports() {
        Form57& r = screen<Form57>();
        r.Show();
        return r;
    }
    // Chooses the kind, types both dates, clicks Calculate and returns what the box then holds.
    // When the screen refuses the input, that is still the previous report, so a caller checking
    // for a refusal has to look at the messages too.
    static QString Calculate(Form57& r, void (Form57::*kind)(), const char* from = "3/1/2024",
                             const char* to = "3/31/2024") {
        (r.*kind)();
        r.Text3->setText(QString::fromUtf8(from));
        r.Text1->setText(QString::fromUtf8(to));
        // A calculation that fails inside RunHandler ends in a recorded message box, and the test
        // goes on to read the report box.
        RunHandler([&r] { r.ImgCom12_Click(); });
        return r.Text2->toPlainText();
    }
};

// The example's reports, every line ending with CR LF (the box shows them as
// lines).
const char* const kIncome =
    "INCOME·&·SPENDING·-·REPORT\n"
    "---------------------------\n"
    "\n"
    "Date········Check#·Payee············Amount······Category\n"
    "--------------------------------------------------------\n"
    "\n"
    "3/1/2024·········Acme·Foods····+1,250.00···Sales······\n"
    "3/4/2024··1001···City·Power·······-86.40···Utilities··\n"
    "3/4/2024··1002···Acme·Foods······-312.50···Supplies···\n";
// Each section is as wide as its own amounts need. Spending takes 10 characters for the longest
// name, 4 spaces and 7 for -312.50, so 21 dashes; earning needs 9 for +1,250.00 and gets 23.
const char* const kByPayee =
    "SPENDING·&·EARNING·BY·PAYEE·-·REPORT\n"
    "------------------------------------\n"
    "\n"
    "SPENDING·-·REPORT\n"
    "------------------\n"
    "\n"
    "Payee···········Total\n"
    "---------------------\n"
    "Acme·Foods····-312.50\n"
    "City·Power·····-86.40\n"
    "\n"
    "\n"
    "EARNING·-·REPORT\n"
    "-----------------\n"
    "\n"
    "Payee·············Total\n"
    "-----------------------\n"
    "Acme·Foods····+1,250.00\n";
// The name column is shared by both sections. Earning lists only Sales, yet its amounts start
// after the 9 characters of Utilities and 4 spaces, which makes 9 + 4 + 9 = 22 dashes.
const char* const kByCategory =
    "SPENDING·&·EARNING·BY·CATEGORY·-·REPORT\n"
    "---------------------------------------\n"
    "\n"
    "SPENDING·-·REPORT\n"
    "------------------\n"
    "\n"
    "Category·······Total\n"
    "--------------------\n"
    "Supplies·····-312.50\n"
    "Utilities·····-86.40\n"
    "\n"
    "\n"
    "EARNING·-·REPORT\n"
    "-----------------\n"
    "\n"
    "Category·········Total\n"
    "----------------------\n"
    "Sales········+1,250.00\n";

// Two entries must stay out of every total: one of another account inside the dates, and one of
// Checking a day after them. Both carry names that the example uses, so a missing filter would
// change an amount and not merely add a line.
TEST_F(ReportTest, TheThreeReportsOfTheExampleToTheCharacter) {
    AddExample();
    AddEntry({.account = "Savings", .date = "2024-03-02", .deposit = 5, .payee = "Acme Foods", .category = "Sales"});
    AddEntry({.account = "Checking", .date = "2024-04-01", .withdrawal = 7, .payee = "Acme Foods", .category = "Sales"});
    Form57& r = OpenReports();
    // Only Checking; the lists in the example's order.
    r.Clear_Click(0);
    // Only the account list is emptied and refilled. The categories and payees keep everything
    // they were loaded with, as the next checks confirm.
    r.Combo1->setEditText("Checking");
    r.Add_Click(0);
    EXPECT_EQ(Items(r.List2), QStringList({"Sales", "Supplies", "Utilities"}));
    EXPECT_EQ(Items(r.List3), QStringList({"Acme Foods", "City Power"}));
    const QString income = Calculate(r, &Form57::ImgUnOpt3_Click);
    EXPECT_EQ(income, Shown(kIncome)) << income.toStdString();
    EXPECT_EQ(r.Text2->font().family(), ScreenFont("Courier", 12, true).family());
    EXPECT_TRUE(r.Text2->font().bold());
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt2_Click), Shown(kByPayee));
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt1_Click), Shown(kByCategory));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    // A calculation works through a scratch table of this name in the local database, and none may
    // be left after the three reports.
    EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM sqlite_master WHERE name = 'AccountingTemp2'").toInt(), 0);
}

// `count` entries alike.
QList<Entry> Repeated(int count, const Entry& entry) { return QList<Entry>(count, entry); }

// Each case stores its own entries and compares the whole text, because one longer value moves
// every column after it. With only 3/5/2024 the payee starts after 17 characters; add 3/15/2024
// and both rows start it after 18. In the last case 50 times 999,999,999,999.99 comes to
// 49,999,999,999,999.50, and words take the place of the total.
TEST_F(ReportTest, EdgesOfTheLayouts) {
    const struct {
        const char* name;
        QList<Entry> entries;
        void (Form57::*kind)();
        const char* from;
        const char* to;
        int decimals;
        const char* expected;
    } cases[] = {
        {"three decimals", {{.account = "A", .date = "2024-03-05", .withdrawal = 2.5, .payee = "P", .category = "C"}},
         &Form57::ImgUnOpt3_Click, "3/1/2024", "3/31/2024", 3,
         "INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
         "Date········Check#·Payee·Amount···Category\n------------------------------------------\n\n"
         "3/5/2024·········P····-2.500···C··\n"},
        {"From equal to To, and a check number spelled NONE",
         {{.account = "A", .date = "2024-03-05", .withdrawal = 1, .payee = "P", .category = "C", .checkId = "NONE"},
          {.account = "A", .date = "2024-03-06", .withdrawal = 1, .payee = "P", .category = "C"}},
         &Form57::ImgUnOpt3_Click, "3/5/2024", "3/5/2024", 2,
         "INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
         "Date········Check#·PayeeAmount··Category\n----------------------------------------\n\n"
         "3/5/2024··NONE···P····-1.00···C··\n"},
        {"dates of two lengths start the next column in one place",
         {{.account = "A", .date = "2024-03-05", .withdrawal = 1, .payee = "P", .category = "C"},
          {.account = "A", .date = "2024-03-15", .withdrawal = 1, .payee = "P", .category = "C"}},
         &Form57::ImgUnOpt3_Click, "3/1/2024", "3/31/2024", 2,
         "INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
         "Date········Check#·PayeeAmount··Category\n----------------------------------------\n\n"
         "3/5/2024··········P····-1.00···C··\n"
         "3/15/2024·········P····-1.00···C··\n"},
        {"an entry with both amounts", {{.account = "A", .date = "2024-03-05", .deposit = 3, .withdrawal = 1, .payee = "P",
                                          .category = "C"}},
         &Form57::ImgUnOpt3_Click, "3/1/2024", "3/31/2024", 2,
         "INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
         "Date········Check#·PayeeAmount··Category\n----------------------------------------\n\n"
         "3/5/2024·········P····+3.00····-1.00···C··\n"},
        {"no entry counts", {}, &Form57::ImgUnOpt3_Click, "3/1/2024", "3/31/2024", 2,
         "INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
         "Date········Check#PayeeAmountCategory\n-------------------------------------\n\n"},
        {"no entry counts, by payee", {}, &Form57::ImgUnOpt2_Click, "3/1/2024", "3/31/2024", 2,
         "SPENDING·&·EARNING·BY·PAYEE·-·REPORT\n------------------------------------\n\n"
         "SPENDING·-·REPORT\n------------------\n\nPayee·Total\n\n\n\n"
         "EARNING·-·REPORT\n-----------------\n\nPayee·Total\n\n"},
        {"a category of four letters, deposits only in the earning section",
         {{.account = "A", .date = "2024-03-05", .deposit = 12, .payee = "P", .category = "Rent"}},
         &Form57::ImgUnOpt1_Click, "3/1/2024", "3/31/2024", 2,
         "SPENDING·&·EARNING·BY·CATEGORY·-·REPORT\n---------------------------------------\n\n"
         "SPENDING·-·REPORT\n------------------\n\nCategory··Total\n---------------\n\n\n"
         "EARNING·-·REPORT\n-----------------\n\nCategory···Total\n----------------\nRent····+12.00\n"},
        {"totals keep their cents above 100,000",
         {{.account = "A", .date = "2024-03-05", .withdrawal = 100000.01, .payee = "Big", .category = "C"},
          {.account = "A", .date = "2024-03-06", .withdrawal = 23456.78, .payee = "Big", .category = "C"}},
         &Form57::ImgUnOpt2_Click, "3/1/2024", "3/31/2024", 2,
         "SPENDING·&·EARNING·BY·PAYEE·-·REPORT\n------------------------------------\n\n"
         "SPENDING·-·REPORT\n------------------\n\nPayee········Total\n------------------\n"
         "Big····-123,456.79\n\n\n"
         "EARNING·-·REPORT\n-----------------\n\nPayee··Total\n------------\n"},
        // Past what a double holds to the cent the total says so, with no sign glued to it.
        {"a total too large to show",
         Repeated(50, {.account = "A", .date = "2024-03-05", .withdrawal = 999999999999.99, .payee = "Big",
                       .category = "C"}),
         &Form57::ImgUnOpt2_Click, "3/1/2024", "3/31/2024", 2,
         "SPENDING·&·EARNING·BY·PAYEE·-·REPORT\n------------------------------------\n\n"
         "SPENDING·-·REPORT\n------------------\n\nPayee·················Total\n---------------------------\n"
         "Big·····(too·large·to·show)\n\n\n"
         "EARNING·-·REPORT\n-----------------\n\nPayee··Total\n------------\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting outlives a case, so each one states its own; otherwise the three decimals of
        // the first would carry over into the second.
        DecimalPlaces = c.decimals;
        ReplaceEntries(c.entries);
        Form57& r = OpenReports();
        // Without entries the three lists open empty, and Calculate refuses an empty list with a
        // message. One name in each gets past that check, so the layout without rows can be seen.
        if (c.entries.isEmpty()) {
            // Names that no entry carries.
            for (int g = 0; g < 3; ++g) {
                // The group numbers are those of the Add, Add All and Clear buttons: 0 for
                // accounts, 1 for categories, 2 for payees.
                QComboBox* box = g == 0 ? r.Combo1.get() : g == 1 ? r.Combo2.get() : r.Combo3.get();
                box->setEditText("x");
                r.Add_Click(g);
            }
        }
        const QString text = Calculate(r, c.kind, c.from, c.to);
        EXPECT_EQ(text, Shown(c.expected)) << text.toStdString();
        // The screen must be loaded anew for the next case, whose names its lists have to show.
        r.Unload();
    }
}

// Amounts typed with more decimals than money shows are stored as they are
// shown: each row, the balances under it and the payee report add up the
// same amounts.
TEST_F(ReportTest, TypedAmountsAreStoredAsShownSoRowsBalancesAndReportsAgree) {
    // With two decimals 0.005 is stored as 0.01, so three of them total 0.03, whereas the
    // unrounded amounts would add up to 0.015. With three decimals the stored amounts are
    // 1,234.568, 0.002 and 1,000.001, together 2,234.571. The expected rows of one day run from
    // the smallest withdrawal to the largest, not in the order typed.
    const struct {
        const char* name;
        int decimals;
        QStringList typed;     // withdrawals of one payee, one day
        QStringList register_;  // "withdrawal|balance" of each row, as the grid shows them
        const char* payeeLine;  // the payee's line of the spending report
    } cases[] = {
        {"three withdrawals of half a cent", 2, {"0.005", "0.005", "0.005"},
         {"0.01|-0.01", "0.01|-0.02", "0.01|-0.03"}, "Baker····-0.03"},
        {"an extra decimal with three decimals", 3, {"1234.5675", "0.0015", "1,000.0005"},
         {"0.002|-0.002", "1,000.001|-1,000.003", "1,234.568|-2,234.571"}, "Baker····-2,234.571"},
        {"two decimals, the same amounts", 2, {"1234.5675", "0.0015", "1,000.0005"},
         {"1,000.00|-1,000.00", "1,234.57|-2,234.57"}, "Baker····-2,234.57"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalPlaces = c.decimals;
        // No arguments means no entries, so the balance of each case starts from zero.
        ReplaceEntries();
        ClearRecordedMsgBoxes();
        Form33& f = Open();
        for (const QString& amount : c.typed) {
            // The amount goes through the screen's own boxes and its save button, because the
            // rounding under test belongs to typed input. The account is typed in each round, as
            // the values passed to Fill do not name it.
            f.Combo1->setEditText("Checking");
            Fill(f, {.payee = "Baker", .date = "3/4/2024", .amount = amount});
            f.ImgCom4_Click();
        }
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        ChooseAccount(f, "Checking");
        QStringList shown;
        for (const QString& row : GridRows(f)) {
            // Cells 4 and 6 of a row are the withdrawal and the balance. With two decimals 0.0015
            // becomes 0.00, which is why that case expects two rows from three typed amounts.
            const QStringList cells = row.split('|');
            // A withdrawal rounded to nothing is an entry of no amount, shown blank.
            if (!cells.at(4).isEmpty()) shown << cells.at(4) + '|' + cells.at(6);
        }
        EXPECT_EQ(shown, c.register_);
        f.Unload();
        Form57& r = OpenReports();
        const QString report = Calculate(r, &Form57::ImgUnOpt2_Click);
        // The line end is part of the search, so a total with further digits after the expected
        // ones does not pass.
        EXPECT_TRUE(report.contains(Shown(c.payeeLine) + '\n')) << report.toStdString();
        r.Unload();
    }
}

TEST_F(ReportTest, NamesAreBoundAndLongListsTakenWhole) {
    AddEntry({.account = "Baker's", .date = "2024-03-05", .withdrawal = 1, .payee = "O'Neil", .category = "it's"});
    AddEntry({.account = "Other", .date = "2024-03-05", .withdrawal = 2, .payee = "O'Neil", .category = "it's"});
    Form57& r = OpenReports();
    r.Clear_Click(0);
    // Typed in small letters, it still has to find the entry stored as Baker's.
    r.Combo1->setEditText("baker's");
    r.Add_Click(0);
    const QString few = Calculate(r, &Form57::ImgUnOpt2_Click);
    EXPECT_TRUE(few.contains(Shown("O'Neil····-1.00"))) << few.toStdString();
    // 100 names and more: the copy takes every entry, the layout the names.
    for (int i = 0; i < 120; ++i) {
        r.Combo1->setEditText(QStringLiteral("Account %1").arg(i));
        r.Add_Click(0);
    }
    // None of the 120 added accounts has an entry, so the report must come out exactly as it did
    // with one account.
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt2_Click), few);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// The second pass keeps the entries in a database file apart from the local one, where the scratch
// table is made. Both passes must give the same two reports.
TEST_F(ReportTest, EntriesComeByDateAndNamesMatchInAnyLettersWhereverTheShopsFileIs) {
    for (const bool ownFile : {false, true}) {
        SCOPED_TRACE(ownFile ? "the shop's entries in a file of their own" : "one file");
        if (ownFile) {
            // The new file gets its tables and indexes before the path is switched to it, since
            // AddEntry then writes there. It starts without the first pass's entries, so the total
            // is again 5 + 7 = 12.
            const QString shared = FilePath("books.mdb");
            CreateDatabaseFile(shared, schema::MainTables(), schema::MainIndexes());
            DatabasePath = shared;
        }
        // One account written in two spellings, and the later entry dated
        // first.
        AddEntry({.account = "Bäckerei", .date = "2024-03-10", .withdrawal = 5, .payee = "café", .category = "Food"});
        AddEntry({.account = "BÄCKEREI", .date = "2024-03-02", .withdrawal = 7, .payee = "Café", .category = "Food"});
        Form57& r = OpenReports();
        // The two spellings make one account in the list, and choosing it brings in the entries of
        // both.
        ASSERT_EQ(Items(r.List1).size(), 1);
        EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt3_Click),
                  Shown("INCOME·&·SPENDING·-·REPORT\n---------------------------\n\n"
                        "Date········Check#·Payee··Amount··Category\n------------------------------------------\n\n"
                        "3/2/2024··········Café····-7.00···Food··\n"
                        "3/10/2024·········café····-5.00···Food··\n"));
        // The total's name as the entry of the latest date writes it.
        EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt2_Click),
                  Shown("SPENDING·&·EARNING·BY·PAYEE·-·REPORT\n------------------------------------\n\n"
                        "SPENDING·-·REPORT\n------------------\n\nPayee····Total\n--------------\n"
                        "café····-12.00\n\n\n"
                        "EARNING·-·REPORT\n-----------------\n\nPayee···Total\n-------------\n"));
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        // The scratch table is looked for in the local database in both passes, wherever the
        // entries are kept.
        EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM sqlite_master WHERE name = 'AccountingTemp2'").toInt(),
                  0);
        r.Unload();
    }
}

// Refused input and a failed calculation end differently. A refusal gives one message and leaves
// the old report standing; a failure gives an error box and an empty report.
TEST_F(ReportTest, TheChecksAndAFailedCalculationSaySo) {
    AddExample();
    Form57& r = OpenReports();
    // A good report comes first, so that there is something for the refused calculations to leave
    // in place and for the last one to reproduce.
    const QString before = Calculate(r, &Form57::ImgUnOpt3_Click);
    ASSERT_FALSE(before.isEmpty());
    // The first case has an empty list and a wrong date at once, and exactly one message is
    // expected, so the lists are checked before the dates. The others fail on the dates alone: the
    // wrong order, a blank, and text that is no date.
    const struct {
        const char* name;
        bool emptyList;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"an empty list, dates wrong too", true, "x", "3/1/2024",
         "Error: Please assign Accounts, Categories and Payees for this report!"},
        {"To before From", false, "3/2/2024", "3/1/2024", "Error: Please assign a From and To date for this report!"},
        {"no date", false, "", "3/1/2024", "Error: Please assign a From and To date for this report!"},
        {"letters", false, "3/1/2024", "inf", "Error: Please assign a From and To date for this report!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        // Nothing is chosen in the category list, so Clear empties it whole.
        if (c.emptyList) r.Clear_Click(1);
        EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt3_Click, c.from, c.to), before) << "the report stays";
        EXPECT_EQ(MessageTexts(), QStringList({c.message}));
        // The categories are put back because the later cases must get past the check of the lists
        // and reach the dates.
        if (c.emptyList) r.AddAll_Click(1);
    }
    // A scratch table left behind fails the calculation: said, no report, and
    // the next one works.
    {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        // A table already holding the scratch name makes the calculation's own attempt to create
        // it fail.
        local.db().Execute("CREATE TABLE AccountingTemp2 (x)");
    }
    ClearRecordedMsgBoxes();
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt3_Click), "");
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().at(0).title, "Error");
    // No waiting cursor may remain after the failure; Qt keeps an override cursor for the whole
    // application until it is restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ClearRecordedMsgBoxes();
    // Nothing in the test removes the leftover table, so this success shows that the failed
    // calculation cleared it away.
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt3_Click), before);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

// Checking and checking, like Rent and rent, are listed once in the spelling stored first. The
// lists sort without regard to case, so acme stands before Baker, where a comparison by character
// code would put the capital first.
TEST_F(ReportTest, TheListsAndTheirButtons) {
    AddEntry({.account = "Checking", .withdrawal = 1, .payee = "Baker", .category = "none"});
    AddEntry({.account = "Bank", .withdrawal = 1, .payee = "acme", .category = "Rent"});
    AddEntry({.account = "checking", .withdrawal = 1, .payee = "Zed", .category = "rent"});
    Form57& r = OpenReports();
    EXPECT_EQ(Items(r.List1), QStringList({"Bank", "Checking"}));
    EXPECT_EQ(Items(r.List2), QStringList({"none", "Rent"}));
    EXPECT_EQ(Items(r.List3), QStringList({"acme", "Baker", "Zed"}));
    EXPECT_EQ(r.Combo1->currentText(), "Choose an Account");
    EXPECT_EQ(r.Combo2->currentText(), "Choose a Category");
    EXPECT_EQ(r.Combo3->currentText(), "Choose a Payee");
    EXPECT_EQ(r.Text3->text(), "3/31/2024");
    EXPECT_EQ(r.Text1->text(), "3/31/2024");
    // Income and spending is the kind a freshly opened screen starts with.
    EXPECT_EQ(r.Kind(), ReportKind::IncomeAndSpending);

    // The placeholder, a blank text and a name listed in other letters add nothing.
    for (const char* text : {"Choose a Payee", "  ", "BAKER", " zed "}) {
        r.Combo3->setEditText(text);
        r.Add_Click(2);
    }
    EXPECT_EQ(Items(r.List3), QStringList({"acme", "Baker", "Zed"}));
    // A name that no entry carries is accepted, stripped of its spaces and put at the end instead
    // of being sorted in.
    r.Combo3->setEditText(" Nobody ");
    r.Add_Click(2);
    EXPECT_EQ(Items(r.List3), QStringList({"acme", "Baker", "Zed", "Nobody"}));

    // Clear takes the chosen name only, then, nothing being chosen, the rest.
    r.List3->setCurrentRow(1);
    // Row 1 is Baker. Removing it leaves nothing chosen, so the same button pressed again empties
    // the list.
    r.Clear_Click(2);
    EXPECT_EQ(Items(r.List3), QStringList({"acme", "Zed", "Nobody"}));
    r.Clear_Click(2);
    EXPECT_TRUE(Items(r.List3).isEmpty());
    r.Combo3->setEditText("Zed");
    r.Add_Click(2);
    // Zed is already listed and keeps its place; acme and Baker follow in sorted order, and Nobody
    // does not come back because no entry has that payee.
    r.AddAll_Click(2);
    EXPECT_EQ(Items(r.List3), QStringList({"Zed", "acme", "Baker"})) << "the missing names, at the end";
    EXPECT_EQ(r.Combo3->currentText(), "Choose a Payee");

    // Clear All keeps the kind.
    r.ImgUnOpt2_Click();
    r.Text3->setText("1/1/2024");
    r.Text2->setPlainText("old report");
    r.ImgCom14_Click();
    EXPECT_TRUE(Items(r.List1).isEmpty() && Items(r.List2).isEmpty() && Items(r.List3).isEmpty());
    EXPECT_EQ(r.Text2->toPlainText(), "");
    EXPECT_EQ(r.Text3->text(), "3/31/2024");
    // The kind is the one choice that survives; the lists, the date and the report do not.
    EXPECT_EQ(r.Kind(), ReportKind::SpendingByPayee);
    r.ImgCom15_Click();
    EXPECT_FALSE(r.IsLoaded());
}

// Phrases replace captions, titles and some headings, while rules and gaps keep the lengths they
// have in English. The payee title still has 36 dashes below it though NACH EMPFÄNGER is only 14
// characters long.
TEST_F(ReportTest, AnotherLanguageChangesTheWordsButNotTheColumns) {
    // The language and its phrases are in place before the screen opens, because the captions are
    // checked straight after loading.
    LanguageName = "Deutsch";
    const QList<std::pair<const char*, const char*>> phrases = {
        {"I.IAS", "Einnahmen und Ausgaben"}, {"S.SBC", "Nach Kategorie"},   {"S.SBP", "Nach Empfänger"},
        {"FtoH.From", "Von"},               {"TitoT.To", "Bis"},          {"C.CalculateReport", "Berechnen"},
        {"PmtoR.Print", "Drucken"},         {"C.ClearAll", "Leeren"},     {"KtoN.MainMenu", "Hauptmenü"},
        {"AtoB.Accounts", "Konten"},        {"PmtoR.RDR", "Zeitraum"},    {"C.Categories", "Kategorien"},
        {"PtoPl_G.Payees", "Empfänger"},     {"AtoB.Add", "Dazu"},         {"AtoB.AddAll", "Alle"},
        {"C.Clear", "Weg"},                 {"C.Calendar", "Kalender"},   {"C.ChooseAccount", "Konto wählen"},
        {"C.ChooseCategory", "Kategorie wählen"}, {"C.ChoosePayee", "Empfänger wählen"},
        {"PmtoR.Report", "BERICHT"},        {"S.sebp", "NACH EMPFÄNGER"}, {"S.SR", "AUSGABEN"},
        {"DtoE.er", "EINNAHMEN"},           {"PtoPl_G.payee", "Empf"},    {"TitoT.total", "Summe"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    AddEntry({.account = "A", .date = "2024-03-05", .withdrawal = 2, .payee = "Wirt", .category = "C"});
    Form57& r = OpenReports();
    // A sample of the controls, with at least one of each kind. The colon after Von and Bis is no
    // part of the phrase but is added by the screen.
    const QList<std::pair<QWidget*, QString>> captions = {
        {r.Label2, "Einnahmen und Ausgaben"}, {r.Label5, "Von:"},       {r.Label1, "Bis:"},
        {r.Label22, "Berechnen"},           {r.Label17, "Hauptmenü"}, {r.Frame2, "Konten"},
        {r.Command5, "Alle"},               {r.Command9, "Weg"},      {r.Combo1, "Konto wählen"},
        {r.Combo3, "Empfänger wählen"}};
    for (const auto& [control, text] : captions) {
        QString shown;
        // Each cast gives null unless the control is of that class, so exactly one of the four
        // fills in the text. A control of another class would leave it empty and fail the
        // comparison.
        if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(control)) shown = frame->title();
        if (auto* button = qobject_cast<QPushButton*>(control)) shown = button->text();
        if (auto* box = qobject_cast<QComboBox*>(control)) shown = box->currentText();
        EXPECT_EQ(shown, text) << qPrintable(control->objectName());
    }
    // The placeholder of the language is no name either.
    r.Combo3->setEditText("Empfänger wählen");
    r.Add_Click(2);
    EXPECT_EQ(Items(r.List3), QStringList({"Wirt"}));
    // Empf is a letter shorter than Payee, but the gap after it stays at three spaces. The heading
    // is therefore 12 characters over 13 dashes, and the amounts do not move.
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt2_Click),
              Shown("NACH·EMPFÄNGER\n------------------------------------\n\n"
                    "AUSGABEN\n------------------\n\nEmpf···Summe\n-------------\nWirt····-2.00\n\n\n"
                    "EINNAHMEN\n-----------------\n\nEmpf···Summe\n-------------\n"));
    // Sections 0 to 3 are the title, its rule, the empty line and the headings. The title is made
    // of two phrases joined by a dash, and the headings stay English even though the table has a
    // phrase for payee.
    EXPECT_EQ(Calculate(r, &Form57::ImgUnOpt3_Click).section('\n', 0, 3),
              Shown("Einnahmen·und·Ausgaben·-·BERICHT\n---------------------------\n\n"
                    "Date········Check#·Payee··Amount··Category"));
}

// The register and the reports use the same scratch table, AccountingTemp. The three rows the
// register put there outlast its closing, and calculating a report removes them.
TEST_F(ReportTest, ReportsIsReachedFromTheRegister) {
    AddExample();
    Form33& f = Open();
    ChooseAccount(f, "Checking");
    // The click both closes the register and loads the report screen, so the test fetches that
    // screen without calling Show.
    f.ImgCom10_Click();
    EXPECT_FALSE(f.IsLoaded());
    Form57& r = screen<Form57>();
    EXPECT_TRUE(r.IsLoaded());
    EXPECT_EQ(Items(r.List1), QStringList({"Checking"}));
    // A report leaves the register's scratch table empty.
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM AccountingTemp").toInt(), 3);
    Calculate(r, &Form57::ImgUnOpt3_Click);
    EXPECT_EQ(local.db().SelectValue("SELECT count(*) FROM AccountingTemp").toInt(), 0);
}

TEST_F(ReportTest, PrintPutsTheReportOnTheReportsPrinterLineByLine) {
    AddExample();
    {
        auto t = OpenSetup6();
        t->Edit();
        // The receipt font is set to something other than Courier, so the checks below can tell
        // that a report takes only the size from it and not the face.
        t->SetValue("ReceiptFontName", "Arial");
        t->SetValue("ReceiptFontSize", "9");
        t->Update();
    }
    // Recording keeps the printed texts in memory with their position and font, which is what the
    // checks below read.
    RecordPrinting(true);
    Form57& r = OpenReports();
    // An empty report is one empty line: an empty page.
    r.ImgCom13_Click();
    EXPECT_TRUE(PrintedTexts().isEmpty());
    // Nothing was drawn, yet a document was printed: an empty report is not skipped.
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // Starts a fresh recording, so the texts and the document number below belong to the second
    // printing alone.
    RecordPrinting(true);
    Calculate(r, &Form57::ImgUnOpt2_Click);
    r.ImgCom13_Click();
    // Each line of the report on a line of its own, the empty ones included:
    // the n-th line n line heights below the first.
    QStringList lines = Shown(kByPayee).split('\n');
    // The expected text ends with a line break, so splitting it leaves an empty piece at the end
    // that is no line of the report.
    lines.removeLast();
    const QList<PrintedText> printed = PrintRecording().texts;
    ASSERT_GE(printed.size(), 2);
    // The title and its rule are neighbouring lines and neither is empty, so the distance between
    // the first two texts is exactly one line height.
    const double lineHeight = printed.at(1).pos.y() - printed.at(0).pos.y();
    ASSERT_GT(lineHeight, 0);
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty()) continue;
        // Stops the test before the access below could run past the end when fewer texts were
        // printed than expected.
        ASSERT_LT(next, printed.size());
        const PrintedText& t = printed.at(next++);
        EXPECT_EQ(t.text, lines.at(i));
        EXPECT_NEAR(t.pos.y() - printed.at(0).pos.y(), i * lineHeight, 0.01) << lines.at(i).toStdString();
        // Columns: the fixed-pitch face of the reports, at the receipt's size.
        EXPECT_EQ(t.fontName, QStringLiteral("Courier"));
        EXPECT_EQ(t.fontSize, 9);
    }
    // Every printed text has been matched with a line, so nothing extra reached the page.
    EXPECT_EQ(next, printed.size());
    EXPECT_EQ(PrintRecording().documentNumber, 1) << "the document ended";
    EXPECT_FALSE(r.Text2->toPlainText().isEmpty()) << "the report stays to be printed again";
    // Recording is a setting outside this test, so it is switched off again at the end.
    RecordPrinting(false);
}

// After Clear All the box is empty, and Print gives what it holds: a PDF of
// one empty page.
TEST_F(ReportTest, PrintAfterClearAllIsOneEmptyPage) {
    AddExample();
    // With recording off, printing goes to a PDF in the print folder, whose pages can then be
    // counted.
    RecordPrinting(false);
    Form57& r = OpenReports();
    // A report is calculated first, so that Clear All has something to remove and Print could
    // still show it if any of it were kept.
    Calculate(r, &Form57::ImgUnOpt2_Click);
    r.ImgCom14_Click();
    ASSERT_EQ(r.Text2->toPlainText(), "");
    r.ImgCom13_Click();
    // The list has one number for each PDF in the folder, so this asks for a single file and for a
    // single page in it.
    EXPECT_EQ(test::PrintFolderPdfPages(), QList<int>{1});
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv::test
