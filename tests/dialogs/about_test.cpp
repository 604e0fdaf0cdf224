// The About screen and the version splash: the version they show, and OK
// bringing the main screen back.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "dialogs/about_form.h"
#include "ui/controls.h"
#include "dialogs/splash_form.h"
#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "support/screen_fixture.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::ScreenTest;

TEST_F(ScreenTest, AboutShowsTheVersionOnceHoweverOftenItIsOpened) {
    Form11& about = screen<Form11>();
    about.Show();
    about.Show();  // opened again from the menu while still on view
    EXPECT_EQ(about.Label3->text(), "RESTAURANT QUORVEL 2.29991");
    about.Unload();
    about.Show();
    EXPECT_EQ(about.Label3->text(), "RESTAURANT QUORVEL 2.29991");
}

TEST_F(ScreenTest, AboutClosesToTheMainScreenFromTheButtonOrItsCaption) {
    test::StartMainScreenWithoutPasswords();
    for (bool viaCaption : {false, true}) {
        SCOPED_TRACE(viaCaption);
        ShowMainScreen();
        HideMainScreen();
        Form11& about = screen<Form11>();
        about.Show();
        QTest::mouseClick(viaCaption ? about.Label24.get() : about.ImgCom1.get(), Qt::LeftButton);
        EXPECT_FALSE(about.IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
    }
}

TEST_F(ScreenTest, TheSplashShowsTheVersionAgainstTheRightEdge) {
    Form40& splash = screen<Form40>();
    splash.Show();
    EXPECT_EQ(splash.Label1->text(), "Ver. 2.29991");
    EXPECT_TRUE(splash.Label1->alignment() & Qt::AlignRight);
    EXPECT_TRUE(splash.Label1->isVisible());
}

}  // namespace
}  // namespace qv
