// The main screen's ways into the invoice history: the three "History"
// entries need no right, "Refund" needs pass6; each opening shows the
// screen in its own mode, whatever an earlier one left. And the screen as
// it looks in each mode.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>

#include "mainscreen/passwords.h"
#include "history_fixture.h"
#include "platform/data_folder.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"

namespace qv {
namespace {

using test::HistoryTest;

class HistoryMenusTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        Sql("INSERT INTO Employee (empnumber, EmpPass, pass6) VALUES ('2', ?1, 0), ('3', ?2, 1)",
            {HashPassword("2222"), HashPassword("3333")});
    }
    static void LogIn(const char* password) { SetSessionPassword(TypedPassword(QString::fromLatin1(password))); }
    static void Choose(const char* entry) {
        QAction* action = MainMenuEntry(QString::fromLatin1(entry));
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    }
    // What is to be seen: the search options, RePrint, Refund All, Refund Selected.
    static QList<bool> Seen() {
        return {Shown(H().Frame1), Shown(H().ImgCom1) && Shown(H().Label21), Shown(H().ImgCom4) && Shown(H().Label19),
                Shown(H().ImgCom2) && Shown(H().Label22)};
    }
};

TEST_F(HistoryMenusTest, RefundNeedsItsRight) {
    LogIn("2222");
    Choose("ref");
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_FALSE(H().IsLoaded());

    ClearRecordedMsgBoxes();
    LogIn("3333");
    Choose("ref");
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(H().Visible());
    EXPECT_EQ(Seen(), (QList<bool>{false, false, true, true}));
    EXPECT_FALSE(Shown(H().Label12));
    EXPECT_EQ(H().Label1->text(), "Input the Invoice# here:");
}

TEST_F(HistoryMenusTest, EachEntryOpensItsOwnMode) {
    LogIn("2222");  // no right needed
    const struct {
        const char* entry;
        QList<bool> seen;
        const char* prompt;
    } cases[] = {
        {"lpi", {true, false, false, false}, "Input the search word here:"},
        {"pi", {false, true, false, false}, "Input the Invoice# here:"},
        {"lpi", {true, false, false, false}, "Input the search word here:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Choose(c.entry);
        ASSERT_TRUE(H().Visible());
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_EQ(H().Label1->text(), c.prompt);
        EXPECT_EQ(H().SelectedOption(), 1);
        EXPECT_FALSE(H().LineSelected);
        EXPECT_EQ(H().Text12->text(), "");
        // A Find never brings refund buttons into a mode without them.
        Find("13");
        EXPECT_EQ(Seen(), c.seen);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(HistoryMenusTest, LooksAsDesignedInEachMode) {
    const struct {
        const char* name;
        void (Form15::*open)();
        const char* find;
    } modes[] = {
        {"lookup", &Form15::OpenLookup, "11"},
        {"reprint", &Form15::OpenReprint, "12"},
        {"refund", &Form15::OpenRefund, "11"},
    };
    for (const auto& m : modes) {
        (H().*m.open)();
        Find(m.find);
        EXPECT_EQ(H().Width(), Form15::kDesignWidth);
        EXPECT_EQ(H().Height(), Form15::kDesignHeight);
        // Every control shown lies inside the window.
        const QRect window = H().Window()->rect();
        for (QWidget* w : H().Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden()) continue;
            EXPECT_TRUE(window.contains(w->geometry())) << m.name << " " << w->objectName().toStdString();
        }
        if (!qEnvironmentVariableIsEmpty("QV_GRAB"))
            H().Window()->grab().save(QStringLiteral("/tmp/form15-%1.png").arg(m.name));
    }
    // The refunded notice.
    H().OpenRefund();
    Sql("UPDATE Invoice SET refunded = 1 WHERE invoiceid = 13");
    Find("13");
    EXPECT_TRUE(Shown(H().Label12));
    if (!qEnvironmentVariableIsEmpty("QV_GRAB")) {
        H().Window()->grab().save(QStringLiteral("/tmp/form15-refunded.png"));
        // The printouts of an invoice with a refunded line, on our PDF printers.
        H().OpenRefund();
        Find("11");
        PickLine(1);
        H().ImgCom2_Click();
        RecordPrinting(false);
        for (const int printer : {kRoll, kPage}) {
            UseReceiptPrinter(printer);
            H().OpenReprint();
            Find("11");
            H().ImgCom1_Click();
        }
        for (const QFileInfo& pdf : QDir(PrintFolder()).entryInfoList({"*.pdf"}))
            QFile::copy(pdf.filePath(), "/tmp/form15-" + pdf.fileName());
    }
    // Unseen: never shown.
    H().LoadUnseen();
    EXPECT_FALSE(H().Visible());
    EXPECT_EQ(Seen(), (QList<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace qv
