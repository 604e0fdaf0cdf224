/*
 * Puts the program's shared screen state into a known condition before each test, checks it
 * afterwards, and holds helpers that screen tests use. SetUp records message boxes, drops pauses
 * and marks the run unattended; TearDown fails a test in which a modal screen found no answer. The
 * caption check takes two steps: LabelPlaces notes the labels of the English screen, and
 * ExpectCaptionsInPlace pairs them by index with those of the same screen in another language.
 */
#include "support/screen_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "db/schema.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/web_pages.h"
#include "ui/caption_fitting.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "mainscreen/main_screen.h"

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

void UseFixedPasswordSalt() {
    auto db = OpenDatabase(DatabasePath);
    db.db().Execute(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "PasswordSalt" ("salt" TEXT))"));
    // Emptying the table first leaves exactly one salt row, however often this is called.
    db.db().Execute(QStringLiteral(R"(DELETE FROM "PasswordSalt")"));
    db.db().Execute(QStringLiteral(R"(INSERT INTO "PasswordSalt" VALUES ('AAECAwQFBgcICQoLDA0ODw=='))"));
}

void RunWebEngineHeadless() {
    // A value already in the environment is kept; an empty one counts as not set.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
}

// The old values are read in the initialisers, before the body changes the variables. Whether each
// was set is kept apart, since an unset and an empty variable both read as empty.
RunningAsRootWithSandbox::RunningAsRootWithSandbox()
    : disabled_(qgetenv("QTWEBENGINE_DISABLE_SANDBOX")),
      flags_(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")),
      hadDisabled_(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")),
      hadFlags_(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    SetRunningAsRootForTest(true);
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

RunningAsRootWithSandbox::~RunningAsRootWithSandbox() {
    SetRunningAsRootForTest(std::nullopt);
    // This one needs no else: the constructor left it unset, while the flags below were given a
    // value that has to be removed again.
    if (hadDisabled_) qputenv("QTWEBENGINE_DISABLE_SANDBOX", disabled_);
    if (hadFlags_)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags_);
    else
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

void StartMainScreenWithoutPasswords() {
    {
        // The inner block ends the settings handle's life before start-up begins.
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("Managerpass"), QStringLiteral("disabled"));
        t->Update();
    }
    // Registered before ShowMainScreen, so that the modal screen finds its action waiting when it
    // opens.
    WhenModal(QStringLiteral("Form61"), [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
    ShowMainScreen();
    ClearRecordedMsgBoxes();
}

QList<LabelPlace> LabelPlaces(const QWidget* window) {
    QList<LabelPlace> places;
    for (const QLabel* label : window->findChildren<QLabel*>()) places << LabelPlace{label->geometry(), label->alignment()};
    return places;
}

void ExpectCaptionsInPlace(const QList<LabelPlace>& english, const QWidget* translated) {
    const QList<QLabel*> labels = translated->findChildren<QLabel*>();
    // A differing count ends the check here, which keeps the index into `english` in range below.
    ASSERT_EQ(labels.size(), english.size()) << "the same screen";
    int fitted = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QLabel* label = labels.at(i);
        if (FittedCaption(label).isEmpty()) continue;
        ++fitted;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->text(), FittedCaption(label)) << "changed after it was fitted";
        const LabelPlace& was = english.at(i);
        EXPECT_EQ(label->alignment(), was.alignment);
        // Wrapped text has no single line to measure, so for it, as for a hidden label, the check
        // stops at text and alignment.
        if (label->wordWrap() || label->isHidden()) continue;
        const QRect box = label->geometry();
        // One pixel over still passes: a box 60 wide accepts a text of 61.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), box.width() + 1) << "shown whole";
        // The edge the text leans on must stay, while the box may grow the other way: a
        // right-aligned box from x 10 to 59 may become 0 to 59.
        if (was.alignment & Qt::AlignRight)
            EXPECT_EQ(box.right(), was.box.right());
        else if (was.alignment & Qt::AlignHCenter)
            EXPECT_NEAR(box.center().x(), was.box.center().x(), 1);
        else
            EXPECT_EQ(box.left(), was.box.left());
        // Anything neither top nor bottom is taken as centred; the pixel allowed covers the
        // rounding of a centre to whole pixels.
        if (was.alignment & Qt::AlignTop)
            EXPECT_EQ(box.top(), was.box.top());
        else if (was.alignment & Qt::AlignBottom)
            EXPECT_EQ(box.bottom(), was.box.bottom());
        else
            EXPECT_NEAR(box.center().y(), was.box.center().y(), 1);
    }
    EXPECT_GT(fitted, 0) << "no caption was fitted: the test shows nothing";
}

int PhraseSlotOf(const char* table, const char* column) {
    // Wrapped in QLatin1String so that the characters are compared; == on the bare pointers would
    // compare addresses.
    for (const schema::PhraseKey& key : schema::PhraseKeys())
        if (QLatin1String(key.table) == QLatin1String(table) && QLatin1String(key.column) == QLatin1String(column))
            return key.slot;
    return -1;
}

void ScreenTest::TearDown() {
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty())
        << "modal screens opened with nothing to answer them: " << UnexpectedModalScreens().join(", ").toStdString();
    ResetScreens();
    // Deferred deletions wait for an event loop, which a test may never enter, so they are carried
    // out here while the data folder still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DataFolderTest::TearDown();
}

// The timer can fire only when `job` itself lets events be processed, so a job that blocks the
// thread throughout gives 0. Ticks without the wait cursor are not counted.
int BusyTicksDuring(const std::function<void()>& job) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor) ++ticks;
    });
    timer.start(5);
    job();
    return ticks;
}

}  // namespace qv::test
