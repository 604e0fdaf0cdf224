#pragma once
// A small disk that fills up, for the tests of what the register says on a
// full disk: a memory file system of a given size, mounted for one shell
// script in a mount table of its own (nothing outside it sees the mount, and
// it goes with the script). Making one needs the right to mount (root, as
// the tests run in CI); where that is missing the caller skips.

#include <QString>

namespace qv::test {

struct SmallDiskRun {
    bool mounted = false;  // false: no small disk could be made here (`err` says why)
    int status = -1;       // the script's exit status
    QString out, err;
};

// Runs `script` (sh) with a file system of `bytes` mounted on `mountPoint`
// (made when missing; empty again after the run).
SmallDiskRun RunOnSmallDisk(const QString& mountPoint, qint64 bytes, const QString& script);

// Shell words for `text`, quoted for sh.
QString ShellQuoted(const QString& text);

}  // namespace qv::test
