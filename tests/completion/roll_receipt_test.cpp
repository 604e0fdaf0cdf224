// The roll receipt as printed: the lines of each header and footer, where
// they stand, their fonts, the logo and the barcode, money in 2 and 3
// decimals, and a reprint that leaves the sale in progress alone.

#include "completion/roll_receipt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>

#include "completion/cash_drawer.h"
#include "platform/clock.h"
#include "db/table_openers.h"
#include "platform/printer.h"
#include "support/pdf_words.h"
#include "support/screen_fixture.h"
#include "support/test_languages.h"
#include "support/modal_answers.h"
#include "ui/log_in.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// The tests spell this number out in their expected texts, as in "Invoice #: 41", so the two have
// to change together.
constexpr int kInvoice = 41;

// Each test starts with printing recorded, a fixed clock, a sale in progress held in globals and
// one stored invoice with its customer, clerk and setup records. The tests print parts of a
// receipt and read the recorded texts, positions and fonts back.
class RollReceiptTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RecordPrinting(true);
        // This is a different day and time from the stored invoice's, so a date line shows which
        // of the two was used.
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
        CurrencySymbol = "$";
        LogoPath = "none";
        DrawerDevice = "none";
        CurrentEmployeeNumber = "none";
        // The stored invoice was paid by "CC:VISA", so the payment line shows whether it came from
        // the sale or from the store.
        PaymentText = "Cash";
        SaleInvoiceNumber = QString::number(kInvoice);
        SaleCustomerNumber = 7;
        GuestCheckTableName.clear();
        TipReceiptPrinting = TipReceiptPrinted = TableReceiptMode = RefundReceiptMode = false;
        RefundAmount = TenderedAmount = 0;
        Tax1Name = "GST";
        Tax2Name = "none";
        // These amounts are exact in binary floating point, so the change expected from 20 is
        // exactly 9.50.
        Tax1Amount = 0.5f, Tax2Amount = 0, SaleTotal = 10.5f;
        // The middle message is empty on purpose: the end message test checks that it still takes
        // up a line.
        EndMessage1 = "THANK YOU", EndMessage2.clear(), EndMessage3 = "COME AGAIN";
        WriteFixtureInvoice();
        SelectReceiptPrinter();
    }
    void TearDown() override {
        RecordPrinting(false);
        ScreenTest::TearDown();
    }

    // Writes one invoice with all that a reprint looks up. Each table is opened in a block of its
    // own, so its handle is gone before the next one is opened.
    static void WriteFixtureInvoice() {
        {
            auto t = OpenInvoice();
            t->AddNew();
            t->SetValue("invoiceid", kInvoice);
            t->SetValue("Date", QDate(2026, 2, 1));
            t->SetValue("Time", QTime(12, 30, 0));
            // Lower case here and "E1" in the employee table: the clerk's name is found only if
            // the lookup ignores case.
            t->SetValue("salesperson", "e1");
            t->SetValue("payment", "CC:VISA");
            t->Update();
        }
        {
            auto t = OpenCross();
            const struct {
                int line;
                const char* item;
                // The price is that of the whole line, not of one piece: two burgers cost 12
                // together, so the invoice comes to 13.50 before tax.
                double qty, price;
            } lines[] = {{1, "BURGER", 2, 12}, {2, "SODA", 1, 1.5}};
            for (const auto& l : lines) {
                t->AddNew();
                t->SetValue("invoiceid", kInvoice);
                t->SetValue("lineid", l.line);
                t->SetValue("ItemID", l.item);
                t->SetValue("qty", l.qty);
                t->SetValue("price", l.price);
                t->SetValue("tax", "10");
                t->SetValue("tax2", "0");
                t->SetValue("customerid", 7);
                t->Update();
            }
        }
        {
            auto t = OpenInventory();
            for (const char* item : {"BURGER", "SODA"}) {
                t->AddNew();
                t->SetValue("ItemID", item);
                // The description differs from the item's ID in case alone, which is enough to
                // show that "burger" on a receipt came from the inventory.
                t->SetValue("itemdescription", QString(item).toLower());
                t->Update();
            }
        }
        {
            auto t = OpenEmployee();
            t->AddNew();
            t->SetValue("empnumber", "E1");
            t->SetValue("empfn", "Ada");
            t->SetValue("empln", "Moss");
            t->Update();
        }
        {
            auto t = OpenCustomer();
            t->AddNew();
            t->SetValue("customerid", 7);
            t->SetValue("FName", "Rui");
            t->SetValue("Lname", "Vale");
            t->SetValue("Address", "1 Quay St");
            t->SetValue("city", "Porto");
            t->SetValue("State", "PT");
            t->SetValue("Zip", "4000");
            t->SetValue("Country", "Portugal");
            t->SetValue("home", "555-1");
            t->SetValue("Cell", "555-2");
            t->Update();
        }
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("CompanyName", "Quay Diner");
            t->SetValue("companyphone", "555-0000");
            t->SetValue("companyaddress", "2 Quay St");
            t->SetValue("register", "R2");
            t->SetValue("location", "Front");
            t->SetValue("tax1", "GST");
            t->Update();
        }
        {
            auto t = OpenSetup();
            t->Edit();
            // The last number given out. A receipt that shows the next number must therefore print
            // 100.
            t->SetValue("invnum", 99);
            t->Update();
        }
    }
    // Changes the given fields of the fixture's customer and leaves the others as they are. The
    // record has to be found before Edit, which works on the current record.
    static void EditCustomer7(const QList<QPair<const char*, const char*>>& fields) {
        auto t = OpenCustomer();
        t->FindFirst("customerid = 7");
        t->Edit();
        for (const auto& [field, value] : fields) t->SetValue(field, value);
        t->Update();
    }
    // Barcode and logo are off unless asked for, so that the company name is the first thing on
    // the receipt.
    static void SetSwitches(bool name, bool address, bool phone, bool barcode = false, bool logo = false) {
        auto t = OpenSetup6();
        t->Edit();
        t->SetValue("ReceiptCustomerName", name);
        t->SetValue("ReceiptCustomerAddress", address);
        t->SetValue("ReceiptCustomerPhone", phone);
        t->SetValue("ReceiptBarcode", barcode);
        t->SetValue("ReceiptLogo", logo);
        t->Update();
    }

    static QStringList Texts() { return test::PrintedTexts(); }
    // Finds the first recorded text that matches exactly, leading blanks included: an amount is "
    // 2.00", not "2.00". If there is none, the test is marked as failed but goes on with an empty
    // text at position 0.
    static PrintedText Text(const QString& text) {
        for (const PrintedText& t : PrintRecording().texts)
            if (t.text == text) return t;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return {};
    }
    // The room W for the receipt's texts: the paper's width less the margin percentage, less 86
    // twips. With a width of 4000 and a margin of 10 percent that is 4000 - 400 - 86 = 3514. The
    // margin is read at each call, so a test must set it first.
    static double Usable() {
        const double sw = CurrentPrinter().ScaleWidth();
        return sw - sw * ReceiptMarginPercent / 100 - 86;
    }
    // This and Width measure in the font the printer has at the moment of the call, so they fit
    // the receipt's texts while that font is still set. RunWidth uses the font recorded with the
    // text instead.
    static double LineHeight() { return CurrentPrinter().TextHeight(); }
    static double Width(const QString& text) { return CurrentPrinter().TextWidth(text); }
    // How wide a recorded text is, in twips.
    static double RunWidth(const PrintedText& t) {
        QFont font(t.fontName);
        font.setPointSizeF(t.fontSize);
        font.setBold(t.bold);
        // The recording is passed as the paint device so that the font is measured at its
        // resolution.
        return QFontMetricsF(font, &PrintRecording()).horizontalAdvance(t.text);
    }
};

