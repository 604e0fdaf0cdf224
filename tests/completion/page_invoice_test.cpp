// The full-page invoice: what one invoice puts on the printed sheets (header,
// customer block by the receipt switches, lines, taxes and totals), page by
// page, with the load's fall-backs for settings it cannot read.

#include "completion/page_invoice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <algorithm>

#include "completion/roll_receipt.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "support/pdf_words.h"
#include "support/receipt_printer.h"
#include "support/screen_fixture.h"
#include "ui/caption_box.h"
#include "ui/language.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// Prints invoices from a small database and checks what lands on the sheets. SetUp stores one
// invoice with two lines, its customer and employee, and turns recording on, so that painted texts
// and rectangles gather in PrintRecording() under a document number. The tests change rows,
// switches or globals such as TenderedAmount, print through PrintPageInvoice or Form6 itself, and
// read the result with Sheet, Joined and BarcodeBars. The recording has to be cleared between
// prints, or sheet 0 would still be the earlier one. Tests of real layout turn recording off and
// read the PDF file back.
constexpr int kInvoice = 501;

class PageInvoiceTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RecordPrinting(true);
        DrawerDevice = QStringLiteral("none");
        CurrencySymbol = QStringLiteral("$");
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue(QStringLiteral("CompanyName"), QStringLiteral("Chez Odile"));
            t->SetValue(QStringLiteral("companyaddress"), QStringLiteral("4 Quay Road"));
            t->SetValue(QStringLiteral("companyphone"), QStringLiteral("555-0100"));
            t->SetValue(QStringLiteral("location"), QStringLiteral("Harbour"));
            t->SetValue(QStringLiteral("tax1"), QStringLiteral("GST"));
            // "none" as a tax name means that tax is not in use, so its line stays off the page.
            t->SetValue(QStringLiteral("tax2"), QStringLiteral("none"));
            t->SetValue(QStringLiteral("endmsg"), QStringLiteral("THANK YOU"));
            t->Update();
        }
        // The salesperson is stored as ' e7 ' while the employee's number is 'E7'. The page still
        // has to find the name, so the match must ignore blanks and case.
        Sql(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, payment)"
                           " VALUES (?1, '2026-03-05', '14:05:00', ' e7 ', 'R2', 'Cash')"),
            {kInvoice});
        Sql(QStringLiteral("INSERT INTO Employee (empnumber, empfn, empln) VALUES ('E7', 'Ann', 'Lee')"));
        // 'none' in a phone column means no number: the phone line leaves out Cell and goes from
        // Home straight to Work.
        Sql(
            QStringLiteral("INSERT INTO Customer (customerid, FName, Lname, Address, city, State, Zip, Country, home,"
                           " Cell, work) VALUES (7, 'Rosa', 'Marr', '1 Elm St', 'Dover', 'DE', '19901', 'USA',"
                           " '555-1', 'none', '555-3')"));
        Sql(
            QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES ('SOUP', 'Onion soup'),"
                           " ('WINE', 'House red')"));
        // The price is the amount of the whole line, not of one piece: two soups at 9.50 and one
        // wine at 6.25 make 15.75, not 25.25. Soup carries a first tax of 10 percent, wine none.
        AddLine(1, "SOUP", 2, 9.5, "10", "0");
        AddLine(2, "WINE", 1, 6.25, "0", "0");
        SetSwitches(1, 0, 0, 0, 0);
    }
    // These globals outlive the fixture. A mode left on, or an amount left tendered, would change
    // what the next test prints.
    void TearDown() override {
        RecordPrinting(false);
        TenderedAmount = 0;
        TipReceiptPrinting = TableReceiptMode = RefundReceiptMode = false;
        ScreenTest::TearDown();
    }

    // The table is opened just to reach its database; the statement may name other tables there,
    // such as Invoice or Customer. Parameters are numbered from ?1 in the order of the list.
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenSetup6();
        t.db().Execute(sql, params);
    }
    // Cross is an SQL keyword, hence the quotes around the table's name. The lines belong to
    // invoice kInvoice and customer 7, and the tax rates are stored as text.
    static void AddLine(int line, const char* item, double qty, double price, const char* tax, const char* tax2) {
        Sql(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 7)"),
            {kInvoice, line, QString::fromLatin1(item), qty, price, QString::fromLatin1(tax),
             QString::fromLatin1(tax2)});
    }
    // Setup6's switches: 1 on, 0 off, -1 an empty value.
    static void SetSwitches(int barcode, int logo, int name, int address, int phone) {
        // A negative value binds SQL NULL, which the page must tell apart from a stored 0 and from
        // a column that is not there at all.
        auto value = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
        Sql(QStringLiteral("UPDATE Setup6 SET ReceiptBarcode = ?1, ReceiptLogo = ?2, ReceiptCustomerName = ?3,"
                           " ReceiptCustomerAddress = ?4, ReceiptCustomerPhone = ?5"),
            {value(barcode), value(logo), value(name), value(address), value(phone)});
    }

    // The texts of one printed sheet (document), in the order painted.
    static QStringList Sheet(int document) {
        // Documents count from 0 and a sheet is a document of its own, so Sheet(1) is the second
        // page of a long invoice.
        QStringList texts;
        for (const PrintedText& t : PrintRecording().texts)
            if (t.document == document) texts << t.text;
        return texts;
    }
    // The bar between the texts keeps a search from matching across the end of one text and the
    // start of the next.
    static QString Joined(int document) { return Sheet(document).join(QLatin1Char('|')); }
    // Each of `shown` is a text of the first sheet; none of `absent` is part of any.
    static void ExpectFirstSheet(const char* name, const QStringList& shown, const QStringList& absent = {}) {
        // Here a whole text must be equal, while the check on `absent` below looks for parts of
        // texts. That is why a case can expect "Invoice #:" and at the same time refuse "Invoice
        // #: 501".
        for (const QString& text : shown)
            EXPECT_TRUE(Sheet(0).contains(text))
                << name << ": " << text.toStdString() << " in " << Joined(0).toStdString();
        for (const QString& text : absent) EXPECT_FALSE(Joined(0).contains(text)) << name << ": " << text.toStdString();
    }
    // The bars drawn in the barcode's box, on a page drawn smaller where the
    // screen is larger than what the printer prints on.
    static int BarcodeBars() {
        const Printer& p = CurrentPrinter();
        // The window's size is in pixels; 15 units to a pixel bring it to the scale in which the
        // printer gives its width and height.
        const QSize page = screen<Form6>().Window()->size() * 15;
        // The 1.0 keeps the page from being enlarged. Otherwise the tighter of width and height
        // decides, so that both fit: a page of 12000 on a printable width of 11400 gives 0.95.
        const double fit = std::min({1.0, p.ScaleWidth() / page.width(), p.ScaleHeight() / page.height()});
        // The barcode's box shrinks by the same factor as the page, or bars near its edges would
        // be counted wrongly.
        const QRectF box(5520 * fit, 10920 * fit, 2655 * fit, 615 * fit);
        int bars = 0;
        // Bars are narrow rectangles lying wholly inside the box; the limit of 60 leaves out wider
        // ones, which are not bars.
        for (const PrintedRect& r : PrintRecording().rects)
            if (box.contains(r.rect) && r.rect.width() < 60) ++bars;
        return bars;
    }
};

