// The indexes of the main files: any SQLite tool can write and check a file
// the program made or changed over; item numbers are found through the key
// index exactly as the program's comparison says; an invoice's rows are
// found through their indexes.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "customers/customer_file.h"
#include "db/key_index.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "history/invoice_lines.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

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

// Customers' names and places are found and completed by their folded key
// (every letter, not only ASCII), also in rows another tool wrote: a row the
// shell adds has no stored key, a value it changes loses its key, and the
// program confirms such rows itself until it keys them again.
class FoldedKeyTest : public KeyIndexTest {
protected:
    void SetUp() override {
        KeyIndexTest::SetUp();
        // The customer file is the register's own one here.
        DatabasePath = kLocal;
    }
    static QString Found(const QString& first, const QString& last) {
        const auto row = FindCustomerByName(first, last);
        return row ? row->customerId : QString();
    }
    static QString Completed(CompletedColumn column, const QString& typed) {
        return CompleteCustomerColumn(column, typed).value_or(QString());
    }
    static QVariant KeyOfRow(const QString& id, const QString& key) {
        auto h = OpenDatabase(kLocal);
        return h.db().SelectValue(QStringLiteral("SELECT %1 FROM Customer WHERE customerid = ?1").arg(key), {id});
    }
    // The lookups that the shell's rows must answer, keyed or not.
    void ExpectFound(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Found(QString::fromUtf8("ŁUKASZ"), QString::fromUtf8(" dvořák ")), "5");
        EXPECT_EQ(Found("anna", QString::fromUtf8("ødegaard-lastrow")), "6");
        EXPECT_EQ(Found("ANNA", "ODEGAARD-LASTROW"), "") << "case is folded, accents are not dropped";
        EXPECT_EQ(Found("joe", "smith"), "7");
        EXPECT_EQ(Completed(CompletedColumn::Lname, QString::fromUtf8("ødegaard-las")),
                  QString::fromUtf8("Ødegaard-Lastrow"));
        EXPECT_EQ(Completed(CompletedColumn::city, QString::fromUtf8("HÀ N")), QString::fromUtf8("Hà Nội"));
        const auto byEmail = FindCustomerByEmail(QString::fromUtf8("ÅSE@EXÄMPLE.NO"));
        EXPECT_EQ(byEmail ? byEmail->customerId : QString(), "6");
    }
};

TEST_F(FoldedKeyTest, RowsTheShellWritesAreFoundAndKeyedLater) {
    const auto [code, output] = Shell(QString::fromUtf8(
        "INSERT INTO Customer (customerid, FName, Lname, city) VALUES (5, 'Łukasz', 'Dvořák', 'Kraków');"
        "INSERT INTO Customer (customerid, FName, Lname, city, Email) "
        "  VALUES (6, 'Anna', 'Ødegaard-Lastrow', 'Hà Nội', 'x@y.no;åse@exämple.no;');"
        "INSERT INTO Customer (customerid, FName, Lname) VALUES (7, 'Joe', 'Smith');"
        "PRAGMA integrity_check;"));
    EXPECT_EQ(code, 0) << qPrintable(output);
    EXPECT_EQ(output, "ok");
    EXPECT_TRUE(KeyOfRow("5", "Lname_key").isNull()) << "the shell stores no key";
    ExpectFound("as the shell left them");

    // The program's next write keys every row that lacks its key; an ASCII
    // value needs none.
    CustomerRecord other;
    other.firstName = "Other";
    other.lastName = "Register";
    AddCustomer(other);
    EXPECT_EQ(KeyOfRow("5", "Lname_key"), QString::fromUtf8("DVOŘÁK"));
    EXPECT_EQ(KeyOfRow("6", "city_key"), QString::fromUtf8("HÀ NỘI"));
    EXPECT_TRUE(KeyOfRow("7", "Lname_key").isNull());
    ExpectFound("keyed");

    // A name the shell changes loses its stored key and is found by its new name.
    const auto [changed, checked] =
        Shell(QString::fromUtf8("UPDATE Customer SET Lname = 'Nguyễn' WHERE customerid = 5; PRAGMA integrity_check;"));
    EXPECT_EQ(changed, 0) << qPrintable(checked);
    EXPECT_EQ(checked, "ok");
    EXPECT_TRUE(KeyOfRow("5", "Lname_key").isNull());
    EXPECT_EQ(KeyOfRow("5", "city_key"), QString::fromUtf8("KRAKÓW")) << "the other keys stay";
    EXPECT_EQ(Found(QString::fromUtf8("łukasz"), QString::fromUtf8("NGUYỄN")), "5");
    EXPECT_EQ(Found(QString::fromUtf8("łukasz"), QString::fromUtf8("dvořák")), "");
}

