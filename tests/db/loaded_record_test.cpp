// A record as an editor loaded it, read again as a save would: unchanged,
// changed in any of its parts, or gone.

#include <gtest/gtest.h>

#include "db/loaded_record.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

using test::DataFolderTest;

// Loads records from the coupon tables, lets another write happen, and asks each record whether
// the rows it read still stand in the database. SetUp gives every test two coupons of two lines
// each, so a change to one can be told from a change to the other. A record gathers its parts
// through ReadRows, ReadRow or TakeRow; Now then looks those parts up again in the Database it is
// given and answers Unchanged, Changed or Deleted. A record can also rest on a search that found
// nothing.
class LoadedRecordTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        auto t = OpenCoupons();
        Database& db = t.db();
        // Both tables are emptied first, so the row counts expected below depend only on the rows
        // inserted here.
        db.Execute("DELETE FROM Coupons");
        db.Execute("DELETE FROM CouponLines");
        for (const char* name : {"Lunch Deal", "Other"}) {
            db.Execute("INSERT INTO Coupons (cpnname, cpncode, percentagedscnt) VALUES (?1, ?2, 10)",
                       {name, QStringLiteral("C-%1").arg(name)});
            for (int line = 1; line <= 2; ++line)
                db.Execute("INSERT INTO CouponLines (cpnname, lineNo, lntext) VALUES (?1, ?2, ?3)",
                           {name, line, QStringLiteral("%1 line %2").arg(name).arg(line)});
        }
    }

    // The coupon "Lunch Deal" as the designer loads it: its row, its lines.
    static LoadedRecord Loaded(Database& db) {
        LoadedRecord loaded;
        // The order of the two reads numbers the parts: the coupon's row is Rows(0) and its lines
        // are Rows(1), which the size checks rely on.
        loaded.ReadRows(db, "Coupons", {"cpnname", "cpncode", "percentagedscnt"}, "cpnname = ?1", {"Lunch Deal"});
        loaded.ReadRows(db, "CouponLines", {"lineNo", "lntext"}, "cpnname = ?1", {"Lunch Deal"});
        return loaded;
    }
};

