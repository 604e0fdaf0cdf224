// The program's fixed Windows paths land in the data folder; other paths are
// left as they are.

#include "platform/data_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DataFolder, FixedPathsMapOntoTheDataFolder) {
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

}  // namespace
}  // namespace qv
