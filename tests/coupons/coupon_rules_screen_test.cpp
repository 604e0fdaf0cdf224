// The coupon rules screen: what it offers, the date and time ranges it
// takes or refuses, the lists, Clear All, and Update rewriting the listed
// coupons' rule rows (and nothing else) in the forms the register reads.

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "coupon_fixture.h"
#include "coupons/coupon_rules_screen.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "support/coupon_rules_entry.h"
#include "ui/click_label.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/regional.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

// Works the coupon rules screen through its own boxes and click handlers, then checks its lists,
// its recorded messages and the rows in the five rule tables. Typed coupons, classes, items and
// ranges first go into lists on the screen; ImgCom4_Click then writes those lists and the ticked
// week-days to the tables, for the coupons in List1. A test therefore has to list a coupon before
// it can expect rows, and has to fill the screen again for a second update, because a successful
// one empties it. The fixture holds the clock at this day and stores the coupons, classes and
// items that the choosers offer.
const QDate kToday(2024, 6, 15);

// The five rule tables and their columns.
const char* const kTables[5][2] = {
    {"CouponClass", "Class"}, {"CouponDate", "CpnDate"}, {"CouponDay", "CpnDay"},
    {"CouponItem", "Item"},   {"CouponTime", "cpntime"},
};

class CouponRulesScreenTest : public test::CouponTest {
protected:
    void SetUp() override {
        CouponTest::SetUp();
        // The clock is fixed before a test first touches the screen, because the date boxes start
        // with today's date and are compared with DateText(kToday).
        SetNow(QDateTime(kToday, QTime(10, 0)));
        Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt") VALUES
               ('Spring Deal', 'SPRING', 2), ('Lunch', 'LUNCH', 1), ('example coupon', 'EX2', 1))");
        // The mixed case makes the sort order visible: the choosers must show Bakery, drinks, FOOD
        // and a1, B2, C3, while a plain character-code sort would give Bakery, FOOD, drinks and
        // B2, C3, a1.
        Sql(R"(INSERT INTO "Markup" ("Class") VALUES ('FOOD'), ('drinks'), ('Bakery'))");
        Sql(R"(INSERT INTO "Inventory" ("ItemID") VALUES ('B2'), ('a1'), ('C3'))");
    }
    void TearDown() override {
        // The clock is set outside the fixture object, so the fixed time is replaced by a null one
        // here; otherwise it would outlast the test.
        SetNow(QDateTime());
        CouponTest::TearDown();
    }
    // Apart from the opening test, the tests use the controls straight from this reference without
    // going through the menu, so the screen must have its controls and starting texts as soon as
    // it is asked for.
    static CouponRules& R() { return screen<CouponRules>(); }

    // Keeps the list's own order, so a comparison with the result also checks the order in which
    // entries were added.
    static QStringList Entries(QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    static QStringList Choices(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
    // The name is typed, not picked, so it may differ in case or carry blanks. A name the chooser
    // does not offer adds nothing and gives no message, and a later update then lacks that coupon.
    static void ListCoupon(const QString& name) {
        R().Combo2->setEditText(name);
        R().ImgCom7_Click();
    }
    // Text6 is the start of the range and Text1 its end. The texts go in exactly as given, so a
    // test can pass blanks, unreadable dates or the stored form.
    static void AddDates(const QString& from, const QString& to) {
        R().Text6->setText(from);
        R().Text1->setText(to);
        R().Command1_Click();
    }
    // Every rule row, as "table: key = value", in stored order per table.
    static QStringList Rows() {
        // Tables follow the order of kTables, and rowid gives the order of insertion within each.
        // Tests that compare without sorting rely on this, such as the one for the order of
        // week-days.
        QStringList rows;
        auto t = OpenCoupons();
        for (const auto& table : kTables)
            for (const QVariantList& row :
                 t.db().SelectRows(QStringLiteral(R"(SELECT "cpncode", "%2" FROM "%1" ORDER BY rowid)")
                                       .arg(QLatin1String(table[0]), QLatin1String(table[1]))))
                rows << QStringLiteral("%1: %2 = %3").arg(QLatin1String(table[0]), row[0].toString(), row[1].toString());
        return rows;
    }
    // Writes past the screen, so a key can have a spelling or blanks that the screen would trim.
    // Table and column names cannot be bound as SQL parameters and are put into the text; key and
    // value are bound.
    static void AddRow(const char* table, const char* column, const QString& key, const QString& value) {
        Sql(QStringLiteral(R"(INSERT INTO "%1" ("cpncode", "%2") VALUES (?1, ?2))")
                .arg(QLatin1String(table), QLatin1String(column)),
            {key, value});
    }
};

TEST_F(CouponRulesScreenTest, OpensEmptyWithEveryChoiceButTheExample) {
    // A rule already stored for Lunch must not show on opening: the checks below expect empty
    // lists and no ticked box in spite of this Monday.
    AddRow("CouponDay", "CpnDay", "Lunch", "Monday");
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("CR");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    CouponRules& r = R();
    ASSERT_TRUE(r.IsLoaded());
    EXPECT_TRUE(r.Window()->isVisible());
    // The example exactly so is left out, the same name in small letters is not.
    EXPECT_EQ(Choices(r.Combo2), QStringList({"example coupon", "Lunch", "Spring Deal"}));
    EXPECT_EQ(Choices(r.Combo1), QStringList({"Bakery", "drinks", "FOOD"}));
    EXPECT_EQ(Choices(r.Combo3), QStringList({"a1", "B2", "C3"}));
    EXPECT_EQ(r.Combo2->currentText(), "Select a Coupon");
    EXPECT_EQ(r.Combo1->currentText(), "Select a Class");
    EXPECT_EQ(r.Combo3->currentText(), "Select an Item/Service");
    for (QListWidget* list : {r.List1.get(), r.List2.get(), r.List3.get(), r.List4.get(), r.List5.get()})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(r.Text6->text(), DateText(kToday));
    EXPECT_EQ(r.Text1->text(), DateText(kToday));
    EXPECT_EQ(QStringList({r.Text2->text(), r.Text7->text(), r.Text9->text(), r.Text8->text()}),
              QStringList({"00", "00", "00", "00"}));
    // Boxes are numbered from 1, so the loop includes kTickBoxes itself.
    for (int n = 1; n <= CouponRules::kTickBoxes; ++n) EXPECT_FALSE(r.Ticked(n)) << n;
    EXPECT_TRUE(r.MonthView1->isHidden());

    // The designer opens it too.
    r.ImgCom1_Click();
    // The screen is unloaded first, so that its being loaded further down is the work of the
    // designer's button and not left over from the menu. The designer stays loaded beside it.
    EXPECT_FALSE(r.IsLoaded());
    screen<Form59>().ImgCom9_Click();
    EXPECT_TRUE(R().IsLoaded());
    EXPECT_TRUE(screen<Form59>().IsLoaded());
}

// An entry is trimmed and compared without regard to case, both with what is offered and with what
// is listed, but it is listed in the spelling typed. So "A1" is taken for the stored a1 and listed
// as "A1", "c3 " becomes "c3", "Z9" is not offered, and the final "a1" is already there.
TEST_F(CouponRulesScreenTest, ChoosersAddOnlyWhatTheyOfferOnce) {
    CouponRules& r = R();
    const struct {
        QComboBox* chooser;
        QListWidget* list;
        std::function<void()> add;
        QStringList typed, listed;
    } cases[] = {
        {r.Combo2, r.List1, [&r] { r.ImgCom7_Click(); },
         // As typed; again in other case; the prompt; no coupon; blanks.
         {" spring deal ", "SPRING DEAL", "Select a Coupon", "Autumn", "  ", "Lunch"},
         {"spring deal", "Lunch"}},
        {r.Combo1, r.List4, [&r] { r.Command4_Click(); }, {"food", "Food", "PASTA", "Bakery"}, {"food", "Bakery"}},
        {r.Combo3, r.List5, [&r] { r.Command6_Click(); }, {"A1", "c3 ", "Z9", "a1"}, {"A1", "c3"}},
    };
    for (const auto& c : cases) {
        for (const QString& text : c.typed) {
            c.chooser->setEditText(text);
            c.add();
        }
        EXPECT_EQ(Entries(c.list), c.listed);
    }
    // Entries that are turned down are passed over silently, the prompt text and blanks included.
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CouponRulesScreenTest, ClearTakesTheSelectedEntryElseAll) {
    CouponRules& r = R();
    const struct {
        QListWidget* list;
        std::function<void()> clear;
    } cases[] = {
        {r.List1, [&r] { r.ImgCom8_Click(); }}, {r.List2, [&r] { r.Command9_Click(); }},
        {r.List3, [&r] { r.Command3_Click(); }}, {r.List4, [&r] { r.Command5_Click(); }},
        {r.List5, [&r] { r.Command7_Click(); }},
    };
    for (const auto& c : cases) {
        c.list->addItems({"one", "two", "three"});
        // Making a row current also selects it in a list widget, so the first clear takes just
        // "two".
        c.list->setCurrentRow(1);
        c.clear();
        EXPECT_EQ(Entries(c.list), QStringList({"one", "three"}));
        // This drops the selection but can leave a current row. The second clear must therefore go
        // by the selection; going by the current row, it would remove one entry and leave the
        // other.
        c.list->clearSelection();
        c.clear();
        EXPECT_EQ(c.list->count(), 0);
    }
}

// Both ends may be the same day. A reversed range gives a message and empties both boxes, an
// unreadable date gives a message and leaves the texts for correction, and an empty start date
// does nothing at all.
TEST_F(CouponRulesScreenTest, DateRanges) {
    CouponRules& r = R();
    const QString mar1 = DateText(QDate(2011, 3, 1)), mar31 = DateText(QDate(2011, 3, 31));
    const QString error = "Error: Please enter a date here";
    const QString order = "Error: Please make sure \"from date\" is earlier date than \"to date\"";
    const struct {
        QString from, to;
        QStringList messages;
        QString listed;  // the new last entry, or "" for none
        QString fromAfter, toAfter;
    } cases[] = {
        {mar1, mar31, {}, mar1 + " - " + mar31, mar1, mar31},
        // Listed once, however it is typed.
        {" " + mar1 + " ", mar31, {}, "", " " + mar1 + " ", mar31},
        // The stored form of a date is read and listed in the regional form.
        {"2011-03-01", "2011-03-31", {}, "", "2011-03-01", "2011-03-31"},
        {mar31, mar31, {}, mar31 + " - " + mar31, mar31, mar31},
        {mar31, mar1, {order}, "", "", ""},
        {"tomorrow", mar1, {error}, "", "tomorrow", mar1},
        {mar1, "31.3.", {error}, "", mar1, "31.3."},
        {"", mar1, {}, "", "", mar1},
    };
    // The cases share one screen, so the expected list grows with them. After the fourth case it
    // holds the March range and the one-day range, and the four cases after it must leave those
    // two as they are.
    QStringList expected;
    for (const auto& c : cases) {
        // Messages of the case before are dropped, so that the comparison below sees this case's
        // alone.
        ClearRecordedMsgBoxes();
        AddDates(c.from, c.to);
        if (!c.listed.isEmpty()) expected << c.listed;
        EXPECT_EQ(Messages(), c.messages) << c.from.toStdString();
        EXPECT_EQ(Entries(r.List2), expected) << c.from.toStdString();
        EXPECT_EQ(r.Text6->text(), c.fromAfter);
        EXPECT_EQ(r.Text1->text(), c.toAfter);
    }
    // The calendars: shown and hidden by their buttons, a date clicked goes
    // into its box.
    r.ImgCom2_Click();
    // isHidden reports the calendar's own state, so the check holds even when the window is not on
    // screen; isVisible would be false then.
    EXPECT_FALSE(r.MonthView1->isHidden());
    // Setting the date from code does not send the calendar's clicked signal, so the handler is
    // called by hand on the next line.
    r.MonthView2->setSelectedDate(QDate(2024, 7, 4));
    r.MonthView2_DateClick();
    EXPECT_EQ(r.Text1->text(), DateText(QDate(2024, 7, 4)));
    EXPECT_TRUE(r.MonthView2->isHidden());
    // The same button works both ways: a second press puts the calendar away without a date having
    // been picked in it.
    r.ImgCom2_Click();
    EXPECT_TRUE(r.MonthView1->isHidden());
}

TEST_F(CouponRulesScreenTest, TimeRanges) {
    CouponRules& r = R();
    // Builds the whole message from the trimmed box texts: "9", "60" and "from time" give '9 : 60'
    // on the first line and "from time" in quotes on the second.
    const auto invalid = [](const QString& h, const QString& m, const QString& which) {
        return "Error: '" + h + " : " + m + "' is not a valid time!\nPlease input a valid \"" + which + "\"!";
    };
    // Hours run from 1 to 12 and minutes from 0 to 59, in whole numbers. The order is judged by
    // time of day, not by the figures: 12:00 AM - 1:00 AM is taken because 12 AM is the start of
    // the day, though 12 is more than 1. Equal ends are allowed. Texts are listed as typed, so
    // minute "5" gives "9:5 AM" and is not padded.
    const struct {
        QString h1, m1;
        bool am1;
        QString h2, m2;
        bool am2;
        QStringList messages;
        QString listed;
    } cases[] = {
        {"9", "00", true, "5", "30", false, {}, "9:00 AM - 5:30 PM"},
        {"9", "5", true, "12", "00", false, {}, "9:5 AM - 12:00 PM"},
        // Blanks around are dropped; the same range again is listed once.
        {" 9 ", "00 ", true, "5", "30", false, {}, ""},
        {"09", "05", true, "09", "05", true, {}, "09:05 AM - 09:05 AM"},
        {"12", "00", true, "1", "00", true, {}, "12:00 AM - 1:00 AM"},
        {"0", "00", true, "5", "00", false, {invalid("0", "00", "from time")}, ""},
        {"13", "00", true, "5", "00", false, {invalid("13", "00", "from time")}, ""},
        {"100", "00", true, "5", "00", false, {invalid("100", "00", "from time")}, ""},
        {"9", "60", true, "5", "00", false, {invalid("9", "60", "from time")}, ""},
        {"9", "1.5", true, "5", "00", false, {invalid("9", "1.5", "from time")}, ""},
        {"9", "-1", true, "5", "00", false, {invalid("9", "-1", "from time")}, ""},
        {"9", "00", true, "", "00", false, {invalid("", "00", "to time")}, ""},
        // Both wrong: the from time's message first.
        {"13", "00", true, "5", "99", false, {invalid("13", "00", "from time"), invalid("5", "99", "to time")}, ""},
        // A range past midnight would never be met at the register.
        {"11", "00", false, "2", "00", true,
         {"Error: '11:00 PM - 2:00 AM': the \"from time\" is later than the \"to time\", and a time range cannot "
          "run past midnight. Please add it as two ranges, one up to 11:59 PM and one from 12:00 AM!"},
         ""},
    };
    // As with the dates, entries pile up over the cases, so each refused range is also checked to
    // leave the earlier ones in place.
    QStringList expected;
    for (const auto& c : cases) {
        ClearRecordedMsgBoxes();
        test::AddTimeRange(r, c.h1, c.m1, c.am1, c.h2, c.m2, c.am2);
        if (!c.listed.isEmpty()) expected << c.listed;
        EXPECT_EQ(Messages(), c.messages) << c.h1.toStdString() << ":" << c.m1.toStdString();
        EXPECT_EQ(Entries(r.List3), expected) << c.h1.toStdString() << ":" << c.m1.toStdString();
    }
    EXPECT_EQ(r.Text2->text(), "11");  // the boxes keep their texts, trimmed
    // The PM boxes only show themselves: AM is what counts.
    r.TickBox_Click(2);
    EXPECT_TRUE(r.Ticked(2));
    // A click turns the box over, so the second one takes the tick away again.
    r.TickBox_Click(2);
    EXPECT_FALSE(r.Ticked(2));
}

// A range past midnight in another language: told as a reversed date range
// is, in its phrases.
TEST_F(CouponRulesScreenTest, AReversedTimeRangeIsToldInAnotherLanguage) {
    LanguageName = "Deutsch";
    // Here the message is put together from single phrases, without the English advice to add two
    // ranges. After the error word and the refused range come PMS, FromTime, IEDT and tt in that
    // order; AM and PM stay as they are.
    for (const auto& [key, phrase] : QList<std::pair<const char*, const char*>>{{"Pl_ItoPl.PMS", "Bitte pruefen:"},
                                                                               {"FtoH.FromTime", "Von-Zeit"},
                                                                               {"I.IEDT", "liegt vor"},
                                                                               {"TitoT.tt", "Bis-Zeit"},
                                                                               {"DtoE.Error", "Fehler"}})
        PhraseTable.insert(key, phrase);
    CouponRules& r = R();
    test::AddTimeRange(r, "11", "00", false, "2", "00", true);
    EXPECT_EQ(Messages(), QStringList{"Fehler: '11:00 PM - 2:00 AM': Bitte pruefen: Von-Zeit liegt vor Bis-Zeit"});
    EXPECT_TRUE(Entries(r.List3).isEmpty());
}

TEST_F(CouponRulesScreenTest, UpdateGivesEveryListedCouponTheScreensRules) {
    CouponRules& r = R();
    const QString range = DateText(QDate(2024, 6, 1)) + " - " + DateText(QDate(2024, 6, 30));
    // The screen's rules: two classes, a date range, Sunday and Monday, an
    // item, a time range.
    const auto fill = [&] {
        for (const char* cls : {"drinks", "FOOD"}) {
            r.Combo1->setEditText(cls);
            r.Command4_Click();
        }
        AddDates(DateText(QDate(2024, 6, 1)), DateText(QDate(2024, 6, 30)));
        // Box 11 is Sunday and box 5 is Monday. A click turns a box over instead of setting it, so
        // fill needs both unticked. The second pass of the loop below works because the update
        // before it unticked them; otherwise this would take the two days away.
        r.TickBox_Click(11);
        r.TickBox_Click(5);
        r.Combo3->setEditText("a1");
        r.Command6_Click();
        test::AddTimeRange(r, "11", "30", true, "2", "00", false);
    };
    const QStringList springRules = {"CouponClass: Spring Deal = drinks",
                                     "CouponClass: Spring Deal = FOOD",
                                     "CouponDate: Spring Deal = " + range,
                                     "CouponDay: Spring Deal = Monday",
                                     "CouponDay: Spring Deal = Sunday",
                                     "CouponItem: Spring Deal = a1",
                                     "CouponTime: Spring Deal = 11:30 AM - 2:00 PM"};
    QStringList bothRules;
    for (const QString& rule : springRules) bothRules << rule;
    // The loop variable is a copy on purpose: replace changes the string in place, and springRules
    // is still needed with its own name.
    for (QString rule : springRules) bothRules << rule.replace("Spring Deal", "Lunch");
    std::sort(bothRules.begin(), bothRules.end());
    // Both sides are sorted by character code before comparing, which puts "FOOD" ahead of
    // "drinks", unlike the order in which they are listed and written.
    const auto sorted = [](QStringList rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    // An update replaces the rules of a listed coupon in all five tables, even where the screen's
    // section is empty. Stored keys are matched without regard to case or outer blanks, so rows
    // under " SPRING DEAL " and "spring deal" both go and the new ones carry "Spring Deal". Rows
    // of other coupons must survive.
    const struct {
        const char* what;
        std::function<void()> before;  // rows already stored
        QStringList coupons;
        bool withRules;
        QStringList rows;  // sorted
    } cases[] = {
        {"one coupon", [] {}, {"Spring Deal"}, true, sorted(springRules)},
        {"two coupons get the same rows", [] {}, {"Spring Deal", "Lunch"}, true, bothRules},
        {"an old key in other case or with blanks is replaced by the name as listed",
         [] {
             AddRow("CouponDay", "CpnDay", " SPRING DEAL ", "Friday");
             AddRow("CouponTime", "cpntime", "spring deal", "1:00 PM - 2:00 PM");
         },
         {"Spring Deal"}, true, sorted(springRules)},
        {"empty sections take every rule away",
         [] {
             for (const auto& table : kTables) AddRow(table[0], table[1], "Spring Deal", "old");
         },
         {"Spring Deal"}, false, {}},
        {"rows of coupons not listed stay",
         [] {
             AddRow("CouponItem", "Item", "Lunch", "B2");
             AddRow("CouponDay", "CpnDay", "Example Coupon", "Friday");
         },
         {"Spring Deal"}, false, {"CouponDay: Example Coupon = Friday", "CouponItem: Lunch = B2"}},
    };
    for (const auto& c : cases) {
        // Each case starts from empty rule tables, as rows left by the one before would show up in
        // its result.
        for (const auto& table : kTables) Sql(QStringLiteral(R"(DELETE FROM "%1")").arg(QLatin1String(table[0])));
        c.before();
        // Twice the same is once.
        for (int time = 0; time < 2; ++time) {
            // Listed anew on each pass, because the update at the end of the first pass empties
            // the list of coupons. The second pass must end with the same rows, not with doubled
            // ones.
            for (const QString& coupon : c.coupons) ListCoupon(coupon);
            if (c.withRules) fill();
            ClearRecordedMsgBoxes();
            r.ImgCom4_Click();
            EXPECT_TRUE(Messages().isEmpty()) << c.what;
            EXPECT_EQ(sorted(Rows()), c.rows) << c.what;
        }
    }
    // Week-days are written Monday first.
    Sql(R"(DELETE FROM "CouponDay")");
    // The last case left an item row B2 for Lunch. No item is listed now, so this update takes
    // that row away, and the unsorted comparison below finds nothing but the three days.
    ListCoupon("Lunch");
    // Ticked from Sunday back to Monday, so the order Monday, Friday, Sunday in the table can only
    // come from the update itself.
    for (int n : {11, 9, 5}) r.TickBox_Click(n);
    r.ImgCom4_Click();
    EXPECT_EQ(Rows(), QStringList({"CouponDay: Lunch = Monday", "CouponDay: Lunch = Friday",
                                   "CouponDay: Lunch = Sunday"}));
}

TEST_F(CouponRulesScreenTest, UpdateNeedsACouponAndClearsTheScreen) {
    CouponRules& r = R();
    AddRow("CouponItem", "Item", "Lunch", "B2");
    r.Combo3->setEditText("C3");
    r.Command6_Click();
    // With no coupon listed, the update stops at the message: the stored row stays, and so does
    // "C3" in its list, which the second update below then writes.
    r.ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Error: Please add a coupon in the List of Coupons"});
    EXPECT_EQ(Rows(), QStringList{"CouponItem: Lunch = B2"});
    EXPECT_EQ(Entries(r.List5), QStringList{"C3"});

    ListCoupon("Lunch");
    AddDates(DateText(QDate(2024, 1, 1)), DateText(QDate(2024, 1, 2)));
    test::AddTimeRange(r, "1", "00", false, "2", "00", false);
    r.TickBox_Click(1);
    r.TickBox_Click(7);
    r.Combo1->setEditText("FOOD");
    r.Command4_Click();
    r.Text6->setText("1/1/2000");
    // The day changes while the screen is open. After the update the date boxes must show 16 June,
    // taken from the clock at that moment, not the day of opening nor the typed 1/1/2000.
    SetNow(QDateTime(QDate(2024, 6, 16), QTime(9, 0)));
    r.ImgCom4_Click();
    // One row each for the class, the date range, the day of box 7, the item C3 in place of B2,
    // and the time range. Box 1 is ticked as well but is not a week-day, so it adds no row.
    EXPECT_EQ(Rows().size(), 5);
    // As after Clear All: lists empty, dates today, times "00", boxes
    // unticked; the choosers keep their texts.
    for (QListWidget* list : {r.List1.get(), r.List2.get(), r.List3.get(), r.List4.get(), r.List5.get()})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(r.Text6->text(), DateText(QDate(2024, 6, 16)));
    EXPECT_EQ(r.Text1->text(), DateText(QDate(2024, 6, 16)));
    EXPECT_EQ(r.Text2->text(), "00");
    for (int n = 1; n <= CouponRules::kTickBoxes; ++n) EXPECT_FALSE(r.Ticked(n)) << n;
    EXPECT_EQ(r.Combo2->currentText(), "Lunch");
    EXPECT_EQ(r.Combo1->currentText(), "FOOD");
}

TEST_F(CouponRulesScreenTest, AnUpdateTheFileRefusesWritesNothing) {
    CouponRules& r = R();
    // Both coupons start with a Friday row, so a half-done update would show as a missing or
    // changed row for either of them.
    AddRow("CouponDay", "CpnDay", "Lunch", "Friday");
    AddRow("CouponDay", "CpnDay", "Spring Deal", "Friday");
    // The file refuses the second coupon's time rows.
    Sql(R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "CouponTime" WHEN NEW."cpncode" = 'Spring Deal'
           BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    ListCoupon("Lunch");
    ListCoupon("Spring Deal");
    r.TickBox_Click(6);
    test::AddTimeRange(r, "1", "00", false, "2", "00", false);
    // Run this way, the database's refusal ends as one recorded message carrying the trigger's
    // text.
    RunHandler([&r] { r.ImgCom4_Click(); });  // as a click runs it
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().contains("refused"));
    // RAISE(ABORT) takes back just the refused statement. Rows the update had already deleted or
    // written come back only if all its work is one transaction, so both Fridays must be here,
    // with no new day or time row for Lunch either.
    EXPECT_EQ(Rows(), QStringList({"CouponDay: Lunch = Friday", "CouponDay: Spring Deal = Friday"}));
    // The screen keeps what was made, to be written again.
    EXPECT_EQ(r.List1->count(), 2);
    EXPECT_TRUE(r.Ticked(6));
}

TEST_F(CouponRulesScreenTest, InAnotherLanguage) {
    LanguageName = "Deutsch";
    const struct {
        const char* key;
        const char* phrase;
    } phrases[] = {
        {"L2.LOCTA", "Gutscheine fuer die Regeln"}, {"C2.COUPONS", "GUTSCHEINE"}, {"AtoB.Add", "Dazu"},
        {"S.Select", "Waehle"},     {"C.Class", "Klasse"},        {"FtoH.FromTime", "Von"},
        {"M2.Monday", "Montag"},    {"C.Clear", "Leeren"},        {"AtoB.Back", " Zurueck"},
        {"DtoE.Error", "Fehler"},   {"P2.PAAC", "Erst Gutschein"}, {"I.INAVT", "keine Zeit"},
        {"Pl_ItoPl.PIAV", "Bitte"}, {"TitoT.tt", "Bis"},           {"PtoPl_G.PEADH", "Datum bitte"},
    };
    // The phrases are in place before the screen is first asked for, since its captions and
    // prompts are checked right after that.
    for (const auto& p : phrases) PhraseTable.insert(p.key, QString::fromUtf8(p.phrase));
    CouponRules& r = R();
    EXPECT_EQ(r.Frame1->title(), "Gutscheine fuer die Regeln");
    EXPECT_EQ(r.Label19->text(), "Dazu GUTSCHEINE");
    EXPECT_EQ(r.Combo2->currentText(), "Waehle GUTSCHEINE");
    EXPECT_EQ(r.Combo1->currentText(), "Waehle Klasse");
    EXPECT_EQ(r.Label9->text(), "Von:");
    EXPECT_EQ(r.Label8->text(), "Montag");
    EXPECT_EQ(r.Command9->text(), "Leeren");
    // The phrase brings its own leading blank, so "<" and " Zurueck" are joined without another.
    EXPECT_EQ(r.Label35->text(), "< Zurueck");
    r.ImgCom4_Click();
    test::AddTimeRange(r, "13", "00", true, "1", "00", true);
    // Neither text is a date, yet one message is expected, unlike the time boxes, where two wrong
    // times give two.
    AddDates("x", "y");
    EXPECT_EQ(Messages(), QStringList({"Fehler: Erst Gutschein", "Fehler: '13 : 00' keine Zeit!\nBitte \"Von\"!",
                                       "Fehler: Datum bitte"}));
    // Week-days are stored in English whatever the language.
    ListCoupon("Lunch");
    r.TickBox_Click(5);
    r.ImgCom4_Click();
    // The refused time and date ranges left nothing in their lists, so the ticked day is the one
    // row written.
    EXPECT_EQ(Rows(), QStringList{"CouponDay: Lunch = Monday"});
}

}  // namespace
}  // namespace qv
