// The recordset: walking in stored order across pages, changing rows,
// defaults, Null against empty text, the key comparison, transactions, and the
// errors that name what went wrong.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <future>
#include <thread>

#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"
#include "support/failing_files.h"
#include "support/qt_printers.h"
#include "support/query_rows.h"

namespace qv {
namespace {

using test::DataFolderTest;

// Exercises the recordset and its database handle on real tables: an Open function gives a handle,
// -> reaches the recordset, db() the SQL and transaction calls. The tests count on finding the
// tables empty at their start, since many compare exact row counts. Failures are mostly checked by
// error number, through ErrorNumberOf.
class DatabaseTest : public DataFolderTest {
protected:
    // Appends SalesGrid lines numbered from..to.
    void AddLines(int from, int to) {
        // The handle belongs to this call and closes on return, so the caller opens the table
        // afterwards and finds the rows committed.
        auto t = OpenLocalSalesGrid();
        // One transaction for the whole run: without it SQLite would commit each row by itself,
        // which is slow for 700. The commit at the end is required, as a handle closed inside a
        // transaction gives its changes up.
        t.db().BeginTrans();
        for (int n = from; n <= to; ++n) {
            t->AddNew();
            t->SetValue("itemno", n);
            t->SetValue("ItemID", QStringLiteral("I%1").arg(n));
            t->Update();
        }
        t.db().CommitTrans();
    }
    // Appends one SalesGrid line numbered n through an open table.
    static void AddLine(Recordset& rs, int n) {
        // Works on the caller's recordset, so the line joins whatever transaction is open there.
        // ItemID is left unset; tests using this tell the lines apart by itemno.
        rs.AddNew();
        rs.SetValue("itemno", n);
        rs.Update();
    }
    template <typename Fn>
    int ErrorNumberOf(Fn&& fn) {
        // Catches DbError only; any other exception goes on to the test runner and fails the test.
        // A result of 0 means that nothing was thrown, so it can be expected like an error number.
        try {
            fn();
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(DatabaseTest, EmptyTableIsAtEofWithNoRows) {
    auto t = OpenLocalSalesGrid();
    EXPECT_TRUE(t->Eof());
    // With no rows the recordset is before the first and past the last at once. Reading a field
    // and moving on both raise an error instead of being ignored.
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { t->Value("ItemID"); }), ErrNoCurrentRecord);
    EXPECT_EQ(ErrorNumberOf([&] { t->MoveNext(); }), ErrNoCurrentRecord);
}

TEST_F(DatabaseTest, WalksForwardAndBackwardAcrossPagesInStoredOrder) {
    // Far more rows than a recordset test needs otherwise: the walk has to cross from one page of
    // rows into the next, in both directions.
    AddLines(1, 700);
    auto t = OpenLocalSalesGrid();
    EXPECT_EQ(t->RecordCount(), 700);
    int expected = 1;
    // The ASSERT ends the test at the first wrong row, where an EXPECT could report hundreds. The
    // count is raised after each comparison, so 701 afterwards means that rows 1 to 700 all came.
    for (; !t->Eof(); t->MoveNext()) ASSERT_EQ(t->Number("itemno"), expected++);
    EXPECT_EQ(expected, 701);

    // From EOF, MovePrevious stands on the last row; back to the first.
    t->MovePrevious();
    for (expected = 700; !t->Bof(); t->MovePrevious()) ASSERT_EQ(t->Number("itemno"), expected--);
    EXPECT_EQ(expected, 0);

    t->MoveLast();
    EXPECT_EQ(t->Number("itemno"), 700);
    t->MoveFirst();
    EXPECT_EQ(t->Number("itemno"), 1);
}

TEST_F(DatabaseTest, WalkThatStopsAtAMatchVisitsNothingAfterIt) {
    AddLines(1, 5);
    auto t = OpenLocalSalesGrid();
    QStringList visited;
    while (!t->Eof()) {
        visited << t->Text("ItemID");
        if (t->Text("ItemID") == "I3") {
            // Leaves the loop by position: at I3 the walk jumps to I5, and the MoveNext below goes
            // past it to EOF. I4 and I5 are never read into the list.
            t->MoveLast();
        }
        t->MoveNext();
    }
    EXPECT_EQ(visited, QStringList({"I1", "I2", "I3"}));
}

TEST_F(DatabaseTest, RowsAddedDuringAWalkAreReachedAtItsEnd) {
    AddLines(1, 20);
    auto t = OpenLocalSalesGrid();
    int seen = 0;
    for (; !t->Eof(); t->MoveNext()) {
        if (++seen == 20) {
            AddLine(t.rs(), 21);
            EXPECT_EQ(t->Number("itemno"), 20) << "the current row stays where it was";
        }
    }
    EXPECT_EQ(seen, 21);
    EXPECT_EQ(t->RecordCount(), 21);
}

// A walk's later pages hold the fields it has read; a field first read far
// into the walk, an edit there and a row deleted meanwhile still give the
// current row as stored.
TEST_F(DatabaseTest, AFieldFirstReadLateInAWalkIsTheCurrentRows) {
    AddLines(1, 700);
    auto t = OpenLocalSalesGrid();
    // Reads nothing but itemno for 600 rows and ends standing on row 601. ItemID is asked for
    // there for the first time, when the rows fetched ahead may lack it.
    for (int n = 1; n <= 600; ++n, t->MoveNext()) ASSERT_EQ(t->Number("itemno"), n);
    EXPECT_EQ(t->Text("ItemID"), "I601");
    t->Edit();
    EXPECT_EQ(t->Value("itemno").toInt(), 601) << "the edit starts from the whole row";
    t->SetValue("Description", "Late");
    t->Update();
    EXPECT_EQ(t->Text("Description"), "Late");
    EXPECT_EQ(t->Text("ItemID"), "I601");
    t->MoveNext();
    EXPECT_EQ(t->Text("Description"), "");
    // Goes round the recordset, which still stands on row 602. The price has not been read yet, so
    // it must be fetched from the file, where the row is now gone.
    t.db().Execute("DELETE FROM SalesGrid WHERE itemno = 602");  // as another register would
    EXPECT_EQ(ErrorNumberOf([&] { t->Value("price"); }), ErrRecordDeleted);
    // Moving on from a deleted row still works: forward to 603, and back past the gap to 601,
    // which shows the edited text as stored.
    t->MoveNext();
    EXPECT_EQ(t->Number("itemno"), 603);
    EXPECT_TRUE(t->IsNull("price"));
    t->MovePrevious();
    EXPECT_EQ(t->Number("itemno"), 601);
    EXPECT_EQ(t->Text("Description"), "Late");
}

TEST_F(DatabaseTest, EditUpdateAndDeleteChangeTheStoredRows) {
    AddLines(1, 3);
    {
        // The inner block closes this handle, so the list built further down comes from the stored
        // rows and not from this recordset's own state.
        auto t = OpenLocalSalesGrid();
        t->MoveNext();
        t->Edit();
        t->SetValue("Description", "Soup");
        t->SetValue("price", 4.5);
        EXPECT_EQ(t->Text("Description"), "Soup") << "the edit buffer is what a read sees";
        t->Update();
        t->MoveNext();
        t->Delete();
        EXPECT_EQ(ErrorNumberOf([&] { t->Value("ItemID"); }), ErrRecordDeleted);
        t->MoveNext();
        EXPECT_TRUE(t->Eof());
        EXPECT_EQ(t->RecordCount(), 2);
    }
    auto t = OpenLocalSalesGrid();
    QStringList rows;
    for (; !t->Eof(); t->MoveNext()) rows << t->Text("ItemID") + "/" + t->Text("Description") + "/" + t->Text("price");
    EXPECT_EQ(rows, QStringList({"I1//", "I2/Soup/4.5"}));
}

TEST_F(DatabaseTest, CancelUpdateAndMovingAwayDropTheEdit) {
    AddLines(1, 2);
    auto t = OpenLocalSalesGrid();
    // The same edit is dropped in two ways, first by CancelUpdate, then by moving to another row
    // without Update. Neither may reach the stored row.
    t->Edit();
    t->SetValue("ItemID", "CHANGED");
    t->CancelUpdate();
    t->Edit();
    t->SetValue("ItemID", "CHANGED");
    t->MoveNext();
    t->MoveFirst();
    EXPECT_EQ(t->Text("ItemID"), "I1");
    // Once the edit is gone, writing a field needs a new Edit or AddNew. Both SetValue and Update
    // refuse, so a lost edit cannot pass unnoticed.
    EXPECT_EQ(ErrorNumberOf([&] { t->SetValue("ItemID", "X"); }), ErrUpdateWithoutEdit);
    EXPECT_EQ(ErrorNumberOf([&] { t->Update(); }), ErrUpdateWithoutEdit);
}

TEST_F(DatabaseTest, AddNewFillsUnsetFieldsFromTheColumnDefaults) {
    auto t = OpenSetup2();
    t->AddNew();
    EXPECT_EQ(t->Text("button17"), "Button17") << "the new row shows its defaults before Update";
    t->SetValue("Menu", "Drinks");
    t->Update();
    // Finds the row again in the table, so the values below are those stored by Update and not
    // what the edit buffer showed.
    ASSERT_TRUE(t->FindFirst("Menu = ?1", {"Drinks"}));
    EXPECT_EQ(t->Number("Page"), 1);
    EXPECT_EQ(t->Text("button1"), "Button1");
    EXPECT_EQ(t->Text("button17"), "Button17");
    EXPECT_EQ(t->Text("bp17"), "none");
}

TEST_F(DatabaseTest, NullEmptyTextAndNoneStayThreeValues) {
    struct Case {
        const char* name;
        QVariant written;
        bool isNull;
        QString text;
        const char* storedType;
    };
    // Only an explicit Null() is to become a database null. A QString that is null in Qt's sense
    // counts as empty text, and "none" is kept as ordinary text with no special meaning at this
    // level.
    const Case cases[] = {
        {"explicit null", Null(), true, "", "null"},
        {"empty text", QString(""), false, "", "text"},
        {"null QString is empty text", QVariant(QString()), false, "", "text"},
        {"none marker", QString("none"), false, "none", "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = OpenInvoice();
        t->AddNew();
        t->SetValue("invoiceid", 1);
        t->SetValue("MultiPayAmnts", c.written);
        t->Update();
        t->MoveFirst();
        EXPECT_EQ(t->IsNull("MultiPayAmnts"), c.isNull);
        EXPECT_EQ(t->Text("MultiPayAmnts"), c.text);
        // Asks SQLite itself for the storage type, because Text() gives "" for a null and for
        // empty text alike.
        EXPECT_EQ(t.db().SelectValue("SELECT typeof(MultiPayAmnts) FROM Invoice").toString(), c.storedType);
        // Emptied after each case: both MoveFirst and the typeof query take the first row they
        // meet, which would otherwise be the previous case's.
        t.db().Execute("DELETE FROM Invoice");
    }
}

TEST_F(DatabaseTest, ValuesAreStoredInTheirColumnsForms) {
    auto t = OpenInvoice();
    t->AddNew();
    t->SetValue("invoiceid", 7);
    t->SetValue("Date", QDate(2026, 3, 1));
    t->SetValue("Time", QTime(14, 5, 9));
    t->SetValue("refunded", true);
    t->Update();
    t.Close();

    auto c = OpenCross();
    c->AddNew();
    c->SetValue("qty", 0.1f);  // quantities are kept to 7 significant digits
    c->Update();
    c->MoveFirst();
    // 0.1f widened to double is about 0.10000000149. Rounded to 7 significant digits it becomes
    // 0.1 again, so the exact comparison with the double 0.1 holds.
    EXPECT_EQ(c->Value("qty").toDouble(), 0.1);
    c.Close();

    // Read through a new handle, so the texts are the stored forms: year, month and day with
    // dashes, and hours, minutes and seconds padded to two digits.
    auto i = OpenInvoice();
    EXPECT_EQ(i->Text("Date"), "2026-03-01");
    EXPECT_EQ(i->Text("Time"), "14:05:09");
    EXPECT_TRUE(i->YesNo("refunded"));
    // Imported data holds Yes as -1.
    i.db().Execute("UPDATE Invoice SET refunded = -1");
    // The change was made by SQL behind the recordset, so it moves to the row again before
    // reading.
    i->MoveFirst();
    EXPECT_TRUE(i->YesNo("refunded"));
    // A missing answer counts as No rather than as an error.
    i.db().Execute("UPDATE Invoice SET refunded = NULL");
    i->MoveFirst();
    EXPECT_FALSE(i->YesNo("refunded"));
}

TEST_F(DatabaseTest, ARowViewReadsTheValuesTheRowListsHold) {
    auto t = OpenCross();
    // The rows mix accented text, a negative price, nulls, a number given as text, an empty text
    // and whole numbers, the kinds of value on which two ways of reading a row could disagree.
    t.db().Execute(
        "INSERT INTO \"Cross\" (invoiceid, ItemID, qty, price) VALUES"
        " (1, 'Crème brûlée', 0.4, -2.5), (2, NULL, NULL, '3.25'), (3, '', 2, 7)");
    const QString sql = QStringLiteral("SELECT invoiceid, ItemID, qty, price FROM \"Cross\" ORDER BY invoiceid");
    QList<QVariantList> lists;
    t.db().ForEachRow(sql, {}, [&](const QVariantList& row) { lists << row; });
    int n = 0;
    // The parameter type of the lambda picks the form: QVariantList above, RowView here. Both run
    // the same ordered query, so the nth row of one is the nth of the other.
    t.db().ForEachRow(sql, {}, [&](const RowView& row) {
        // Taken before n is raised, so the first row compares with list 0 while the failure trace
        // calls it row 1.
        const QVariantList& list = lists.at(n++);
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << n << " column " << c);
            EXPECT_EQ(row.Value(c), list.at(c));
            EXPECT_EQ(row.IsNull(c), list.at(c).isNull());
            // Numbers are left out of the text comparison, because SQLite and Qt may write the
            // same number differently, such as 2.0 and 2. A null has to give empty text.
            if (list.at(c).typeId() == QMetaType::QString || list.at(c).isNull()) {
                EXPECT_EQ(QString::fromUtf8(row.Utf8(c)), list.at(c).toString());
            }
            // Both sides must agree on values that are no number too: a null or an empty text
            // counts as 0.
            EXPECT_EQ(row.Double(c), list.at(c).toDouble());
        }
    });
    EXPECT_EQ(n, 3);
}

TEST_F(DatabaseTest, FieldsAreFoundWhateverTheirLetterCase) {
    AddLines(1, 1);
    auto t = OpenLocalSalesGrid();
    EXPECT_EQ(t->Text("itemid"), "I1");
    EXPECT_EQ(t->Text("ITEMID"), "I1");
    EXPECT_TRUE(t->HasField("ItemNo"));
    // Caught by hand because the wording matters as well as the number: the message has to name
    // both the missing field and the table it was looked for in.
    try {
        t->Value("NoSuchField");
        FAIL() << "an unknown field must fail";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), ErrFieldNotFound);
        EXPECT_TRUE(e.text().contains("NoSuchField"));
        EXPECT_TRUE(e.text().contains("SalesGrid"));
    }
}

