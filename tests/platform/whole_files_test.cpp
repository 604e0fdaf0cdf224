// Documents for people written whole: a register killed at any moment while
// it prints to a PDF file or exports a workbook leaves no file under a
// document's name that is not complete, and what is written is its owner's
// alone.

#include "platform/whole_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include "platform/data_folder.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

namespace qv {
namespace {

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF ends with its trailer; a workbook (a zip archive) with its
// directory's end record.
bool Whole(const QString& path) {
    const QByteArray bytes = Read(path);
    if (path.endsWith(".pdf")) return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    return bytes.size() >= 22 && bytes.mid(bytes.size() - 22, 4) == QByteArray("PK\x05\x06", 4);
}

class WholeFilesTest : public test::DataFolderTest {};

TEST_F(WholeFilesTest, AWriterKilledAtAnyMomentLeavesNoDocumentCutShort) {
    const struct {
        const char* kind;
        QString folder;
        const char* pattern;
        int runs;
    } cases[] = {
        {"page", PrintFolder(), "*.pdf", 20},
        {"roll", PrintFolder(), "*.pdf", 8},
        {"workbook", ExportFolder(), "*.xlsx", 8},
        {"stream", ExportFolder(), "*.xlsx", 8},
        {"labels", PrintFolder(), "*.pdf", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QDir(c.folder).removeRecursively();
        for (int run = 0; run < c.runs; ++run) {
            ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_write_document, {Folder(), c.kind}));
            for (const QString& name : QDir(c.folder).entryList({c.pattern}, QDir::Files))
                EXPECT_TRUE(Whole(c.folder + "/" + name)) << name.toStdString() << " is cut short";
        }
        EXPECT_LT(QDir(c.folder).entryList({c.pattern}, QDir::Files).size(), c.runs)
            << "no run was killed before its document was whole: the test shows nothing";

        // Left alone, the writer makes one whole document more, its owner's only.
        const QStringList before = QDir(c.folder).entryList({c.pattern}, QDir::Files);
        QProcess p;
        p.start(HELPER_write_document, {Folder(), c.kind});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QStringList after = QDir(c.folder).entryList({c.pattern}, QDir::Files);
        for (const QString& name : before) after.removeOne(name);
        ASSERT_EQ(after.size(), 1);
        EXPECT_TRUE(Whole(c.folder + "/" + after.first()));
        EXPECT_EQ(Mode(c.folder + "/" + after.first()), 0600);
        EXPECT_EQ(Mode(c.folder), 0700) << "a folder made for the documents";
    }
}

// The merge file keeps its one name: a killed writer leaves the file of a
// pass before it (or none), never part of one, and its UTF-8 copy the same.
TEST_F(WholeFilesTest, AMergeFileIsReplacedWholeOrNotAtAll) {
    const QString merge = Folder() + "/CMM.txt", companion = Folder() + "/.CMM.txt.utf-8";
    // The pass that wrote the file when each of its lines ends with CR LF,
    // it has the header and 6,000 records, and every record is of one pass;
    // else 0.
    const auto pass = [](const QString& path) {
        QList<QByteArray> lines = Read(path).split('\n');
        if (lines.size() != 6002 || !lines.takeLast().isEmpty()) return 0;
        lines.removeFirst();
        for (QByteArray& line : lines) {
            if (!line.endsWith('\r')) return 0;
            line.chop(1);
        }
        const QByteArray mark = lines.first().mid(lines.first().lastIndexOf(" pass "));
        for (const QByteArray& line : lines)
            if (!line.endsWith(mark)) return 0;
        return mark.mid(6).toInt();
    };
    bool cutShort = false;
    for (int run = 0; run < 10; ++run) {
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_write_document, {Folder(), "merge"}));
        for (const QString& path : {merge, companion})
            if (QFileInfo::exists(path)) {
                EXPECT_GT(pass(path), 0) << "run " << run << " " << path.toStdString();
            }
        cutShort = cutShort || pass(merge) < 30;
    }
    EXPECT_TRUE(cutShort) << "no run was killed before its last pass: the test shows nothing";

    QProcess p;
    p.start(HELPER_write_document, {Folder(), "merge"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    for (const QString& path : {merge, companion}) {
        EXPECT_EQ(pass(path), 30) << path.toStdString();
        EXPECT_EQ(Mode(path), 0600) << path.toStdString();
    }
    EXPECT_TRUE(Read(merge).startsWith("Contact_Name\tCity\tLine\r\n?ukasz Dvo?\xE1k\tH\xE0 N?i\t"))
        << "Windows-1252, as word processors read it";
}

TEST_F(WholeFilesTest, ANameIsNeverTakenFromAnotherFile) {
    const QString folder = FilePath("out");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    QFile taken(folder + "/report.txt");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("someone else's");
    taken.close();

    PendingFile file(folder);
    ASSERT_TRUE(file.Ready());
    file.Device().write("ours");
    const QString path = file.Publish([](int n) { return n == 1 ? QString("report.txt") : QString("report-%1.txt").arg(n); });
    EXPECT_EQ(path, folder + "/report-2.txt");
    EXPECT_EQ(Read(path), "ours");
    EXPECT_EQ(Read(folder + "/report.txt"), "someone else's");
    EXPECT_EQ(Mode(folder), 0755) << "a folder that was there keeps its permissions";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

TEST_F(WholeFilesTest, AnUnfinishedFileGoesAndOnlyOldLeftoversAreCleared) {
    const QString folder = FilePath("out");
    {
        PendingFile file(folder);
        ASSERT_TRUE(file.Ready());
        file.Device().write("half");
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // What killed writers left: one a day old, one just begun elsewhere.
    const auto leave = [&](const QString& name, const QDateTime& when) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
        f.flush();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    leave(".writing-old123", QDateTime::currentDateTime().addDays(-1));
    leave(".writing-new456", QDateTime::currentDateTime());
    PendingFile file(folder);
    EXPECT_FALSE(QFileInfo::exists(folder + "/.writing-old123"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/.writing-new456"));
}

TEST_F(WholeFilesTest, AFolderThatCannotBeMadeGivesNoFile) {
    QFile blocker(FilePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PendingFile file(FilePath("blocked/out"));
    EXPECT_FALSE(file.Ready());
    EXPECT_TRUE(file.Publish([](int) { return QString("x"); }).isEmpty());
}

}  // namespace
}  // namespace qv