TEST_F(PageInvoiceTest, OneSheetCarriesTheHeaderLinesAndTotals) {
    // With 30 tendered against a total of 15.75 the change is 14.25. A tendered amount of 0 would
    // leave the Collected text out.
    TenderedAmount = 30;
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    // The number counts the documents printed so far, so 1 means the whole invoice took a single
    // sheet.
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    const QStringList sheet = Sheet(0);
    for (const char* expected : {"Page # 1",
                                 "Chez Odile",
                                 "4 Quay Road  555-0100",
                                 "Register ID: R2",
                                 "Location: Harbour",
                                 "Invoice #: 501",
                                 "Customer ID: 7",
                                 "Payment: Cash",
                                 "Employee: Ann Lee",
                                 "Onion soup",
                                 "House red",
                                 "SOUP",
                                 "WINE",
                                 "1",
                                 "2",
                                 "9.50",
                                 "6.25",
                                 "GST: $ 0.86",
                                 "Total:$ 15.75",
                                 "Collected: $ 30.00",
                                 "Change Due: $ 14.25",
                                 "THANK YOU"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(expected))) << expected << " in " << Joined(0).toStdString();
    EXPECT_TRUE(Joined(0).contains(QStringLiteral(" / "))) << "date and time";
    EXPECT_FALSE(Joined(0).contains(QStringLiteral("TAX:"))) << "no second tax in use";
    // The barcode of the invoice number is drawn as bars, not as text.
    EXPECT_GT(BarcodeBars(), 20);
    // The barcode's caption has the number between asterisks. Finding it among the texts would
    // mean it was painted as letters.
    EXPECT_FALSE(Joined(0).contains(QStringLiteral("*501*")));
}

TEST_F(PageInvoiceTest, AnInvoiceWithoutARowPrintsNothing) {
    // The result is false and not even a header is painted: the missing invoice is noticed before
    // anything reaches a sheet.
    EXPECT_FALSE(PrintPageInvoice(999));
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
}