TEST_F(RollReceiptTest, EachHeaderPrintsItsLinesInOrder) {
    const QStringList company = {"Quay Diner", "555-0000", "2 Quay St"};
    const QStringList columns = {"|Line | Description | Qty.|", "| Price |"};
    // The lines between, from the parts the headers share.
    const QStringList here = {"Register ID: R2", "Location: Front"};
    const QString sold = "Date and time: 2/1/2026 / 12:30:00 PM", now = "Date and time: 3/14/2026 / 6:05:09 PM";
    const QStringList customer = {"Customer ID: 7", "Customer: Rui Vale", "1 Quay St",  "Porto, PT 4000",
                                  "Portugal",       "Home: 555-1",        "Cell: 555-2"};
    // The tip flags and table mode replace the invoice's number and date: a tip receipt shows the
    // next number and the present time, a guest check no number at all. The payment is the sale's
    // "Cash", not the stored one. A clerk is found despite the case and trailing blank of "e1 ",
    // and an unknown one gets no line.
    const struct {
        const char* name;
        bool sale, tipPrinting, tipPrinted, table;
        const char* employee;
        const char* table_name;
        QStringList lines;  // after the company lines, before the column heads
    } cases[] = {
        {"sale receipt", true, false, false, false, "e1 ", "",
         QStringList{"Invoice #: 41"} + here + QStringList{sold, "Payment Method: Cash", "Employee: Ada Moss"} +
             customer},
        {"reprint, unknown clerk", false, false, false, false, "E9", "",
         QStringList{"Invoice #: 41"} + here + QStringList{sold, "Payment Method: Cash"} + customer},
        {"tip receipt: next number, now, no payment or customer", false, true, true, false, "E1", "",
         QStringList{"Invoice #: 100"} + here + QStringList{now, "Employee: Ada Moss"}},
        {"reprint while a tip receipt waits for payment", false, false, true, false, "none", "",
         QStringList{"Invoice #: 100"} + here + QStringList{now, "Payment Method: Cash"} + customer},
        {"guest check", false, false, false, true, "none", "Table 4", here + QStringList{now, "For: Table 4"}},
    };
    SetSwitches(true, true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        // Each round starts from the sale's own number, whatever the round before it did.
        SaleInvoiceNumber = "41";
        TipReceiptPrinting = c.tipPrinting, TipReceiptPrinted = c.tipPrinted, TableReceiptMode = c.table;
        CurrentEmployeeNumber = c.employee;
        GuestCheckTableName = c.table_name;
        c.sale ? PrintSaleReceiptHeader() : PrintReceiptHeader();
        // The whole list is compared, so an extra line, a missing one or a change of order fails
        // the case.
        EXPECT_EQ(Texts(), company + c.lines + columns + QStringList{ReceiptSeparator});
        for (const PrintedText& t : PrintRecording().texts) {
            EXPECT_EQ(t.fontName, "Arial") << t.text.toStdString();
            EXPECT_EQ(t.fontSize, 8) << t.text.toStdString();
            EXPECT_FALSE(t.bold);
        }
        // Ends the document so that the next round's header starts at the top of a new one.
        CurrentPrinter().EndDoc();
    }
    // Showing 100 on a receipt does not use the number up: the last one given out is still 99.
    EXPECT_EQ(LastInvoiceNumber, 99);
}

