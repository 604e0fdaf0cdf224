#pragma once
// Database files in trouble, for the tests of what the register says then:
// a page of a file damaged as a disk or a crash damages one, and a disk
// that fills up (every write the engine makes fails as on a full disk).

#include <QString>

namespace qv::test {

// Overwrites 8 bytes at `offset` of the last leaf page of `tree` (a table
// or an index of `file`, as the engine's page list names it; the file's
// connections are closed first), the page a look at the first rows does not
// read where the tree has several. At offset 8 they are the page's first
// cell pointers, at offset 0 its header.
void DamagePage(const QString& file, const QString& tree, int offset);

// DamagePage with a copy of the file kept as it was before, which
// PutBackCopy puts back in its place (as an owner puts back a backup).
void DamageKeepingCopy(const QString& file, const QString& tree, int offset);
void PutBackCopy(const QString& file);

// From the next connection on (close the open ones first), writes go
// through a disk that can be made full: while full, the engine's every
// write fails as a full disk fails it.
void UseDiskThatCanFill();
void SetDiskFull(bool full);

// While it lives, no file this program writes grows past `bytes`: a write
// beyond fails as on a full disk (the program is not stopped for it).
class FilesStopGrowing {
public:
    explicit FilesStopGrowing(long bytes);
    ~FilesStopGrowing();
    FilesStopGrowing(const FilesStopGrowing&) = delete;
    FilesStopGrowing& operator=(const FilesStopGrowing&) = delete;
};

}  // namespace qv::test
