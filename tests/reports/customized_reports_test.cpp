// The customized reports' texts: the three tables of the reports as the shop
// owner reads them, character for character, then each report's keys, days,
// refunds, widths, languages and empty cases.

#include <QHash>
#include <QRandomGenerator>

#include "reports/customized_reports.h"
#include "reports/report_fixture.h"
#include "language/translation.h"
#include "staff/paycheck_form.h"
#include "ui/click_label.h"
#include "ui/language.h"

namespace qv::test {
namespace {

// Checks report texts by writing sales into a test database, calling ItemizedReport or
// DetailedReport directly, and comparing the returned string, whole or in parts, with literals
// worked out by hand. Subjects and sales go in first because the report functions read them back
// from the tables. The fixture's helpers take a text apart by its dashed rules, so most tests look
// at just the rows or the totals. Two tests also run the same sales through the paycheck screen,
// so that its totals and those of the detailed reports must agree. A derived fixture gives its
// sales weights that show which lines entered a total.
const QDate kJan5(2026, 1, 5), kJan6(2026, 1, 6), kJan31(2026, 1, 31);

class CustomizedReports : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        StartWithoutSubjects();
    }
    // The period defaults to January 5 through 31, so a test that passes no dates needs its sales
    // inside those days to see them counted. The heading is the caller's text and goes into the
    // table as given.
    static QString Itemized(ReportSubject subject, const QString& heading, const QDate& from = kJan5,
                            const QDate& to = kJan31) {
        QStringList stages;
        const QString text = ItemizedReport(subject, heading, {from, to}, {[&stages](const QString& s) { stages << s; }});
        return text;
    }
    static QString Detailed(ReportSubject subject, const QString& name, const QDate& from = kJan5,
                            const QDate& to = kJan31) {
        return DetailedReport(subject, name, {from, to});
    }
    // A finished table ends with a line break after its last line, hence the extra one here. The
    // "No data matches your request." text has none and is compared without this helper.
    static QString Lines(const QStringList& lines) { return lines.join("\r\n") + "\r\n"; }
    // The data rows of a table: the lines between its second and third rule.
    static QStringList Rows(const QString& text) {
        QStringList rows;
        int rules = 0;
        for (const QString& line : text.split("\r\n")) {
            if (line.startsWith("---")) {
                ++rules;
                continue;
            }
            // The first rule stands above the headings and the second below them, so a count of
            // two means the data rows. The subject's name, the headings and the totals after the
            // third rule stay out. A text without rules gives an empty list.
            if (rules == 2) rows << line;
        }
        return rows;
    }
    // The paycheck of the employee over January, as its lines.
    static QStringList PaycheckLines(const QString& employee) {
        // Goes through the real screen: the period and the employee number are typed into its
        // boxes before the click that calculates, and the listing is then read back. The days
        // match the reports' default period, so both sides cover the same sales.
        Form20& paycheck = screen<Form20>();
        paycheck.Show();
        paycheck.Text1->setText(DateText(kJan5));
        paycheck.Text2->setText(DateText(kJan31));
        paycheck.Text3->setText(employee);
        paycheck.ImgCom3_Click();
        return paycheck.ReportText().split("\r\n");
    }
    // Gives the lines below the closing rule, in their order. The empty piece after the final line
    // break goes first, then whatever precedes the first rule, such as the subject's name. The
    // walk then runs back from the end to the nearest rule. With no rule in the text the list runs
    // empty and so does the result, so a "no data" text can't pass for totals.
    static QStringList TotalLines(const QString& text) {
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        while (!lines.isEmpty() && !lines.first().startsWith("---")) lines.removeFirst();
        QStringList totals;
        for (int i = lines.size() - 1; i >= 0 && !lines.at(i).startsWith("---"); --i) totals.prepend(lines.at(i));
        return totals;
    }
};

// ---- the three tables as the shop owner reads them ------------------------------------