TEST_F(DatabaseTest, KeyLookupIsTrimmedUpperCasedAndTakesTheFirstMatch) {
    {
        auto t = OpenInventory();
        // The second and third ids have the same key once trimmed and upper-cased. Typing "Crème"
        // must find the one stored first, whose description is "crème row". SQLite's built-in
        // upper() changes ASCII letters only, so the accented pair also shows that the key folding
        // goes beyond it.
        for (const char* id : {"BURGER", "  crème ", "CRÈME", "Fries"}) {
            t->AddNew();
            t->SetValue("ItemID", id);
            t->SetValue("itemdescription", QString::fromUtf8(id).trimmed() + " row");
            t->Update();
        }
    }
    struct Case {
        const char* typed;
        const char* found;  // description of the row found, "" for none
    };
    const Case cases[] = {
        {"burger", "BURGER row"},
        {" BURGER  ", "BURGER row"},
        {"Crème", "crème row"},
        {"FRIES", "Fries row"},
        {"FRIE", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto t = OpenInventory();
        const bool found = t->FindFirstKey("ItemID", QString::fromUtf8(c.typed));
        // An empty description in the case table means that no row is expected. "FRIE" shows that
        // the start of a key is no match, and an empty key finds nothing.
        EXPECT_EQ(found, *c.found != 0);
        // A failed search leaves the recordset at EOF, so a caller who then reads a field gets an
        // error and not some other item's data.
        EXPECT_EQ(t->Eof(), !found);
        if (found) {
            EXPECT_EQ(t->Text("itemdescription"), QString::fromUtf8(c.found));
        }
    }
    // Blanks at the ends go, blanks inside stay: "ab c" and "abc" are different keys.
    EXPECT_EQ(KeyOf("  ab c  "), "AB C");
}

TEST_F(DatabaseTest, ItemLookupUsesTheKeyIndex) {
    auto t = OpenInventory();
    // SQLite uses an index on an expression only where the query repeats that expression. If
    // KeyMatchSql and the index drift apart, lookups still give the right rows but scan the whole
    // table, which only the plan reveals.
    const auto plan = t.db().SelectRows("EXPLAIN QUERY PLAN SELECT rowid FROM Inventory WHERE " +
                                            KeyMatchSql("Inventory", "ItemID", "?1") + " ORDER BY rowid LIMIT 1",
                                        {"X"});
    QString text;
    // The last column of each plan row is the readable detail, and it names the index used.
    for (const auto& row : plan) text += row.last().toString() + "\n";
    EXPECT_TRUE(text.contains("Inventory_ItemID_upper")) << qPrintable(text);
}

TEST_F(DatabaseTest, TransactionsCommitRollBackAndNest) {
    auto t = OpenLocalSalesGrid();
    t.db().BeginTrans();
    AddLine(t.rs(), 1);
    t.db().BeginTrans();
    AddLine(t.rs(), 2);
    t.db().Rollback();  // only the inner part goes
    AddLine(t.rs(), 3);
    t.db().CommitTrans();
    t.db().BeginTrans();
    AddLine(t.rs(), 4);
    t.db().Rollback();
    EXPECT_EQ(test::Sorted(test::RowTexts(t.db(), "SELECT itemno FROM SalesGrid")), (QStringList{"1", "3"}));
    // Every BeginTrans above has been closed by now, so one commit too many is an error and not
    // silently accepted.
    EXPECT_EQ(ErrorNumberOf([&] { t.db().CommitTrans(); }), ErrGeneral);
}

TEST_F(DatabaseTest, ATransactionTheEngineEndedIsRolledBackAndTheNextBeginsAfresh) {
    // The engine rolls a transaction back by itself on a full disk or an I/O
    // error; the ROLLBACK below stands in for that.
    auto t = OpenLocalSalesGrid();
    t.db().BeginTrans();
    // Two levels are open when the engine ends the transaction, so the caller still owes two
    // Rollbacks. Both must pass without an error, or ordinary clean-up code would fail on top of
    // the original failure.
    t.db().BeginTrans();
    AddLine(t.rs(), 1);
    t.db().Execute("ROLLBACK");
    EXPECT_EQ(ErrorNumberOf([&] { t.db().BeginTrans(); }), ErrGeneral);  // no inner part on its own
    EXPECT_EQ(ErrorNumberOf([&] { t.db().Rollback(); }), 0);
    EXPECT_EQ(ErrorNumberOf([&] { t.db().Rollback(); }), 0);
    t.db().BeginTrans();
    AddLine(t.rs(), 2);
    t.db().Rollback();  // a real transaction again, so this undoes the line
    t.db().BeginTrans();
    AddLine(t.rs(), 3);
    t.db().CommitTrans();
    EXPECT_EQ(test::RowTexts(t.db(), "SELECT itemno FROM SalesGrid"), QStringList{"3"});
    // The allowance covers just the levels that were open. With none left, Rollback is an error
    // again.
    EXPECT_EQ(ErrorNumberOf([&] { t.db().Rollback(); }), ErrGeneral);
}

TEST_F(DatabaseTest, AHandleClosedInATransactionGivesItsChangesUp) {
    {
        auto t = OpenLocalSalesGrid();
        t.db().BeginTrans();
        AddLine(t.rs(), 1);
    }  // no commit
    auto t = OpenLocalSalesGrid();
    EXPECT_EQ(t->RecordCount(), 0);
    // Beginning and committing here would fail if the closed handle had left its transaction open
    // and the file locked.
    t.db().BeginTrans();  // the file is not left locked
    t.db().CommitTrans();
}

TEST_F(DatabaseTest, ExecuteAndQueriesTakeValuesOnlyAsParameters) {
    auto t = OpenCustomer();
    // Pasted into the statement, the quote would end the text and the rest would run as SQL. Bound
    // as a parameter it is plain data: it reads back unchanged and the table is still there to be
    // counted.
    const QString hostile = "x'); DROP TABLE Customer; --";
    t.db().Execute("INSERT INTO Customer (customerid, Lname) VALUES (?1, ?2)", {1, hostile});
    EXPECT_EQ(t.db().SelectValue("SELECT Lname FROM Customer WHERE customerid = ?1", {1}).toString(), hostile);
    EXPECT_EQ(t.db().SelectValue("SELECT count(*) FROM Customer").toInt(), 1);
    // With no matching row the result is an invalid QVariant, which lets a caller tell that
    // nothing was found.
    EXPECT_FALSE(t.db().SelectValue("SELECT Lname FROM Customer WHERE customerid = 99").isValid());
}

TEST_F(DatabaseTest, BadFilesTablesAndFieldsAreNamedAndNothingIsCreated) {
    const QString missing = FilePath("missing.mdb");
    const QString text = FilePath("notes.mdb");
    const QString empty = FilePath("empty.mdb");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database, it is a shopping list\n");
    }
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Kept to compare at the end: refusing a file must not alter a byte of it.
    const QByteArray textBefore = [&] {
        QFile f(text);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    struct Case {
        const char* name;
        QString path;
        QString table;
        int number;
        QString named;
    };
    // Each message must name what the owner has to look for: the path when the file is at fault,
    // the table when the file opens but lacks it.
    const Case cases[] = {
        {"missing file", missing, "Inventory", ErrFileNotFound, missing},
        {"a folder", Folder(), "Inventory", ErrFileNotFound, Folder()},
        {"text file", text, "Inventory", ErrNotADatabase, text},
        {"empty file", empty, "Inventory", ErrNotADatabase, empty},
        {"missing table", "C:\\pos\\qv229.mdb", "NoSuchTable", ErrTableNotFound, "NoSuchTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            OpenTable(c.path, c.table);
            ADD_FAILURE() << "opening must fail";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_TRUE(e.text().contains(c.named)) << qPrintable(e.text());
        }
    }
    // By default SQLite creates a file that is missing and takes an empty one for a new database.
    // Neither may happen here: a mistyped path would otherwise give an empty till instead of an
    // error.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QFile(empty).size(), 0);
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), textBefore);
    EXPECT_FALSE(QFile::exists(text + "-wal"));
}