TEST_F(PageInvoiceTest, TaxesTotalsAndDecimals) {
    // With the tax inside the prices, 10 percent of soup is 9.50 * 10 / 110 = 0.8636, shown as
    // 0.86 or 0.864, and the total stays 15.75. On top it is 0.95, making 16.70. A second tax of 5
    // percent on wine adds 6.25 * 0.05 = 0.3125, shown as 0.31, and the total becomes 17.01.
    const struct {
        const char* name;
        int decimals;
        bool addedOnTop;
        const char* tax2;
        const char* wineTax2;  // the second line's second rate
        QStringList shown;
    } cases[] = {
        {"taxes in the prices", 2, false, "none", "0", {"GST: $ 0.86", "Total:$ 15.75", "9.50"}},
        {"taxes on top", 2, true, "none", "0", {"GST: $ 0.95", "Total:$ 16.70"}},
        {"three decimals in the prices", 3, false, "none", "0", {"GST: $ 0.864", "Total:$ 15.750", "9.500"}},
        {"three decimals on top", 3, true, "none", "0", {"GST: $ 0.950", "Total:$ 16.700", "6.250"}},
        {"a second tax", 2, true, "PST", "5", {"GST: $ 0.95", "PST: $ 0.31", "Total:$ 17.01"}},
    };
    for (const auto& c : cases) {
        // Lines keep their own rates. Changing the second line alone leaves soup without the
        // second tax, so a rate applied to the whole invoice would show up as a wrong amount.
        Sql(QStringLiteral("UPDATE \"Cross\" SET tax2 = ?1 WHERE lineid = 2"), {QString::fromLatin1(c.wineTax2)});
        PrintRecording().Clear();
        // The number of decimals and the tax mode are globals, so they are set before the print,
        // as is the second tax's name in the setup row.
        DecimalPlaces = c.decimals;
        PostTaxMode = c.addedOnTop;
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue(QStringLiteral("tax2"), QString::fromLatin1(c.tax2));
            t->Update();
        }
        ASSERT_TRUE(PrintPageInvoice(kInvoice));
        ExpectFirstSheet(c.name, c.shown, {QStringLiteral("Collected")});  // nothing tendered
    }
}

TEST_F(PageInvoiceTest, CustomerBlockFollowsTheSwitches) {
    // The name switch rules the whole block: with it off or empty, the address and phones stay
    // away though their own switches are on. A last name of "None" marks a walk-in customer and
    // has the same effect. The home phone in turn rules the phone line: when it is "none", a cell
    // number of 555-2 is not shown either.
    const struct {
        const char* name;
        int nameSwitch, address, phone;
        const char* lname;
        const char* home;
        const char* cell;
        QStringList shown, absent;
    } cases[] = {
        {"all on",
         1,
         1,
         1,
         "Marr",
         "555-1",
         "none",
         {"Customer: Rosa Marr", "1 Elm St, Dover, DE 19901, USA", "Home: 555-1 Work: 555-3"},
         {}},
        {"home, cell and work", 1, 0, 1, "Marr", "555-1", "555-2", {"Home: 555-1 Cell: 555-2 Work: 555-3"}, {"1 Elm"}},
        {"name off", 0, 1, 1, "Marr", "555-1", "none", {}, {"Customer: ", "1 Elm", "Home: "}},
        {"empty name switch", -1, 1, 1, "Marr", "555-1", "none", {}, {"Customer: ", "1 Elm", "Home: "}},
        {"walk-in customer", 1, 1, 1, "None", "555-1", "none", {}, {"Customer: ", "1 Elm", "Home: "}},
        {"no home phone", 1, 0, 1, "Marr", "none", "555-2", {"Customer: Rosa Marr"}, {"Home: ", "Cell: "}},
    };
    for (const auto& c : cases) {
        PrintRecording().Clear();
        // The logo and barcode are off here, so just the three customer switches vary between the
        // cases.
        SetSwitches(0, 0, c.nameSwitch, c.address, c.phone);
        Sql(QStringLiteral("UPDATE Customer SET Lname = ?1, home = ?2, Cell = ?3"),
            {QString::fromLatin1(c.lname), QString::fromLatin1(c.home), QString::fromLatin1(c.cell)});
        ASSERT_TRUE(PrintPageInvoice(kInvoice));
        ExpectFirstSheet(c.name, c.shown, c.absent);
    }
}

TEST_F(PageInvoiceTest, MissingSwitchColumnsCountAsOnEmptyOnesAsOff) {
    // The first value goes in as NULL: the column exists but holds nothing, and that counts as
    // off.
    SetSwitches(-1, 0, 0, 0, 0);
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    EXPECT_EQ(BarcodeBars(), 0) << "empty barcode switch";

    // Without clearing, the bars and texts of the first print would be counted together with those
    // of the second.
    PrintRecording().Clear();
    // Before they are dropped, the barcode switch is NULL and the name switch 0, and both of those
    // mean off. What appears on the second print therefore comes from the columns being absent,
    // not from an old value.
    Sql(QStringLiteral("ALTER TABLE Setup6 DROP COLUMN ReceiptBarcode"));
    Sql(QStringLiteral("ALTER TABLE Setup6 DROP COLUMN ReceiptCustomerName"));
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    EXPECT_GT(BarcodeBars(), 20) << "no barcode column: the barcode is printed";
    EXPECT_TRUE(Sheet(0).contains(QStringLiteral("Customer: Rosa Marr")));
}

