// An import stores each sheet row whole (its item, its class and its
// supplier) or not at all: a register killed at random moments while it
// imports, and two registers importing one workbook at once.

#include <gtest/gtest.h>

#include <QProcess>

#include "db/database.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "support/test_workbooks.h"

namespace qv {
namespace {

constexpr int kRows = 1200;

class InventoryImportFaultsTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Every row names an item, a class and a supplier of its own.
        test::SheetCells cells;
        cells[{1, 1}] = QStringLiteral("Item ID");
        for (int n = 1; n <= kRows; ++n) {
            cells[{n + 1, 1}] = QStringLiteral("NEW%1").arg(n);
            cells[{n + 1, 2}] = QStringLiteral("Caf\u00e9 %1").arg(n);
            cells[{n + 1, 6}] = QStringLiteral("C%1").arg(n);
            cells[{n + 1, 8}] = double(n % 20);
            cells[{n + 1, 10}] = QStringLiteral("w%1").arg(n);
            cells[{n + 1, 13}] = QStringLiteral("S%1").arg(n);
        }
        cells[{kRows + 2, 1}] = QStringLiteral("END");
        workbook_ = test::WriteWorkbook(test::WorkbookForm::Xls, cells, Folder(), QStringLiteral("items.xls"));
        ASSERT_FALSE(workbook_.isEmpty());
    }
    static QVariant Value(const QString& sql) {
        auto t = OpenInventory();
        return t.db().SelectValue(sql);
    }
    // Each stored item has its class and its supplier, and no class or
    // supplier is there without its item; no item is there twice.
    static int ExpectWholeRows() {
        EXPECT_EQ(Value("PRAGMA integrity_check").toString(), "ok");
        const int items = Value("SELECT count(*) FROM Inventory WHERE ItemID LIKE 'NEW%'").toInt();
        EXPECT_EQ(Value("SELECT count(DISTINCT ItemID) FROM Inventory WHERE ItemID LIKE 'NEW%'").toInt(), items);
        EXPECT_EQ(Value("SELECT count(*) FROM Markup WHERE Class GLOB 'C[0-9]*'").toInt(), items);
        EXPECT_EQ(Value("SELECT count(*) FROM Supplier WHERE supplierid GLOB 'S[0-9]*'").toInt(), items);
        EXPECT_EQ(Value("SELECT count(*) FROM Inventory i WHERE ItemID LIKE 'NEW%' AND ("
                        "NOT EXISTS (SELECT 1 FROM Markup m WHERE m.Class = i.Class) OR "
                        "NOT EXISTS (SELECT 1 FROM Supplier s WHERE s.supplierid = i.supplierid))")
                      .toInt(),
                  0);
        return items;
    }
    static void Clear() {
        auto t = OpenInventory();
        t.db().Execute("DELETE FROM Inventory WHERE ItemID LIKE 'NEW%'");
        t.db().Execute("DELETE FROM Markup WHERE Class GLOB 'C[0-9]*'");
        t.db().Execute("DELETE FROM Supplier WHERE supplierid GLOB 'S[0-9]*'");
    }
    QString workbook_;
};

// The import commits its rows in batches of this many.
constexpr int kBatch = 250;

TEST_F(InventoryImportFaultsTest, ARegisterKilledInsideARowKeepsTheBatchesBeforeWhole) {
    const struct {
        const char* step;
        int hit;
        int stored;
    } steps[] = {
        {"item-stored", 1, 0},
        {"row-stored", kBatch, 0},  // the batch's last row, before its commit
        {"item-stored", kBatch + 1, kBatch},
        {"item-stored", 2 * kBatch + 7, 2 * kBatch},
        {"row-stored", kRows, kRows / kBatch * kBatch},  // the last row, before the last commit
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.step << " " << s.hit);
        Clear();
        QProcess p;
        p.start(HELPER_import_workbook, {Folder(), workbook_, s.step, QString::number(s.hit)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(ExpectWholeRows(), s.stored);
    }
}

TEST_F(InventoryImportFaultsTest, ARegisterKilledAtRandomMomentsLeavesEachRowWholeOrAbsent) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        Clear();
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_import_workbook, {Folder(), workbook_}));
        ExpectWholeRows();
    }
}

// Each waits for its turn at the file while the other's batches go in, as
// a sale waits during an import. On a machine so slow that the other's
// batch holds the file past the busy timeout, a register may stop with the
// "in use" message instead: then it has written no half row, and the other
// register's import is whole.
TEST_F(InventoryImportFaultsTest, TwoRegistersImportingOneWorkbookAtOnceStoreEachItemOnce) {
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->start(HELPER_import_workbook, {Folder(), workbook_});
    int finished = 0;
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(-1));
        const QString told = QString::fromUtf8(p->readAllStandardError());
        if (p->exitCode() == 0) {
            ++finished;
            continue;
        }
        EXPECT_EQ(p->exitCode(), 1) << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String("is in use by another register")) &&
                    told.contains(QLatin1String("Try again.")))
            << told.toStdString();
    }
    EXPECT_GE(finished, 1);
    EXPECT_EQ(ExpectWholeRows(), kRows);
}

}  // namespace
}  // namespace qv