// A write the file refuses says why in words an owner can act on, the file
// named: a full disk, a damaged file, a file that may only be read.
TEST_F(DatabaseTest, AWriteTheFileRefusesSaysWhyAndWhatToDo) {
    test::UseDiskThatCanFill();
    // Connections opened earlier are closed so that the file is opened anew after the switch to
    // the disk that can fill.
    CloseAllConnections();
    // The message gives the absolute path, so the expected text is built with it.
    const QString file = QFileInfo(MapFixedPath(QString::fromLatin1(LocalDatabaseFile))).absoluteFilePath();
    struct Case {
        const char* name;
        std::function<void()> harm, mend;
        int number;
        QString says;
    };
    const Case cases[] = {
        // The file opened before the disk fills: opening it writes too.
        {"full disk",
         [] {
             OpenLocalSalesGrid();
             test::SetDiskFull(true);
         },
         [] { test::SetDiskFull(false); }, ErrDiskFull,
         "could not be written: the disk it is on is full (Statement failed: database or disk is full). Free space "
         "on that disk (move or delete files that are not needed there), then try again."},
        {"damaged page",
         [&] {
             AddLines(1, 300);
             test::DamageKeepingCopy(file, "SalesGrid", 8);
         },
         [&] { test::PutBackCopy(file); },
         ErrDamaged,
         "is damaged (Statement failed: database disk image is malformed). Run \"Repair Database\" in the menu "
         "\"Data\". If the damage stays: put back a copy of the database made before the damage. Exit leaves one in "
         "the backup folder only when one is set (\"Main Setup\" in the menu \"Setup\"; a new register has none)."},
        {"read only", [] { OpenLocalSalesGrid().db().Execute("PRAGMA query_only = 1"); },
         [] { OpenLocalSalesGrid().db().Execute("PRAGMA query_only = 0"); }, ErrReadOnly,
         "is read-only (Statement failed). The register's user must be allowed to write the file and its folder "
         "(their permissions), on a disk that is not mounted read-only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.harm();
        try {
            DbHandle h = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
            // In the first case the table is still empty, so the UPDATE changes nothing and the
            // large INSERT has to make the file grow. In the damaged case the UPDATE goes through
            // all the rows and so comes upon the bad page.
            h.db().Execute("UPDATE SalesGrid SET Description = 'x' || zeroblob(5000)");
            h.db().Execute("INSERT INTO SalesGrid (itemno, Description) VALUES (1, zeroblob(20000))");
            // ADD_FAILURE lets the loop go on to the mending; FAIL would return here and leave the
            // disk full or the file damaged.
            ADD_FAILURE() << "the write must fail";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.text(), "The file \"" + file + "\" " + c.says);
        }
        // By now the handle of the failed write is closed. The insert that follows shows that the
        // register can write again once the cause is gone, without a restart.
        c.mend();
        OpenDatabase(QString::fromLatin1(LocalDatabaseFile))
            .db()
            .Execute("INSERT INTO SalesGrid (itemno, Description) VALUES (1, 'mended')");
    }
}

