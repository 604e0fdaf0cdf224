#include "support/screen_fixture.h"

#include <QCoreApplication>

#include "core/clock.h"
#include "core/helpers.h"
#include "core/msgbox.h"
#include "core/screen.h"

namespace qv::test {

void ScreenTest::SetUp() {
    DataFolderTest::SetUp();
    ResetScreens();
    RecordMsgBoxes(true);
    ClearRecordedMsgBoxes();
    SetPauseScale(0);
    SetUnattended(true);
    SetNow(QDateTime());
}

void ScreenTest::TearDown() {
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty())
        << "modal screens opened with nothing to answer them: " << UnexpectedModalScreens().join(", ").toStdString();
    ResetScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DataFolderTest::TearDown();
}

}  // namespace qv::test
