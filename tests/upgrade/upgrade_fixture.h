#pragma once
// The upgrade under test: a previous version's file made by the schema code
// beside the register's own, the upgrade screen's run answered as a user
// would, and what both files hold read back by SQL.

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>

#include "mainscreen/login_form.h"
#include "repair_fixture.h"
#include "support/modal_answers.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"
#include "upgrade/table_copy_chain.h"
#include "upgrade/upgrade_form.h"

namespace qv::test {

class UpgradeTest : public RepairTest {
protected:
    void SetUp() override {
        RepairTest::SetUp();
        UseFixedPasswordSalt();
    }
    void TearDown() override {
        WatchRecordedMsgBoxes({});
        RepairTest::TearDown();
    }

    static QString PreviousPath() { return MapFixedPath(QString::fromLatin1(PreviousDatabaseFile)); }
    static QString SafetyPath() { return MapFixedPath(QString::fromLatin1(UpgradeSafetyCopyFile)); }
    static DbHandle Previous() { return OpenDatabase(PreviousPath()); }
    static Form23& Upgrade() { return screen<Form23>(); }

    // The previous version's file with its settings row; its manager
    // password is switched off, so that the main screen's log-in after the
    // run passes at once.
    static void MakePrevious(const QString& company = QStringLiteral("Old Shop")) {
        CreateDatabaseFile(PreviousPath(), schema::MainTables(), schema::MainIndexes());
        Run(Previous(), "UPDATE Setup SET CompanyName = ?1, Managerpass = 'disabled', register = '7'", {company});
    }

    // Upgrade pressed, Yes answered; the log-in of the main screen that
    // comes back is passed. `atLogIn` runs as the log-in opens.
    static void PressUpgrade(const std::function<void()>& atLogIn = {}) {
        test::AnswerYesNo(true);
        WhenModal(QStringLiteral("Form61"), [atLogIn](Screen& s) {
            if (atLogIn) atLogIn();
            static_cast<Form61&>(s).ImgCom1_Click();
        });
        Upgrade().ImgCom1_Click();
    }

    // A file's bytes with those of its write-ahead log.
    // The status line as the upgrade screen last showed it: read as its
    // window goes (the main screen's start-up unloads the screens over it).
    class LastStatus : public QObject {
    public:
        LastStatus() { Upgrade().Window()->installEventFilter(this); }
        QString text;

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide && Upgrade().Label11.peek()) text = Upgrade().Label11.peek()->text();
            return false;
        }
    };

    static QByteArray FileHash(const QString& path) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char* end : {"", "-wal"}) {
            QFile f(path + QLatin1String(end));
            if (f.open(QIODevice::ReadOnly)) hash.addData(f.readAll());
        }
        return hash.result();
    }
    static int Count(DbHandle db, const QString& table) {
        return Value(std::move(db), QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    }
};

}  // namespace qv::test
