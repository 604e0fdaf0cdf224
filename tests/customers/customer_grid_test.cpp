// The customer grid and the printed customer list: every column of the
// table in stored order, the headers in English and translated, 49
// customers a printed page under the company name and date, and the menu
// entry behind its right.

#include "customers/customer_grid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QTableView>

#include "customer_fixture.h"
#include "customers/customer_list_page.h"
#include "mainscreen/passwords.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "support/modal_answers.h"
#include "support/main_screen_access.h"
#include "ui/language.h"

namespace qv {
namespace {

// Each test stores customers, opens Form14 through Grid() and then checks either the grid's own
// model or the page texts kept by the print recording. SetUp fixes the clock and the company name,
// because the printed headings are compared word for word. A test that needs other headers or a
// printout calls UseLanguage or StartPrinting before it opens the grid. Both change state that
// outlives the form, so TearDown puts it back before the base class cleans up.
class CustomerGridTest : public test::CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // The printed date is compared as the literal text 3/14/2026, so the clock must not move
        // with the day of the run.
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CompanyName", "Quay Diner");
        t->Update();
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        LanguageName = QStringLiteral("English");
        // UseLanguage only adds phrases, so without this a German phrase would still be in the
        // table when the next test reads its English texts.
        PhraseTable.clear();
        CustomerTest::TearDown();
    }
    static Form14& Grid() {
        Form14& f = screen<Form14>();
        f.Show();
        return f;
    }
    // A Null reads as empty text here, and so does the invalid index a model gives for a cell it
    // does not have. A test should assert the row count before it trusts an empty cell.
    static QString Cell(Form14& f, int row, int column) {
        return f.DataGrid1->model()->index(row, column).data().toString();
    }
    static QStringList Headers(Form14& f) {
        QStringList out;
        QAbstractItemModel* m = f.DataGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c) out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // Phrases are decoded as UTF-8 so that a word such as Hauptmenü keeps its umlaut; the keys are
    // plain ASCII.
    static void UseLanguage(const QList<QPair<const char*, const char*>>& phrases) {
        LanguageName = QStringLiteral("Deutsch");
        for (const auto& [key, phrase] : phrases) PhraseTable.insert(QString::fromLatin1(key), QString::fromUtf8(phrase));
    }
    // `count` customers numbered 1.. with names "Last1, First1".
    static void AddCustomers(int count) {
        auto t = OpenCustomer();
        InOneTransaction(t.db(), [&] {
            for (int n = 1; n <= count; ++n)
                t.db().Execute("INSERT INTO Customer (customerid, FName, Lname, home, Email) VALUES (?1, ?2, ?3, ?4, ?5)",
                               {n, QStringLiteral("First%1").arg(n), QStringLiteral("Last%1").arg(n),
                                QStringLiteral("555-%1").arg(n, 4, 10, QLatin1Char('0')),
                                QStringLiteral("c%1@example.com;").arg(n)});
        });
    }
    // The key is document and page, both counted from 0, so {0, 1} is the page that prints as
    // "Page # 2".
    static QMap<QPair<int, int>, QStringList> Pages() { return test::PrintedPages(); }
    // Picks a page's customers out of its headings by the "Last" every name from AddCustomers
    // begins with, keeping the order in which they were printed.
    static QStringList Names(const QStringList& texts) {
        QStringList names;
        for (const QString& t : texts)
            if (t.startsWith("Last")) names << t;
        return names;
    }
    static void StartPrinting() {
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
    }
};

// The order matters: it is the expected header row, and an index into it names the column when a
// cell comparison fails.
const QStringList kFields = {"FName", "Lname", "home",      "specialssent", "customerid", "Address", "mi",
                             "city",  "State", "Zip",       "Country",      "Cell",       "work",    "birthdate",
                             "Picture", "Email", "Comments", "Comment2",    "comment3"};