TEST_F(CustomizedReports, ItemizedProductTableOfTheCoffeeShop) {
    // Coffee sells 10 + 2 = 12 for 15 + 3 = $18.00 and ties with the muffin on quantity. It stays
    // ahead because it was added first, although the muffin earned more. Soup never sold but still
    // gets a row of zeros. The 16 letters of "Blueberry muffin" widen the name column past its 15
    // letter heading.
    AddItem("C1", "Coffee");
    AddItem("T1", "Tea");
    AddItem("M1", "Blueberry muffin");
    AddItem("S1", "Soup");
    AddSale(SaleOf(1, "2026-01-05", "", {Sold("C1", 10, 15), Sold("T1", 5, 6.25), Sold("M1", 12, 30)}));
    AddSale(SaleOf(2, "2026-01-06", "", {Sold("C1", 2, 3)}));
    EXPECT_EQ(Itemized(ReportSubject::Product, "Product/Service"), Lines({
                                                                        "----------------------------------",
                                                                        "|Product/Service |Quantity| Sales|",
                                                                        "----------------------------------",
                                                                        "|Coffee          |12      |$18.00|",
                                                                        "|Blueberry muffin|12      |$30.00|",
                                                                        "|Tea             |5       | $6.25|",
                                                                        "|Soup            |0       | $0.00|",
                                                                        "----------------------------------",
                                                                    }));
}

TEST_F(CustomizedReports, DetailedProductTableWithARefund) {
    // No inventory item is added here: the detailed product report finds its lines by the item
    // number they carry. The refund is a line with a positive quantity and a negative price. Its
    // row shows the quantity as stored, but the totals subtract it: 2 + 1 - 1 = 2 units and 3.00 +
    // 1.50 - 1.50 = $3.00.
    AddSale(SaleOf(1001, "2026-01-05", "", {Sold("COKE", 2, 3)}));
    AddSale(SaleOf(1002, "2026-01-06", "", {Sold("COKE", 1, 1.5), Sold("COKE", 1, -1.5)}));
    EXPECT_EQ(Detailed(ReportSubject::Product, "COKE"), Lines({
                                                            "COKE",
                                                            "------------------------------------",
                                                            "|Date    |Invoice |Quantity | Total|",
                                                            "------------------------------------",
                                                            "|1/5/2026|1001    |2        | $3.00|",
                                                            "|1/6/2026|1002    |1        | $1.50|",
                                                            "|1/6/2026|1002    |1        |$-1.50|",
                                                            "------------------------------------",
                                                            "Quantity: 2",
                                                            "Total: $3.00",
                                                        }));
}

TEST_F(CustomizedReports, DetailedEmployeeTableWithCommission) {
    // The percent comes from the item sold: 10% of $3.00 is 0.30 and 5% of $2.00 is 0.10, together
    // $0.40. Commission cells carry no dollar sign, while the commission total does.
    AddEmployee("E7", "ANN", "LEE", true);
    AddItem("COKE", "Coke", "DRINKS", 10);
    AddItem("TEA", "Tea", "DRINKS", 5);
    AddSale(SaleOf(1, "2026-01-05", "E7", {Sold("COKE", 2, 3)}));
    AddSale(SaleOf(2, "2026-01-06", "E7", {Sold("TEA", 1, 2)}));
    EXPECT_EQ(Detailed(ReportSubject::Employee, "ANN LEE"), Lines({
                                                                "ANN LEE",
                                                                "-----------------------------------------------",
                                                                "|Date    |ItemID |Quantity | Price|Commission |",
                                                                "-----------------------------------------------",
                                                                "|1/5/2026|COKE   |2        | $3.00|       0.30|",
                                                                "|1/6/2026|TEA    |1        | $2.00|       0.10|",
                                                                "-----------------------------------------------",
                                                                "Quantity: 3",
                                                                "Price: $5.00",
                                                                "Commission: $0.40",
                                                            }));
}

