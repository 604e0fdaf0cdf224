// A register killed while the translation editor saves: the language file
// holds the language whole from one save, or not at all.

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/schema.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

namespace qv {
namespace {

class LanguageProcessesTest : public test::DataFolderTest {};

TEST_F(LanguageProcessesTest, ARegisterKilledWhileSavingLeavesTheLanguageOfOneSave) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_language_saver, {Folder(), "400"}));
        auto f = OpenDatabase(LanguageDatabaseFile);
        EXPECT_EQ(f.db().SelectValue("PRAGMA integrity_check").toString(), "ok");
        // Every phrase of every table's row of the language, as one list.
        QStringList phrases;
        int rows = 0;
        for (const QString& table : schema::PhraseTableNames()) {
            const auto found = f.db().SelectRows(
                "SELECT * FROM " + schema::Quoted(table) + R"( WHERE "Language" = 'Killed')");
            rows += found.size();
            ASSERT_LE(found.size(), 1) << table.toStdString();
            for (const QVariantList& row : found)
                for (int i = 1; i < row.size(); ++i) phrases << row.at(i).toString();
        }
        if (rows == 0) continue;  // killed in its first save
        EXPECT_EQ(rows, 28);
        ASSERT_EQ(phrases.size(), 851);
        EXPECT_EQ(phrases.count(phrases.first()), 851) << "phrases of two saves: " << phrases.first().toStdString();
    }
}

}  // namespace
}  // namespace qv
