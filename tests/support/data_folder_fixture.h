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

private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