TEST_F(PageInvoiceTest, EndMessagesAndTheSignatureLine) {
    // The line is an X and 28 underscores, compared as one whole text, so a different length
    // fails.
    const QString signature = QStringLiteral("X") + QString(28, QLatin1Char('_'));
    // End messages are taken in order up to the first empty one: "Late" is lost after an empty
    // second message, and "Come again" after an empty first. Those taken are joined with two
    // blanks, as in "A  B  C". A payment with a card in it, also as one part of a Multiple
    // payment, gives the signature line as the text instead.
    const struct {
        const char* payment;
        const char* messages[3];
        QString comments;  // empty: no comments at all
    } cases[] = {
        {"Cash", {"THANK YOU", "", "Late"}, "THANK YOU"},
        {"Cash", {"", "Come again", ""}, ""},
        {"CHK: 1002", {"A", "B", "C"}, "A  B  C"},
        {"CC: Visa 4242", {"A", "", ""}, signature},
        {"Multiple: Cash=5;CC=10.75", {"A", "", ""}, signature},
        {"CCC", {"A", "", ""}, "A"},  // too short to be scanned
    };
    for (const auto& c : cases) {
        PrintRecording().Clear();
        Sql(QStringLiteral("UPDATE Invoice SET payment = ?1"), {QString::fromLatin1(c.payment)});
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue(QStringLiteral("endmsg"), QString::fromLatin1(c.messages[0]));
            t->SetValue(QStringLiteral("endmsg2"), QString::fromLatin1(c.messages[1]));
            t->SetValue(QStringLiteral("endmsg3"), QString::fromLatin1(c.messages[2]));
            t->Update();
        }
        // An amount is tendered in every case, so whether Collected appears depends on the payment
        // alone.
        TenderedAmount = 50;
        ASSERT_TRUE(PrintPageInvoice(kInvoice));
        const QStringList sheet = Sheet(0);
        if (c.comments.isEmpty()) {
            // No comments expected means none of the words may occur in any text, not merely that
            // no text equals them.
            for (const char* m : {"THANK", "Come", "Late"})
                EXPECT_FALSE(Joined(0).contains(QLatin1String(m))) << c.payment;
        } else {
            EXPECT_TRUE(sheet.contains(c.comments)) << c.payment << " in " << Joined(0).toStdString();
        }
        // The equality checks both directions: plain Cash must show the amount collected, and
        // check, card and split payments must not, although 50 is tendered.
        EXPECT_EQ(Joined(0).contains(QStringLiteral("Collected")), QString::fromLatin1(c.payment) == "Cash")
            << c.payment;
    }
}

TEST_F(PageInvoiceTest, SheetsOfTwentyOneLinesTotalsOnTheLast) {
    const struct {
        int lines;
        // A sheet takes 21 rows: 21 lines fill one exactly without starting an empty second, 22
        // spill one line over, and 45 split into 21, 21 and 3.
        QList<int> perSheet;
    } cases[] = {{21, {21}}, {22, {21, 1}}, {45, {21, 21, 3}}};
    for (const auto& c : cases) {
        PrintRecording().Clear();
        Sql(QStringLiteral("DELETE FROM \"Cross\""));
        for (int i = 1; i <= c.lines; ++i) AddLine(i, "SOUP", 1, 1, "0", "0");
        ASSERT_TRUE(PrintPageInvoice(kInvoice));
        ASSERT_EQ(PrintRecording().documentNumber, c.perSheet.size()) << c.lines;
        // Line numbers run on across sheets instead of starting again. For 45 lines the sheets
        // begin at 1, 22 and 43 and end at 21, 42 and 45.
        int first = 1;
        for (int sheet = 0; sheet < c.perSheet.size(); ++sheet) {
            const QStringList texts = Sheet(sheet);
            const bool last = sheet == c.perSheet.size() - 1;
            EXPECT_EQ(texts.count(QStringLiteral("SOUP")), c.perSheet[sheet]) << c.lines << " sheet " << sheet;
            EXPECT_TRUE(texts.contains(QString::number(first))) << c.lines << " sheet " << sheet;
            EXPECT_TRUE(texts.contains(QString::number(first + c.perSheet[sheet] - 1)));
            EXPECT_TRUE(texts.contains(QStringLiteral("Page # %1").arg(sheet + 1))) << Joined(sheet).toStdString();
            // The comparison with `last` also fails when a total shows up on an earlier sheet, not
            // just when the last one lacks it.
            EXPECT_EQ(Joined(sheet).contains(QStringLiteral("Total:")), last) << c.lines << " sheet " << sheet;
            first += c.perSheet[sheet];
        }
        // All 21 rows of a full sheet lie inside the list's box.
        for (const PrintedText& t : PrintRecording().texts)
            if (t.text == QLatin1String("SOUP")) {
                // The list starts at 5520 and is 4875 high, so its lower edge is at 10395. A row
                // whose text starts there or further down has left the box.
                EXPECT_LT(t.pos.y(), 5520 + 4875) << c.lines;
            }
    }
}

