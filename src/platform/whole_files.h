#pragma once
// Files the program writes for people (printouts, workbooks, merge files).
// Each is written under a temporary name in the folder it is meant for,
// readable by its owner only, and takes its own name only once it is
// complete: a register stopped half-way (killed, power cut, full disk)
// leaves no file that looks whole. A document's name that another file has
// already is never taken over; a file the program keeps under one fixed name
// (a merge file) is replaced whole.
//
//   PendingFile file(PrintFolder());
//   ... write into file.Device() (or file.TemporaryPath()) ...
//   const QString path = file.Publish([](int n) { return n == 1 ? "a.pdf" : QString("a-%1.pdf").arg(n); });
//
//   WriteWholeFile(MapFixedPath("C:\\CMM.txt"), bytes);

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFileDevice;

namespace qv {

// Makes `folder`, and each folder above it that is missing, readable by its
// owner only as it makes them; a folder that is there keeps the permissions
// its owner gave it. False when the folder is not there afterwards.
bool MakePrivateFolder(const QString& folder);

// Copies a file into `to`, readable by its owner only, replacing an older
// copy whole. False when it could not be read or written.
bool CopyPrivateFile(const QString& from, const QString& to);

// Writes `bytes` as the file `path`, owner-only, replacing the file of that
// name whole once they are all on disk. False when it could not be written;
// the file of that name is then as it was.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The names "<stem><suffix>", "<stem>-2<suffix>", "<stem>-3<suffix>", ... for
// Publish: a second file of one name within a moment gets a number.
std::function<QString(int)> NumberedNames(const QString& stem, const QString& suffix);

class PendingFile {
public:
    // A new temporary file in `folder`, made when missing (owner-only).
    explicit PendingFile(const QString& folder);
    ~PendingFile();  // a file never published is removed
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // False when the temporary file could not be made.
    bool Ready() const;
    // The temporary file, open for writing.
    QFileDevice& Device();
    // Its path, for writers that open a file by its name.
    QString TemporaryPath() const;

    // Once everything is written: the file goes to disk and takes the first
    // name of nameOf(1), nameOf(2), ... (names within the folder) that no
    // file has, for up to 999 tries. Its path; an empty text when it could
    // not be written whole or named (the temporary file is removed then).
    QString Publish(const std::function<QString(int)>& nameOf);
    // Once everything is written: the file goes to disk and takes the name
    // `name` (within the folder), replacing at once a file that had it. False
    // when it could not be written whole (the temporary file is removed, a
    // file of that name stays as it was).
    bool Replace(const QString& name);

private:
    bool OnDisk();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace qv
