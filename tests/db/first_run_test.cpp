// A register's first start: every table with its seed rows, private files,
// and nothing touched when the files are already there.

#include "db/first_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/installation_settings.h"
#include "ui/reset_globals.h"

namespace qv {
namespace {

// Runs the setup of a data folder against a path that does not exist yet and checks what it leaves
// on disk and in the tables. The fixture performs that first start before each test, so a test
// body begins with a filled folder and open connections are its own affair. Two tests then call
// InitialiseDataFolder a second time, after changing contents or permissions, to show that it
// keeps what it finds.
class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloseAllConnections();
        ResetGlobals();
        ASSERT_TRUE(dir_.isValid());
        // QTemporaryDir has already made its own directory, so a child path is used; the folder's
        // mode checked later is then the one setup gave it.
        folder_ = dir_.path() + "/register";  // not there yet
        SetDataFolder(folder_);
        InitialiseDataFolder();
    }
    // Runs before dir_ is destroyed, so the connections are closed before the folder is deleted.
    void TearDown() override { CloseAllConnections(); }

    QTemporaryDir dir_;
    QString folder_;
};

// Masks off the file type, so a regular file's 0100600 comes back as 0600. A failed stat gives -1,
// which equals no expected mode.
int ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

TEST_F(FirstRunTest, FilesAreMadePrivate) {
    for (const char* name : {"qv229.mdb", "tz229.mdb", "quorvel.ini"}) {
        SCOPED_TRACE(name);
        const QString file = folder_ + "/" + name;
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(ModeOf(file), 0600);
    }
    EXPECT_EQ(ModeOf(folder_), 0700);
    EXPECT_FALSE(QFile::exists(folder_ + "/qv229.mdb.new"));
    EXPECT_TRUE(QFileInfo(folder_ + "/print").isDir());
    QSettings ini(InstallationSettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("database/password").toString(), "kd574");
    EXPECT_EQ(MainDatabasePassword(), "kd574");
    EXPECT_EQ(LanguageDatabasePassword(), "wz806");
}

TEST_F(FirstRunTest, EveryMainTableIsThereWithItsColumnsAndSeedRows) {
    for (const schema::Table& table : schema::MainTables()) {
        SCOPED_TRACE(table.name.toStdString());
        auto t = OpenTable(LocalDatabaseFile, table.name);
        // Must hold before the loop below, which reads fields by position and so checks column
        // order too.
        ASSERT_EQ(t->FieldCount(), table.columns.size());
        for (int i = 0; i < table.columns.size(); ++i) EXPECT_EQ(t->FieldName(i), table.columns.at(i).name);
        ASSERT_EQ(t->RecordCount(), table.seedRows.size());
        // Rows are compared in stored order, as text, and only in the columns the seed row names.
        for (const QVariantMap& seed : table.seedRows) {
            for (auto it = seed.constBegin(); it != seed.constEnd(); ++it)
                EXPECT_EQ(t->Text(it.key()), it.value().toString()) << qPrintable(it.key());
            t->MoveNext();
        }
    }
}

TEST_F(FirstRunTest, AFreshRegisterStartsWithTheValuesTheProgramNeeds) {
    struct Case {
        const char* table;
        const char* field;
        QVariant value;
    };
    // Written out as literals, not taken from the schema: the test above would follow a changed
    // seed row, this one fails.
    const Case cases[] = {
        {"Setup", "Managerpass", "468"},
        {"Setup", "databasepath", "C:\\pos\\qv229.mdb"},
        {"Setup", "dbver", 2.2997},
        {"Setup", "invnum", 0},
        {"Setup", "Language", "English"},
        {"Setup", "tax2", "none"},
        {"Setup", "AutoComplete", 1},
        {"Setup6", "PostTaxInsertion", 1},
        {"Setup6", "ReceiptFontName", "Arial"},
        {"Floor", "t54", "none"},
        {"Floor", "b13", "none"},
        {"CashBalance", "coin4", "0.25"},
        {"CashBalance", "bill7", "100"},
        {"MainSubMenuButtons", "button8", "Sub Menu 8"},
        {"SubMenuButtons", "button1", "Sub Menu 1"},
        {"Setup4", "button24", "Button24"},
        {"Setup5", "bp24", "none"},
        {"Coupons", "cpnname", "Example Coupon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        auto t = OpenTable(LocalDatabaseFile, c.table);
        ASSERT_FALSE(t->Eof());
        EXPECT_EQ(t->Value(c.field), c.value);
    }
    auto lines = OpenCouponLines();
    EXPECT_EQ(lines->RecordCount(), 2);
    // This table exists but is empty, while the two below must not exist at all.
    auto accounting = OpenTable(LocalDatabaseFile, "AccountingTemp");
    EXPECT_TRUE(accounting->Eof());
    for (const char* transient : {"AccountingTemp2", "SalesGridTemp"})
        EXPECT_THROW(OpenTable(LocalDatabaseFile, transient), DbError);
}

TEST_F(FirstRunTest, ASecondStartLeavesTheFilesAlone) {
    {
        // The inner block releases the recordset before the connections are closed.
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CompanyName", "Harbour Grill");
        t->Update();
    }
    // The temporary QSettings writes its change out when destroyed at the end of this statement,
    // so the second start reads the new value.
    QSettings(InstallationSettingsFile(), QSettings::IniFormat).setValue("database/password", "changed");
    CloseAllConnections();
    InitialiseDataFolder();
    auto t = OpenLocalSetup();
    EXPECT_EQ(t->Text("CompanyName"), "Harbour Grill");
    // A second seeding would show up here as an extra row.
    EXPECT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(MainDatabasePassword(), "changed");
}

TEST_F(FirstRunTest, ExistingFilesKeepThePermissionsTheirOwnerGave) {
    CloseAllConnections();
    // Each mode differs from what a first start gives. For the ini file, owner read 0400, owner
    // write 0200 and group read 0040 add up to 0640.
    const struct {
        QString path;
        QFileDevice::Permissions mode;
        int expected;
    } kept[] = {
        {folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup,
         0550},
        {folder_ + "/quorvel.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, 0640},
        {folder_ + "/print",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
             QFileDevice::ExeOther,
         0705},
    };
    // Goes backwards so that the folder, listed first, loses its write bit only after the paths
    // inside it are set.
    for (auto it = std::rbegin(kept); it != std::rend(kept); ++it) QFile::setPermissions(it->path, it->mode);
    InitialiseDataFolder();
    for (const auto& k : kept) EXPECT_EQ(ModeOf(k.path), k.expected) << qPrintable(k.path);
    // Deleting entries needs write permission on their folder, so it is restored for
    // QTemporaryDir's clean-up. The checks above use EXPECT, so a mismatch still reaches this
    // line.
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace qv