TEST_F(DatabaseTest, AClosedHandleRefusesFurtherUse) {
    auto t = OpenInventory();
    // A copy of the recordset that outlives the handle. Closing the handle must reach it too, so
    // that later use gives a clear error instead of touching a closed database.
    Recordset kept = t.rs();
    t.Close();
    EXPECT_FALSE(kept.IsOpen());
    EXPECT_EQ(ErrorNumberOf([&] { kept.Eof(); }), ErrObjectClosed);
    EXPECT_EQ(ErrorNumberOf([&] { CurrentDatabase.Execute("SELECT 1"); }), ErrObjectClosed);
}

TEST_F(DatabaseTest, AFileReplacedUnderItsNameIsOpenedAfresh) {
    AddLine(OpenLocalSalesGrid().rs(), 1);
    // Another copy of the file (a restored backup, say) takes its place.
    const QString file = MapFixedPath(LocalDatabaseFile);
    // SQLite moves the contents of its -wal file into the main file when the last connection
    // closes. Without this, the copy of the main file alone could lack the line just added.
    CloseAllConnections();
    ASSERT_TRUE(QFile::copy(file, file + ".copy"));
    {
        auto t = OpenLocalSalesGrid();
        t->MoveFirst();
        // Makes the two files differ: the one in place now has no line, the copy still has one.
        // The count at the end therefore tells which file was opened.
        t->Delete();
    }
    ASSERT_TRUE(QFile::remove(file));
    // The -wal and -shm files belong to the removed database. Left behind, they would be taken for
    // the restored file's own.
    QFile::remove(file + "-wal");
    QFile::remove(file + "-shm");
    ASSERT_TRUE(QFile::rename(file + ".copy", file));
    // No CloseAllConnections since the replacement: the open has to notice by itself that the name
    // now stands for another file, even if a connection to the old one is kept.
    auto t = OpenLocalSalesGrid();
    EXPECT_EQ(t->RecordCount(), 1);
}

