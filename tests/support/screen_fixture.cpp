#include "support/screen_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "db/schema.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/web_pages.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"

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
    db.db().Execute(QStringLiteral(R"(DELETE FROM "PasswordSalt")"));
    db.db().Execute(QStringLiteral(R"(INSERT INTO "PasswordSalt" VALUES ('AAECAwQFBgcICQoLDA0ODw=='))"));
}

void RunWebEngineHeadless() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
}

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
    if (hadDisabled_) qputenv("QTWEBENGINE_DISABLE_SANDBOX", disabled_);
    if (hadFlags_)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags_);
    else
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

void StartMainScreenWithoutPasswords() {
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue(QStringLiteral("Managerpass"), QStringLiteral("disabled"));
        t->Update();
    }
    WhenModal(QStringLiteral("Form61"), [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
    screen<Form1>().Show();
    ClearRecordedMsgBoxes();
}

void AddMarkedLanguage(const QString& name, const QString& prefix) {
    for (const QString& table : schema::PhraseTableNames()) {
        auto t = OpenTable(LanguageDatabaseFile, table);
        t->AddNew();
        t->SetValue(QStringLiteral("Language"), name);
        for (int i = 1; i < t->FieldCount(); ++i) t->SetValue(t->FieldName(i), prefix + t->FieldName(i));
        t->Update();
    }
}

int PhraseSlotOf(const char* table, const char* column) {
    for (const schema::PhraseKey& key : schema::PhraseKeys())
        if (QLatin1String(key.table) == QLatin1String(table) && QLatin1String(key.column) == QLatin1String(column))
            return key.slot;
    return -1;
}

void ScreenTest::TearDown() {
    EXPECT_TRUE(UnexpectedModalScreens().isEmpty())
        << "modal screens opened with nothing to answer them: " << UnexpectedModalScreens().join(", ").toStdString();
    ResetScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DataFolderTest::TearDown();
}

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
