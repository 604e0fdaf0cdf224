// Repair Database over a busy shop's shared file: 100,000 items (with
// accented names), 200,000 invoices, 1,000,000 invoice lines, 1,000
// duplicated keys spread over the five keyed tables and 2,000 page rows with
// gaps, vanished sub-menus and sub-menus without pages; and over a year's
// database of a shop with 1,000 items (the file of quorvel-fill --items 1000
// --year-of-sales) as the register's only file, as it is and with the header
// of an index page overwritten (the file is built anew from its tables).
// Messages are answered at once. Each run starts from a fresh copy of the
// files, with no connection open. Targets:
//   the whole repair run: 15 s
//   RemoveDuplicateKeys on that Cross alone (the other keyed tables empty): 6 s
//   the year's database with the damaged index page: 10 s
//   build/bench/bench_repair

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "db/sample_inventory.h"
#include "db/schema.h"
#include "offscreen_main.h"
#include "sample_shops.h"
#include "support/damaged_pages.h"
#include "reports/sample_sales.h"
#include "upgrade/repair_phases.h"
#include "upgrade/upgrade_openers.h"

namespace {

const char* const kPageTables[] = {"Setup2", "Setup3", "Setup4", "Setup5"};

struct Shop {
    QTemporaryDir dir;
    QString local, shared, crossOnly;

    Shop() {
        StartQuietDataFolder(dir.path());
        local = qv::MapFixedPath(QString::fromLatin1(qv::LocalDatabaseFile));
        shared = dir.path() + QStringLiteral("/shared.mdb");
        FillBusyShopFile(shared);
        {
            qv::DbHandle h = qv::OpenDatabase(shared);
            qv::Database& db = h.db();
            db.BeginTrans();
            // 200 duplicated keys in each table, some items in other letter case.
            db.Execute("INSERT INTO Inventory SELECT * FROM Inventory WHERE rowid % 500 = 0");
            db.Execute("UPDATE Inventory SET ItemID = lower(ItemID) WHERE rowid > 100000 AND rowid % 2 = 0");
            for (int copy = 0; copy < 50; ++copy) db.Execute("INSERT INTO Markup SELECT * FROM Markup WHERE rowid <= 4");
            db.Execute("INSERT INTO Customer SELECT * FROM Customer WHERE rowid % 10 = 0");
            db.Execute("INSERT INTO \"Cross\" SELECT * FROM \"Cross\" WHERE rowid % 5000 = 0");
            db.Execute("INSERT INTO Invoice SELECT * FROM Invoice WHERE rowid % 1000 = 0");
            // 500 rows in each page table: 100 sub-menus, 80 of them on tabs,
            // pages numbered with gaps.
            for (const char* table : kPageTables) {
                db.Execute(QStringLiteral("DELETE FROM %1").arg(table));
                for (int menu = 0; menu < 100; ++menu)
                    for (int page = 0; page < 5; ++page)
                        db.Execute(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, ?2)").arg(table),
                                   {QStringLiteral("Menü %1").arg(menu), 1 + page * (1 + menu % 3)});
            }
            db.CommitTrans();
        }
        for (const QString& file : {local, shared}) {
            qv::DbHandle h = qv::OpenDatabase(file);
            const char* table = file == local ? "MainSubMenuButtons" : "SubMenuButtons";
            h.db().Execute(QStringLiteral("DELETE FROM %1").arg(table));
            for (int row = 0; row < 11; ++row) {
                QVariantList names;
                for (int slot = 0; slot < 8; ++slot) names << QStringLiteral("Menü %1").arg(row * 8 + slot);
                h.db().Execute(QStringLiteral("INSERT INTO %1 (button1, button2, button3, button4, button5, button6, "
                                              "button7, button8) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                                   .arg(table),
                               names);
            }
        }
        qv::CloseAllConnections();
        crossOnly = dir.path() + QStringLiteral("/cross.mdb");
        QFile::copy(shared, crossOnly);
        {
            qv::DbHandle h = qv::OpenDatabase(crossOnly);
            h.db().Execute("DELETE FROM Inventory; DELETE FROM Markup; DELETE FROM Customer; DELETE FROM Invoice");
        }
        for (const QString& file : {local, shared, crossOnly}) {
            QFile::remove(file + ".start");
            QFile::copy(file, file + ".start");
        }
        qv::CloseAllConnections();
    }