TEST_F(CustomerGridTest, ShowsEveryColumnOfEveryCustomerInStoredOrder) {
    // The -1 stored for specialssent must show as "True"; the 0 StoreCustomer gives the next row
    // must show as "False".
    StoreCustomer(7, "Ann", "Lee", {{"specialssent", -1}, {"Email", "ann@example.com;a2@example.com;"}});
    StoreCustomer(3, "BUSINESS", "Cafe Roma");
    Store({{"customerid", 9}, {"FName", "Bo"}});  // Lname, Email and Comments Null
    test::StartMainScreenWithoutPasswords();
    Form14& f = Grid();
    EXPECT_EQ(Headers(f), kFields);
    // Stops the test here if rows are missing, since the checks below read rows 0 to 2.
    ASSERT_EQ(f.DataGrid1->model()->rowCount(), 3);
    // The columns StoreCustomer does not set hold the table's default, which is "none" as well.
    const QStringList firstRow = {"Ann",  "Lee",  "none", "True", "7",    "none",
                                  "none", "none", "none", "none", "none", "none",
                                  "none", "none", "none", "ann@example.com;a2@example.com;", "none", "none", "none"};
    for (int c = 0; c < 19; ++c) EXPECT_EQ(Cell(f, 0, c), firstRow[c]) << kFields[c].toStdString();
    // The numbers were stored as 7, 3, 9. Sorted by number, customer 3 would stand in row 0 and
    // Ann here.
    EXPECT_EQ(Cell(f, 1, 0), "BUSINESS") << "stored order, no sort";
    EXPECT_EQ(Cell(f, 1, 3), "False");
    EXPECT_EQ(Cell(f, 2, 4), "9");
    EXPECT_EQ(Cell(f, 2, 1), "") << "a Null shows empty";
    EXPECT_FALSE(f.DataGrid1->editTriggers() & QAbstractItemView::AllEditTriggers);
    EXPECT_EQ(f.Label21->text(), "Print");
    EXPECT_EQ(f.Label13->text(), " Main Menu");

    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(CustomerGridTest, TranslatedHeadersGoByPosition) {
    UseLanguage({{"FtoH.FirstName", "Vorname"}, {"KtoN.Ln", "Nachname"}, {"FtoH.home", "Privat"},
                 {"S.SSBE", "Angebote"}, {"C.customerid", "Kundennr"}, {"S.Street", "Strasse"},
                 {"KtoN.Middle", "Mitte"}, {"C.city", "Ort"}, {"S.State", "Land"}, {"UtoZ.ZPC", "PLZ"},
                 {"C.Country", "Staat"}, {"C.Cell", "Handy"}, {"UtoZ.work", "Arbeit"}, {"AtoB.birth", "Geburt"},
                 {"C.customersPicture", "Bild"}, {"DtoE.Email", "E-Post"}, {"C.Comments", "Notiz"},
                 {"PmtoR.Print", "Drucken"}, {"KtoN.MainMenu", "Hauptmenü"}});
    StoreCustomer(1, "Ann", "Lee");
    Form14& f = Grid();
    // Seventeen phrases cover nineteen columns: the three comment columns at the end share the
    // phrase for Comments.
    EXPECT_EQ(Headers(f), (QStringList{"Vorname", "Nachname", "Privat", "Angebote", "Kundennr", "Strasse", "Mitte",
                                       "Ort", "Land", "PLZ", "Staat", "Handy", "Arbeit", "Geburt", "Bild", "E-Post",
                                       "Notiz", "Notiz", "Notiz"}));
    EXPECT_EQ(f.Label21->text(), "Drucken");
    // The English caption begins with a blank; the translated one is the phrase as it stands.
    EXPECT_EQ(f.Label13->text(), "Hauptmenü");
    EXPECT_EQ(Cell(f, 0, 0), "Ann");
}

TEST_F(CustomerGridTest, PrintsFortyNineCustomersAPageUnderTheCompanyAndDate) {
    StartPrinting();
    // The counts sit on the page boundary: an empty file still prints one page with its headings,
    // 49 and 98 must not add an empty page at the end, and 50 carries a single customer over.
    const struct {
        int customers;
        QList<int> perPage;
    } cases[] = {{0, {0}}, {49, {49}}, {50, {49, 1}}, {98, {49, 49}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customers);
        OpenCustomer().db().Execute("DELETE FROM Customer");
        AddCustomers(c.customers);
        // Emptied for each case, so that the document number is 1 again and no page of the case
        // before is counted.
        PrintRecording().Clear();
        Grid().ImgCom4_Click();
        EXPECT_EQ(PrintRecording().documentNumber, 1);
        const auto pages = Pages();
        ASSERT_EQ(pages.size(), c.perPage.size());
        // Runs on across the pages of a case: with 50 customers page 0 ends at 49 and page 1 must
        // begin with 50, so a customer lost or repeated at the break shows up.
        int next = 1;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList texts = pages.value({0, p});
            for (const QString& t : {QStringLiteral("Quay Diner"), QStringLiteral("Date and time : 3/14/2026"),
                                     QStringLiteral("Customer Database"), QStringLiteral("CUSTOMER ID"),
                                     QStringLiteral("CUSTOMER NAME"), QStringLiteral("PHONE"), QStringLiteral("e-mail"),
                                     QStringLiteral("Page # %1").arg(p + 1)})
                EXPECT_TRUE(texts.contains(t)) << t.toStdString() << " on page " << p;
            QStringList expected;
            for (int k = 0; k < c.perPage[p]; ++k, ++next) expected << QStringLiteral("Last%1, First%1").arg(next);
            EXPECT_EQ(Names(texts), expected) << p;
        }
        EXPECT_FALSE(screen<Form29>().IsLoaded());
    }
}