// A description wider than its column goes on over the rows below it, the
// other columns empty beside them; a line whose rows do not fit beside those
// on the sheet goes whole onto the next one.
TEST_F(PageInvoiceTest, ADescriptionWiderThanItsColumnGoesOnOverTheRowsBelow) {
    const QString description =
        "Grilled Atlantic salmon on a bed of wild rice with lemon butter sauce, seasonal greens and one glass of "
        "house white wine";
    Sql(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES ('SALMON', ?1)"), {description});
    Sql(QStringLiteral("DELETE FROM \"Cross\""));
    // Twenty lines of one row leave a single free row out of 21. The long description needs at
    // least two, so its line has to move on whole instead of being split between the sheets.
    for (int i = 1; i <= 20; ++i) AddLine(i, "SOUP", 1, 1, "0", "0");
    AddLine(21, "SALMON", 1, 24.75, "0", "0");
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    ASSERT_EQ(PrintRecording().documentNumber, 2);
    EXPECT_EQ(Sheet(0).count(QStringLiteral("SOUP")), 20);
    EXPECT_FALSE(Joined(0).contains(QStringLiteral("salmon")));
    // The second sheet: the line's number, item and amount once, on its
    // first row; its description over that row and the ones below.
    QList<PrintedText> rows;
    // The pieces are found by being part of the description. Very short texts are skipped, since
    // they could be part of it by chance.
    for (const PrintedText& t : PrintRecording().texts)
        if (t.document == 1 && description.contains(t.text) && t.text.size() > 3) rows << t;
    // This has to stop the test on failure, because the checks below use rows.first().
    ASSERT_GE(rows.size(), 2);
    QStringList pieces;
    for (const PrintedText& row : rows) {
        EXPECT_DOUBLE_EQ(row.pos.x(), rows.first().pos.x());
        pieces << row.text;
    }
    // Joined with single blanks the pieces give the description back: it is broken at blanks, in
    // reading order, with no word lost or repeated.
    EXPECT_EQ(pieces.join(' '), description);
    for (qsizetype i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].pos.y(), rows[i - 1].pos.y());
    for (const char* once : {"21", "SALMON", "24.75"}) {
        // The count is of whole texts. The invoice's total is 20 + 24.75 = 44.75, so it cannot be
        // taken for the line's amount.
        EXPECT_EQ(Sheet(1).count(QLatin1String(once)), 1) << once;
        for (const PrintedText& t : PrintRecording().texts)
            if (t.document == 1 && t.text == QLatin1String(once)) {
                // The columns may sit up to 15 units apart in height, one pixel on the page's
                // scale, and still count as the same row.
                EXPECT_NEAR(t.pos.y(), rows.first().pos.y(), 15);
            }
    }
}

// A customer's address of one word longer than its box (a web address, say)
// is broken inside the box over its lines, not drawn past its end.
TEST_F(PageInvoiceTest, AWordLongerThanItsBoxIsBrokenInsideIt) {
    // There is no blank in it, so wrapping at blanks alone would leave it on one line, running out
    // of the box.
    const QString address = "https://harbour-market.example/customers/rosa-marr/deliveries/back-door-by-the-fish-stall";
    // The name switch is on as well, because the address is not printed without it.
    SetSwitches(0, 0, 1, 1, 0);
    Sql(QStringLiteral("UPDATE Customer SET Address = ?1"), {address});
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    QLabel* box = screen<Form6>().Label17;
    const QFontMetricsF metrics(box->font());
    QStringList pieces;
    for (const PrintedText& t : PrintRecording().texts) {
        // Pieces are recognised as parts of the full address line, with town and country behind
        // the long word. Texts under five characters are passed over as too likely to match by
        // chance.
        if (t.text.size() < 5 || !(address + ", Dover, DE 19901, USA").contains(t.text)) continue;
        pieces << t.text;
        // The text is measured in the label's own font against the width inside its frame, with
        // half a unit allowed for rounding.
        EXPECT_LE(metrics.horizontalAdvance(t.text), box->contentsRect().width() + 0.5) << t.text.toStdString();
    }
    EXPECT_GE(pieces.size(), 2);
    // A break at a blank drops that blank, while a break inside the word drops nothing. Comparing
    // without blanks makes both kinds of break count alike and still shows a lost letter.
    EXPECT_EQ(pieces.join(QString()).remove(' '), QString(address + ",Dover,DE19901,USA"));
}

