// The indexes of the main files: any SQLite tool can write and check a file
// the program made or changed over; item numbers are found through the key
// index exactly as the program's comparison says; an invoice's rows are
// found through their indexes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "db/key_index.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "history/invoice_lines.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

using test::DataFolderTest;

const QString kLocal = QString::fromLatin1(LocalDatabaseFile);

class KeyIndexTest : public DataFolderTest {
protected:
    QString LocalFile() const { return MapFixedPath(kLocal); }

    QStringList IndexSql() {
        auto h = OpenDatabase(kLocal);
        QStringList list;
        for (const auto& row :
             h.db().SelectRows("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"))
            list << row.at(0).toString() + ": " + row.at(1).toString();
        return list;
    }
    void ExpectTodaysIndexes() {
        const QStringList present = IndexSql();
        for (const schema::Index& index : schema::MainIndexList())
            EXPECT_TRUE(present.filter(index.name + ": ").size() == 1) << qPrintable(index.name);
        EXPECT_TRUE(present.filter("qv_key").isEmpty()) << qPrintable(present.join('\n'));
    }

    // The file as an earlier build left it: the item numbers indexed by the
    // program's own function, which exists only on the program's connection.
    void MakeEarlierBuildsFile() {
        auto h = OpenDatabase(kLocal);
        for (const schema::Index& index : schema::MainIndexList())
            h.db().Execute(QStringLiteral("DROP INDEX \"%1\"").arg(index.name));
        h.db().Execute(R"(CREATE INDEX "Inventory_ItemID_key" ON "Inventory"(qv_key("ItemID")))");
    }

    // Runs SQL in the sqlite3 shell on the local file: its exit code and output.
    std::pair<int, QString> Shell(const QString& sql) {
        CloseAllConnections();  // nothing of the program's stands between
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        if (shell.isEmpty()) {
            ADD_FAILURE() << "the sqlite3 shell is missing (scripts/setup installs it)";
            return {-1, {}};
        }
        QProcess p;
        p.start(shell, {"-bail", LocalFile(), sql});
        p.waitForFinished(30000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed()};
    }
    void ExpectShellWritesAndChecks(const QString& item) {
        const auto [code, output] =
            Shell(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES ('%1', 'from the shell');"
                                 " PRAGMA integrity_check;")
                      .arg(item));
        EXPECT_EQ(code, 0) << qPrintable(output);
        EXPECT_EQ(output, "ok");
        // The program finds what the shell added, through the index the shell kept.
        auto t = OpenInventory();
        ASSERT_TRUE(t->FindFirstKey("ItemID", " " + item.toLower() + " "));
        EXPECT_EQ(t->Text("itemdescription"), "from the shell");
    }
};

TEST_F(KeyIndexTest, AFreshFileHasTheIndexesAndAnySqliteToolCanWriteAndCheckIt) {
    ExpectTodaysIndexes();
    ExpectShellWritesAndChecks("SHELL1");
}

TEST_F(KeyIndexTest, AnEarlierBuildsFileIsChangedOverOnceInOneGo) {
    MakeEarlierBuildsFile();
    {
        const auto [code, output] = Shell("INSERT INTO Inventory (ItemID) VALUES ('BEFORE')");
        EXPECT_NE(code, 0) << "the fault the change-over mends";
        EXPECT_TRUE(output.contains("qv_key")) << qPrintable(output);
    }
    UpdateIndexes(kLocal);
    ExpectTodaysIndexes();
    EXPECT_TRUE(IndexSql().filter("Inventory_ItemID_key").isEmpty());
    ExpectShellWritesAndChecks("SHELL2");

    // Up to date: a second run writes nothing (the file's change counter stays).
    auto h = OpenDatabase(kLocal);
    const QVariant before = h.db().SelectValue("PRAGMA schema_version");
    UpdateIndexes(kLocal);
    EXPECT_EQ(h.db().SelectValue("PRAGMA schema_version"), before);
}