TEST_F(RollReceiptTest, CustomerLinesFollowTheSwitchesAndTheRecord) {
    // The name switch governs the address and phone lines too, and a home number of "none" hides
    // the cell number as well. The first name "None" marks a walk-in customer, who gets no lines
    // whatever the switches say.
    const struct {
        const char* name;
        bool nameOn, addressOn, phoneOn;
        const char* field;  // changed on the customer first
        const char* value;
        QStringList lines;
    } cases[] = {
        {"name only", true, false, false, "", "", {"Customer: Rui Vale"}},
        {"name switch off hides all", false, true, true, "", "", {}},
        {"no address", true, true, true, "Address", "none", {"Customer: Rui Vale", "Home: 555-1", "Cell: 555-2"}},
        {"home none: no phone at all", true, false, true, "home", "none", {"Customer: Rui Vale"}},
        {"walk-in customer", true, true, true, "FName", "None", {}},
        {"work number",
         true,
         false,
         true,
         "work",
         "555-3",
         {"Customer: Rui Vale", "Home: 555-1", "Cell: 555-2", "Work: 555-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty field name means that the case leaves the customer unchanged.
        if (*c.field) EditCustomer7({{c.field, c.value}});
        SetSwitches(c.nameOn, c.addressOn, c.phoneOn);
        PrintRecording().Clear();
        PrintReceiptHeader();
        CurrentPrinter().EndDoc();
        const QStringList texts = Texts();
        // The lines under test lie between the customer's ID, which is printed even with the name
        // switch off, and the column heads. If the ID were missing, indexOf would give -1, the
        // slice would start at the first text and the comparison would fail.
        const qsizetype from = texts.indexOf("Customer ID: 7") + 1;
        EXPECT_EQ(texts.mid(from, texts.indexOf("|Line | Description | Qty.|") - from), c.lines);
        // Puts back each field that a case may have changed, so that the cases do not depend on
        // their order.
        EditCustomer7({{"FName", "Rui"}, {"Address", "1 Quay St"}, {"home", "555-1"}, {"work", "none"}});
    }
}

TEST_F(RollReceiptTest, PlacementFollowsTheUsableWidth) {
    for (int margin : {0, 10}) {
        SCOPED_TRACE(margin);
        ReceiptMarginPercent = margin;
        PrintRecording().Clear();
        PrintReceiptHeader();
        // Line number, description, quantity and amount. The quantity goes in brackets after the
        // description and the amount is a text of its own, giving "3  soda (1.5)" and " 2.00".
        PrintReceiptTicketLine(3, "soda", 1.5, 2);
        const double w = Usable();
        // The same width reached by another grouping of the sum, as a check on the helper the
        // other positions rely on.
        EXPECT_NEAR(w, CurrentPrinter().ScaleWidth() * (100 - margin) / 100 - 86, 0.01);
        const struct {
            const char* text;
            // A text on the right is placed as if one more blank belonged to it, so it ends a
            // blank's width short of W. That is why "Location: Front" is measured with a trailing
            // blank and " 2.00" with a second leading one.
            double x;
        } placed[] = {
            {"Quay Diner", (w - Width("Quay Diner")) / 2},
            {"Location: Front", w - Width("Location: Front ")},
            {"Register ID: R2", 0},
            {"| Price |", w - Width("| Price | ")},
            {"3  soda (1.5)", 0},
            {" 2.00", w - Width("  2.00")},
        };
        for (const auto& p : placed) EXPECT_NEAR(Text(p.text).pos.x(), p.x, 0.5) << p.text;
        EXPECT_DOUBLE_EQ(Text("Location: Front").pos.y(), Text("Register ID: R2").pos.y());
        EXPECT_DOUBLE_EQ(Text(" 2.00").pos.y(), Text("3  soda (1.5)").pos.y());
        // Two line heights apart means that one blank line stands between the number and the
        // register.
        EXPECT_NEAR(Text("Register ID: R2").pos.y() - Text("Invoice #: 41").pos.y(), 2 * LineHeight(), 0.5);
        // The separator: the shortest run of dashes at least W wide.
        EXPECT_GE(Width(ReceiptSeparator), w);
        EXPECT_LT(Width(ReceiptSeparator.mid(1)), w);
        EXPECT_EQ(Text(ReceiptSeparator).pos.x(), 0);
        // The ticket line leaves the print position one line below itself, ready for the next
        // item.
        EXPECT_NEAR(CurrentPrinter().CurrentY(), Text(" 2.00").pos.y() + LineHeight(), 0.5);
        CurrentPrinter().EndDoc();
    }
}

// Ticket lines whose descriptions are 10, 40 and 120 characters long, and
// in Arabic and Hebrew: a description longer than the room its amount
// leaves goes on over the lines below, under its own start; no text of the
// line reaches into the amount's box or past W, and the description comes
// out whole and in order.
TEST_F(RollReceiptTest, ALongDescriptionWrapsLeftOfItsAmount) {
    // The number of lines is a range because it depends on the font's widths. A lower bound above
    // 1 makes sure that the description really wraps.
    const struct {
        const char* name;
        QString description;
        int fewestLines, mostLines;
    } cases[] = {
        {"10 characters", "Fish Tacos", 1, 1},
        {"40 characters", "Sweet Potato Fries with Chipotle Mayo XL", 1, 2},
        {"120 characters",
         "Grilled Atlantic salmon on a bed of wild rice with lemon butter sauce, seasonal greens and one glass of "
         "house white wine",
         3, 6},
        {"Arabic", "بطاطا حلوة مقلية مع صلصة الشيبوتلي والجبن الذائب وبصل مكرمل", 2, 4},
        {"Hebrew", "סלט ירקות", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRecording().Clear();
        PrintReceiptTicketLine(1, c.description, 2, 12.5);
        const PrintedText amount = Text(" 12.50");
        const double w = Usable();
        EXPECT_NEAR(amount.pos.x(), w - Width("  12.50"), 0.5);
        // The line's other texts by the y they stand at.
        QMap<double, QList<PrintedText>> lines;
        for (const PrintedText& t : PrintRecording().texts)
            if (t.text != amount.text) lines[t.pos.y()] << t;
        ASSERT_GE(lines.size(), c.fewestLines);
        ASSERT_LE(lines.size(), c.mostLines);
        EXPECT_EQ(lines.firstKey(), amount.pos.y()) << "the amount stands on the line's first line";
        QStringList texts;
        double y = amount.pos.y();
        for (auto it = lines.cbegin(); it != lines.cend(); ++it, y += LineHeight()) {
            EXPECT_NEAR(it.key(), y, 0.5) << "one line under the other";
            QString text;
            for (const PrintedText& t : it.value()) {
                // The first line may start at the left edge, since it holds the line number. The
                // lines below must start no further left than the description, which is past "1
                // ".
                EXPECT_GE(t.pos.x(), it.key() == amount.pos.y() ? 0 : Width("1  ") - 0.5) << t.text.toStdString();
                const double right = t.pos.x() + RunWidth(t);
                // Just the first line has to stop at the amount; the lines below it may run up to
                // W.
                EXPECT_LE(right, (it.key() == amount.pos.y() ? amount.pos.x() : w) + 0.5) << t.text.toStdString();
                text += t.text;
            }
            // U+2067 and U+2069 are Unicode's right-to-left isolate and its closing mark. They
            // steer the direction of the Arabic and Hebrew texts and are not part of the
            // description, so they go before the comparison.
            texts << text.remove(QChar(0x2067)).remove(QChar(0x2069));
        }
        // A line break takes the place of a blank, so joining with blanks must give back the text
        // exactly, the quantity 2 in brackets included.
        EXPECT_EQ(texts.join(' '), "1  " + c.description + " (2)");
    }
}

// The same on paper: the words of a long line and of an Arabic one as the
// receipt's PDF holds them keep left of their amounts and on the roll.
TEST_F(RollReceiptTest, OnPaperALongLineKeepsLeftOfItsAmount) {
    // SetUp turned recording on; with it off, the receipt goes to a real PDF file.
    RecordPrinting(false);
    Printer& p = CurrentPrinter();
    ASSERT_TRUE(p.Select("Receipt (PDF)"));
    // The ticket lines are printed without a header here, so the font is set by hand.
    p.SetFontName("Arial");
    p.SetFontSize(8);
    PrintReceiptTicketLine(1,
                           "Grilled Atlantic salmon on a bed of wild rice with lemon butter sauce, seasonal greens "
                           "and one glass of house white wine",
                           1, 12.5);
    PrintReceiptTicketLine(2, "بطاطا حلوة مقلية مع صلصة الشيبوتلي والجبن الذائب وبصل مكرمل", 3, 7);
    ASSERT_TRUE(p.EndDoc());
    const QStringList files = QDir(PrintFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QList<test::PdfWord> words = test::PdfWords(PrintFolder() + "/" + files.first());
    ASSERT_FALSE(words.isEmpty()) << "pdftotext reads the receipt";
    // An 80 mm roll is 80 / 25.4 * 72 = 226.8 points wide; less 18 points that leaves 208.8 as the
    // right limit.
    const double rollRight = 80 / 25.4 * 72 - 18;  // points: the roll less its margin
    int amounts = 0;
    for (const test::PdfWord& amount : words) {
        // Words read from a PDF carry no blanks, so the amounts are "12.50" and "7.00" here,
        // without the leading blank of the recorded texts.
        if (amount.text != "12.50" && amount.text != "7.00") continue;
        ++amounts;
        for (const test::PdfWord& word : words) {
            // Compares addresses, not texts: both loops run over the same list, and an amount must
            // not be checked against itself.
            if (&word == &amount) continue;
            EXPECT_LE(word.box.right(), rollRight + 0.5) << word.text.toStdString();
            // A word counts as being on the amount's line if its middle lies between the amount's
            // top and bottom. Its own box may differ a little in height.
            if (word.box.center().y() > amount.box.top() && word.box.center().y() < amount.box.bottom()) {
                EXPECT_LE(word.box.right(), amount.box.left() + 0.5)
                    << word.text.toStdString() << " on the line of " << amount.text.toStdString();
            }
        }
    }
    // Without this count the loops would pass on a receipt whose amounts were never found.
    EXPECT_EQ(amounts, 2);
}

// Texts of the header and footer longer than the room W: each goes on over
// lines of its own inside W, a centred one centred line by line, and
// nothing of it is lost.
TEST_F(RollReceiptTest, LongHeaderAndFooterTextsWrapInsideTheUsableWidth) {
    const QString company = "The Quay Diner and Oyster Bar of the Old Harbour by the Fish Market Square";
    const QString address = "Apartment 12, Harbour Master's House, 1 Quay Street by the Old Fish Market Square";
    const QString message = "THANK YOU FOR DINING WITH US TONIGHT AND PLEASE COME AGAIN SOON";
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CompanyName", company);
        t->Update();
    }
    // Must be the same text as the address above, which the printed lines are compared with.
    EditCustomer7({{"Address", "Apartment 12, Harbour Master's House, 1 Quay Street by the Old Fish Market Square"}});
    EndMessage1 = message;
    SetSwitches(true, true, false);
    ReceiptMarginPercent = 10;
    PrintReceiptHeader();
    PrintReceiptFooter();
    CurrentPrinter().EndDoc();
    const double w = Usable();
    const QList<PrintedText> texts = PrintRecording().texts;
    const struct {
        const char* name;
        QString text;
        bool centred;
    } cases[] = {{"the company's name", company, true}, {"an address", address, false}, {"an end message", message, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Breaking a line drops the blank it breaks at, so both sides are compared without blanks.
        const QString whole = QString(c.text).remove(' ');
        qsizetype first = 0;
        while (first < texts.size() && !whole.startsWith(QString(texts[first].text).remove(' '))) ++first;
        ASSERT_LT(first, texts.size()) << "printed";
        QString printed;
        qsizetype n = first;
        // Collects the texts that follow until as many characters have come as the whole text
        // holds. A lost or foreign piece then shows up in the comparison below.
        for (; n < texts.size() && printed.size() < whole.size(); ++n) {
            const PrintedText& t = texts[n];
            printed += QString(t.text).remove(' ');
            // A centred text is centred afresh on each line by that line's own width; the address
            // keeps to the left edge.
            EXPECT_NEAR(t.pos.x(), c.centred ? (w - RunWidth(t)) / 2 : 0, 0.5) << t.text.toStdString();
            EXPECT_LE(t.pos.x() + RunWidth(t), w + 0.5) << t.text.toStdString();
            if (n > first) {
                EXPECT_NEAR(t.pos.y(), texts[n - 1].pos.y() + LineHeight(), 0.5);
            }
        }
        // A text that fitted on one line would say nothing about wrapping.
        EXPECT_GE(n - first, 2) << "over more lines";
        EXPECT_EQ(printed, whole);
    }
}

// In a language whose words are twice as long, a label too long to share
// its line with its value leaves the value a line of its own, whole (the
// time's "PM" is not left alone on a line), and the column headings break
// between headings over the paper's width, the price's beside or under the
// last of them: no heading ("Qty.") stands alone on a line under the others.
TEST_F(RollReceiptTest, InALongLanguageValuesAndHeadingsStayWhole) {
    // In this language each word stands twice, joined by a tilde, as in "Date~Date".
    test::AddDoubledEnglishLanguage("Long");
    test::ChooseLanguage("Long");
    // With address and phone off, the customer's name is the last line before the column headings,
    // which is where the search for them starts.
    SetSwitches(true, false, false);
    for (const int margin : {0, 25}) {
        SCOPED_TRACE(margin);
        ReceiptMarginPercent = margin;
        PrintRecording().Clear();
        PrintSaleReceiptHeader();
        CurrentPrinter().EndDoc();
        const QStringList texts = Texts();
        SCOPED_TRACE(texts.join(" / ").toStdString());
        const double w = Usable();
        QMap<double, QStringList> lines;  // by y
        for (const PrintedText& t : PrintRecording().texts) {
            lines[t.pos.y()] << t.text;
            if (t.text == ReceiptSeparator) continue;  // cut at the paper's edge
            EXPECT_LE(t.pos.x() + RunWidth(t), w + 0.5) << t.text.toStdString();
        }
        const qsizetype label = texts.indexOf("Date~Date and~and time~time:");
        ASSERT_GE(label, 0);
        // The text right after the label must be the value in one piece, and at the left edge
        // rather than beside the label.
        EXPECT_EQ(texts.value(label + 1), "2/1/2026 / 12:30:00 PM") << "the value whole on the line below";
        EXPECT_NEAR(Text("2/1/2026 / 12:30:00 PM").pos.x(), 0, 0.5);
        EXPECT_TRUE(texts.contains("Invoice~Invoice #: 41")) << "a value that fits beside its label stays there";

        const qsizetype from = texts.indexOf("Customer~Customer: Rui Vale") + 1;
        const qsizetype to = texts.indexOf(ReceiptSeparator);
        ASSERT_GT(to, from);
        QString headings;
        for (qsizetype i = from; i < to; ++i) headings += texts.at(i) + ' ';
        // simplified() turns each run of blanks into one and drops the last, so the comparison
        // does not depend on where the headings were broken.
        EXPECT_EQ(headings.simplified(),
                  "|Line~Line #~# | Description~Description | Qty.~Qty.| | Price~Price |") << "whole, in order";
        // Under the first line of headings, a line of one heading is the
        // price's alone.
        const double first = Text(texts.at(from)).pos.y();
        for (qsizetype i = from; i < to; ++i) {
            const PrintedText run = Text(texts.at(i));
            const QString line = lines.value(run.pos.y()).join(' ');
            // Counts the headings on the whole line at this height, because one line may have been
            // printed in several pieces.
            int headingsOnLine = 0;
            for (const char* heading : {"Line~Line", "Description~Description", "Qty.~Qty.", "Price~Price"})
                headingsOnLine += line.contains(heading) ? 1 : 0;
            // The first line is exempt, since with a wide margin it may have room for one heading.
            // Below it, a single heading is accepted if it is the price.
            if (run.pos.y() > first && headingsOnLine == 1) {
                EXPECT_EQ(line, "| Price~Price |") << "a heading alone on its line";
            }
        }
    }
    test::ChooseLanguage("English");
}

// In a large font a dash is wider than the room W leaves beside it: the
// separator is still one line, cut at the paper's edge.
TEST_F(RollReceiptTest, TheSeparatorIsOneLineOnThePaperInAnyFont) {
    for (const char* size : {"8", "24", "33", "40"}) {
        SCOPED_TRACE(size);
        {
            // The block ends before the header is printed, so the table handle is gone by then.
            auto t = OpenSetup6();
            t->Edit();
            t->SetValue("ReceiptFontSize", size);
            t->Update();
        }
        PrintRecording().Clear();
        PrintReceiptHeader();
        CurrentPrinter().EndDoc();
        const QStringList texts = Texts();
        // The check for empty text is needed because an empty string also has nothing left once
        // its dashes are removed.
        const auto dashes = [](const QString& text) { return !text.isEmpty() && QString(text).remove('-').isEmpty(); };
        ASSERT_TRUE(dashes(texts.last())) << "the header ends with the separator";
        EXPECT_FALSE(dashes(texts.value(texts.size() - 2))) << "in one line";
        const PrintedText rule = PrintRecording().texts.last();
        EXPECT_EQ(rule.pos.x(), 0);
        EXPECT_LE(RunWidth(rule), CurrentPrinter().ScaleWidth() + 0.5);
        // The separator may fall short of W by less than one dash, but it must not go past the
        // paper's edge.
        EXPECT_GE(RunWidth(rule), Usable() - Width("-"));
    }
}

TEST_F(RollReceiptTest, MoneyIn2And3DecimalsWithGrouping) {
    const struct {
        int decimals;
        double tax1, total;
        const char *line, *tax, *totalText;
    } cases[] = {
        {2, 0.125, 1234.5, " 2.68", "$ 0.13", "$ 1,234.50"},
        {3, 0.1255, 1234.5, " 2.675", "$ 0.126", "$ 1,234.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        DecimalPlaces = c.decimals;
        PrintRecording().Clear();
        PrintReceiptHeader();
        PrintReceiptTicketLine(1, "x", 1, 2.675);
        Tax1Amount = c.tax1, SaleTotal = c.total;
        PrintReceiptTotals();
        CurrentPrinter().EndDoc();
        const double w = Usable();
        EXPECT_NEAR(Text(c.line).pos.x(), w - Width(" " + QString(c.line)), 0.5);
        // The extra blank allowed for on the right is counted after the currency symbol here, so
        // "$ 0.13" is placed by the width of "$  0.13".
        EXPECT_NEAR(Text(c.tax).pos.x(), w - Width(QString(c.tax).replace("$ ", "$  ")), 0.5);
        EXPECT_NEAR(Text(c.totalText).pos.x(), w - Width(QString(c.totalText).replace("$ ", "$  ")), 0.5);
    }
}

TEST_F(RollReceiptTest, TaxLinesOfTheTotalsBlock) {
    // The second tax is left out for "none", with or without blanks around it, but "None" is taken
    // for a tax name: case counts here. The total stays 10.50 in each case because SaleTotal is
    // printed as it stands and not added up from the tax lines.
    const struct {
        const char* tax2;
        QStringList lines;
    } cases[] = {
        {"none", {"GST: ", "$ 0.50", "TOTAL: ", "$ 10.50"}},
        {" none ", {"GST: ", "$ 0.50", "TOTAL: ", "$ 10.50"}},
        {"None", {"GST: ", "$ 0.50", "None: ", "$ 0.25", "TOTAL: ", "$ 10.50"}},
        {"PST", {"GST: ", "$ 0.50", "PST: ", "$ 0.25", "TOTAL: ", "$ 10.50"}},
    };
    // The header works out ReceiptSeparator, which the totals print above and below their lines,
    // so it has to come first.
    PrintReceiptHeader();
    const QString separator = ReceiptSeparator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tax2);
        PrintRecording().Clear();
        Tax2Name = c.tax2;
        Tax2Amount = 0.25f;
        PrintReceiptTotals();
        EXPECT_EQ(Texts(), QStringList{separator} + c.lines + QStringList{separator});
    }
}

TEST_F(RollReceiptTest, FooterLinesByPayment) {
    const QString sign = "X____________________________";
    // The change is the tendered 20 less the total of 10.50, or the refund amount in refund mode,
    // where no "Collected" line appears. The word "Cash" must match exactly. A signature line is
    // printed for "CC:" with text after it anywhere in the payment, so a part payment by card gets
    // one too.
    const struct {
        const char* payment;
        float tendered;
        bool refund;
        QStringList lines;  // between the totals block and the end messages
    } cases[] = {
        {"Cash", 20, false, {"Collected: $ 20.00", "Change Due: $ 9.50"}},
        {"Cash", 0, false, {}},
        {"Cash", 20, true, {"Change Due: $ 3.25"}},
        {"cash", 20, false, {}},
        {"Check", 20, false, {}},
        {"CC:VISA", 0, false, {sign}},
        {"Cash:5.00 CC:5.50", 0, false, {sign}},
        {"CC:", 0, false, {}},  // too short for the scan
    };
    PrintReceiptHeader();
    CurrentPrinter().EndDoc();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        PrintRecording().Clear();
        PaymentText = c.payment;
        // The footer sets the tendered amount back to 0, as checked below, so each round needs its
        // own.
        TenderedAmount = c.tendered;
        RefundReceiptMode = c.refund;
        RefundAmount = 3.25f;
        PrintReceiptFooter();
        CurrentPrinter().EndDoc();
        // The totals block is six texts: the separator, label and amount of the tax, label and
        // amount of the total, and the separator again.
        const QStringList texts = Texts().mid(6);  // after the totals block
        const QStringList ends = {"THANK YOU", "COME AGAIN"};
        EXPECT_EQ(texts, c.lines + ends);
        EXPECT_EQ(TenderedAmount, 0);
        if (texts.contains(sign)) {
            EXPECT_NEAR(Text(sign).pos.x(), (Usable() - Width(sign)) / 2, 0.5);
        }
    }
}

TEST_F(RollReceiptTest, EndMessagesAreCentredAndEmptyOnesKeepTheirLine) {
    PrintReceiptHeader();
    PrintReceiptFooter();
    const PrintedText first = Text("THANK YOU"), third = Text("COME AGAIN");
    // The empty second message prints no text but still moves the position down, so the third
    // stands two lines below the first.
    EXPECT_NEAR(third.pos.y() - first.pos.y(), 2 * LineHeight(), 0.5);
    EXPECT_NEAR(first.pos.x(), (Usable() - Width("THANK YOU")) / 2, 0.5);
    EXPECT_NEAR(third.pos.x(), (Usable() - Width("COME AGAIN")) / 2, 0.5);
    EndMessage1 = QString(200, 'W');  // wider than the roll: broken over lines inside W, each centred
    PrintRecording().Clear();
    PrintReceiptFooter();
    QStringList printed;
    for (const PrintedText& t : PrintRecording().texts) {
        // Skips the totals and the other messages, none of which starts with a W.
        if (!t.text.startsWith('W')) continue;
        printed << t.text;
        EXPECT_NEAR(t.pos.x(), (Usable() - RunWidth(t)) / 2, 0.5);
        EXPECT_LE(RunWidth(t), Usable() + 0.5);
    }
    ASSERT_GT(printed.size(), 1);
    // Each line but the last ends in the hyphen of the broken word.
    for (qsizetype i = 0; i + 1 < printed.size(); ++i) EXPECT_TRUE(printed[i].endsWith('-')) << i;
    // The message has no hyphens of its own, so removing them takes out just those added at the
    // breaks.
    EXPECT_EQ(printed.join(QString()).remove('-'), EndMessage1);
}

TEST_F(RollReceiptTest, TipReceiptFooterHasBlanksToFillIn) {
    PrintReceiptHeader();
    // Clears the recorded texts but does not end the document, so the footer goes on below the
    // header.
    PrintRecording().Clear();
    PrintTipReceiptFooter();
    const QStringList texts = Texts();
    const QStringList expected = {"TIP: __________", "TOTAL: __________", "X____________________________", "THANK YOU",
                                  "COME AGAIN"};
    // The first six texts are the totals block, as in the ordinary footer.
    EXPECT_EQ(texts.mid(6), expected);
    const double w = Usable();
    EXPECT_NEAR(Text("TIP: __________").pos.x(), w - Width("TIP: __________ "), 0.5);
    // Three line heights leave two blank lines between the places to write the tip and the total.
    EXPECT_NEAR(Text("TOTAL: __________").pos.y() - Text("TIP: __________").pos.y(), 3 * LineHeight(), 0.5);
    // Text 5 is the separator that closes the totals block; one blank line stands under it.
    EXPECT_NEAR(Text("TIP: __________").pos.y() - PrintRecording().texts.at(5).pos.y(), 2 * LineHeight(), 0.5);
}

TEST_F(RollReceiptTest, LogoIsCentredOrScaledToTheWidth) {
    const double w = Usable();
    const struct {
        const char* name;
        int pixels;  // wide, half as high
        QRectF rect;
    } cases[] = {
        {"narrower", 100, QRectF((w - 1500) / 2, 0, 1500, 750)},
        {"wider", int(w / 15) * 2, QRectF(0, 0, w, w / 2)},
    };
    SetSwitches(false, false, false, false, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage logo(c.pixels, c.pixels / 2, QImage::Format_RGB32);
        logo.fill(Qt::red);
        LogoPath = FilePath("logo.png");
        ASSERT_TRUE(logo.save(LogoPath));
        PrintRecording().Clear();
        CurrentPrinter().SetFontSize(8);  // the blank line under the logo is in the font the printer has
        PrintReceiptHeader();
        CurrentPrinter().EndDoc();
        ASSERT_EQ(PrintRecording().pictures.size(), 1);
        const QRectF r = PrintRecording().pictures.first().rect;
        EXPECT_NEAR(r.x(), c.rect.x(), 1);
        EXPECT_NEAR(r.width(), c.rect.width(), 1);
        EXPECT_NEAR(r.height(), c.rect.height(), 1);
        EXPECT_EQ(r.y(), 0);
        // One blank line separates the logo from the company name.
        EXPECT_NEAR(Text("Quay Diner").pos.y(), r.bottom() + LineHeight(), 1);
    }
    // With no logo set, or with a file that is not there, the receipt has no picture and no gap
    // for one: the company name is at the very top.
    for (const QString& path : {QString("none"), FilePath("missing.png")}) {
        LogoPath = path;
        PrintRecording().Clear();
        PrintReceiptHeader();
        EXPECT_TRUE(PrintRecording().pictures.isEmpty());
        EXPECT_EQ(Text("Quay Diner").pos.y(), 0);
        CurrentPrinter().EndDoc();
    }
}

TEST_F(RollReceiptTest, BarcodeCarriesTheInvoiceNumberCentred) {
    SetSwitches(false, false, false, true);
    TipReceiptPrinted = true;  // the next number, 100
    PrintReceiptHeader();
    const auto& bars = PrintRecording().rects;
    ASSERT_FALSE(bars.isEmpty());
    double left = bars.first().rect.left(), right = left;
    // The bars are recorded as separate rectangles, so the code's left and right edges are the
    // outermost ones among them.
    for (const auto& b : bars) left = qMin(left, b.rect.left()), right = qMax(right, b.rect.right());
    Printer& p = CurrentPrinter();
    p.SetFontName(BarcodeFontName);
    // The code is as wide as the number between asterisks in the barcode font, and it is measured
    // in that font, which must be set first.
    const double width = p.TextWidth("*100*"), height = p.TextHeight();
    p.SetFontName("Arial");
    EXPECT_NEAR(left, (Usable() - width) / 2, 1);
    EXPECT_NEAR(right - left, width, 1);
    // The company name starts two barcode line heights from the top, which leaves room for the
    // bars.
    EXPECT_NEAR(Text("Quay Diner").pos.y(), 2 * height, 0.5);
    EXPECT_EQ(Text("Invoice #: 100").fontName, "Arial");
}

TEST_F(RollReceiptTest, ReprintOfAStoredInvoiceLeavesTheSaleAlone) {
    // These values all differ from the stored invoice's, so a line taken from the sale by mistake
    // would show, and so would a global that was not put back afterwards.
    SaleInvoiceNumber = "120";
    CurrentEmployeeNumber = "E7";
    PaymentText = "Cash";
    TenderedAmount = 50;
    TipReceiptPrinted = true;
    PostTaxMode = true;
    ASSERT_TRUE(PrintRollReceipt(kInvoice));
    const QStringList texts = Texts();
    // The totals are worked out from the stored lines: 12 + 1.50 = 13.50, 10 percent of it is
    // 1.35, and together they make 14.85. The number is 41 even though TipReceiptPrinted is set,
    // which would otherwise call for the next number.
    for (const char* line :
         {"Invoice #: 41", "Payment Method: CC:VISA", "Employee: Ada Moss", "1  burger (2)", " 12.00", "2  soda (1)",
          " 1.50", "GST: ", "$ 1.35", "$ 14.85", "X____________________________"})
        EXPECT_TRUE(texts.contains(line)) << line;
    // The 50 tendered belongs to the sale in progress and must not appear on the reprint.
    EXPECT_FALSE(texts.contains("Collected: $ 50.00"));
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_EQ(SaleInvoiceNumber, "120");
    EXPECT_EQ(CurrentEmployeeNumber, "E7");
    EXPECT_EQ(PaymentText, "Cash");
    EXPECT_EQ(TenderedAmount, 50);
    EXPECT_TRUE(TipReceiptPrinted);

    PrintRecording().Clear();
    // An invoice that is not stored makes the call return false before any text is printed.
    EXPECT_FALSE(PrintRollReceipt(kInvoice + 1));
    EXPECT_TRUE(PrintRecording().texts.isEmpty());
}

}  // namespace
}  // namespace qv