TEST_F(PageInvoiceTest, GuestCheckAndTipReceiptKeepTheirTexts) {
    PaymentText = QStringLiteral("Cash");
    // The guest check takes date and time from the sale in progress, 3/1/2026 at 7:00:00 PM, not
    // from the stored row of 2026-03-05. Both papers print the invoice caption without a number,
    // and the tip receipt has no customer on it.
    const struct {
        const char* name;
        bool tip, table;
        QStringList shown, absent;
    } cases[] = {
        {"guest check",
         false,
         true,
         {"Invoice #:", "3/1/2026 / 7:00:00 PM", "Customer ID: 7", "Customer: Rosa Marr"},
         {"Invoice #: 501"}},
        {"tip receipt", true, false, {"Invoice #:", "Waiter ID:"}, {"Invoice #: 501", "Customer: ", "Customer ID: "}},
    };
    // The customer's name is switched on, so its absence from the tip receipt comes from that mode
    // and not from the switch.
    SetSwitches(1, 0, 1, 0, 0);
    for (const auto& c : cases) {
        PrintRecording().Clear();
        Form6& page = screen<Form6>();
        // Form6 may still be loaded from the previous case. Unloading it first makes Load build
        // the page anew under the globals set below, which is why they are set before Load.
        page.Unload();
        SaleInvoiceNumber = QString::number(kInvoice);
        SaleCustomerNumber = 7;
        SaleDate = QStringLiteral("3/1/2026");
        SaleTime = QStringLiteral("7:00:00 PM");
        TipReceiptPrinting = c.tip;
        TableReceiptMode = c.table;
        page.Load();
        page.PrintPage();
        page.Unload();
        // The modes go off again before the checks, so that the next print is not taken for a tip
        // receipt or a guest check.
        TipReceiptPrinting = TableReceiptMode = false;
        ExpectFirstSheet(c.name, c.shown, c.absent);
    }
}

TEST_F(PageInvoiceTest, AnotherLanguageTakesThePhrases) {
    // A language needs both parts: its name here and the phrases in PhraseTable, stored under the
    // same keys the page asks for.
    LanguageName = QStringLiteral("Français");
    const QList<QPair<const char*, const char*>> phrases = {
        {"KtoN.line", "Ligne"},        {"I.itemdescription", "Article"}, {"I.ItemID", "Code"},
        {"PmtoR.YCA", "Qté"},          {"PmtoR.price", "Prix"},          {"PtoPl_G.Page", "Page"},
        {"TtoTh.tax", "Taxe"},         {"TitoT.total", "Total"},         {"I.invoice", "Facture"},
        {"PmtoR.register", "Caisse"},  {"KtoN.location", "Lieu"},        {"PtoPl_G.payment", "Paiement"},
        {"C.customerid", "Client no"}, {"DtoE.employee", "Employé"},     {"C.Collected", "Reçu"},
        {"C.Change", "Rendu"},
    };
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(QString::fromLatin1(key), QString::fromUtf8(phrase));
    TenderedAmount = 30;
    ASSERT_TRUE(PrintPageInvoice(kInvoice));
    // The page number has no blank before it here, "Page #1", while the English page prints "Page
    // # 1".
    for (const char* expected :
         {"Ligne", "Article", "Code", "Qté", "Prix", "Page #1", "Facture: 501", "Caisse: R2", "Lieu: Harbour",
          "Paiement: Cash", "Client no: 7", "Employé: Ann Lee", "Reçu: $ 30.00", "Rendu: $ 14.25"})
        EXPECT_TRUE(Sheet(0).contains(QString::fromUtf8(expected))) << expected << " in " << Joined(0).toStdString();
    EXPECT_TRUE(Joined(0).contains(QStringLiteral("Total:$ 15.75")));

    // A refund's printout names the change in the language too.
    PrintRecording().Clear();
    RefundReceiptMode = true;
    // The tendered 30 is still set and would give a change of 14.25. A refund must show the
    // refunded 6.25 instead, under the translated caption.
    RefundAmount = 6.25;
    ASSERT_TRUE(PrintPageInvoice(kInvoice, PageInvoiceUse::Reprint));
    RefundReceiptMode = false;
    EXPECT_TRUE(Sheet(0).contains(QStringLiteral("Rendu: $ 6.25"))) << Joined(0).toStdString();
    EXPECT_FALSE(Joined(0).contains(QStringLiteral("Change Due")));
}

// In another language the page's captions are kept inside their boxes; the
// invoice number's barcode is bars whatever its digits would measure as
// letters, also where they would not fit its box.
TEST_F(PageInvoiceTest, InAnotherLanguageTheBarcodeIsStillBars) {
    LanguageName = QStringLiteral("Français");
    // Ten digits, just below the largest 32-bit int of 2147483647, make about the longest invoice
    // number this type can hold.
    constexpr int kLong = 2147483000;
    Sql(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, payment)"
                       " VALUES (?1, '2026-03-05', '14:05:00', 'E7', 'R2', 'Cash')"),
        {kLong});
    // A large receipt font widens the captions further, so that the barcode's text would not fit
    // its box as letters.
    Sql(QStringLiteral("UPDATE Setup6 SET ReceiptFontSize = 20"));
    ASSERT_TRUE(PrintPageInvoice(kLong));

    // As a label's caption, the number would be wrapped or cut in its box.
    const QLabel* barcode = screen<Form6>().Label14;
    // A plain label with the barcode's text, font, place and alignment shows how the number would
    // fare as an ordinary caption.
    QLabel plain(barcode->text());
    plain.setFont(barcode->font());
    plain.setGeometry(barcode->geometry());
    plain.setAlignment(barcode->alignment());
    plain.setWordWrap(true);
    // This guards the test's own premise. If the caption fitted its box, the bars below would
    // prove nothing about captions that do not.
    ASSERT_TRUE(CaptionAsShown(&plain).laidOut) << "the caption fits its box: the test shows nothing";

    EXPECT_GT(BarcodeBars(), 20);
    // The search leaves out the leading asterisk, so the number is also found if it was painted
    // without its first character.
    EXPECT_FALSE(Joined(0).contains(QStringLiteral("2147483000*"))) << Joined(0).toStdString();
}

