// The caption of a picture button is read whole: a caption that its width
// wraps onto more lines than the height it was given holds gets the room of
// its lines, across the button's middle.

#include <gtest/gtest.h>

#include <QWidget>

#include "ui/controls.h"

namespace qv {
namespace {

TEST(CaptionedButtonTest, ACaptionIsGivenTheHeightOfTheLinesItWrapsOnto) {
    const struct {
        const char* caption;
        ButtonPlace place;
        int captionHeight;
        bool grows;
    } cases[] = {
        {"Update", {0, 0, 1095, 915}, 255, false},          // one line, as given
        {" No Changes", {0, 0, 1095, 915}, 255, true},      // two lines in a one-line box
        {"Print Label(s)", {0, 0, 1095, 915}, 255, true},   // two lines in a one-line box
        {" Main Menu", {0, 0, 1095, 915}, 375, false},      // two lines, room given
        {"Calculate Report", {0, 0, 1095, 915}, 375, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QWidget screen;
        const CaptionedButton b = MakeCaptionedButton(&screen, c.place, QLatin1String(c.caption), [] {}, c.captionHeight);
        const QRect caption = b.caption->geometry();
        EXPECT_LE(b.caption->heightForWidth(caption.width()), caption.height()) << "every line in the box";
        EXPECT_EQ(caption.height() > TwipsToPixels(c.captionHeight), c.grows);
        EXPECT_TRUE(b.normal->geometry().contains(caption));
        EXPECT_NEAR(caption.center().y(), b.normal->geometry().center().y(), 1);
    }
}

}  // namespace
}  // namespace qv