TEST_F(KeyIndexTest, AChangeOverThatFailsLeavesTheFileAsItWas) {
    MakeEarlierBuildsFile();
    {
        // The lines' index cannot be made: their table is not there.
        auto h = OpenDatabase(kLocal);
        h.db().Execute("ALTER TABLE \"Cross\" RENAME TO \"CrossKept\"");
    }
    EXPECT_THROW(UpdateIndexes(kLocal), DbError);
    const QStringList present = IndexSql();
    EXPECT_EQ(present.filter("Inventory_ItemID_key").size(), 1) << qPrintable(present.join('\n'));
    EXPECT_TRUE(present.filter("Inventory_ItemID_upper").isEmpty()) << "nothing of it is kept";
}

// Every lookup gives the row the program's comparison (KeyOf: blanks trimmed,
// every letter upper-cased, not only ASCII ones) finds first in stored order.
TEST_F(KeyIndexTest, ItemLookupsFindWhatTheProgramsComparisonFinds) {
    const QStringList stored = {"BURGER", "  crème ", "CRÈME", "ÄPFEL", "äpfel", "ıtem",
                                "straße", "Fries",    "A\tB",  "Ωmega", "x"};
    {
        auto t = OpenInventory();
        for (int i = 0; i < stored.size(); ++i) {
            t->AddNew();
            t->SetValue("ItemID", stored.at(i));
            t->SetValue("itemdescription", QString::number(i));
            t->Update();
        }
    }
    const QStringList typed = {"burger", " BURGER  ", "Crème", "äpfel ", "ÄPFEL", "item", "STRASSE",
                               "fries",  "a\tb",      "a b",   "ωMEGA",  "FRIE",  "",     " X"};
    for (const QString& t : typed) {
        SCOPED_TRACE(t.toStdString());
        int expected = -1;
        for (int i = 0; i < stored.size() && expected < 0; ++i)
            if (KeyOf(stored.at(i)) == KeyOf(t)) expected = i;
        auto inv = OpenInventory();
        ASSERT_EQ(inv->FindFirstKey("ItemID", t), expected >= 0);
        if (expected >= 0) {
            EXPECT_EQ(inv->Text("itemdescription"), QString::number(expected));
        }
    }
    // What the table above relies on, said plainly.
    auto inv = OpenInventory();
    ASSERT_TRUE(inv->FindFirstKey("ItemID", "äpfel "));
    EXPECT_EQ(inv->Text("ItemID"), "ÄPFEL");
    ASSERT_TRUE(inv->FindFirstKey("ItemID", "ITEM"));
    EXPECT_EQ(inv->Text("ItemID"), "ıtem");
}

class QueryPlanTest : public KeyIndexTest {
protected:
    QString Plan(const QString& sql) {
        auto h = OpenDatabase(kLocal);
        QString text;
        for (const auto& row : h.db().SelectRows("EXPLAIN QUERY PLAN " + sql, {"X", "Y"}))
            text += row.last().toString() + "\n";
        return text;
    }
};

TEST_F(QueryPlanTest, AnInvoicesRowsAndTheirItemsAreFoundThroughIndexes) {
    struct Case {
        QString sql;
        const char* index;
    } const cases[] = {
        {"SELECT rowid, * FROM Invoice WHERE (invoiceid = ?1) ORDER BY rowid LIMIT 1", "Invoice_invoiceid"},
        {"SELECT lineid FROM \"Cross\" WHERE invoiceid = ?1 ORDER BY lineid", "Cross_invoiceid"},
        {"SELECT " + ItemDescriptionSql("c.ItemID") + " FROM \"Cross\" c WHERE c.invoiceid = ?1",
         "Inventory_ItemID_upper"},
    };
    for (const Case& c : cases) {
        const QString plan = Plan(c.sql);
        EXPECT_TRUE(plan.contains(c.index)) << qPrintable(c.sql + "\n" + plan);
        EXPECT_FALSE(plan.contains(QRegularExpression("SCAN (Inventory|Invoice|Cross|c|i)\\n")))
            << qPrintable(c.sql + "\n" + plan);
    }
}

}  // namespace
}  // namespace qv