// A customer of 112 characters, an address of 166 and a long shop address
// take more lines than their boxes hold: each box is made higher and what
// stands below it moves down, in English and in another language (where the
// boxes keep their captions inside them). No word of the page prints over
// another, and every word is on it, read back from the PDF with pdftotext.
TEST_F(PageInvoiceTest, LongTextsPushWhatFollowsDownAndNoWordPrintsOverAnother) {
    // Recording is turned off so that a real PDF is written, because overlapping words have to be
    // measured in the finished file.
    RecordPrinting(false);
    SetInstalledPrintersForTest(QStringList{});  // the page PDF printer is number 1
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("ReceiptPrinter"), QStringLiteral("1"));
        t->SetValue(QStringLiteral("companyaddress"),
                    QStringLiteral("Unit 4, The Old Harbour Warehouse, 12-14 Quay Road, Fishmarket Lane, Saint "
                                   "Peter Port Harbour District, Dover Beach"));
        t->SetValue(QStringLiteral("companyphone"), QStringLiteral("555-0100"));
        t->Update();
    }
    const QString first = "Rosalind Margarethe Henrietta Wilhelmina",
                  last = "Marroquin Oppenheimer Vandenberghe Castellanos Fuentes Ibarra";
    const QString street = "Apartment 17B, Building C of the Riverside Gardens Estate, 1234 Extraordinarily Long "
                           "Elm Street Annex B";
    const QString address = street + ", North Dover Township, DE 19901-2345, United States of America";
    Sql(QStringLiteral("UPDATE Customer SET FName = ?1, Lname = ?2, Address = ?3, city = 'North Dover Township',"
                       " State = 'DE', Zip = '19901-2345', Country = 'United States of America', home = '555-0101',"
                       " Cell = '555-0102', work = '555-0103'"),
        {first, last, street});
    SetSwitches(1, 0, 1, 1, 1);
    // These two checks hold the texts at the lengths the test is about: 10 for the caption, 40 and
    // 61 for the names and one blank make 112. A shortened name would otherwise let the test pass
    // without filling the box.
    ASSERT_EQ(("Customer: " + first + " " + last).size(), 112);
    ASSERT_EQ(address.size(), 166);
    TenderedAmount = 30;
    // English has to come first: the second pass sets the language and its phrases, and nothing in
    // the loop takes them back.
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "another language");
        if (!english) {
            LanguageName = QStringLiteral("Français");
            const QList<QPair<const char*, const char*>> phrases = {
                {"C.customer", "Client"},   {"FtoH.home", "Domicile"}, {"C.Cell", "Portable"},
                {"UtoZ.work", "Travail"},   {"I.invoice", "Facture"},  {"C.customerid", "Client no"},
                {"DtoE.employee", "Employé"}};
            for (const auto& [key, phrase] : phrases)
                PhraseTable.insert(QString::fromLatin1(key), QString::fromUtf8(phrase));
        }
        // The folder is emptied in each pass, so the one file found afterwards is the one just
        // printed.
        QDir(PrintFolder()).removeRecursively();
        ASSERT_TRUE(PrintPageInvoice(kInvoice));
        const QFileInfoList files = QDir(PrintFolder()).entryInfoList({QStringLiteral("page-*.pdf")}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QList<test::PdfWord> words = test::PdfWords(files.first().filePath());
        ASSERT_FALSE(words.isEmpty());
        // A word's box is as high as its font's letters reach, a little more
        // than the lines of a paragraph are apart: the lines of one box touch
        // by a fraction of a point. A word printed over another shares much
        // of its height.
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                // Each pair of words is compared once. An overlap is an error when it is over half
                // a point wide and higher than a quarter of the lower box: with boxes 12 points
                // high, touching lines may share up to 3 points.
                const QRectF both = words[i].box.intersected(words[j].box);
                const double lower = std::min(words[i].box.height(), words[j].box.height());
                EXPECT_FALSE(both.width() > 0.5 && both.height() > lower / 4)
                    << words[i].text.toStdString() << " over " << words[j].text.toStdString();
            }
        QStringList read;
        for (const test::PdfWord& w : words) read << w.text;
        // The blanks and line breaks chosen by the layout do not matter, since the words are
        // compared one by one. Captions are left out because they differ between the two
        // languages.
        const QString expected =
            first + " " + last + " " + address + " Unit 4, The Old Harbour Warehouse, 12-14 Quay Road, Fishmarket "
            "Lane, Saint Peter Port Harbour District, Dover Beach 555-0100 555-0101 555-0102 555-0103 THANK YOU 15.75";
        for (const QString& word : expected.split(' ')) {
            // Words are counted, not merely looked for: "Dover" stands in both the customer's and
            // the shop's address and must be read at least twice. More is allowed, as other texts
            // may use the same word.
            EXPECT_GE(read.count(word), expected.split(' ').count(word)) << word.toStdString() << " in "
                                                                         << read.join(' ').toStdString();
        }
        // The page grew, and was drawn smaller to fit its sheet.
        const QList<QSizeF> sheets = test::PdfPageSizes(files.first().filePath());
        ASSERT_EQ(sheets.size(), 1);
        // The page is higher than usual here, so the lower edge is the one at risk. It must stay
        // 18 points, a quarter inch, above the end of the sheet.
        for (const test::PdfWord& w : words) EXPECT_LE(w.box.bottom(), sheets[0].height() - 18 + 0.5);
    }
    SetInstalledPrintersForTest(std::nullopt);
}

