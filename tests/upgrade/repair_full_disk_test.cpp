// Repair Database on a disk too full to keep the damaged file beside the one
// built anew: told as a full disk, with what it needs, what is free and the
// damaged files earlier repairs kept there; nothing changed and nothing left
// behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "db/database.h"
#include "db/file_check.h"
#include "support/damaged_pages.h"
#include "support/data_folder_fixture.h"
#include "support/small_disk.h"

namespace qv {
namespace {

class RepairFullDiskTest : public test::DataFolderTest {};

qint64 Items(const QString& file) {
    return OpenDatabase(file).db().SelectValue("SELECT count(*) FROM Inventory NOT INDEXED").toLongLong();
}

TEST_F(RepairFullDiskTest, AKeptCopyThatDoesNotFitIsToldAsAFullDiskAndNothingIsChanged) {
    const QString data = MakeRegister("register");
    const QString source = FilePath("source.mdb");
    CloseAllConnections();
    ASSERT_TRUE(QFile::copy(data + "/qv229.mdb", source));
    OpenDatabase(source).db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO Inventory (ItemID, itemdescription, stock) SELECT 'S' || i, 'Soup number ' || i, i FROM n");
    const qint64 items = Items(source);
    CloseAllConnections();
    ASSERT_TRUE(test::ZeroTreePageHeader(source, "Inventory_ItemID_upper", test::TreePage::kRoot));
    ASSERT_FALSE(DatabaseDamage(source).isEmpty());

    const QString disk = FilePath("disk");
    const QString file = disk + "/qv229.mdb";
    const QString after = FilePath("after.mdb");
    // The file, a copy an earlier repair kept, and room for the file built
    // anew but not for the copy of the damaged one as well.
    const QString script =
        QStringLiteral(
            "cp %1 %2 && cp %1 %2.damaged || exit 2\n"
            "size=$(stat -c %s %2)\n"
            "free=$(df -B1 --output=avail %3 | tail -1)\n"
            "fallocate -l $((free - size * 3 / 2)) %3/filler || exit 3\n"
            "%4 %5 %2\n"
            "echo \"STATUS $?\"\n"
            "ls -A %3\n"
            "cp %2 %6\n")
            .arg(test::ShellQuoted(source), test::ShellQuoted(file), test::ShellQuoted(disk),
                 test::ShellQuoted(HELPER_repair_database), test::ShellQuoted(data), test::ShellQuoted(after));
    const test::SmallDiskRun run = test::RunOnSmallDisk(disk, 32 << 20, script);
    if (!run.mounted) GTEST_SKIP() << "no small disk can be mounted here: " << run.err.toStdString();
    ASSERT_TRUE(run.out.contains("STATUS 0")) << run.out.toStdString() << run.err.toStdString();

    const QRegularExpression told(
        "MSGBOX Damaged database: The database file \"" + QRegularExpression::escape(file) +
        "\" was built anew from its tables, but the damaged file could not be kept beside it: the disk it is on is "
        "full\\. Building the file anew needs ([0-9.]+) MB free there; ([0-9.]+) MB are free\\. Damaged files kept by "
        "earlier repairs there: \"" +
        QRegularExpression::escape(file + ".damaged") +
        "\"\\. Free space on that disk \\(move or delete files that are not needed there\\), then try again\\.\n"
        "Nothing was repaired\\.\n");
    const QRegularExpressionMatch m = told.match(run.out);
    ASSERT_TRUE(m.hasMatch()) << run.out.toStdString();
    const double needs = m.captured(1).toDouble(), free = m.captured(2).toDouble();
    const double size = double(QFileInfo(source).size()) / 1e6;
    EXPECT_GT(needs, free);
    EXPECT_GE(needs, size) << "at least the copy";
    EXPECT_LE(needs, 2.1 * size) << "at most the copy and the file built anew";
    EXPECT_FALSE(run.out.contains("Operation completed!")) << "the run stops there";

    // Nothing left behind: no file built anew, no half copy, no log.
    QStringList left = run.out.section("STATUS 0\n", 1).split('\n', Qt::SkipEmptyParts);
    left.sort();
    EXPECT_EQ(left, (QStringList{"filler", "qv229.mdb", "qv229.mdb.damaged"}));
    // The file as it was: still damaged, every row there.
    EXPECT_FALSE(DatabaseDamage(after).isEmpty());
    EXPECT_EQ(Items(after), items);
}

}  // namespace
}  // namespace qv