// A file of an earlier build has no stored keys: bringing it up to date adds
// the columns and triggers, keys its rows and drops the indexes they replace,
// in one go; a file up to date is only read.
// The customer file as an earlier build left it: no stored keys, no
// triggers, the indexes today's replace; three customers and `more` others,
// a third of them in other letters.
void MakeEarlierBuildsCustomerFile(int more = 0) {
    auto h = OpenDatabase(kLocal);
    Database& db = h.db();
    for (const schema::Trigger& t : schema::MainTriggerList()) db.Execute("DROP TRIGGER \"" + t.name + "\"");
    // Every index over a stored key (the full-name index too) goes with it.
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns())
        for (const schema::Index& index : schema::MainIndexList())
            if (index.sql.contains(schema::FoldedKeyName(f.column)))
                db.Execute("DROP INDEX IF EXISTS \"" + index.name + "\"");
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns())
        db.Execute("ALTER TABLE \"" + f.table + "\" DROP COLUMN \"" + schema::FoldedKeyName(f.column) + "\"");
    db.Execute(R"(CREATE INDEX "Customer_Lname_upper" ON "Customer"(upper(trim("Lname"))))");
    db.Execute(R"(CREATE INDEX "Customer_FName" ON "Customer"("FName"))");
    db.Execute(QString::fromUtf8(
        "INSERT INTO Customer (customerid, FName, Lname, city) VALUES (5, 'Łukasz', 'Dvořák', 'Kraków'),"
        " (6, 'Anna', 'Ødegaard-Lastrow', 'Hà Nội'), (7, 'Joe', 'Smith', 'Springfield')"));
    db.Execute(QString::fromUtf8("UPDATE Customer SET Email = 'x@y.no;åse@exämple.no;' WHERE customerid = 6"));
    InOneTransaction(db, [&] {
        for (int n = 0; n < more; ++n)
            db.Execute("INSERT INTO Customer (customerid, FName, Lname, city, Email) VALUES (?1, ?2, ?3, ?4, ?5)",
                       {100 + n, n % 3 ? QStringLiteral("Ann%1").arg(n) : QString::fromUtf8("Thị%1").arg(n),
                        n % 3 ? QStringLiteral("Lee%1").arg(n) : QString::fromUtf8("Nguyễn%1").arg(n),
                        n % 3 ? QStringLiteral("Salem") : QString::fromUtf8("Hà Nội"),
                        QString::fromUtf8("a%1@exämple.no;").arg(n)});
    });
}

// The rows whose key the program should have stored and has not.
int UnkeyedRows() {
    auto h = OpenDatabase(kLocal);
    int unkeyed = 0;
    for (const schema::FoldedColumn& f : schema::FoldedKeyColumns())
        unkeyed += h.db()
                       .SelectValue(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                                        .arg(schema::Quoted(f.table), schema::UnkeyedSql(f.table, f.column)))
                       .toInt();
    return unkeyed;
}

TEST_F(FoldedKeyTest, AnEarlierBuildsCustomerFileGetsItsKeysOnce) {
    MakeEarlierBuildsCustomerFile();
    CloseAllConnections();
    UpdateIndexes(kLocal);
    EXPECT_EQ(KeyOfRow("5", "Lname_key"), QString::fromUtf8("DVOŘÁK"));
    EXPECT_EQ(KeyOfRow("6", "Email_key"), QString::fromUtf8("X@Y.NO;ÅSE@EXÄMPLE.NO;"));
    EXPECT_TRUE(KeyOfRow("7", "Lname_key").isNull());
    const QStringList present = IndexSql();
    EXPECT_TRUE(present.filter("Customer_Lname_upper:").isEmpty()) << qPrintable(present.join('\n'));
    EXPECT_TRUE(present.filter("Customer_FName:").isEmpty());
    ExpectTodaysIndexes();
    ExpectFound("brought up to date");

    auto h = OpenDatabase(kLocal);
    const QVariant before = h.db().SelectValue("PRAGMA schema_version");
    const QVariant changes = h.db().SelectValue("SELECT total_changes()");
    UpdateIndexes(kLocal);
    EXPECT_EQ(h.db().SelectValue("PRAGMA schema_version"), before);
    EXPECT_EQ(h.db().SelectValue("SELECT total_changes()"), changes) << "no row written";
    const auto [code, output] = Shell("PRAGMA integrity_check;");
    EXPECT_EQ(output, "ok");
}