TEST_F(LoadedRecordTest, ARecordReadsAsLoadedUntilAnotherWriteChangesAnyOfItsRows) {
    // Losing a line only makes the record Changed, while losing the coupon's own row makes it
    // Deleted even though its lines remain. Lines written again with equal values still count as
    // Changed: the lines of "Other" hold the higher rowids, so SQLite gives the new rows rowids
    // that the record never saw.
    const struct {
        const char* what;
        const char* meanwhile;
        StoredState state;
    } cases[] = {
        {"nothing written", "", StoredState::Unchanged},
        {"another coupon changed", "UPDATE Coupons SET percentagedscnt = 50 WHERE cpnname = 'Other'",
         StoredState::Unchanged},
        {"written with the values it has", "UPDATE Coupons SET percentagedscnt = 10 WHERE cpnname = 'Lunch Deal'",
         StoredState::Unchanged},
        {"its percentage", "UPDATE Coupons SET percentagedscnt = 15 WHERE cpnname = 'Lunch Deal'",
         StoredState::Changed},
        {"its code in another letter case", "UPDATE Coupons SET cpncode = 'c-Lunch Deal' WHERE cpnname = 'Lunch Deal'",
         StoredState::Changed},
        {"a line's text", "UPDATE CouponLines SET lntext = 'new' WHERE cpnname = 'Lunch Deal' AND lineNo = 2",
         StoredState::Changed},
        {"a line added", "INSERT INTO CouponLines (cpnname, lineNo, lntext) VALUES ('Lunch Deal', 3, 'x')",
         StoredState::Changed},
        {"a line removed", "DELETE FROM CouponLines WHERE cpnname = 'Lunch Deal' AND lineNo = 1",
         StoredState::Changed},
        {"its lines written again in the same order",
         "DELETE FROM CouponLines WHERE cpnname = 'Lunch Deal'; INSERT INTO CouponLines (cpnname, lineNo, lntext) "
         "VALUES ('Lunch Deal', 1, 'Lunch Deal line 1'), ('Lunch Deal', 2, 'Lunch Deal line 2')",
         StoredState::Changed},
        {"the coupon deleted, its lines left", "DELETE FROM Coupons WHERE cpnname = 'Lunch Deal'",
         StoredState::Deleted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = OpenCoupons();
        Database& db = t.db();
        db.BeginTrans();
        const LoadedRecord loaded = Loaded(db);
        EXPECT_EQ(loaded.Rows(0).size(), 1);
        EXPECT_EQ(loaded.Rows(1).size(), 2);
        // An empty statement marks the case in which nothing is written between loading and
        // looking again.
        if (*c.meanwhile) db.Execute(c.meanwhile);
        EXPECT_EQ(loaded.Now(db), c.state);
        db.Rollback();  // the next case starts from the same rows
    }
}

TEST_F(LoadedRecordTest, ARowIsFoundAgainByItsRowidWhateverItsValuesBecome) {
    auto t = OpenCoupons();
    ASSERT_TRUE(t->FindFirst("cpnname = ?1", {"Other"}));
    LoadedRecord loaded;
    loaded.TakeRow(t.rs(), {"cpnname", "percentagedscnt"});
    EXPECT_EQ(loaded.RowId(), t->RowId());
    EXPECT_EQ(loaded.Value("cpnname").toString(), "Other");
    EXPECT_EQ(loaded.Value("percentagedscnt").toDouble(), 10.0);
    EXPECT_FALSE(loaded.Value("cpncode").isValid()) << "a column not read";
    Database& db = t.db();
    EXPECT_EQ(loaded.Now(db), StoredState::Unchanged);
    // A column the record does not hold may change.
    db.Execute("UPDATE Coupons SET cpncode = 'X' WHERE cpnname = 'Other'");
    EXPECT_EQ(loaded.Now(db), StoredState::Unchanged);
    // Another row given its values is not the row loaded.
    db.Execute("UPDATE Coupons SET cpnname = 'Old' WHERE cpnname = 'Other'");
    // The loaded row is renamed rather than deleted before this insert, so its rowid stays taken
    // and the new row must get another one. The new row then has the loaded values, "Other" and
    // 10, under a different rowid.
    db.Execute("INSERT INTO Coupons (cpnname, percentagedscnt) VALUES ('Other', 10)");
    EXPECT_EQ(loaded.Now(db), StoredState::Changed);
    db.Execute("DELETE FROM Coupons WHERE cpnname = 'Old'");
    // A coupon named "Other" still exists here, yet the answer is Deleted, because the row with
    // the loaded rowid is gone.
    EXPECT_EQ(loaded.Now(db), StoredState::Deleted);

    LoadedRecord whole;
    ASSERT_TRUE(t->FindFirst("cpnname = ?1", {"Lunch Deal"}));
    whole.TakeRow(t.rs());
    EXPECT_EQ(whole.Value("cpncode").toString(), "C-Lunch Deal") << "every column";
    // Reading by rowid adds a part to the one TakeRow made and does not replace it, hence the
    // count of two.
    EXPECT_TRUE(whole.ReadRow(db, "Coupons", {"cpnname"}, whole.RowId()));
    EXPECT_EQ(whole.PartCount(), 2);
}

TEST_F(LoadedRecordTest, ANameNoCouponHadIsChangedOnceACouponTakesIt) {
    auto t = OpenCoupons();
    Database& db = t.db();
    LoadedRecord none;
    EXPECT_EQ(none.Now(db), StoredState::Unchanged) << "nothing loaded rests on nothing";
    // A search without a match returns 0 but is still remembered, so the same search finding a row
    // later counts as a change.
    EXPECT_EQ(none.ReadRows(db, "Coupons", {"cpnname"}, "cpnname = ?1", {"Spring"}), 0);
    EXPECT_EQ(none.RowId(), 0);
    EXPECT_EQ(none.Now(db), StoredState::Unchanged);
    db.Execute("INSERT INTO Coupons (cpnname) VALUES ('Spring')");
    EXPECT_EQ(none.Now(db), StoredState::Changed);
}

}  // namespace
}  // namespace qv
