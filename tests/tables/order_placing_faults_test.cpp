// A placement is stored whole or not at all: registers killed at every step
// of storing one and at random moments, and two registers placing lines for
// one table at once.

#include <gtest/gtest.h>

#include <QProcess>

#include "db/database.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

namespace qv {
namespace {

constexpr int kLines = 5;
constexpr double kStock = 1000;

class OrderPlacingFaultsTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        Execute("DELETE FROM TableGrid");
        Execute("INSERT INTO Inventory (ItemID, itemdescription, stock, dtq) VALUES ('PLACED', 'Placed', ?1, 0)",
                {kStock});
    }
    static void Execute(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenInventory();
        t.db().Execute(sql, params);
    }
    static QVariant Value(const QString& sql) {
        auto t = OpenInventory();
        return t.db().SelectValue(sql);
    }
    QProcess::ExitStatus Run(const QStringList& args) {
        QProcess p;
        p.start(HELPER_place_orders, QStringList{Folder(), "12"} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitStatus();
    }
    // Every stored line has its stock taken and no stock is taken for a line
    // that is not there; placements are whole.
    static void ExpectWholePlacements() {
        EXPECT_EQ(Value("PRAGMA integrity_check").toString(), "ok");
        const int rows = Value("SELECT count(*) FROM TableGrid").toInt();
        EXPECT_EQ(rows % kLines, 0) << rows << " lines: a placement was cut";
        EXPECT_EQ(Value("SELECT stock FROM Inventory WHERE ItemID = 'PLACED'").toDouble(), kStock - rows);
        EXPECT_EQ(Value("SELECT count(*) FROM TableGrid WHERE itemno = '1'").toInt(), rows / kLines);
    }
};

TEST_F(OrderPlacingFaultsTest, ARegisterKilledAtAnyStepStoresEachPlacementWholeOrNotAtAll) {
    const struct {
        const char* step;
        int hit;  // over the whole run: placement 2 is lines kLines + 1 ..
        int placed;
    } steps[] = {
        {"stock-taken", 1, 0},
        {"line-appended", 1, 0},
        {"stock-taken", kLines + 1, 1},
        {"line-appended", kLines + 3, 1},
        {"line-appended", 2 * kLines, 1},  // the last line of placement 2, before its commit
        {"stock-taken", 2 * kLines + 1, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.step << " " << s.hit);
        Execute("DELETE FROM TableGrid");
        Execute("UPDATE Inventory SET stock = ?1", {kStock});
        ASSERT_EQ(Run({"3", QString::number(kLines), s.step, QString::number(s.hit)}), QProcess::CrashExit);
        ExpectWholePlacements();
        EXPECT_EQ(Value("SELECT count(*) FROM TableGrid").toInt(), s.placed * kLines);
    }
}

TEST_F(OrderPlacingFaultsTest, ARegisterKilledAtRandomMomentsNeverHalfStoresAPlacement) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_TRUE(
            test::RunKilledAtARandomMoment(HELPER_place_orders, {Folder(), "12", "100000", QString::number(kLines)}));
        ExpectWholePlacements();
    }
}

TEST_F(OrderPlacingFaultsTest, TwoRegistersPlacingForOneTableAtOnceStoreEveryLine) {
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->start(HELPER_place_orders, {Folder(), "12", "10", "10"});
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    EXPECT_EQ(Value("SELECT count(*) FROM TableGrid WHERE \"table\" = '12'").toInt(), 200);
    EXPECT_EQ(Value("SELECT stock FROM Inventory WHERE ItemID = 'PLACED'").toDouble(), kStock - 200);
}

}  // namespace
}  // namespace qv
