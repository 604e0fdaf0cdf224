// The repair's phases on the files they are given: page tables seeded,
// empty pictures, the sale table made anew, duplicate keys, orphan pages,
// page numbers and missing pages.

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "completion/sale_completion.h"
#include "db/table_rebuild.h"
#include "repair_fixture.h"
#include "upgrade/repair_phases.h"

namespace qv {
namespace {

using test::RepairTest;

// Runs the repair's phases against real database files: a test writes rows by plain SQL, calls a
// phase on the open database and compares the rows read back as text. The register's file is also
// the shared file until a test calls UseSharedFile; from then on Local() and Shared() open
// different files. Quick menu tabs (MainSubMenuButtons) go with the pages in Setup2, order menu
// tabs (SubMenuButtons) with those in Setup3, Setup4 and Setup5. Loops over cases replace the rows
// or rebuild the table first, so one case does not lean on the one before.
class RepairPhasesTest : public RepairTest {};

// The seeded row is Sub Menu 1, page 1, with one field written as none and the other columns left
// out of the insert. For Setup2 that reads "Sub Menu 1|1|none|Button17", the last part being the
// column's own default.
TEST_F(RepairPhasesTest, AnEmptyPageTableGetsOneRowOfTheFilesDefaults) {
    const struct {
        const char* table;
        const char* field;  // the one written
        const char* other;  // a field left to its default
        const char* otherDefault;
    } tables[] = {{"Setup2", "bp1", "button17", "Button17"},
                  {"Setup3", "bp1", "bp16", "none"},
                  {"Setup4", "button1", "button24", "Button24"},
                  {"Setup5", "bp17", "bp24", "none"}};
    // All four tables are emptied before the one call, so that call has to seed each of them.
    for (const auto& t : tables) Run(Shared(), QStringLiteral("DELETE FROM %1").arg(t.table));
    SeedEmptyPageTables(Shared().db());
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(Rows(Shared(), QStringLiteral("SELECT Menu, Page, %1, %2 FROM %3").arg(t.field, t.other, t.table)),
                  QStringList{QStringLiteral("Sub Menu 1|1|none|%1").arg(t.otherDefault)});
    }
}

// What counts is whether a row exists, not what it holds: a row of Nulls is enough to keep the
// seeding away.
TEST_F(RepairPhasesTest, APageTableWithRowsStaysAsItIsEvenWithNothingInThem) {
    Run(Shared(), "DELETE FROM Setup4");
    Run(Shared(), "INSERT INTO Setup4 (Menu, Page, button1) VALUES (NULL, NULL, NULL)");
    SetPages(Shared(), "Setup2", {{"Pizza", 1}, {"Pizza", 2}});
    SeedEmptyPageTables(Shared().db());
    EXPECT_EQ(Rows(Shared(), "SELECT Menu, Page, button1 FROM Setup4"), QStringList{"<null>|<null>|<null>"});
    EXPECT_EQ(Pages(Shared(), "Setup2"), (QStringList{"Pizza|1", "Pizza|2"}));
}

// Just the empty text in a picture column turns into none. A Null, a single blank, a path and an
// empty button caption keep their value.
TEST_F(RepairPhasesTest, EmptyPicturesBecomeNoneAndNothingElseChanges) {
    Run(Shared(),
        "UPDATE Setup2 SET bp1 = '', bp2 = NULL, bp3 = 'none', bp4 = '/photos/Crêpe fraîche.jpg', bp17 = '', "
        "button1 = ''");
    Run(Shared(), "UPDATE Setup3 SET bp1 = '', bp16 = ''");
    // The blank in bp24 is not empty text, so it has to come back unchanged while bp17 beside it
    // becomes none.
    Run(Shared(), "UPDATE Setup5 SET bp17 = '', bp24 = ' '");
    Run(Shared(), "UPDATE Setup4 SET button1 = ''");
    SetEmptyPicturesToNone(Shared().db());
    // The bar at the end is followed by button1, still empty, because captions are not pictures.
    EXPECT_EQ(Rows(Shared(), "SELECT bp1, bp2, bp3, bp4, bp17, button1 FROM Setup2"),
              QStringList{"none|<null>|none|/photos/Crêpe fraîche.jpg|none|"});
    EXPECT_EQ(Rows(Shared(), "SELECT bp1, bp16 FROM Setup3"), QStringList{"none|none"});
    EXPECT_EQ(Rows(Shared(), "SELECT bp17, bp24 FROM Setup5"), QStringList{"none| "});
    // One row holding empty text, which is not the same as no rows at all.
    EXPECT_EQ(Rows(Shared(), "SELECT button1 FROM Setup4"), QStringList{""});
}

// ---- the sale table ---------------------------------------------------------

class SalesGridRebuildTest : public RepairTest {
protected:
    // Line numbers start again at 1 on each call, so a second call needs an emptied table if
    // numbers are to stay distinct.
    static void RingUpLines(int count) {
        for (int n = 1; n <= count; ++n)
            Run(Local(), "INSERT INTO SalesGrid (itemno, ItemID, Description, qty, price) VALUES (?1, 'A1', 'Tea', 1, 2)",
                {n});
    }
    // The table as the schema lays it out, empty, with no scratch copy beside it.
    static void ExpectEmptyAsDesigned() {
        // Comparing the stored SQL text shows up a table made by CREATE TABLE AS, which has the
        // right column names but has lost declared types and collations.
        EXPECT_EQ(Value(Local(), "SELECT sql FROM sqlite_master WHERE name = 'SalesGrid'").toString(),
                  schema::CreateTableSql(*schema::FindMainTable("SalesGrid")));
        EXPECT_EQ(Value(Local(), "SELECT count(*) FROM SalesGrid").toInt(), 0);
        EXPECT_FALSE(TableExists(Local().db(), "SalesGridTemp"));
    }
};

// A rebuild has to reach the same end from each starting state, including one where SalesGrid does
// not exist or lives on under its scratch name.
TEST_F(SalesGridRebuildTest, TheTableIsMadeAnewEmptyFromWhateverAnEarlierRunLeft) {
    const struct {
        const char* what;
        const char* before;
    } cases[] = {
        {"open lines", ""},
        {"a scratch copy left beside it", "CREATE TABLE SalesGridTemp AS SELECT * FROM SalesGrid"},
        {"no table at all", "DROP TABLE SalesGrid"},
        {"only the scratch copy", "ALTER TABLE SalesGrid RENAME TO SalesGridTemp"},
        {"a table made by a copy (no types, no comparison)",
         "CREATE TABLE x AS SELECT * FROM SalesGrid; DROP TABLE SalesGrid; ALTER TABLE x RENAME TO SalesGrid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A scratch copy that a failed case left behind would make the CREATE or RENAME of a later
        // case fail.
        Run(Local(), "DROP TABLE IF EXISTS SalesGridTemp");
        // This first rebuild only prepares the case: it gives RingUpLines a table of the designed
        // layout, whatever the case before did to it.
        RebuildSalesGrid(Local().db());
        RingUpLines(3);
        Run(Local(), c.before);
        RebuildSalesGrid(Local().db());
        ExpectEmptyAsDesigned();
    }
}

// Dropping a table in SQLite drops its indexes and triggers too, so the rebuild has to put them
// back on the new table.
TEST_F(SalesGridRebuildTest, TheTablesIndexesAndTriggersAreKept) {
    Run(Local(), "CREATE TABLE Gone (line INTEGER)");
    Run(Local(), "CREATE INDEX SalesGrid_ItemID ON SalesGrid (ItemID)");
    // Works as a witness: each line removed by a DELETE leaves its number in Gone, while DROP
    // TABLE fires no delete trigger.
    Run(Local(), "CREATE TRIGGER LineGone AFTER DELETE ON SalesGrid BEGIN INSERT INTO Gone VALUES (old.itemno); END");
    RingUpLines(2);
    RebuildSalesGrid(Local().db());
    ExpectEmptyAsDesigned();
    // Two lines were rung up, so emptying the table by DELETE would have left 2 here.
    EXPECT_EQ(Value(Local(), "SELECT count(*) FROM Gone").toInt(), 0) << "the table was dropped, not emptied";
    // A fresh line, numbered 1 again, and its deletion prove that the trigger is attached to the
    // new table and fires, not merely that its text is stored.
    RingUpLines(1);
    Run(Local(), "DELETE FROM SalesGrid");
    EXPECT_EQ(Rows(Local(), "SELECT line FROM Gone"), QStringList{"1"});
    EXPECT_TRUE(Value(Local(), "SELECT 1 FROM sqlite_master WHERE name = 'SalesGrid_ItemID'").isValid());
}

// Once a sale is noted as waiting, its lines in SalesGrid are the ones still to be stored. With
// the shared file out of reach the sale cannot be finished, so the rebuild must refuse with an
// error and keep the lines.
TEST_F(SalesGridRebuildTest, ASaleWaitingToBeStoredInAnotherFileKeepsItsTicket) {
    // The two files must be apart here: the shared one goes away while the register's, with the
    // lines and the note of the sale, stays in reach.
    const QString shared = UseSharedFile();
    RingUpLines(3);
    // The program stops right after noting the sale, and its file goes away.
    CompletionStepHook = [](const char* step) {
        // Other steps pass through untouched; the throw at this one ends StoreSale after the note
        // is written and before the sale is complete.
        if (qstrcmp(step, "marker-written") == 0) throw DbError(ErrGeneral, "stopped");
    };
    EXPECT_THROW(StoreSale(7), DbError);
    // The hook is global, so leaving it set would stop later sales in the same process too.
    CompletionStepHook = nullptr;
    // Connections are closed before the rename, since an open one could go on using the moved file
    // or, on some systems, block the rename.
    CloseAllConnections();
    ASSERT_TRUE(QFile::rename(shared, shared + ".away"));
    try {
        RebuildSalesGrid(Local().db());
        ADD_FAILURE() << "rebuilt under a waiting sale";
    } catch (const DbError& e) {
        // The message has to name the invoice, so that the user can tell which sale is waiting.
        EXPECT_TRUE(e.text().contains("invoice 7")) << e.text().toStdString();
    }
    // All three lines are still there: the refusal came before anything was dropped.
    EXPECT_EQ(Value(Local(), "SELECT count(*) FROM SalesGrid").toInt(), 3);
}

// ---- duplicate keys ---------------------------------------------------------

struct KeyedTable {
    const char* table;
    QStringList keys;
    const char* tag;  // numbers the rows of a case from 1
};
const KeyedTable kInventory{"Inventory", {"ItemID"}, "itemdescription"};
const KeyedTable kMarkup{"Markup", {"Class"}, "tax"};
const KeyedTable kCustomer{"Customer", {"customerid"}, "FName"};
const KeyedTable kCross{"Cross", {"invoiceid", "lineid"}, "ItemID"};
const KeyedTable kInvoice{"Invoice", {"invoiceid"}, "salesperson"};

// Counting and deleting compare keys differently. The count C follows the file's own comparison,
// while the rows that go are picked by a looser match that also ignores blanks at the ends. The
// first C minus one matching rows in stored order are deleted, so the later ones survive.
TEST_F(RepairPhasesTest, OfAKeyCountedCTimesTheFirstCMinusOneMatchingRowsGo) {
    const QVariant null;
    // Take " abc ", "abc", "ABC": the last two count as one key twice, so one row goes. The first
    // row that matches is " abc ", which was not among those counted, and rows 2 and 3 stay.
    const struct {
        const char* what;
        const KeyedTable& table;
        QList<QVariantList> keys;  // one row each, numbered from 1
        // Tags of the rows left, in stored order. Customer keys 100, 7, "100", 100 count 100 three
        // times, so rows 1 and 3 go and 2 and 4 stay.
        QList<int> survivors;
    } cases[] = {
        {"three rows of a value: the last stays", kInventory, {{"A"}, {"B"}, {"A"}, {"A"}}, {2, 4}},
        {"letter case and end blanks", kInventory, {{"abc"}, {"ABC"}, {" abc "}}, {2, 3}},
        {"more rows match than were counted", kInventory, {{" abc "}, {"abc"}, {"ABC"}}, {2, 3}},
        {"letters beyond ASCII", kInventory, {{"café"}, {"CAFÉ"}, {"café"}}, {2, 3}},
        {"Null keys stay", kInventory, {{null}, {null}, {"A"}}, {1, 2, 3}},
        {"classes", kMarkup, {{"Food"}, {"food "}, {"FOOD"}, {"Drinks"}}, {2, 3, 4}},
        {"numbers stored as text or number", kCustomer, {{100}, {7}, {"100"}, {100}}, {2, 4}},
        {"text numbers compare as the file counts them", kCustomer, {{"c7"}, {"C7 "}}, {1, 2}},
        {"text numbers", kCustomer, {{"c7"}, {"c7"}, {"C7 "}}, {2, 3}},
        {"lines of one invoice", kCross, {{1, 1}, {1, 2}, {1, 1}, {2, 1}}, {2, 3, 4}},
        {"a line three times", kCross, {{9, 1}, {9, 1}, {9, 1}}, {3}},
        {"lines without a number stay", kCross, {{5, null}, {5, null}}, {1, 2}},
        {"100 and 200 twice each among other rows", kInvoice, {{100}, {7}, {200}, {100}, {8}, {200}}, {2, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyedTable& t = c.table;
        // The quotes keep Cross, which is also an SQL join keyword, a plain table name.
        Run(Shared(), QStringLiteral("DELETE FROM \"%1\"").arg(t.table));
        QStringList marks;
        // Keys take the first placeholders and the tag the next one: for Cross ?1 and ?2 are the
        // key and ?3 the row number.
        for (int i = 1; i <= t.keys.size(); ++i) marks << QStringLiteral("?%1").arg(i);
        // Rows go in one at a time, so stored order matches the numbering, and "first" in the rule
        // means the lowest number.
        for (int n = 1; n <= c.keys.size(); ++n)
            Run(Shared(),
                QStringLiteral("INSERT INTO \"%1\" (%2, %3) VALUES (%4, ?%5)")
                    .arg(t.table, t.keys.join(", "), t.tag, marks.join(", "))
                    .arg(t.keys.size() + 1),
                c.keys.at(n - 1) + QVariantList{n});
        RemoveDuplicateKeys(Shared().db());
        QStringList survivors;
        for (int n : c.survivors) survivors << QString::number(n);
        // Reading the tags, not the keys, tells which of several equal rows was kept.
        EXPECT_EQ(Rows(Shared(), QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(t.tag, t.table)), survivors);
    }
}

// ---- orphan pages -------------------------------------------------------------

struct MenuFixture {
    // Rows of eight slots each; quick tabs are written to the register's file, order tabs to the
    // shared one.
    QList<QVariantList> quickTabs, orderTabs;
    QList<QVariantList> setup2, setup3;  // Setup4 and Setup5 hold what Setup3 holds
};

class MenuPagesTest : public RepairTest {
protected:
    // Replaces all six tables, so a part left empty in the fixture means an empty table and not
    // the rows of an earlier case.
    void Write(const MenuFixture& f) {
        SetTabRows(Local(), "MainSubMenuButtons", f.quickTabs);
        SetTabRows(Shared(), "SubMenuButtons", f.orderTabs);
        SetPages(Shared(), "Setup2", f.setup2);
        for (const char* table : {"Setup3", "Setup4", "Setup5"}) SetPages(Shared(), table, f.setup3);
    }
};

// Setup2 is held against the quick tabs, the other three tables against the order tabs.
// TabRow({"Pizza"}) fills slots 2 to 8 with placeholders, so a page for Sub Menu 2 is kept while
// one for Sub Menu 1, whose slot Pizza took, is deleted.
TEST_F(MenuPagesTest, PagesWhoseSubMenuNoTabNamesExactlyAreDeleted) {
    const QVariant null;
    // A Null sub-menu equals no name, not even an empty slot, so its page goes; a page with an
    // empty name stays as long as some slot is empty.
    const struct {
        const char* what;
        MenuFixture menus;
        QStringList setup2, setup3;
    } cases[] = {
        {"empty tab tables", {{}, {}, {{"Sub Menu 1", 1}}, {{"Sub Menu 1", 1}}}, {}, {}},
        {"placeholders that a slot still holds",
         {{TabRow({"Pizza"})}, {TabRow({"Wine"})}, {{"Sub Menu 2", 1}, {"Sub Menu 1", 1}, {"Pizza", 1}},
          {{"Sub Menu 9", 1}, {"Sub Menu 8", 2}, {"Wine", 1}}},
         {"Sub Menu 2|1", "Pizza|1"},
         {"Sub Menu 8|2", "Wine|1"}},
        {"a case or trailing-blank variant",
         {{TabRow({"Pizza"})}, {TabRow({"Wine"})}, {{"pizza", 1}, {"Pizza ", 1}, {"Pizza", 2}},
          {{"WINE", 1}, {" Wine", 1}, {"Wine", 3}}},
         {"Pizza|2"},
         {"Wine|3"}},
        {"an empty slot keeps pages of no name, a Null sub-menu goes",
         {{TabRow({""})}, {TabRow({"Wine", ""})}, {{"", 1}, {null, 1}}, {{null, 1}, {"", 2}}},
         {"|1"},
         {"|2"}},
        {"names of any row of tabs",
         {{TabRow({"Pizza"}), TabRow({"Pasta"})}, {TabRow({"Wine"}), TabRow({"Beer"})}, {{"Pasta", 1}}, {{"Beer", 1}}},
         {"Pasta|1"},
         {"Beer|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.menus);
        RemoveOrphanPages(Local().db(), Shared().db());
        EXPECT_EQ(Pages(Shared(), "Setup2"), c.setup2);
        for (const char* table : {"Setup3", "Setup4", "Setup5"}) EXPECT_EQ(Pages(Shared(), table), c.setup3) << table;
    }
}

// Several registers share Setup2, but this one knows just its own tabs and cannot tell a dead page
// from another register's. Its quick pages are therefore left alone, while Setup3 to Setup5, whose
// tabs are in the shared file, are still cleaned.
TEST_F(MenuPagesTest, WithASharedFileTheQuickMenusPagesAreLeftToTheRegistersThatNameThem) {
    UseSharedFile();
    // This register's tabs name Pizza; another register's name Drinks.
    Write({{TabRow({"Pizza"})}, {TabRow({"Wine"})}, {{"Drinks", 1}, {"Pizza", 1}, {"Gone", 1}}, {{"Gone", 1}, {"Wine", 1}}});
    // Names Gone in the shared file's own quick tabs. Cleaning by these would delete Drinks and
    // Pizza, cleaning by the register's would delete Drinks and Gone; all three surviving rules
    // out both.
    SetTabRows(Shared(), "MainSubMenuButtons", {TabRow({"Gone"})});
    RemoveOrphanPages(Local().db(), Shared().db());
    EXPECT_EQ(Pages(Shared(), "Setup2"), (QStringList{"Drinks|1", "Pizza|1", "Gone|1"}));
    for (const char* table : {"Setup3", "Setup4", "Setup5"}) EXPECT_EQ(Pages(Shared(), table), QStringList{"Wine|1"});
}

// ---- page numbers -------------------------------------------------------------

// The renumbering pass by pass, as a walk over the table would do it.
QList<QVariantList> RenumberedByPasses(QList<QVariantList> rows) {
    // Builds a copy of the rows numbered above 1 as they stand now. Pages at 1 or below and those
    // without a number are never moved.
    const auto greaterThanOne = [&] {
        QList<QVariantList> list;
        for (const QVariantList& row : rows)
            if (!row.at(1).isNull() && row.at(1).toInt() > 1) list << row;
        return list;
    };
    bool changed = true;
    // Ends when a whole pass moves nothing. It must end, as each move lowers a number that was
    // above 1.
    while (changed && !greaterThanOne().isEmpty()) {
        changed = false;
        // The pass walks a copy, so an entry may hold a number its row has already left. With 4
        // and 4, the first entry moves both rows to 3; the second still says 4, finds a page 3 and
        // is skipped.
        for (const QVariantList& entry : greaterThanOne()) {
            // The walk has no rule of its own for a Null sub-menu, which RenumberPages leaves in
            // place; the random rows compared with it use letters only.
            const QString menu = entry.at(0).toString();
            const int page = entry.at(1).toInt();
            bool before = false;
            for (const QVariantList& row : rows)
                before = before || (!row.at(1).isNull() && row.at(0).toString() == menu && row.at(1).toInt() == page - 1);
            // A page stays put for this pass if the number below it is taken, even if that page
            // itself moves down later in the pass.
            if (before) continue;
            // Rows sharing a sub-menu and number move together, which is why 1, 3, 3 becomes 1, 2,
            // 2 and not 1, 2, 3.
            for (QVariantList& row : rows) {
                if (!row.at(1).isNull() && row.at(0).toString() == menu && row.at(1).toInt() == page) {
                    row[1] = page - 1;
                    changed = true;
                }
            }
        }
    }
    return rows;
}

// Gaps close while stored order and shared numbers are kept. For 4, 1, 3 the 3 first drops to 2,
// then the 4 drops to 3, giving 3, 1, 2. Nothing above 1 goes below 1, so 0 and 5 end as 0 and 1.
TEST_F(MenuPagesTest, PagesMoveDownUntilEachHasThePageBeforeIt) {
    const QVariant null;
    const struct {
        const char* what;
        QList<QVariantList> pages;
        QStringList expected;
    } cases[] = {
        {"1, 3, 4", {{"A", 1}, {"A", 3}, {"A", 4}}, {"A|1", "A|2", "A|3"}},
        {"4 stored before 3", {{"A", 4}, {"A", 1}, {"A", 3}}, {"A|3", "A|1", "A|2"}},
        {"2, 3 without 1", {{"A", 2}, {"A", 3}}, {"A|1", "A|2"}},
        {"0 and 5", {{"A", 0}, {"A", 5}}, {"A|0", "A|1"}},
        {"1, 2, 2 stay", {{"A", 1}, {"A", 2}, {"A", 2}}, {"A|1", "A|2", "A|2"}},
        {"1, 3, 3", {{"A", 1}, {"A", 3}, {"A", 3}}, {"A|1", "A|2", "A|2"}},
        {"4 and 4 alone", {{"A", 4}, {"A", 4}}, {"A|1", "A|1"}},
        {"sub-menus apart", {{"A", 1}, {"B", 3}}, {"A|1", "B|1"}},
        {"sub-menus by exact name", {{"A", 1}, {"a", 2}, {"A ", 2}}, {"A|1", "a|1", "A |1"}},
        {"no page numbered above 1", {{"A", -2}, {"A", 0}, {"A", 1}}, {"A|-2", "A|0", "A|1"}},
        {"pages without a number or a sub-menu stay", {{"A", null}, {"A", 3}, {null, 3}}, {"A|<null>", "A|1", "<null>|3"}},
        {"far beyond 16 bits", {{"A", 1}, {"A", 100000}, {"A", 40000}}, {"A|1", "A|3", "A|2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPages(Shared(), "Setup2", c.pages);
        RenumberPages(Shared().db());
        EXPECT_EQ(Pages(Shared(), "Setup2"), c.expected);
    }
}

// Checks RenumberPages against the plain walk above on random tables, covering mixes of gaps,
// repeats and numbers below 1 that the listed cases do not.
TEST_F(MenuPagesTest, RenumberingGivesWhatPassAfterPassGives) {
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 20; ++round) {
        // Ten sub-menus a round, each of a few pages numbered -1 to 6.
        QList<QVariantList> pages;
        // The upper bound is exclusive, so a round has 10 to 59 rows.
        const int rows = random->bounded(10, 60);
        for (int i = 0; i < rows; ++i)
            pages << QVariantList{QString(QChar(u'A' + random->bounded(10))), random->bounded(-1, 7)};
        SetPages(Shared(), "Setup2", pages);
        RenumberPages(Shared().db());
        QStringList expected;
        // The walk keeps its rows in list order, the order they were inserted in, so the two
        // results can be compared line by line.
        for (const QVariantList& row : RenumberedByPasses(pages))
            expected << row.at(0).toString() + "|" + row.at(1).toString();
        ASSERT_EQ(Pages(Shared(), "Setup2"), expected) << "round " << round;
    }
}

// Only the number changes, so captions and pictures stay with their page. Each table closes its
// own gaps: Setup3 turns 1, 3 into 1, 2 even though Setup4 has a page 2 and stays as it is.
TEST_F(MenuPagesTest, APageMovesWithItsButtonsAndEachTableByItsOwnRows) {
    SetPages(Shared(), "Setup2", {{"A", 3}});
    Run(Shared(), "UPDATE Setup2 SET button1 = 'Cola', bp1 = '/photos/cola.png', button17 = 'Tea'");
    SetPages(Shared(), "Setup3", {{"A", 1}, {"A", 3}});
    SetPages(Shared(), "Setup4", {{"A", 1}, {"A", 2}, {"A", 3}});
    SetPages(Shared(), "Setup5", {{"A", 2}});
    RenumberPages(Shared().db());
    EXPECT_EQ(Rows(Shared(), "SELECT Menu, Page, button1, bp1, button17, bp2 FROM Setup2"),
              QStringList{"A|1|Cola|/photos/cola.png|Tea|none"});
    EXPECT_EQ(Pages(Shared(), "Setup3"), (QStringList{"A|1", "A|2"}));
    EXPECT_EQ(Pages(Shared(), "Setup4"), (QStringList{"A|1", "A|2", "A|3"}));
    EXPECT_EQ(Pages(Shared(), "Setup5"), QStringList{"A|1"});
}

// ---- missing pages ------------------------------------------------------------

TEST_F(MenuPagesTest, EveryQuickMenuTabNameWithoutAPageGetsPageOne) {
    const QVariant null;
    // A placeholder is skipped only in its own slot. Sub Menu 3 in slot 5 counts as a real name
    // and gets one page, while the same text in slot 3 adds none.
    const QVariantList fifthSlotHoldsThird{"Sub Menu 1", "Sub Menu 2", "Sub Menu 3", "Sub Menu 4",
                                           "Sub Menu 3", "Sub Menu 6", "Sub Menu 7", "Sub Menu 8"};
    // Names are compared as they stand but written trimmed, so " Pizza " does not find the page of
    // Pizza and adds a second one. A semicolon splits a name in two.
    const struct {
        const char* what;
        QList<QVariantList> tabs, pages;
        // New pages follow the old ones, in slot order. Names are checked against the pages there
        // beforehand, not those just added, so Pizza in two slots of an empty table gives two
        // pages.
        QStringList expected;
    } cases[] = {
        {"every slot its own placeholder", {TabRow({}), TabRow({})}, {}, {}},
        {"a page of the name in other letter case", {TabRow({"Drinks"})}, {{"drinks", 1}}, {"drinks|1", "Drinks|1"}},
        {"another slot's placeholder is a name", {fifthSlotHoldsThird}, {{"Sub Menu 1", 1}},
         {"Sub Menu 1|1", "Sub Menu 3|1"}},
        {"no pages: one for each place a name stands in",
         {TabRow({"Pizza", "Pasta", "Pizza"}), TabRow({"Salads"})},
         {},
         {"Pizza|1", "Pasta|1", "Pizza|1", "Salads|1"}},
        {"a name holding ;", {TabRow({"Soups;Salads"})}, {}, {"Soups|1", "Salads|1"}},
        {"names are written trimmed", {TabRow({" Pizza "})}, {{"Pizza", 2}}, {"Pizza|2", "Pizza|1"}},
        {"a page of another number counts", {TabRow({"Pizza"})}, {{"Pizza", 2}}, {"Pizza|2"}},
        {"blank slots add nothing until a name comes, then an empty page",
         {TabRow({"  ", "Pizza", ""})},
         {},
         {"Pizza|1", "|1"}},
        {"a slot without a value", {TabRow({null})}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order menu side holds placeholders only, so a case exercises nothing but the quick
        // menu.
        Write({c.tabs, {TabRow({})}, c.pages, {{"Sub Menu 1", 1}}});
        AddMissingPages(Local().db(), Shared().db());
        EXPECT_EQ(Pages(Shared(), "Setup2"), c.expected);
    }
}

// Setup3 alone decides. Wine has a page there, so Setup4 and Setup5 get none for it; Beer has
// none, so it is added to all three.
TEST_F(MenuPagesTest, AnOrderMenuNameWithoutASetup3PageGetsAPageInEachTable) {
    Write({{TabRow({})}, {TabRow({"Wine", "Beer"})}, {}, {}});
    SetPages(Shared(), "Setup3", {{"Wine", 1}});
    SetPages(Shared(), "Setup4", {{"Beer", 1}});
    AddMissingPages(Local().db(), Shared().db());
    EXPECT_EQ(Pages(Shared(), "Setup3"), (QStringList{"Wine|1", "Beer|1"}));
    // Beer is there twice because its existing Setup4 page is not looked at before the new one is
    // added.
    EXPECT_EQ(Pages(Shared(), "Setup4"), (QStringList{"Beer|1", "Beer|1"}));
    EXPECT_EQ(Pages(Shared(), "Setup5"), QStringList{"Beer|1"});
    // The rest of a new page comes from the file's defaults.
    EXPECT_EQ(Rows(Shared(), "SELECT button1, button24 FROM Setup4 WHERE rowid = (SELECT max(rowid) FROM Setup4)"),
              QStringList{"Button1|Button24"});
    EXPECT_EQ(Rows(Shared(), "SELECT bp1, bp16 FROM Setup3 WHERE Menu = 'Beer'"), QStringList{"none|none"});
}

// Names come from the register's own tabs, but the pages go into the shared file's Setup2.
TEST_F(MenuPagesTest, WithASharedFileTheRegistersOwnTabsGetTheirPagesThere) {
    UseSharedFile();
    Write({{TabRow({"Pizza"})}, {TabRow({})}, {{"Sub Menu 1", 1}}, {{"Sub Menu 1", 1}}});
    // Drinks gets no page below, which shows that the shared file's own quick tabs are not read.
    SetTabRows(Shared(), "MainSubMenuButtons", {TabRow({"Drinks"})});
    AddMissingPages(Local().db(), Shared().db());
    EXPECT_EQ(Pages(Shared(), "Setup2"), (QStringList{"Sub Menu 1|1", "Pizza|1"}));
    EXPECT_EQ(Pages(Local(), "Setup2"), QStringList{"Sub Menu 1|1"}) << "the register's own page table is not used";
    EXPECT_EQ(Rows(Shared(), "SELECT button17, bp17 FROM Setup2 WHERE Menu = 'Pizza'"), QStringList{"Button17|none"});
}

// The phases must work through the handle they are given and not through DatabasePath or the
// current recordset, so that another file can be repaired while a table is open.
TEST_F(RepairPhasesTest, ThePhasesWorkOnTheFileTheyAreGivenAndLeaveTheCurrentTableAlone) {
    const QString previous = QStringLiteral("C:\\pos\\qv228.mdb");
    CreateDatabaseFile(previous, schema::MainTables(), schema::MainIndexes());
    DbHandle file = OpenDatabase(previous);
    // Both files get the same faults, so a phase that reached for the wrong one would show in the
    // checks at the end.
    for (const QString& path : {DatabasePath, previous})
        Run(OpenDatabase(path), "UPDATE Setup2 SET bp1 = ''; INSERT INTO Invoice (invoiceid) VALUES (1), (1);"
                                "UPDATE MainSubMenuButtons SET button1 = 'Pizza'; UPDATE Setup2 SET Page = 3");
    // Held until the end of the test, so Inventory is the current table while the phases run.
    auto current = OpenInventory();
    SetEmptyPicturesToNone(file.db());
    RemoveDuplicateKeys(file.db());
    // The one file is passed twice, as it is both the register's and the shared file.
    RemoveOrphanPages(file.db(), file.db());
    RenumberPages(file.db());
    AddMissingPages(file.db(), file.db());
    EXPECT_EQ(CurrentRecordset.TableName(), "Inventory");
    EXPECT_EQ(CurrentDatabase, current.db());
    // Pizza took the slot of Sub Menu 1, so that sub-menu's page 3 was deleted as an orphan, and
    // this row is the page added for Pizza, with its picture none.
    EXPECT_EQ(Rows(OpenDatabase(previous), "SELECT Menu, Page, bp1 FROM Setup2"), QStringList{"Pizza|1|none"});
    EXPECT_EQ(Value(OpenDatabase(previous), "SELECT count(*) FROM Invoice").toInt(), 1);
    // The current file keeps its page 3, its empty picture and, below, both invoices.
    EXPECT_EQ(Rows(Shared(), "SELECT Menu, Page, bp1 FROM Setup2"), QStringList{"Sub Menu 1|3|"});
    EXPECT_EQ(Value(Shared(), "SELECT count(*) FROM Invoice").toInt(), 2);
}

}  // namespace
}  // namespace qv