TEST_F(CustomerGridTest, PrintsFieldsAsStored) {
    StartPrinting();
    StoreCustomer(4, "BUSINESS", "Cafe Roma", {{"home", "555-0104"}, {"Email", "a@x.com;b@x.com;"}});
    const CustomerRecord blank = BlankCustomerRecord();
    StoreCustomer(5, blank.firstName, blank.lastName, {{"home", "none"}, {"Email", "none"}});
    // The phone is set to Null by hand because the column's default is "none", which would raise
    // the count of "none" below to 3. The missing last name still leaves its comma, hence ", Cy".
    Store({{"FName", "Cy"}, {"home", QVariant()}});  // no number, last name, phone or e-mail at all
    Grid().ImgCom4_Click();
    const QStringList texts = Pages().value({0, 0});
    for (const char* t : {"4", "Cafe Roma, BUSINESS", "555-0104", "a@x.com;b@x.com;", "5", "none, none", ", Cy"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
    // Only whole texts are counted, so the name "none, none" does not add to the two.
    EXPECT_EQ(texts.count("none"), 2) << "the blanked row's phone and e-mail";
}

TEST_F(CustomerGridTest, ATranslatedPageNumbersItsFirstPageWithThePhraseAlone) {
    StartPrinting();
    UseLanguage({{"C.customerDatabase", "Kundendatei"}, {"C.CompanyName", "Firma"}, {"DtoE.DateTime", "Datum"},
                 {"C.customerid", "Nummer"}, {"C.CustomerName", "Name"}, {"PtoPl_G.phone", "Telefon"},
                 {"DtoE.Email", "E-Post"}, {"PtoPl_G.Page", "Seite"}});
    // One customer more than a page holds, to get a second page whose number can be compared with
    // the first.
    AddCustomers(50);
    Grid().ImgCom4_Click();
    const auto pages = Pages();
    const QStringList first = pages.value({0, 0});
    for (const char* t : {"Quay Diner", "Datum 3/14/2026", "Nummer", "Name", "Telefon", "E-Post", "Seite", "Kundendatei"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(t))) << t << " in " << first.join('|').toStdString();
    EXPECT_TRUE(pages.value({0, 1}).contains("Page # 2"));
}

TEST_F(CustomerGridTest, BrowseCustomerDataNeedsItsRight) {
    test::StartMainScreenWithoutPasswords();
    auto t = OpenEmployee();
    // The two employees differ in pass2 alone, apart from number and password, so that column
    // decides who gets in.
    t.db().Execute("INSERT INTO Employee (empnumber, EmpPass, pass2) VALUES ('2', ?1, 0), ('3', ?2, 1)",
                   {HashPassword("2222"), HashPassword("3333")});
    t.Close();
    QAction* entry = MainMenuEntry("bcd");
    // The entry is enabled whoever is at the register; the right is tested when it is triggered.
    ASSERT_TRUE(entry->isEnabled());
    SetSessionPassword(TypedPassword("2222"));
    entry->trigger();
    EXPECT_EQ(Messages(), QStringList{"Access Denied!"});
    EXPECT_FALSE(screen<Form14>().IsLoaded());
    // The same entry is triggered again after nothing but the session password has changed, so the
    // right is looked up at each click.
    SetSessionPassword(TypedPassword("3333"));
    entry->trigger();
    EXPECT_TRUE(screen<Form14>().Visible());
}

}  // namespace
}  // namespace qv
