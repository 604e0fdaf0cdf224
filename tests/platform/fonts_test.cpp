// The font map: every face that a screen or printout names comes out in an
// installed face with the widths of the face it was designed with, on screen
// and on the printer alike.

#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/printer.h"

namespace qv {
namespace {

struct FaceCase {
    const char* name;
    const char* family;  // the installed face expected
    bool bold;
    double digitEm;  // a digit's advance in ems, as in the face designed with
    bool fixedPitch;
};

// The widths are the designed faces' own (Arial's digits are 1139/2048 em,
// Times New Roman's 1024/2048, Courier New's 1229/2048, Tahoma's 1118/2048
// and 1304/2048 in bold), which their stand-ins must share.
const FaceCase kFaces[] = {
    {"Tahoma", "Tahoma", false, 0.5459, false},
    {"Tahoma", "Tahoma", true, 0.6367, false},  // the bold face, not a thickened regular
    {"MS Sans Serif", "Tahoma", false, 0.5459, false},
    {"Arial", "Liberation Sans", false, 0.5562, false},
    {"arial", "Liberation Sans", false, 0.5562, false},
    {"Courier New", "Liberation Mono", false, 0.6001, true},
    {"courier", "Liberation Mono", false, 0.6001, true},
    {"Times New Roman", "Liberation Serif", false, 0.5, false},
};

std::string Describe(const FaceCase& c) { return std::string(c.name) + (c.bold ? " bold" : ""); }

TEST(FontMapTest, EveryNamedFaceShowsInItsInstalledFaceOnScreen) {
    constexpr int kPixels = 1000;  // large, so that rounding to pixels does not count
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(Describe(c));
        QFont font(QString::fromLatin1(c.name));
        font.setPixelSize(kPixels);
        font.setBold(c.bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(info.fixedPitch(), c.fixedPitch);
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QStringLiteral("0")) / kPixels, c.digitEm, 0.003);
    }
}

TEST(FontMapTest, EveryNamedFacePrintsInItsInstalledFace) {
    RecordPrinting(true);
    Printer& printer = CurrentPrinter();
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(Describe(c));
        printer.SetFontName(QString::fromLatin1(c.name));
        printer.SetFontSize(72);  // one inch: 1440 twips to the em
        printer.SetFontBold(c.bold);
        EXPECT_NEAR(printer.TextWidth(QStringLiteral("0123456789")), 10 * c.digitEm * 1440, 10 * 1440 * 0.003);
        QFont font(QString::fromLatin1(c.name));
        font.setPointSizeF(72);
        font.setBold(c.bold);
        EXPECT_EQ(QFontInfo(QFont(font, &PrintRecording())).family(), QString::fromLatin1(c.family));
    }
    printer.Reset();
    RecordPrinting(false);
}

}  // namespace
}  // namespace qv
