/*
 * Gives each test its own copy of a data folder that is built once per process. Set-up copies the
 * template, points the program at the copy and resets the globals; tear-down resets them again and
 * closes the connections before the temporary directory goes.
 */
#include "support/data_folder_fixture.h"

#include <QDir>
#include <QFile>

#include "db/database.h"
#include "db/first_run.h"
#include "db/schema.h"
#include "platform/data_folder.h"
#include "ui/reset_globals.h"

namespace qv::test {
namespace {

// The first test of a run builds the files once; later tests copy them.
const QString& TemplateFolder() {
    static QTemporaryDir dir;
    // The static initialiser runs on the first call only, and leaves the program's data folder set
    // to the template.
    static const bool made = [] {
        SetDataFolder(dir.path());
        InitialiseDataFolder();
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

void CopyFolder(const QString& from, const QString& to) {
    QDir source(from);
    for (const QFileInfo& fi : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir()) {
            QDir().mkpath(target);
            // The target directory is made first, since copying a file does not create its parent.
            CopyFolder(fi.filePath(), target);
        } else {
            QFile::copy(fi.filePath(), target);
        }
    }
}

}  // namespace

void DataFolderTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    CloseAllConnections();
    const QString& tmpl = TemplateFolder();
    // Closes what building the template may have opened, before its files are copied.
    CloseAllConnections();
    CopyFolder(tmpl, dir_.path());
    // Has to come after the template call, which may have pointed the data folder elsewhere.
    SetDataFolder(dir_.path());
    ResetGlobals();
}

QString DataFolderTest::MakeRegister(const QString& name) {
    const QString dir = FilePath(name);
    QDir().mkpath(dir);
    SetDataFolder(dir);
    InitialiseDataFolder();
    CloseAllConnections();
    return dir;
}

QString DataFolderTest::MakeSharedFile() {
    const QString path = FilePath(QStringLiteral("shared.mdb"));
    CreateDatabaseFile(path, schema::MainTables(), schema::MainIndexes());
    auto db = OpenDatabase(path);
    // The row is added only where the new file has none, so there are never two.
    if (!db.db().SelectValue(QStringLiteral("SELECT count(*) FROM Setup")).toInt())
        db.db().Execute(QStringLiteral("INSERT INTO Setup (invnum, CustNum) VALUES (0, 0)"));
    CloseAllConnections();
    return path;
}

void DataFolderTest::TearDown() {
    ResetGlobals();
    CloseAllConnections();
}

}  // namespace qv::test