// Repair Database at another register puts the file it built anew in the
// damaged one's place while this register opens the file: the open waits
// for the file the repair holds, then finds it set aside with its header
// blanked. The file the name stands for is opened, not refused as "not a
// database".
TEST_F(DatabaseTest, AFilePutInItsPlaceWhileItIsBeingOpenedIsTheOneOpened) {
    AddLine(OpenLocalSalesGrid().rs(), 1);
    const QString file = MapFixedPath(LocalDatabaseFile);
    CloseAllConnections();
    ASSERT_TRUE(QFile::copy(file, file + ".new"));  // the file built anew: with its line
    {
        auto t = OpenLocalSalesGrid();
        t->MoveFirst();
        t->Delete();
    }
    // Unlike the test before, nothing is kept open here: the repair needs the file to itself, and
    // the open under test must be a new one that meets its lock.
    CloseAllConnections();

    // The repair, as it holds the damaged file and then replaces it.
    std::promise<void> held;
    // Uses the SQLite library directly on a connection of its own, so none of the connection
    // handling under test takes part in the repair's side.
    std::thread repair([&] {
        const QByteArray name = QFile::encodeName(file);
        sqlite3* db = nullptr;
        sqlite3_open(name.constData(), &db);
        // Leaving the write-ahead log puts the pages, header included, in the main file, and the
        // exclusive transaction keeps other connections waiting until the COMMIT.
        for (const char* sql : {"PRAGMA journal_mode = DELETE", "PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE",
                                "SELECT count(*) FROM sqlite_master"})
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        held.set_value();
        // Gives the main thread time to start its open and wait at the lock before the file is
        // replaced.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::rename(QFile::encodeName(file + ".new").constData(), name.constData());
        // After the rename the name leads to the new file, while this connection still holds the
        // old one. Only through its own file object can the old file still be written.
        sqlite3_file* old = nullptr;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &old);
        // 100 bytes is the length of the SQLite database header. Blanked from offset 0, the old
        // file no longer looks like a database to whoever was waiting for it.
        const QByteArray blank(100, '\0');
        old->pMethods->xWrite(old, blank.constData(), int(blank.size()), 0);
        // Releases the lock only after the replacement and the blanking, so the waiting open wakes
        // up to the worst case.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    held.get_future().wait();
    // -1 means that the open failed. 0 would be the old file, whose line was deleted, and 1 the
    // file built anew.
    int lines = -1;
    QString failure;
    // The error is kept as text rather than let out: leaving the test before the join would
    // destroy a running std::thread, which ends the whole program.
    try {
        lines = OpenLocalSalesGrid()->RecordCount();
    } catch (const DbError& e) {
        failure = e.text();
    }
    repair.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(lines, 1) << "the file built anew";
}

// A text that Qt would read as infinite or not-a-number counts as no number.
TEST_F(DatabaseTest, NumbersReadFromTextAreFinite) {
    auto t = OpenInventory();
    // 1e309 lies beyond the largest double, about 1.8e308, and would turn infinite. One infinite
    // or not-a-number price would spoil each total it is added to, so such texts count as 0, while
    // blanks around a number do no harm.
    for (const char* text : {"inf", "-inf", "nan", "1e309", "12.5", " 3 "}) {
        t->AddNew();
        t->SetValue("ItemID", text);
        t->SetValue("supplyprice", QString::fromLatin1(text));
        t->Update();
    }
    QList<double> read;
    // The walk follows the order of adding, so each value lines up with its text: four zeros, then
    // 12.5 and 3.
    for (t->MoveFirst(); !t->Eof(); t->MoveNext()) read << t->Number("supplyprice");
    EXPECT_EQ(read, (QList<double>{0, 0, 0, 0, 12.5, 3}));
}

}  // namespace
}  // namespace qv