// A register that dies while it brings an earlier build's customer file up
// to date leaves the file as it was or as it should be, never half keyed;
// the next start finishes the job.
TEST_F(FoldedKeyTest, ARegisterKilledWhileKeyingAnEarlierFileLeavesItWhole) {
    MakeEarlierBuildsCustomerFile(30000);
    CloseAllConnections();
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_db_writer, {Folder(), "update-indexes"}));
        auto h = OpenDatabase(kLocal);
        EXPECT_EQ(h.db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        const bool keyed =
            h.db().SelectValue("SELECT 1 FROM pragma_table_info('Customer') WHERE name = 'Lname_key'").isValid();
        const bool triggered = h.db().SelectValue("SELECT 1 FROM sqlite_master WHERE type = 'trigger'").isValid();
        EXPECT_EQ(keyed, triggered) << "the columns and their triggers together";
        if (keyed) {
            EXPECT_EQ(UnkeyedRows(), 0) << "keyed whole";
            ExpectTodaysIndexes();
        } else {
            EXPECT_FALSE(IndexSql().filter("Customer_Lname_upper:").isEmpty()) << "as it was";
        }
        h.Close();
        CloseAllConnections();
        if (keyed) break;
    }
    UpdateIndexes(kLocal);
    EXPECT_EQ(UnkeyedRows(), 0);
    ExpectTodaysIndexes();
    ExpectFound("after the kills");
    EXPECT_EQ(Found(QString::fromUtf8("THỊ0"), QString::fromUtf8("nguyễn0")), "100");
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

TEST_F(QueryPlanTest, CustomersAreFoundThroughTheirKeysIndexes) {
    const QString lname = schema::KeySql("Customer", "Lname"), city = schema::KeySql("Customer", "city");
    const QString full = schema::FullNameKeySql();
    struct Case {
        QString sql;
        const char* index;
    } const cases[] = {
        {"SELECT rowid FROM Customer WHERE " + KeyMatchSql("Customer", "Lname", "?1"), "Customer_Lname_key"},
        {"SELECT rowid FROM Customer WHERE " + KeyMatchSql("Customer", "Lname", "?1"), "Customer_Lname_unkeyed"},
        {"SELECT city FROM Customer WHERE " + city + " >= ?1 AND " + city + " < ?2 ORDER BY " + city + ", rowid LIMIT 1",
         "Customer_city_key"},
        {"SELECT rowid, Email FROM Customer WHERE instr(" + schema::KeySql("Customer", "Email") + ", ?1) > 0",
         "COVERING INDEX Customer_Email_within"},
        {"SELECT customerid FROM Customer WHERE customerid < '' ORDER BY customerid DESC LIMIT 1",
         "Customer_customerid"},
        // A text typed after a blank: the values stored with a blank before
        // them only, not every value of its letter.
        {"SELECT FName, Lname FROM Customer WHERE " + full + " >= ?1 AND " + full + " < ?2 AND " +
             schema::BlankLedSql({"FName", "Lname"}) + " ORDER BY " + full + ", rowid LIMIT 8",
         "Customer_FullName_blank"},
        // The keys filled after a write: the few rows without one, not every ASCII row.
        {"UPDATE Customer SET Email_key = 'K' WHERE " + schema::UnkeyedSql("Customer", "Email"),
         "Customer_Email_unkeyed"},
        {"UPDATE Customer SET Lname_key = 'K' WHERE " + schema::UnkeyedSql("Customer", "Lname"),
         "Customer_Lname_unkeyed"},
    };
    for (const Case& c : cases) {
        const QString plan = Plan(c.sql);
        EXPECT_TRUE(plan.contains(c.index)) << qPrintable(c.sql + "\n" + plan);
        EXPECT_FALSE(plan.contains(QRegularExpression("SCAN Customer\\n"))) << qPrintable(c.sql + "\n" + plan);
    }
    EXPECT_FALSE(lname.contains("qv_key")) << "built-in SQL only";
}

}  // namespace
}  // namespace qv