    // The files as they were made, and no connection open.
    void Restore(const QStringList& files) {
        qv::CloseAllConnections();
        for (const QString& file : files) {
            for (const char* end : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(end));
            QFile::copy(file + ".start", file);
        }
    }
};

// The rows of the five keyed tables.
qint64 KeyedRows(const QString& file) {
    qv::DbHandle h = qv::OpenDatabase(file);
    return h.db()
        .SelectValue("SELECT (SELECT count(*) FROM Inventory) + (SELECT count(*) FROM Markup) + "
                     "(SELECT count(*) FROM Customer) + (SELECT count(*) FROM \"Cross\") + (SELECT count(*) FROM Invoice)")
        .toLongLong();
}

Shop& TheShop() {
    static Shop shop;
    return shop;
}

void BM_RepairRun(benchmark::State& state) {
    Shop& shop = TheShop();
    qv::SetDataFolder(shop.dir.path());
    qv::DatabasePath = shop.shared;
    for (auto _ : state) {
        state.PauseTiming();
        shop.Restore({shop.local, shop.shared});
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        qv::RepairDatabase();
    }
    const QList<qv::MsgBoxRecord> shown = qv::RecordedMsgBoxes();
    if (shown.isEmpty() || shown.last().prompt != QLatin1String("Operation completed!"))
        state.SkipWithError("the repair did not complete");
    state.counters["rows removed"] = double(KeyedRows(shop.shared + ".start") - KeyedRows(shop.shared));
}
BENCHMARK(BM_RepairRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RemoveDuplicateKeysCross(benchmark::State& state) {
    Shop& shop = TheShop();
    for (auto _ : state) {
        state.PauseTiming();
        shop.Restore({shop.crossOnly});
        state.ResumeTiming();
        qv::DbHandle h = qv::OpenDatabase(shop.crossOnly);
        qv::RemoveDuplicateKeys(h.db());
    }
    qv::DbHandle h = qv::OpenDatabase(shop.crossOnly);
    state.counters["lines"] = h.db().SelectValue("SELECT count(*) FROM \"Cross\"").toDouble();
}
BENCHMARK(BM_RemoveDuplicateKeysCross)->Unit(benchmark::kMillisecond)->Iterations(3);

struct YearShop {
    QTemporaryDir dir;
    QString file;

    YearShop() {
        StartQuietDataFolder(dir.path());
        qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
        qv::FillSampleInventory(1000);
        {
            auto t = qv::OpenSetup6();
            if (!t->Eof()) qv::PostTaxMode = t->YesNo(QStringLiteral("PostTaxInsertion"));
        }
        qv::FillSampleSales();
        qv::CloseAllConnections();
        file = qv::MapFixedPath(QString::fromLatin1(qv::LocalDatabaseFile));
        QFile::copy(file, file + ".start");
        QFile::copy(file, file + ".damaged-start");
        // The header of an index page overwritten, as a disk that failed there would.
        qv::test::OverwriteLastLeafPage(file + ".damaged-start", "Inventory_ItemID_upper", 0);
    }
};

YearShop& TheYearShop() {
    static YearShop shop;
    return shop;
}

// The whole run on the year's file as it is (0) and with a damaged index
// page (1).
void BM_RepairRunOfAYearsDatabase(benchmark::State& state) {
    YearShop& shop = TheYearShop();
    qv::SetDataFolder(shop.dir.path());
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    const bool damaged = state.range(0) == 1;
    state.counters["MB"] = double(QFileInfo(shop.file + ".start").size()) / 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        qv::CloseAllConnections();
        for (const char* end : {"", "-wal", "-shm", ".damaged"}) QFile::remove(shop.file + QLatin1String(end));
        QFile::copy(shop.file + (damaged ? ".damaged-start" : ".start"), shop.file);
        qv::ClearRecordedMsgBoxes();
        state.ResumeTiming();
        qv::RepairDatabase();
    }
    const QList<qv::MsgBoxRecord> shown = qv::RecordedMsgBoxes();
    if (shown.size() != (damaged ? 3 : 2) || shown.last().prompt != QLatin1String("Operation completed!"))
        state.SkipWithError("the repair did not complete as it should");
}
BENCHMARK(BM_RepairRunOfAYearsDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
