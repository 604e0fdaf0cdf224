// Files of an earlier build, the register's own and the shared one, get
// today's indexes when the register starts.

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/screen_fixture.h"

namespace qv {
namespace {

class IndexChangeOverTest : public test::ScreenTest {
protected:
    // The item numbers indexed by the program's own function, as an earlier
    // build left them; the program's connection has that function.
    static void MakeEarlierBuilds(const QString& path) {
        auto h = OpenDatabase(path);
        for (const schema::Index& index : schema::MainIndexList())
            h.db().Execute(QStringLiteral("DROP INDEX \"%1\"").arg(index.name));
        h.db().Execute(R"(CREATE INDEX "Inventory_ItemID_key" ON "Inventory"(qv_key("ItemID")))");
    }
    static QStringList Indexes(const QString& path) {
        auto h = OpenDatabase(path);
        QStringList names;
        for (const auto& row :
             h.db().SelectRows("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"))
            names << row.at(0).toString();
        return names;
    }
};

TEST_F(IndexChangeOverTest, BothFilesAreChangedOverAtStartUp) {
    const QString shared = FilePath("shared.mdb");
    CreateDatabaseFile(shared, schema::MainTables(), schema::MainIndexes());
    const QString local = QString::fromLatin1(LocalDatabaseFile);
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("databasepath", shared);
        t->Update();
    }
    MakeEarlierBuilds(local);
    MakeEarlierBuilds(shared);

    test::StartMainScreenWithoutPasswords();

    QStringList expected;
    for (const schema::Index& index : schema::MainIndexList()) expected << index.name;
    expected.sort();
    EXPECT_EQ(Indexes(local), expected);
    EXPECT_EQ(Indexes(shared), expected);
    EXPECT_EQ(DatabasePath, shared);
}

}  // namespace
}  // namespace qv