// An Arabic description with a number in it keeps its blanks on the page as
// on the roll: "دجاج 250 غ" reads as three words, never "دجاج250".
TEST_F(PageInvoiceTest, AnArabicLineKeepsItsBlanksAroundNumbers) {
    RecordPrinting(false);
    SetInstalledPrintersForTest(QStringList{});  // the page PDF printer is number 1
    test::UseReceiptPrinter(1);
    Sql(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES ('CHICKEN', ?1)"),
        {QString::fromUtf8("دجاج 250 غ")});
    AddLine(3, "CHICKEN", 1, 4.5, "0", "0");
    const bool printed = PrintPageInvoice(kInvoice);
    // The printer list is put back before the result is checked, because a failed ASSERT leaves
    // the test at once.
    SetInstalledPrintersForTest(std::nullopt);
    ASSERT_TRUE(printed);
    const QFileInfoList files = QDir(PrintFolder()).entryInfoList({QStringLiteral("page-*.pdf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QList<test::PdfWord> words = test::PdfWords(files.first().filePath());
    // The row is found by its item code, which reads the same however the Arabic text beside it is
    // ordered.
    const auto chicken = std::find_if(words.cbegin(), words.cend(), [](auto& w) { return w.text == "CHICKEN"; });
    // Without a match the iterator points past the last word and must not be followed in the next
    // line.
    ASSERT_NE(chicken, words.cend());
    const QStringList line = test::LineWords(words, chicken->page, chicken->box.center().y());
    // LineWords gives "A" for an Arabic word, so the description counts as three entries. If a
    // blank were lost, "250" would no longer stand alone between the two and the list would
    // differ.
    EXPECT_EQ(line, (QStringList{"3", "A", "250", "A", "CHICKEN", "1", "4.50"})) << line.join(' ').toStdString();
}

TEST_F(PageInvoiceTest, ThePdfKeepsItsTextsAsTextAndStaysSmall) {
    RecordPrinting(false);
    SetInstalledPrintersForTest(QStringList{});  // our two PDF printers only: the page one is number 1
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("ReceiptPrinter"), QStringLiteral("1"));
        t->Update();
    }
    TenderedAmount = 30;
    const bool printed = PrintPageInvoice(kInvoice);
    SetInstalledPrintersForTest(std::nullopt);
    ASSERT_TRUE(printed);
    const QFileInfoList files = QDir(PrintFolder()).entryInfoList({QStringLiteral("page-*.pdf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The limit is 102400 bytes for one sheet with the fonts it needs.
    EXPECT_LT(files.first().size(), 100 * 1024);

    QProcess pdftotext;
    // The dash as output name makes pdftotext write to standard output, so no text file is left
    // behind.
    pdftotext.start(QStringLiteral("pdftotext"), {files.first().filePath(), QStringLiteral("-")});
    // The wait also returns false when the program could not be started, so a missing pdftotext
    // ends the test here and is not taken for an empty page.
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is installed by scripts/setup";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Chez Odile", "Invoice #: 501", "Onion soup", "House red", "SOUP", "9.50",
                                 "GST: $ 0.86", "Total:$ 15.75", "Change Due: $ 14.25", "THANK YOU"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();

    // All of it inside what an office printer prints on: a quarter inch in
    // from every edge of the sheet (the page is drawn smaller to fit).
    const QList<QSizeF> sheets = test::PdfPageSizes(files.first().filePath());
    ASSERT_EQ(sheets.size(), 1);
    const QList<test::PdfWord> words = test::PdfWords(files.first().filePath());
    ASSERT_FALSE(words.isEmpty());
    // PDF sizes are in points, 72 to the inch, so a quarter inch is 18. Half a point is allowed on
    // each side for rounding; on a sheet 612 points wide, words must lie between 17.5 and 594.5.
    for (const test::PdfWord& w : words) {
        EXPECT_GE(w.box.left(), 18 - 0.5) << w.text.toStdString();
        EXPECT_GE(w.box.top(), 18 - 0.5) << w.text.toStdString();
        EXPECT_LE(w.box.right(), sheets[0].width() - 18 + 0.5) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), sheets[0].height() - 18 + 0.5) << w.text.toStdString();
    }
}

}  // namespace
}  // namespace qv
