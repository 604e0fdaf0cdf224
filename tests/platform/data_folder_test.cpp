// The program's fixed Windows paths land in the data folder; other paths are
// left as they are.

#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace qv {
namespace {

// Checks path mapping in both directions. MapFixedPath turns fixed Windows paths into files of the
// data folder, whatever the case of the pos folder, and FixedPathForm turns files inside that
// folder back into the C:\pos form. Paths that belong to neither come back unchanged.
TEST(DataFolder, FixedPathsMapOntoTheDataFolder) {
    // The closing slash must not show up doubled in the mapped paths.
    SetDataFolder("/srv/register1/");
    struct Case {
        const char* path;
        const char* mapped;
    };
    const Case cases[] = {
        {"C:\\pos\\qv229.mdb", "/srv/register1/qv229.mdb"},
        {"C:\\POS\\tz229.mdb", "/srv/register1/tz229.mdb"},
        {"c:\\Pos\\backup\\qv229.mdb", "/srv/register1/backup/qv229.mdb"},
        {"C:\\BCMM.txt", "/srv/register1/BCMM.txt"},
        {"C:\\POS\\XCResultFile.txt", "/srv/register1/XCResultFile.txt"},
        {"/mnt/shop/qv229.mdb", "/mnt/shop/qv229.mdb"},
        {"D:\\shop\\qv229.mdb", "D:\\shop\\qv229.mdb"},
        {"none", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(MapFixedPath(c.path), c.mapped) << c.path;
}

TEST(DataFolder, APathInsideTheDataFolderIsKeptInTheFixedForm) {
    SetDataFolder("/srv/register1");
    struct Case {
        const char* path;
        const char* kept;
    };
    // The name with a backslash is kept, because mapping back would read the backslash as a folder
    // separator.
    const Case cases[] = {
        {"/srv/register1/qv229.mdb", "C:\\pos\\qv229.mdb"},
        {"/srv/register1//sub/./shared.mdb", "C:\\pos\\sub\\shared.mdb"},
        {"/srv/register10/qv229.mdb", "/srv/register10/qv229.mdb"},  // another folder that begins alike
        {"/srv/register1", "/srv/register1"},
        {"/srv/register1/odd\\name.mdb", "/srv/register1/odd\\name.mdb"},
        {"/mnt/shop/qv229.mdb", "/mnt/shop/qv229.mdb"},
        {"qv229.mdb", "qv229.mdb"},
        {"C:\\pos\\qv229.mdb", "C:\\pos\\qv229.mdb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedPathForm(c.path), c.kept) << c.path;
        // A changed path must map back to the same file, with "//sub/./" tidied to "/sub/".
        if (QString(c.kept) != c.path) {
            EXPECT_EQ(MapFixedPath(c.kept), QDir::cleanPath(c.path)) << c.path;
        }
    }
}

}  // namespace
}  // namespace qv