// Totals are summed from the lines as they stand and rounded once where they
// are written: commissions of 0.30, 0.105 and 0.105 make 0.51 (0.52 when
// each addition is rounded), prices of 1.005 twice make 2.01. The paycheck
// of the same lines gives the same totals, in its listing and in its
// commission pay.
TEST_F(CustomizedReports, TotalsAreRoundedOnceAndThePaycheckAgrees) {
    AddEmployee("E7", "ANN", "LEE", true);
    AddItem("COKE", "Coke", "DRINKS", 10);
    AddItem("TEA", "Tea", "DRINKS", 10);
    // At 0 percent Mint tests the price total without touching the commission. Rounding each price
    // first would give 3.00 + 1.05 + 1.05 + 1.01 + 1.01 = 7.12 instead of 7.11.
    AddItem("MINT", "Mint", "DRINKS", 0);
    AddClass("DRINKS");
    AddSale(SaleOf(1, "2026-01-05", "E7", {Sold("COKE", 1, 3), Sold("TEA", 1, 1.05)}));
    AddSale(SaleOf(2, "2026-01-06", "E7", {Sold("TEA", 1, 1.05), Sold("MINT", 1, 1.005), Sold("MINT", 1, 1.005)}));
    const QStringList totals = {"Quantity: 5", "Price: $7.11", "Commission: $0.51"};
    EXPECT_EQ(TotalLines(Detailed(ReportSubject::Employee, "ANN LEE")), totals);
    EXPECT_EQ(TotalLines(Detailed(ReportSubject::Class, "DRINKS")), QStringList({"Quantity: 5", "Total: $7.11"}));
    const QString itemized = Itemized(ReportSubject::Class, "Class");
    EXPECT_TRUE(itemized.contains("$7.11|")) << itemized.toStdString();

    Sql("UPDATE Employee SET hourly = 0");
    const QStringList lines = PaycheckLines("E7");
    EXPECT_TRUE(lines.contains("Earned commission: 0.51")) << lines.join('\n').toStdString();
    for (const QString& total : totals) EXPECT_TRUE(lines.contains(total)) << total.toStdString();
}

