#pragma once
// A fresh data folder per test: the register's files as a first start makes
// them, in a temporary directory that goes with the test.

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace qv::test {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Folder() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Another register's data folder under the test's folder, made as a
    // first start makes it; the data folder is set to it.
    QString MakeRegister(const QString& name);
    // A shared database file of its own (shared.mdb in the test's folder),
    // with its settings row.
    QString MakeSharedFile();

private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
