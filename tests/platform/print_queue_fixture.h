#pragma once
// Printing with a CUPS server of the test's own: its queues as the test
// names them, the current printer reset around each test.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QStringList>

#include "platform/printer.h"
#include "support/private_cups.h"
#include "support/screen_fixture.h"

namespace qv::test {

class PrintQueueFixture : public ScreenTest {
protected:
    explicit PrintQueueFixture(const QList<PrivateCups::Queue>& queues) : cups_(queues) {}

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(cups_.Running()) << cups_.Log().toStdString();
        CurrentPrinter().Reset();
    }
    void TearDown() override {
        CurrentPrinter().Reset();
        ScreenTest::TearDown();
    }

    // Every file of the print folder, hidden ones too.
    static QStringList PrintFolderFiles() {
        return QDir(PrintFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    PrivateCups cups_;
};

}  // namespace qv::test
