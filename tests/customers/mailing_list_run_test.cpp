// The mailing-list run: who is selected (each criterion, each exclusion,
// birthdays around 29 February under a set clock, the purchase of an
// item), how an entry reads (names, businesses, blanked rows, e-mail lists,
// the address line) and the merge file byte for byte.

#include "customers/mailing_list_run.h"

#include <gtest/gtest.h>

#include "customer_fixture.h"
#include "db/db_error.h"

namespace qv {
namespace {

// Checks the mailing-list run without a screen. Most tests store customers, fill a
// MailingListChoice and hand it with a date to MakeMailingList, then compare the text for the
// results box and the bytes of the merge file that come back. Two tests go straight to the helpers
// that count the days to a birthday and search a comment. The day is passed in as an argument, so
// the expected lists hold whatever day the tests run.
const QDate kToday(2027, 2, 25);  // 2028 is a leap year

// StoreSeven and Sale set up the rows, NamesOnly gives a choice that prints bare names, and Listed
// turns a run into a list of those names, so that a case can be judged by who was selected alone.
class MailingListRunTest : public test::CustomerTest {
protected:
    // Seven customers; c1's birthday is today, c2's in 7 days, c3's in 8,
    // c4's was yesterday, c5 was born on 29 February, c6 has no birthdate,
    // c7's birthdate has a one-digit month and day.
    static void StoreSeven() {
        StoreCustomer(1, "Ann", "Lee", {{"Zip", "10001"}, {"State", "IL"}, {"Country", "USA"},
                                        {"Comments", "Regular, VIP table"}, {"birthdate", "02/25/1980"}});
        // The blanks around this zip and the lower-case state are deliberate: zip "10001" and
        // state "Il" must each find both Ann and Bo, so surrounding blanks and letter case may not
        // count.
        StoreCustomer(2, "Bo", "Ray", {{"Zip", " 10001 "}, {"State", "il"}, {"Country", "Canada"},
                                       {"Comment2", "Vip"}, {"birthdate", "03/04/1990"}});
        // A longer zip that begins with 10001 must not be found by "10001", and "V.I.P." must not
        // be found by "vip", because the dots are part of the text searched.
        StoreCustomer(3, "Cy", "Dee", {{"Zip", "10001-1234"}, {"State", "NY"}, {"Country", "USA"},
                                       {"comment3", "V.I.P."}, {"birthdate", "03/05/1975"}});
        // No state is given here, and the case "state none" expects this customer, so a column
        // left out of the list reads as "none". The blank inside the zip keeps it apart from the
        // next customer's SW1A1AA.
        StoreCustomer(4, "Di", "Fox", {{"Zip", "SW1A 1AA"}, {"Country", "UK"}, {"Comments", "Snow day"},
                                       {"birthdate", "02/24/1985"}});
        StoreCustomer(5, "Ed", "Gal", {{"Zip", "SW1A1AA"}, {"State", "TX"}, {"Country", "USA"},
                                       {"birthdate", "02/29/1988"}});
        StoreCustomer(6, "Fa", "Hu", {{"Country", "usa "}});
        StoreCustomer(7, "Gi", "Ivy", {{"birthdate", "5/7/1980"}});
    }
    // Adds one sale line of quantity 1, always on invoice 1. The values are bound to ?1 and ?2, so
    // a null QVariant as the customer stores a sale that belongs to nobody.
    static void Sale(const QString& item, const QVariant& customer) {
        auto t = OpenCross();
        t.db().Execute("INSERT INTO \"Cross\" (invoiceid, ItemID, qty, customerid) VALUES (1, ?1, 1, ?2)",
                       {item, customer});
    }
    // The names listed, in order (no include ticked: one line an entry).
    static QStringList Listed(const MailingListChoice& choice) {
        // Entries are parted by an empty line, so splitting at line breaks leaves empty strings
        // between the names. An empty text also splits into one empty string; removing them gives
        // an empty list when nobody is selected.
        QStringList names = MakeMailingList(choice, kToday).text.split('\n');
        names.removeAll(QString());
        return names;
    }
    static MailingListChoice NamesOnly() {
        MailingListChoice c;
        // The address is included by default and would add lines to each entry, which Listed would
        // then take for names.
        c.address = false;
        return c;
    }
};

TEST_F(MailingListRunTest, EachCriterionAndExclusionSelectsItsCustomers) {
    StoreSeven();
    // Three sales of one item to Bo must still list him once. The sales after it set the limits of
    // the match: "cof1 " counts as COF1, while COF10 and COF are other items, and the sale without
    // a customer selects nobody.
    for (int i = 0; i < 3; ++i) Sale("COF1", 2);
    Sale("cof1 ", 5);
    Sale("COF10", 3);
    Sale("COF", 1);
    Sale("COF1", QVariant());
    using C = MailingCriterion;
    const QStringList all = {"Ann Lee", "Bo Ray", "Cy Dee", "Di Fox", "Ed Gal", "Fa Hu", "Gi Ivy"};
    // The day counts run from 25 February 2027: Bo's 4 March is 7 days off, Cy's 5 March 8, Gi's 7
    // May 71, and Di's birthday of yesterday 364. A customer is listed when the count is at most
    // the days typed. A half goes to the even number, so "6.5" stays at 6 and leaves Bo out, while
    // "7.5" becomes 8 and takes in Cy.
    const struct {
        const char* what;
        // Changes a fresh names-only choice, whose criterion selects everybody unless the case
        // sets another. An empty excluded zip drops nobody, but an empty excluded comment drops
        // everyone, because empty text is found in any comment that is not null.
        std::function<void(MailingListChoice&)> choose;
        QStringList listed;
    } cases[] = {
        {"all", [](auto&) {}, all},
        {"birthday today", [](auto& c) { c.criterion = C::Birthday, c.days = "0"; }, {"Ann Lee"}},
        {"29 Feb on the 28th", [](auto& c) { c.criterion = C::Birthday, c.days = "3"; }, {"Ann Lee", "Ed Gal"}},
        {"7 days", [](auto& c) { c.criterion = C::Birthday, c.days = "7"; }, {"Ann Lee", "Bo Ray", "Ed Gal"}},
        {"8 days", [](auto& c) { c.criterion = C::Birthday, c.days = " 8 "; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Ed Gal"}},
        {"6.5 is 6", [](auto& c) { c.criterion = C::Birthday, c.days = "6.5"; }, {"Ann Lee", "Ed Gal"}},
        {"7.5 is 8", [](auto& c) { c.criterion = C::Birthday, c.days = "7.5"; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Ed Gal"}},
        {"one-digit month", [](auto& c) { c.criterion = C::Birthday, c.days = "71"; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Ed Gal", "Gi Ivy"}},
        {"363 days", [](auto& c) { c.criterion = C::Birthday, c.days = "363"; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Ed Gal", "Gi Ivy"}},
        {"yesterday is 364", [](auto& c) { c.criterion = C::Birthday, c.days = "364"; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Di Fox", "Ed Gal", "Gi Ivy"}},
        {"days beyond 16 bits", [](auto& c) { c.criterion = C::Birthday, c.days = "100000"; },
         {"Ann Lee", "Bo Ray", "Cy Dee", "Di Fox", "Ed Gal", "Gi Ivy"}},
        {"days abc", [](auto& c) { c.criterion = C::Birthday, c.days = "abc", c.comments = "vip"; }, {}},
        {"days inf", [](auto& c) { c.criterion = C::Birthday, c.days = "inf"; }, {}},
        {"days negative", [](auto& c) { c.criterion = C::Birthday, c.days = "-1"; }, {}},
        {"birthday, comments box ignored", [](auto& c) { c.criterion = C::Birthday, c.days = "0", c.comments = "vip"; },
         {"Ann Lee"}},
        {"purchase", [](auto& c) { c.criterion = C::Purchase, c.item = " cof1 "; }, {"Bo Ray", "Ed Gal"}},
        {"purchase whole value", [](auto& c) { c.criterion = C::Purchase, c.item = "COF"; }, {"Ann Lee"}},
        {"purchase blank", [](auto& c) { c.criterion = C::Purchase, c.item = "  "; }, {}},
        {"zip", [](auto& c) { c.criterion = C::Zip, c.zip = "10001"; }, {"Ann Lee", "Bo Ray"}},
        {"zip inner blanks", [](auto& c) { c.criterion = C::Zip, c.zip = "  sw1a 1aa "; }, {"Di Fox"}},
        {"zip part", [](auto& c) { c.criterion = C::Zip, c.zip = "SW1A"; }, {}},
        {"zip empty", [](auto& c) { c.criterion = C::Zip, c.zip = " ", c.state = "IL"; }, {}},
        {"state", [](auto& c) { c.criterion = C::State, c.state = "Il"; }, {"Ann Lee", "Bo Ray"}},
        {"state none", [](auto& c) { c.criterion = C::State, c.state = "none"; }, {"Di Fox", "Fa Hu", "Gi Ivy"}},
        {"country", [](auto& c) { c.criterion = C::Country, c.country = "usa"; },
         {"Ann Lee", "Cy Dee", "Ed Gal", "Fa Hu"}},
        {"country empty", [](auto& c) { c.criterion = C::Country, c.zip = "10001"; }, {}},
        {"comments", [](auto& c) { c.criterion = C::Comments, c.comments = " vip "; }, {"Ann Lee", "Bo Ray"}},
        {"comments no", [](auto& c) { c.criterion = C::Comments, c.comments = "no"; }, all},
        {"comments too long", [](auto& c) { c.criterion = C::Comments, c.comments = "Regular, VIP table!"; }, {}},
        {"comments empty", [](auto& c) { c.criterion = C::Comments; }, {}},
        {"not zip", [](auto& c) { c.excludeZip = true, c.notZip = "10001"; },
         {"Cy Dee", "Di Fox", "Ed Gal", "Fa Hu", "Gi Ivy"}},
        {"not empty zip", [](auto& c) { c.excludeZip = true; }, all},
        {"not state", [](auto& c) { c.excludeState = true, c.notState = " IL"; },
         {"Cy Dee", "Di Fox", "Ed Gal", "Fa Hu", "Gi Ivy"}},
        {"not country", [](auto& c) { c.excludeCountry = true, c.notCountry = "USA"; }, {"Bo Ray", "Di Fox", "Gi Ivy"}},
        {"not comments", [](auto& c) { c.excludeComments = true, c.notComments = "VIP"; },
         {"Cy Dee", "Di Fox", "Ed Gal", "Fa Hu", "Gi Ivy"}},
        {"not empty comments", [](auto& c) { c.excludeComments = true; }, {}},
        {"unticked exclusion", [](auto& c) { c.notZip = "10001", c.notComments = "vip"; }, all},
        {"dropped under any criterion",
         [](auto& c) { c.criterion = C::Comments, c.comments = "vip", c.excludeZip = true, c.notZip = "10001"; }, {}},
        {"dropped purchaser", [](auto& c) { c.criterion = C::Purchase, c.item = "cof1", c.excludeState = true,
                                            c.notState = "il"; },
         {"Ed Gal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that a criterion or exclusion set by one case cannot leak
        // into the next.
        MailingListChoice choice = NamesOnly();
        c.choose(choice);
        EXPECT_EQ(Listed(choice), c.listed);
    }
}

TEST_F(MailingListRunTest, TheSalesAreReadOnlyForAPurchaseOfAnItem) {
    StoreCustomer(1, "Ann", "Lee");
    // With the table gone, a read of the sales has to fail. The two lists that still succeed below
    // therefore show that the sales were not touched, and the DbError at the end shows that a
    // purchase of a named item does read them.
    OpenCross().db().Execute("DROP TABLE \"Cross\"");
    MailingListChoice c = NamesOnly();
    EXPECT_EQ(Listed(c), QStringList{"Ann Lee"});
    c.criterion = MailingCriterion::Purchase;
    EXPECT_EQ(Listed(c), QStringList{}) << "no item: no sales read";
    c.item = "COF1";
    EXPECT_THROW(MakeMailingList(c, kToday), DbError);
}

TEST_F(MailingListRunTest, BirthdaysCountToTheNextOneOnTheCalendar) {
    const struct {
        const char* birthdate;
        QDate today;
        // Holds no value when the text is no date, such as "none" or month 13, which differs from
        // 0 for a birthday today. For 24 February seen from 25 February 2028 the answer is 365:
        // the way to the next one crosses 29 February, so it is 366 - 1.
        std::optional<int> days;
    } cases[] = {
        {"02/25/1980", QDate(2027, 2, 25), 0},
        {"02/29/1988", QDate(2027, 2, 25), 3},    // the 28th in a common year
        {"02/29/1988", QDate(2028, 2, 25), 4},    // its own day in a leap year
        {"02/29/1988", QDate(2028, 3, 1), 364},   // next year's 28 February
        {"03/01/1980", QDate(2028, 2, 28), 2},    // across 29 February
        {"02/24/1985", QDate(2028, 2, 25), 365},  // yesterday, a leap day ahead
        {"02/24/1985", QDate(2027, 2, 25), 364},
        {"12/31/1999", QDate(2027, 1, 1), 364},
        {"01/01/2000", QDate(2027, 12, 31), 1},
        {"5/7/1980", QDate(2027, 2, 25), 71},
        {"1980-05-17", QDate(2027, 5, 17), 0},
        {"none", QDate(2027, 2, 25), std::nullopt},
        {"13/45/1980", QDate(2027, 2, 25), std::nullopt},
        {"", QDate(2027, 2, 25), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birthdate) + " on " + c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DaysToBirthday(QString::fromLatin1(c.birthdate), c.today), c.days);
    }
}

TEST_F(MailingListRunTest, CommentsAreSearchedOverTheirWholeTrimmedText) {
    const struct {
        // A null field matches nothing, not even empty text, whereas a stored "none" is ordinary
        // text: it holds the empty string.
        QVariant field;
        const char* text;
        bool found;
    } cases[] = {
        {"Regular, VIP table", "vip", true}, {"Vip", "VIP", true},      {"V.I.P.", "vip", false},
        {"  ends in vip", "vip", true},      {"vi", "vip", false},      {"none", "", true},
        {QVariant(), "", false},             {QVariant(), "vip", false}, {"Snow", "no", true},
    };
    for (const auto& c : cases) EXPECT_EQ(CommentMatches(c.field, QLatin1String(c.text)), c.found) << c.text;
}

TEST_F(MailingListRunTest, EntriesAndTheMergeFileWithEveryInclude) {
    StoreCustomer(1, "Ann", "Lee", {{"mi", "Q"}, {"Address", "1 Main St"}, {"city", "Springfield"}, {"State", "IL"},
                                    {"Zip", "62701"}, {"Country", "USA"}, {"home", "555-0101"}, {"Cell", "555-0102"},
                                    {"work", "555-0103"}, {"Email", "ann@x.com;ann2@x.com;"}});
    // This e-mail has no semicolon, so it holds no complete address: the text gets no e-mail line
    // for the entry and the merge file an empty column.
    StoreCustomer(2, "BUSINESS", "Cafe Roma", {{"Zip", "10001"}, {"Email", "cafe@x.com"}});
    const CustomerRecord blank = BlankCustomerRecord();
    StoreCustomer(3, blank.firstName, blank.lastName, {{"mi", "none"}});
    MailingListChoice c;
    // Address stays at its default of true, so this choice has each of the three includes on.
    c.emails = c.phones = true;
    const MailingList list = MakeMailingList(c, kToday);
    // Ann's two addresses take a line each. A middle initial of "none" is left out of the name,
    // but a missing street, city, country or phone is printed as "none", so those lines keep their
    // number.
    EXPECT_EQ(list.text.toStdString(),
              "Ann Q Lee\n1 Main St\nSpringfield, IL 62701\nUSA\nann@x.com\nann2@x.com\n555-0101\n555-0102\n555-0103\n\n"
              "BUSINESS Cafe Roma\nnone\nnone, none 10001\nnone\nnone\nnone\nnone\n\n"
              "none none\nnone\nnone, none none\nnone\nnone\nnone\nnone");
    // One record a customer, with columns parted by TABs. Only the first of Ann's addresses fits
    // the single email column, and the last record carries no line end.
    EXPECT_EQ(list.mergeFile.toStdString(),
              "Contact_Name\tAddress\tCity\tState\tPostal_Code\tCountry\temail\tPhone1\tPhone2\tPhone3\r\n"
              "Ann Q Lee\t1 Main St\tSpringfield\tIL\t62701\tUSA\tann@x.com\t555-0101\t555-0102\t555-0103\r\n"
              "BUSINESS Cafe Roma\tnone\tnone\tnone\t10001\tnone\t\tnone\tnone\tnone\r\n"
              "none none\tnone\tnone\tnone\tnone\tnone\t\tnone\tnone\tnone");
}

TEST_F(MailingListRunTest, NamesAndFieldsAreWrittenAsStored) {
    // Only the exact text "none" counts as no middle initial. "None" here and "none " with a blank
    // in the third customer are printed as part of the name; a null one, as in the second, is left
    // out.
    StoreCustomer(1, "Ann", "Lee", {{"mi", "None"}});
    Store({{"customerid", 2}, {"FName", "Zoë"}, {"Lname", "Brontë"}, {"mi", QVariant()}});
    // The name's blanks are kept, so joining " Al ", "none " and "Moe" with single blanks gives
    // two blanks in a row twice. In the e-mails, "tail" is dropped because no semicolon follows
    // it.
    StoreCustomer(3, " Al ", "Moe", {{"mi", "none "}, {"Email", " a@x.com;b@x.com;tail "}});
    MailingListChoice c;
    c.address = false;
    c.emails = true;
    const MailingList list = MakeMailingList(c, kToday);
    EXPECT_EQ(list.text, QString::fromUtf8("Ann None Lee\n\nZoë Brontë\n\n Al  none  Moe\na@x.com\nb@x.com"));
    // In this code page ë is the single byte EB. Comparing bytes rather than decoded text would
    // show up a file written in UTF-8, where ë takes two.
    const QByteArray expected = "Contact_Name\temail\r\nAnn None Lee\t\r\nZo\xEB Bront\xEB\t\r\n Al  none  Moe\ta@x.com";
    EXPECT_EQ(list.mergeFile, expected) << "Windows-1252";
}

TEST_F(MailingListRunTest, AnEntryIsClosedByTheNextCustomerKept) {
    // A is chosen; B is kept by the exclusion but not chosen; C is dropped.
    const struct {
        // "US" lets B through the exclusion of country "x", while "X" drops B. In neither case
        // does B's zip match, so B adds no name of its own.
        const char* bCountry;
        // The separator is written when a later customer passes the exclusions, before it is known
        // whether that customer is chosen. B from "US" therefore leaves the blank line after Al
        // although no entry follows.
        const char* text;
        const char* merge;
    } cases[] = {
        {"US", "Al Ames\n\n", "Contact_Name\r\nAl Ames\r\n"},
        {"X", "Al Ames", "Contact_Name\r\nAl Ames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bCountry);
        // Both cases store customers 1 to 3, so the rows of the case before have to go first.
        OpenCustomer().db().Execute("DELETE FROM Customer");
        StoreCustomer(1, "Al", "Ames", {{"Zip", "1"}, {"Country", "US"}});
        StoreCustomer(2, "Bo", "Best", {{"Zip", "2"}, {"Country", c.bCountry}});
        StoreCustomer(3, "Cy", "Cole", {{"Zip", "1"}, {"Country", "X"}});
        MailingListChoice choice = NamesOnly();
        choice.criterion = MailingCriterion::Zip;
        choice.zip = "1";
        choice.excludeCountry = true;
        choice.notCountry = "x";
        const MailingList list = MakeMailingList(choice, kToday);
        EXPECT_EQ(list.text, QLatin1String(c.text));
        EXPECT_EQ(list.mergeFile, QByteArray(c.merge));
    }
}

TEST_F(MailingListRunTest, HeadersFollowTheIncludes) {
    const struct {
        bool address, emails, phones;
        const char* header;
    } cases[] = {
        {false, false, false, "Contact_Name"},
        {true, false, false, "Contact_Name\tAddress\tCity\tState\tPostal_Code\tCountry"},
        {false, true, false, "Contact_Name\temail"},
        {false, false, true, "Contact_Name\tPhone1\tPhone2\tPhone3"},
        {true, true, true, "Contact_Name\tAddress\tCity\tState\tPostal_Code\tCountry\temail\tPhone1\tPhone2\tPhone3"},
    };
    for (const auto& c : cases) {
        MailingListChoice choice;
        choice.address = c.address;
        choice.emails = c.emails;
        choice.phones = c.phones;
        const MailingList list = MakeMailingList(choice, kToday);  // no customers
        EXPECT_EQ(list.text, QString());
        // With no customers the header still ends its line, unlike the last record of a filled
        // file.
        EXPECT_EQ(list.mergeFile, QByteArray(c.header) + "\r\n");
    }
}

}  // namespace
}  // namespace qv
