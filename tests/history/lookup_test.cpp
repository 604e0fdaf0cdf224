// Finding past invoices: by number (the header and the lines), by last
// name, home phone and e-mail address (every line of the customer's
// invoices), the number search's edges and the grid's money columns.

#include <gtest/gtest.h>

#include <QGroupBox>

#include "history/invoice_lines.h"
#include "history_fixture.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"

namespace qv {
namespace {

using test::HistoryTest;

// The header boxes, top to bottom and left to right.
QStringList Header() {
    Form15& h = screen<Form15>();
    QStringList texts;
    for (QLineEdit* box : {h.Text12.get(), h.Text13.get(), h.Text8.get(), h.Text9.get(), h.Text11.get(), h.Text7.get(),
                           h.Text4.get(), h.Text5.get(), h.Text2.get(), h.Text3.get(), h.Text6.get()})
        texts << box->text();
    return texts;
}

const QStringList kHeaderOf11 = {"11",    "2/1/2026", "12:30:00 PM", "E1",    "R9",
                                 "Patio", "7",        "Vale, Rui",   "555-1", "rui@quay.pt;R.Vale@Mail.com;",
                                 "Cash"};

TEST_F(HistoryTest, LookupByNumberNamePhoneAndEmail) {
    H().OpenLookup();
    EXPECT_EQ(H().Label1->text(), "Input the search word here:");
    EXPECT_TRUE(Shown(H().Frame1));
    EXPECT_EQ(H().SelectedOption(), 1);

    // By number, blanks around it allowed: the header and the invoice's lines.
    Find(" 11 ");
    EXPECT_EQ(Header(), kHeaderOf11);
    EXPECT_EQ(PaymentText, "Cash");
    EXPECT_EQ(Titles(), (QStringList{"LineID", "ItemID", "Description", "Qty", "Price", "Tax", "Tax2"}));
    EXPECT_EQ(Column("LineID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column("Description"), (QStringList{"burger", "soda", "fries"}));
    EXPECT_EQ(Column("Qty"), (QStringList{"2", "1", "1"}));
    EXPECT_EQ(Column("Price"), (QStringList{"12.00", "1.50", "3.00"}));

    // Every line of every invoice of the customers found, by invoice and line.
    const struct {
        int option;
        const char* typed;
        QStringList invoices;  // the "invoiceid" column
    } cases[] = {
        {2, "vale", {"11", "11", "11", "13", "14"}},  // letter case does not count; two customers
        {2, "O'Neil", {"12"}},
        {2, "Moss", {}},
        {3, "555-1", {"11", "11", "11", "14"}},
        {3, "555-1 ", {}},                                  // as typed: the blank counts
        {4, "r.vale@mail.com ", {"11", "11", "11", "14"}},  // the second address, other case, blank
        {4, "bo@vale.net", {"13"}},
        {4, "mail.com", {"11", "11", "11", "14"}},    // the tail of an address
        {4, "ann@x.org;", {"11", "11", "11", "14"}},  // ";" typed: nobody; the grid keeps its rows
        {4, "nobody@x.org", {"11", "11", "11", "14"}},
        {3, "", {"11", "11", "11", "14"}},  // nothing typed: no search
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / option " + std::to_string(c.option));
        H().ImgUnOpt_Click(c.option);
        ASSERT_EQ(H().SelectedOption(), c.option);
        Find(c.typed);
        EXPECT_EQ(Column("invoiceid"), c.invoices);
        EXPECT_EQ(Titles().size(), 20);
        // The header still shows the invoice found by number.
        EXPECT_EQ(Header(), kHeaderOf11);
    }
    EXPECT_EQ(Titles(),
              (QStringList{"Invoice#", "email",       "home",        "fname", "lname",     "customerid", "location",
                           "Payment",  "register",    "salesperson", "time1", "invoiceid", "Date1",      "LineID",
                           "ItemID",   "Description", "Qty",         "Price", "Tax",       "Tax2"}));
    H().ImgUnOpt_Click(2);
    Find("Vale");
    EXPECT_EQ(Column("Date1").first(), "2/1/2026");
    EXPECT_EQ(Column("time1").first(), "12:30:00 PM");
    EXPECT_EQ(Column("LineID"), (QStringList{"1", "2", "3", "1", "1"}));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(HistoryTest, NumberSearchEdges) {
    H().OpenReprint();
    Find("11");
    ASSERT_EQ(Header(), kHeaderOf11);

    // Not a number: nothing searched, nothing said.
    for (const char* typed : {"11x", " ", "eleven"}) {
        Find(typed);
        EXPECT_TRUE(Messages().isEmpty()) << typed;
        EXPECT_EQ(Header(), kHeaderOf11) << typed;
    }
    // Enter runs Find only with something typed.
    H().Text1->clear();
    int enter = 13;
    H().Text1_KeyPress(enter);
    EXPECT_TRUE(Messages().isEmpty());
    H().Text1->setText("13");
    H().Text1_KeyPress(enter);
    EXPECT_EQ(H().Text12->text(), "13");
    EXPECT_EQ(enter, 13) << "the key goes on";

    // A number that finds nothing is told; the screen keeps what it showed.
    Find("99");
    EXPECT_EQ(Messages(), QStringList{"Error: There either is no record of any previous transactions or there is no "
                                      "transaction found by this criteria!"});
    EXPECT_EQ(H().Text12->text(), "13");
    EXPECT_EQ(Column("ItemID"), QStringList{"BURGER"});
    EXPECT_EQ(H().FoundInvoice(), 13);
}

// A past invoice stays whole after its item or its customer was deleted: it
// is found, and all its lines are listed.
TEST_F(HistoryTest, InvoiceStaysWholeWhenItsItemOrCustomerIsGone) {
    Sql("DELETE FROM Inventory WHERE ItemID = 'FRIES'");
    Sql("DELETE FROM Customer WHERE customerid = 7");
    H().OpenReprint();
    Find("11");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(H().Text4->text(), "7");
    EXPECT_EQ(H().Text5->text(), "");
    EXPECT_EQ(Column("ItemID"), (QStringList{"BURGER", "SODA", "FRIES"}));
    EXPECT_EQ(Column("Description"), (QStringList{"burger", "soda", ""}));

    // An invoice without any line is not found.
    Sql("INSERT INTO Invoice (invoiceid, payment) VALUES (30, 'Cash')");
    Find("30");
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(HistoryTest, MoneyColumnsFollowTheDecimals) {
    const struct {
        int decimals;
        QStringList price, tax;
    } cases[] = {
        {2, {"12.00", "1.50", "3.00"}, {"10.00", "10.00", "0.00"}},
        {3, {"12.000", "1.500", "3.000"}, {"10.000", "10.000", "0.000"}},
    };
    for (const auto& c : cases) {
        DecimalPlaces = c.decimals;
        H().OpenLookup();
        Find("11");
        EXPECT_EQ(Column("Price"), c.price) << c.decimals;
        EXPECT_EQ(Column("Tax"), c.tax) << c.decimals;
        H().ImgUnOpt_Click(3);
        Find("555-1");
        EXPECT_EQ(Column("Price").first(), c.price.first()) << c.decimals;
    }
}

TEST_F(HistoryTest, MainMenuLeavesForTheMainScreen) {
    H().OpenLookup();
    H().ImgCom5_Click();
    EXPECT_FALSE(H().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

}  // namespace
}  // namespace qv