// Amounts with a half cent or a third decimal add up as the decimals they
// are, in the detailed employee and class reports and the paycheck alike:
// commissions of 0.30 and 0.105 make 0.41 (0.40 as binary fractions), prices
// of 19.99 and 0.005 make 20.00.
TEST_F(CustomizedReports, PairsAndTriplesAddUpAsTheirDecimalsInTheReportsAndThePaycheck) {
    const struct {
        const char* name;
        // A negative price marks a refund, which also lowers the expected quantity: the last case
        // sells two and takes one back, so 1 + 1 - 1 = 1. Its commission is 0.115 + 0.205 - 0.115
        // = 0.205, written as 0.21. The three prices of the third case make 23.385, written as
        // 23.39.
        QList<std::pair<double, double>> lines;  // price and the item's commission percent
        int quantity;
        const char* price;
        const char* commission;
    } cases[] = {
        {"commissions of 0.30 and 0.105", {{3.00, 10}, {1.05, 10}}, 2, "4.05", "0.41"},
        {"prices of 19.99 and 0.005", {{19.99, 0}, {0.005, 0}}, 2, "20.00", "0.00"},
        {"a price with a third decimal", {{4.76, 0}, {18.52, 0}, {0.105, 0}}, 3, "23.39", "0.00"},
        {"three commissions", {{9.69, 10}, {12.19, 10}, {2.005, 10}}, 3, "23.89", "2.39"},
        {"a refund takes its commission back", {{1.15, 10}, {2.05, 10}, {-1.15, 10}}, 1, "2.05", "0.21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows of the case before must go or they would count
        // again. "Cross" is quoted because CROSS is an SQL keyword.
        for (const char* table : {"Invoice", "\"Cross\"", "Inventory", "Employee", "Markup"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        AddEmployee("E7", "ANN", "LEE", true);
        // The employee was deleted and added again for this case, so the hourly rate has to be
        // zeroed again too.
        Sql("UPDATE Employee SET hourly = 0");
        AddClass("DRINKS");
        // The percent belongs to the item and not to the sale line, so lines with different
        // percents need different items. There are three numbers here, which limits a case to
        // three lines.
        static const char* const kItems[] = {"I0", "I1", "I2"};
        QList<SaleLine> sold;
        for (const auto& [price, percent] : c.lines) {
            // The size of the list before the append is the index of the current line, so the
            // first line sells I0 and the second I1.
            const char* item = kItems[sold.size()];
            AddItem(item, item, "DRINKS", percent);
            sold << Sold(item, 1, price);
        }
        AddSale(SaleOf(1, "2026-01-05", "E7", sold));
        const QString quantity = QStringLiteral("Quantity: %1").arg(c.quantity);
        const QString price = QStringLiteral("Price: $") + c.price, commission = QStringLiteral("Commission: $") + c.commission;
        EXPECT_EQ(TotalLines(Detailed(ReportSubject::Employee, "ANN LEE")), QStringList({quantity, price, commission}));
        // Position 1 is the money total below the quantity. With value() a missing line reads as
        // an empty string and fails the comparison instead of going out of range.
        EXPECT_EQ(TotalLines(Detailed(ReportSubject::Class, "DRINKS")).value(1), QStringLiteral("Total: $") + c.price);

        const QStringList lines = PaycheckLines("E7");
        EXPECT_TRUE(lines.contains(QStringLiteral("Earned commission: ") + c.commission)) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(price)) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(commission)) << lines.join('\n').toStdString();
    }
}

// Ten thousand items, each sold twice at an ordinary price and at one with a
// third decimal: each item's total is the one the whole numbers of
// thousandths give.
TEST_F(CustomizedReports, TenThousandPairsOfPricesTotalAsTheirDecimals) {
    // The fixed seed draws the same prices on every run, so a failing row can be reproduced.
    QRandomGenerator random(67);
    QHash<QString, QString> expected;
    {
        auto file = OpenInvoice();
        Database& db = file.db();
        // One transaction holds the 20,001 inserts, which spares a commit for each of them.
        InOneTransaction(db, [&] {
            for (int i = 0; i < 10000; ++i) {
                // The upper bounds are exclusive: the first price runs from 0.01 to 999.99 and the
                // second from 0.001 to 9.999.
                const qint64 cents = random.bounded(1, 100000), thousandths = random.bounded(1, 10000);
                const QString item = QStringLiteral("I%1").arg(i, 5, 10, QLatin1Char('0'));
                // The description repeats the item number, so the name cell of a report row can
                // serve as the key into the expected totals.
                db.Execute("INSERT INTO Inventory (ItemID, itemdescription) VALUES (?1, ?1)", {item});
                // Line numbers 2i and 2i + 1 keep the 20,000 lines of invoice 1 distinct.
                db.Execute("INSERT INTO \"Cross\" (invoiceid, lineid, price, ItemID, qty) VALUES (1, ?1, ?2, ?3, 1),"
                           " (1, ?4, ?5, ?3, 1)",
                           {2 * i, cents / 100.0, item, 2 * i + 1, thousandths / 1000.0});
                // Whole numbers keep the expected value free of binary fractions. With 1999 cents
                // and 5 thousandths, (19990 + 5 + 5) / 10 gives 2000 cents, or 20.00, where 19.995
                // held as a double could fall to either side.
                const qint64 total = (cents * 10 + thousandths + 5) / 10;  // cents, a half up
                expected.insert(item, FormatMoneyGrouped(total / 100.0));
            }
            db.Execute("INSERT INTO Invoice (invoiceid, Date) VALUES (1, '2026-01-05')");
        });
    }
    const QStringList rows = Rows(Itemized(ReportSubject::Product, "Product/Service"));
    ASSERT_EQ(rows.size(), 10000);
    for (const QString& row : rows) {
        // The row begins with a bar, so piece 0 is empty, piece 1 is the name and piece 3 the
        // amount.
        const QStringList cells = row.split('|');
        const QString item = cells.value(1).trimmed();
        ASSERT_EQ(cells.value(3).trimmed(), "$" + expected.value(item)) << row.toStdString();
    }
}

// ---- which lines count ------------------------------------------------------------

// One item, customer, employee and class; each line's quantity and amount is
// a power of two, so that a total tells which lines counted.
class WhichLinesCount : public CustomizedReports {
protected:
    void SetUp() override {
        CustomizedReports::SetUp();
        AddItem("A", "Apple", "FOOD");
        AddCustomer(7, "Ann", "Lee");
        AddEmployee("E1", "Bob", "Ray", false);
        AddClass("FOOD");
        // The weight is both quantity and price, so a total can be read as a sum of powers of two.
        // The customer is 7 unless a line names another.
        const auto line = [](const char* item, double weight, int customer = 7) {
            return Sold(item, weight, weight, customer);
        };
        AddSale(SaleOf(1, "2026-01-05", "E1", {line("A", 1)}));  // the From day
        AddSale(SaleOf(2, "2026-01-31", "E1", {line("A", 2)}));  // the To day
        AddSale(SaleOf(3, "2026-01-04", "E1", {line("A", 4)}));
        AddSale(SaleOf(4, "2026-02-01", "E1", {line("A", 8)}));
        AddSale(SaleOf(5, nullptr, "E1", {line("A", 16)}));
        // One invoice with three near misses: an item number in the wrong case, one with a
        // trailing blank, and a customer number that no customer has.
        AddSale(SaleOf(6, "2026-01-10", "E1", {line("a", 32), line("A ", 64), line("A", 128, 8)}));
        // This invoice and the next vary the employee number, first by letter case and then by a
        // trailing blank, to show how closely each report compares it.
        AddSale(SaleOf(7, "2026-01-10", "e1", {line("A", 256)}));
        AddSale(SaleOf(8, "2026-01-10", "E1 ", {line("A", 512)}));
    }
    static QStringList Cells(const QString& row) {
        QStringList cells;
        // Skipping empty parts drops the pieces outside the outer bars. It happens before the
        // trimming, so a cell of blanks stays as an empty string and the later cells keep their
        // positions.
        for (const QString& piece : row.split('|', Qt::SkipEmptyParts)) cells << piece.trimmed();
        return cells;
    }
};

// The product gets 1 + 2 + 128 + 256 + 512 = 899, losing "a" and "A ". The customer gets
// everything in the period but the 128 of customer 8, so 867. The employee gets 1 + 2 + 32 + 64 +
// 128 = 227, without the invoices of "e1" and "E1 ". The class loses just the 64, whose item isn't
// in the inventory, and has 931. Except for products, the count is of lines and not of units.
TEST_F(WhichLinesCount, ItemizedReports) {
    // The days both included, an undated invoice in none; the subject's key
    // exact; an item number finds its class whatever its letter case.
    const struct {
        ReportSubject subject;
        const char* name;
        const char* count;
        const char* amount;
    } cases[] = {
        {ReportSubject::Product, "Apple", "899", "$899.00"},
        {ReportSubject::Customer, "Ann Lee", "6", "$867.00"},
        {ReportSubject::Employee, "Bob Ray", "5", "$227.00"},
        {ReportSubject::Class, "FOOD", "6", "$931.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList rows = Rows(Itemized(c.subject, "Subject"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(Cells(rows.first()), QStringList({c.name, c.count, c.amount}));
    }
}

// The employee's 419 is 1 + 2 + 32 + 128 + 256: the invoice of "e1" now counts, that of "E1 "
// still doesn't, and the 64 drops out because its item has no inventory row. The customer's 867
// keeps that 64, so that report doesn't need the item to exist.
TEST_F(WhichLinesCount, DetailedReports) {
    // As the itemized ones, but an employee's invoices and the lines' items
    // are found as the tables compare their numbers.
    const struct {
        ReportSubject subject;
        const char* name;
        QStringList totals;
    } cases[] = {
        {ReportSubject::Product, "A", {"Quantity: 899", "Total: $899.00"}},
        {ReportSubject::Customer, "Ann Lee", {"Quantity: 867", "Total: $867.00"}},
        {ReportSubject::Employee, "Bob Ray", {"Quantity: 419", "Price: $419.00", "Commission: $0.00"}},
        {ReportSubject::Class, "FOOD", {"Quantity: 931", "Total: $931.00"}},
        // A line whose item is not in the inventory.
        {ReportSubject::Product, "A ", {"Quantity: 64", "Total: $64.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TotalLines(Detailed(c.subject, c.name)), c.totals);
    }
}

// "Apple" fails because a product is named by its item number, not its description. "Select Item"
// is the prompt the screen shows in its subject list, which must come out as no data when nothing
// was picked. The other names differ from a real subject by case or blanks.
TEST_F(WhichLinesCount, ADetailedSubjectIsItsTextExactly) {
    const struct {
        ReportSubject subject;
        const char* name;
    } cases[] = {
        {ReportSubject::Product, "Apple"},      {ReportSubject::Product, " A"},
        {ReportSubject::Customer, "ann lee"},   {ReportSubject::Customer, "Ann Lee "},
        {ReportSubject::Employee, "Bob  Ray"},  {ReportSubject::Employee, "BOB RAY"},
        {ReportSubject::Class, "food"},         {ReportSubject::Class, "Select Item"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Detailed(c.subject, c.name), "No data matches your request.");
    }
}

// ---- refunds, fractions, order and widths -------------------------------------------

TEST_F(CustomizedReports, ARefundTakesItsUnitsOffInEveryReport) {
    AddItem("A", "Apple", "FOOD");
    AddItem("B", "Banana", "FOOD");
    AddCustomer(7, "Ann", "Lee");
    AddEmployee("E1", "Bob", "Ray", true);
    AddClass("FOOD");
    // With the refunds below, apples come to 5 - 2 = 3 units for $6.00 and bananas to 1 - 3 = -2
    // for $-6.00; a total may go below zero. The other three subjects cover both items, hence 3 -
    // 2 = 1.
    AddSale(SaleOf(1, "2026-01-06", "E1", {Sold("A", 5, 10, 7), Sold("B", 1, 3, 7)}));
    // Two apples back and three bananas more than were sold.
    AddSale(SaleOf(2, "2026-01-07", "E1", {Sold("A", 2, -4, 7), Sold("B", 3, -9, 7)}));
    EXPECT_EQ(Rows(Itemized(ReportSubject::Product, "Product/Service")),
              QStringList({"|Apple          |3       | $6.00|", "|Banana         |-2      |$-6.00|"}));
    for (const auto subject : {ReportSubject::Product, ReportSubject::Customer, ReportSubject::Employee,
                               ReportSubject::Class}) {
        const QString name = subject == ReportSubject::Product    ? "A"
                             : subject == ReportSubject::Customer ? "Ann Lee"
                             : subject == ReportSubject::Employee ? "Bob Ray"
                                                                  : "FOOD";
        SCOPED_TRACE(name.toStdString());
        const QStringList totals = TotalLines(Detailed(subject, name));
        ASSERT_GE(totals.size(), 2);
        EXPECT_EQ(totals.first(), subject == ReportSubject::Product ? "Quantity: 3" : "Quantity: 1");
    }
}

TEST_F(CustomizedReports, WeighedQuantitiesKeepTheirFractions) {
    AddItem("CHEESE", "Cheese", "FOOD");
    AddClass("FOOD");
    // Three lines of 0.4 and one of 2.5 must print as 3.7, neither rounded to a whole number nor
    // trailing binary digits. The detailed report keeps the three equal lines as separate rows.
    AddSale(SaleOf(1, "2026-01-06", "", {Sold("CHEESE", 0.4, 2), Sold("CHEESE", 0.4, 2), Sold("CHEESE", 0.4, 2)}));
    AddSale(SaleOf(2, "2026-01-06", "", {Sold("CHEESE", 2.5, 12.5)}));
    EXPECT_EQ(Rows(Itemized(ReportSubject::Product, "Product/Service")),
              QStringList({"|Cheese         |3.7     |$18.50|"}));
    const QString detailed = Detailed(ReportSubject::Product, "CHEESE");
    EXPECT_EQ(Rows(detailed), QStringList({"|1/6/2026|1       |0.4      | $2.00|", "|1/6/2026|1       |0.4      | $2.00|",
                                           "|1/6/2026|1       |0.4      | $2.00|", "|1/6/2026|2       |2.5      |$12.50|"}));
    EXPECT_EQ(TotalLines(detailed), QStringList({"Quantity: 3.7", "Total: $18.50"}));
}

TEST_F(CustomizedReports, EqualTotalsKeepTheTablesOrder) {
    // The items are added out of alphabetical order, so keeping the table's order can be told from
    // sorting by number or name.
    for (const char* id : {"D", "B", "C", "A"}) AddItem(id, QString("Item ") + id);
    AddCustomer(3, "Zoe", "Ash");
    AddCustomer(1, "Amy", "Cole");
    AddCustomer(2, "Max", "Bell");
    AddSale(SaleOf(1, "2026-01-06", "",
                   {Sold("A", 2, 5, 1), Sold("C", 2, 5, 2), Sold("B", 1, 9, 3), Sold("D", 1, 0, 1)}));
    QStringList firstCells;
    for (const QString& row : Rows(Itemized(ReportSubject::Product, "Product/Service"))) firstCells << row.section('|', 1, 1).trimmed();
    // C and A tie at 2 units, D and B at 1, and each pair stays in the order it was added. D comes
    // before B although it earned nothing and B $9.00, so the amount doesn't break a tie.
    EXPECT_EQ(firstCells, QStringList({"Item C", "Item A", "Item D", "Item B"}));
    firstCells.clear();
    for (const QString& row : Rows(Itemized(ReportSubject::Customer, "Customer"))) firstCells << row.section('|', 1, 1).trimmed();
    // Amy and Max tie at $5.00 and keep their order. Zoe stands first with $9.00 from one line
    // against Amy's two, so the number of lines doesn't rank customers.
    EXPECT_EQ(firstCells, QStringList({"Zoe Ash", "Amy Cole", "Max Bell"}));
}

TEST_F(CustomizedReports, ItemizedWidthRules) {
    AddCustomer(1, "Al", "Bo");
    AddEmployee("E1", "Al", "Bo", false);
    AddClass("TEA");
    AddItem("T", "Tea", "TEA");
    // The running amount passes through $1,234.50 before the refund brings it down to $4.50. Those
    // nine characters are what widens the amount column for employees and classes. For customers
    // the ten character minimum hides the effect. The refund counts as a second line, hence 2
    // items.
    AddSale(SaleOf(1, "2026-01-06", "E1", {Sold("T", 1, 1234.5, 1), Sold("T", 1, -1230, 1)}));
    const struct {
        ReportSubject subject;
        const char* heading;
        QStringList table;
    } cases[] = {
        // The name column one wider than twice its heading; the amount
        // column one wider than "Purchases".
        {ReportSubject::Customer, "Customer", {"|Customer         |Items| Purchases|", "|Al Bo            |2    |     $4.50|"}},
        // The amount column as wide as the amount once was ($1,234.50).
        {ReportSubject::Employee, "Employee", {"|Employee         |Items|    Sales|", "|Al Bo            |2    |    $4.50|"}},
        {ReportSubject::Class, "Class/Department", {"|Class/Department|Items|    Sales|", "|TEA             |2    |    $4.50|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const QStringList lines = Itemized(c.subject, c.heading).split("\r\n");
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(QStringList({lines.at(1), lines.at(3)}), c.table);
        EXPECT_EQ(lines.at(0).size(), lines.at(1).size());
    }
}

TEST_F(CustomizedReports, DetailedQuantityColumnsAndThreeDecimals) {
    // Three places apply to the money cells, so 2.125 shows in full. The commission of 10% is
    // 0.2125 and still prints as 0.21.
    DecimalPlaces = 3;
    AddItem("T", "Tea", "TEA", 10);
    AddEmployee("E1", "Al", "Bo", true);
    AddCustomer(1, "Al", "Bo");
    AddSale(SaleOf(1, "2026-01-06", "E1", {Sold("T", 1, 2.125, 1)}));
    const struct {
        ReportSubject subject;
        const char* name;
        const char* heading;
        const char* row;
    } cases[] = {
        {ReportSubject::Product, "T", "|Date    |Invoice |Quantity | Total|", "|1/6/2026|1       |1        |$2.125|"},
        {ReportSubject::Customer, "Al Bo", "|Date    |Product/Service |Quantity | Total|",
         "|1/6/2026|T               |1        |$2.125|"},
        // The commission cells keep two decimals.
        {ReportSubject::Employee, "Al Bo", "|Date    |ItemID |Quantity | Price|Commission |",
         "|1/6/2026|T      |1        |$2.125|       0.21|"},
        // The class report's columns are as wide as their headings.
        {ReportSubject::Class, "TEA", "|Date    |ItemID|Quantity| Total|", "|1/6/2026|T     |1       |$2.125|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const QStringList lines = Detailed(c.subject, c.name).split("\r\n");
        ASSERT_GE(lines.size(), 5);
        // A detailed report opens with the subject's name, so its headings stand at index 2 and
        // its first row at 4, one further down than in an itemized table.
        EXPECT_EQ(lines.at(2), c.heading);
        EXPECT_EQ(lines.at(4), c.row);
    }
}

TEST_F(CustomizedReports, NoDataInEveryReport) {
    // Nothing in the tables at all, then subjects without an invoice in the
    // period.
    const ReportSubject kinds[] = {ReportSubject::Product, ReportSubject::Customer, ReportSubject::Employee,
                                   ReportSubject::Class};
    for (ReportSubject kind : kinds) {
        EXPECT_EQ(Itemized(kind, "Subject"), "No data matches your request.");
        EXPECT_EQ(Detailed(kind, "X"), "No data matches your request.");
    }
    AddItem("X", "X", "X");
    AddCustomer(1, "X", "");
    AddEmployee("X", "X", "", false);
    AddClass("X");
    // February 6 lies after the default To day of January 31, so the subjects exist but nothing of
    // theirs counts.
    AddSale(SaleOf(1, "2026-02-06", "X", {Sold("X", 1, 1, 1)}));
    // A product's row of zeros appears when another product sold in the period, as with the soup
    // above; when none did, the message takes the table's place.
    for (ReportSubject kind : {ReportSubject::Product, ReportSubject::Customer})
        EXPECT_EQ(Itemized(kind, "Subject"), "No data matches your request.");
    // These two list every subject with nothing counted.
    EXPECT_EQ(Rows(Itemized(ReportSubject::Employee, "Subject")), QStringList({"|X              |0    |$0.00|"}));
    EXPECT_EQ(Rows(Itemized(ReportSubject::Class, "Subject")), QStringList({"|X      |0    |$0.00|"}));
    for (ReportSubject kind : kinds) EXPECT_EQ(Detailed(kind, "X "), "No data matches your request.");
}

TEST_F(CustomizedReports, AnotherLanguagesHeadingsAndTexts) {
    AddMarkedLanguage("Deutsch", "de ");
    // The name is set before the phrases are loaded, so that the load picks up this language.
    LanguageName = "Deutsch";
    LoadLanguagePhrases();
    // The product heading is passed in already translated; the message, like the other headings
    // below, comes from the loaded phrases.
    EXPECT_EQ(Itemized(ReportSubject::Product, "de Produkt"), "de ndm.");
    AddItem("T", "Tea", "TEA", 10);
    AddEmployee("E1", "Al", "Bo", true);
    AddSale(SaleOf(1, "2026-01-06", "E1", {Sold("T", 1, 2)}));
    EXPECT_EQ(Itemized(ReportSubject::Product, "de Produkt").split("\r\n").at(1), "|de Produkt|de quantity|de Sales|");
    const QStringList detailed = Detailed(ReportSubject::Employee, "Al Bo").split("\r\n");
    EXPECT_EQ(detailed.at(2), "|de Date |de ItemID |de qty | de price|de Commission |");
    // With a single row the closing rule is at index 5, so the three totals start at 6. Their
    // labels are translated as well, and the detailed report's quantity uses a different phrase
    // from the itemized heading.
    EXPECT_EQ(detailed.mid(6, 3), QStringList({"de qty: 1", "de price: $2.00", "de Commission: $0.20"}));
}

}  // namespace
}  // namespace qv::test
