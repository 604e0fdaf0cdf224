// Every action an access right guards, on the real main screen (the cash
// count's own entry is tested with its screen): an employee
// who has every right but that one is refused with "Access Denied!" alone,
// before any screen of the action opens or anything is asked; one who has
// only that right is let through to it.

#include <gtest/gtest.h>

#include <QAction>
#include <functional>

#include "mainscreen/form1.h"
#include "staff_fixture.h"
#include "ui/click_label.h"
#include "ui/log_in.h"
#include "ui/screen.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

class GuardedActionsTest : public test::StaffTest {
protected:
    static QStringList LoadedScreens() {
        QStringList names;
        for (Screen* s : ScreenRegistry::Loaded()) names << s->Name();
        return names;
    }
    // Every screen but the main one closed, no message left.
    static void BackToTheMainScreen() {
        for (Screen* s : ScreenRegistry::Loaded())
            if (s->Name() != QLatin1String("Form1")) s->Unload();
        ClearRecordedMsgBoxes();
    }
};

struct Guarded {
    const char* name;
    int right;  // pass1 .. pass12
    std::function<void()> act;
    const char* opens;  // the screen the action opens; "" for none
};

TEST_F(GuardedActionsTest, EachGuardedActionIsRefusedBeforeItsFirstStepByExactlyItsRight) {
    DrawerDevice = QStringLiteral("none");  // "Open CashDrawer" then does nothing once allowed
    const auto menu = [](const char* entry) { return [entry] { ChooseMenu(entry); }; };
    const Guarded actions[] = {
        {"Edit Price", 1, [] { screen<Form1>().ImgCom25_Click(); }, ""},
        {"Browse Customer Data", 2, menu("bcd"), "Form14"},
        {"the Discount button", 3, [] { screen<Form1>().ImgCom9_Click(); }, "DiscountOptions"},
        {"the Discount caption", 3, [] { screen<Form1>().ControlAs<ClickLabel>("LblCom9")->clicked(); },
         "DiscountOptions"},
        {"Calculate Pay", 4, menu("cp"), "Form20"},
        {"Employee Table", 5, menu("et"), "Form16"},
        {"Refund", 6, menu("ref"), "Form15"},
        {"Security", 7, menu("scrt"), "Form10"},
        {"Time Clock Table", 8, menu("tct"), "Form18"},
        {"Open CashDrawer", 9, menu("tor"), ""},
        {"Fill, Update or Delete in Inventory", 10, menu("FInv"), "Form2"},
        {"Browse Confidential Inventory Data", 10, menu("bcid"), "Form4"},
        {"Close Register / General Report", 11, menu("mr"), "Form13"},
        {"Profit Reports", 11, menu("pr"), "Form28"},
        {"Business Traffic Report", 11, menu("btr"), "Form12"},
        {"Customized Reports", 11, menu("cstrep"), "Form25"},
        {"Main Setup", 12, menu("ri"), "Form8"},
        {"Hardware Setup", 12, menu("Hs"), "Form54"},
        {"General Info", 12, menu("Gi"), "Form9"},
        {"Invoice / Receipt Setup", 12, menu("rds"), "Form60"},
        {"Regional Standards and Settings", 12, menu("rss"), "Form41"},
        {"Quick Menu Buttons", 12, menu("qmb"), "Form37"},
        {"Order Menu Buttons", 12, menu("omb"), "Form38"},
        {"Re-Design Floor View", 12, menu("rdfv"), "Form52"},
        {"Import from Excel", 12, menu("ix"), "Form46"},
        {"Upgrade Database", 12, menu("ud"), "Form23"},
    };
    for (const Guarded& a : actions) {
        SCOPED_TRACE(a.name);
        QList<int> allButThis;
        for (int right = 1; right <= 12; ++right)
            if (right != a.right) allButThis << right;
        BackToTheMainScreen();
        auto t = OpenEmployee();
        t.db().Execute(QStringLiteral(R"(DELETE FROM "Employee")"));
        t.Close();
        test::AddEmployee({"1", Hashed("all but"), allButThis});
        test::AddEmployee({"2", Hashed("only"), {a.right}});

        const QStringList before = LoadedScreens();
        SetSessionPassword(TypedPassword(QStringLiteral("all but")));
        a.act();
        EXPECT_EQ(Messages(), QStringList{"Access Denied!"});
        EXPECT_EQ(LoadedScreens(), before) << "nothing opened";
        EXPECT_TRUE(UnexpectedModalScreens().isEmpty()) << "nothing asked";

        ClearRecordedMsgBoxes();
        SetSessionPassword(TypedPassword(QStringLiteral("only")));
        a.act();
        EXPECT_FALSE(Messages().contains("Access Denied!"));
        if (*a.opens) {
            EXPECT_TRUE(LoadedScreens().contains(QLatin1String(a.opens))) << LoadedScreens().join(' ').toStdString();
        }
    }
}

}  // namespace
}  // namespace qv
