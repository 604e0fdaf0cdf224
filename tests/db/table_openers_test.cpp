// The table openers: each reaches its own table in its own file, the shared
// file follows DatabasePath at every call, and every caller's handle closes
// what that caller opened.

#include "db/table_openers.h"

#include <gtest/gtest.h>

#include <QFile>

#include "db/schema.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

using test::DataFolderTest;

// Runs the table openers through one list that pairs each table name with its opener and the kind
// of file it belongs to. The tests compare the handle an opener returns with CurrentDatabase and
// CurrentRecordset, which openers update as shared state. Shared openers read DatabasePath when
// they are called, so a test sets it before opening and may switch files between two calls.
// Closing one handle must leave alone what another caller has opened.
struct OpenerCase {
    const char* table;
    DbHandle (*open)();
    enum { Local, Shared, Language } file;
};

// Each macro turns a table name into a list entry: the name as text, the address of the matching
// opener, and the file kind. For Setup the local macro gives "Setup" with OpenLocalSetup and the
// shared one gives "Setup" with OpenSetup.
#define QV_LOCAL_CASE(name) {#name, &OpenLocal##name, OpenerCase::Local},
#define QV_SHARED_CASE(name) {#name, &Open##name, OpenerCase::Shared},
#define QV_PHRASE_CASE(name) {#name, &OpenPhraseTable##name, OpenerCase::Language},
const OpenerCase kOpeners[] = {QV_LOCAL_TABLES(QV_LOCAL_CASE) QV_SHARED_TABLES(QV_SHARED_CASE)
                                   QV_PHRASE_TABLES(QV_PHRASE_CASE)};

class TableOpenersTest : public DataFolderTest {
protected:
    // A second main file standing for the shop's shared database.
    QString MakeSharedFile() {
        // SQLite may keep recent writes in a log beside the main file, and only the main file is
        // copied. Closing the connections first brings those writes into it.
        CloseAllConnections();
        const QString shared = FilePath("shared.mdb");
        EXPECT_TRUE(QFile::copy(MapFixedPath(LocalDatabaseFile), shared));
        return shared;
    }
};

TEST_F(TableOpenersTest, EveryOpenerReachesItsTableInItsFile) {
    // The list holds 63 entries, so a table added to or dropped from the macros must be counted
    // here as well.
    EXPECT_EQ(std::size(kOpeners), 3u + 32u + 28u);
    const QString shared = MakeSharedFile();
    DatabasePath = shared;
    for (const OpenerCase& c : kOpeners) {
        SCOPED_TRACE(c.table);
        auto t = c.open();
        const QString expected = c.file == OpenerCase::Local    ? MapFixedPath(LocalDatabaseFile)
                                 : c.file == OpenerCase::Shared ? shared
                                                                : MapFixedPath(LanguageDatabaseFile);
        EXPECT_EQ(t.db().Path(), expected);
        EXPECT_EQ(t->TableName(), c.table);
        EXPECT_TRUE(CurrentDatabase == t.db());
        EXPECT_EQ(CurrentRecordset.TableName(), c.table);
    }
}

TEST_F(TableOpenersTest, LocalAndSharedSetupAreOneRowWhenThePathNamesTheLocalFile) {
    ASSERT_EQ(DatabasePath, "C:\\pos\\qv229.mdb");
    {
        auto t = OpenSetup();
        t->Edit();
        t->SetValue("invnum", 41);
        t->Update();
    }
    auto local = OpenLocalSetup();
    // The shared opener wrote 41 and the local opener reads it back, so both reached the same row;
    // the count of one rules out a second Setup row.
    EXPECT_EQ(local->Number("invnum"), 41);
    EXPECT_EQ(local->RecordCount(), 1);
}

TEST_F(TableOpenersTest, TheSharedFileFollowsDatabasePathAtEveryCall) {
    const QString shared = MakeSharedFile();
    {
        auto t = OpenSetup();  // still the local file
        t->Edit();
        t->SetValue("CompanyName", "Local Diner");
        t->Update();
    }
    DatabasePath = shared;
    auto t = OpenSetup();
    EXPECT_EQ(t.db().Path(), shared);
    // The copy was made before the local row was edited, so it still holds "Company Name" and not
    // "Local Diner".
    EXPECT_EQ(t->Text("CompanyName"), "Company Name");
}

TEST_F(TableOpenersTest, EachHandleClosesWhatItsCallerOpened) {
    auto first = OpenInventory();
    // Opening Markup makes its database the current one. Closing the Inventory handle afterwards
    // must not close it, and the row added below proves that the table can still be written.
    auto second = OpenMarkup();  // a second caller opens while the first still walks
    EXPECT_TRUE(CurrentDatabase == second.db());
    first.Close();
    // The second caller's table is still there for it.
    EXPECT_TRUE(second->IsOpen());
    EXPECT_TRUE(second->Eof());
    second->AddNew();
    second->SetValue("Class", "FOOD");
    second->Update();
    EXPECT_EQ(second->RecordCount(), 1);
    second.Close();
    EXPECT_FALSE(CurrentDatabase.IsOpen());
}

TEST_F(TableOpenersTest, AFailedOpenLeavesTheHandlesAsTheyWere) {
    auto t = OpenInventory();
    DatabasePath = FilePath("gone.mdb");
    EXPECT_THROW(OpenSetup(), DbError);
    // The open fails on a path with no file behind it, and the current handles must still name the
    // Inventory table opened before it.
    EXPECT_TRUE(CurrentDatabase == t.db());
    EXPECT_EQ(CurrentRecordset.TableName(), "Inventory");
}

TEST_F(TableOpenersTest, PhraseTablesHoldTheirPhraseColumns) {
    int phraseColumns = 0;
    for (const OpenerCase& c : kOpeners) {
        if (c.file != OpenerCase::Language) continue;
        auto t = c.open();
        EXPECT_EQ(t->RecordCount(), 1) << "the English row";
        EXPECT_EQ(t->FieldName(0), "Language");
        // The first column is Language and holds no phrase, so it is left out of the sum.
        phraseColumns += t->FieldCount() - 1;
    }
    EXPECT_EQ(phraseColumns, 851);
    // Names that repeat across tables are two phrases each.
    auto p2 = OpenPhraseTableP2();
    EXPECT_TRUE(p2->HasField("PC"));
    p2.Close();
    auto pm = OpenPhraseTablePmtoR();
    EXPECT_TRUE(pm->HasField("PC"));
}

}  // namespace
}  // namespace qv
