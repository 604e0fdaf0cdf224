// The log-in screen on a real display larger than the screen was designed
// for (1280 x 1024): its background fills the display, waves to the right
// edge and the program's name in the middle, while its buttons keep their
// places from the top left corner.

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>

#include "display/display_fixture.h"
#include "mainscreen/login_form.h"
#include "ui/controls.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

class LogInOnDisplayTest : public test::DisplayTest {};

// The columns of a row of the picture where the ground gives way to the white
// of the program's name: the first and the last.
std::pair<int, int> WhiteSpan(const QImage& picture, int row) {
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, row);
        if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(LogInOnDisplayTest, TheBackgroundFillsTheDisplayAndTheButtonsKeepTheirPlaces) {
    QSize display, window, picture;
    QRect label, logIn;
    QImage shown;
    WhenModal("Form61", [&](Screen& s) {
        auto& login = static_cast<Form61&>(s);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(login.Window(), kWaitMs));
        display = login.Window()->screen()->geometry().size();
        window = login.Window()->size();
        label = login.Image1->geometry();
        picture = login.Image1->pixmap().size();
        shown = login.Image1->pixmap().toImage();
        logIn = login.ImgCom1->geometry();
        login.ImgCom1_Click();  // passwords are off: in at once
    });
    LogOutAtMainScreen();  // Log-Out
    ASSERT_EQ(display, QSize(1280, 1024));
    EXPECT_EQ(window, display);
    EXPECT_EQ(label, QRect(QPoint(0, 0), display));
    EXPECT_EQ(picture, display);
    // "Log-In" where it was designed, 13560 x 9120 twips from the corner.
    EXPECT_EQ(logIn.topLeft(), QPoint(904, 608));

    // The name is in the middle of the display, not of 1024 pixels.
    const auto [first, last] = WhiteSpan(shown, int(display.height() * 0.29));
    ASSERT_GE(first, 0) << "no name drawn";
    EXPECT_NEAR((first + last) / 2, display.width() / 2, 8);
    // The waves run to the right edge: there the picture is not the bare ground.
    bool wave = false;
    const QColor ground = shown.pixelColor(display.width() - 3, 5);
    for (int y = display.height() / 2; y < display.height() && !wave; ++y)
        wave = shown.pixelColor(display.width() - 3, y) != ground;
    EXPECT_TRUE(wave);
}

}  // namespace
}  // namespace qv
