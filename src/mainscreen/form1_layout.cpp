// The main screen's own window buttons, and its re-layout on maximise and
// restore: nothing is scaled; the design moves towards the middle of the
// larger window and back.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTableView>
#include <cmath>

#include "ui/controls.h"
#include "ui/helpers.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

// Handles the window's own minimise, maximise and close buttons and moves the design when the
// window grows or shrinks. On maximise, the window buttons travel the full extra width to stay at
// the right edge, while the grid and the other controls move by about half of it. Those two
// offsets are kept in LayoutOffsetX and LayoutOffsetY, and restoring subtracts them again, so
// LayoutRestored() is only right after a LayoutMaximized().
constexpr int kDesignClientHeight = 10725;
constexpr int kGridLeft = 120;
constexpr int kWindowButtonLefts[] = {14425, 14725, 15025};

int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

int LeftOf(QWidget* w) { return PixelsToTwips(w->x()); }
int TopOf(QWidget* w) { return PixelsToTwips(w->y()); }
void MoveTo(QWidget* w, int left, int top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }

// Waits, a little at most, for the window system to give the window its new size.
void AwaitResize(QWidget* window, QSize before) {
    QElapsedTimer timer;
    timer.start();
    // The new size arrives as an event, so events must be processed while waiting. If the size
    // never changes, the loop gives up after half a second.
    while (window->size() == before && timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

// A name may be listed only once, since a control found twice would be moved twice. Names without
// a control are dropped.
QList<QWidget*> Form1::LayoutControls() {
    // Every control of the sale screen but the ticket grid and the window
    // buttons, in the order of their names.
    QStringList names;
    auto range = [&names](const QString& prefix, int first, int last, std::initializer_list<int> skip = {}) {
        for (int n = first; n <= last; ++n)
            if (std::find(skip.begin(), skip.end(), n) == skip.end()) names << prefix + QString::number(n);
    };
    for (const QString& picture : {QStringLiteral("ClkImgCom"), QStringLiteral("ImgCom")}) {
        if (picture == QLatin1String("ImgCom")) names << QStringLiteral("Image8") << QStringLiteral("ImgChk3");
        range(picture, 1, 30);
        range(picture, 72, 73);
        range(picture, 87, 96);
    }
    range(QStringLiteral("ImgOpt"), 1, 4);
    names << QStringLiteral("ImgUnChk3");
    range(QStringLiteral("ImgUnOpt"), 1, 4);
    range(QStringLiteral("Label"), 1, 31);
    // 13 is skipped because that button's caption is Label31; 9 stays, as Discount's caption is
    // LblCom9.
    range(QStringLiteral("LblCom"), 5, 23, {13});
    range(QStringLiteral("LblCom"), 89, 96);
    range(QStringLiteral("PicCom"), 5, 23, {9, 13});
    range(QStringLiteral("Text"), 1, 8);
    QList<QWidget*> controls;
    for (const QString& name : names)
        if (QWidget* w = Control(name)) controls << w;
    return controls;
}

void Form1::PressWindowButton(const char* normal, const char* pressed) {
    PressButtonPause(Control(QLatin1String(normal)), Control(QLatin1String(pressed)), 0.1);
}

void Form1::Image1_Click() {
    PressWindowButton("Image1", "Image4");
    QWidget* w = Window();
    if (w->isMinimized()) {
        w->showNormal();
    } else {
        w->showMinimized();
    }
}

void Form1::Image2_Click() {
    PressWindowButton("Image2", "Image5");
    QWidget* w = Window();
    // Taken before the window changes, as AwaitResize() compares against it.
    const QSize before = w->size();
    if (w->isMaximized()) {
        w->showNormal();
        Resize(kDesignWidth, kDesignHeight);
        for (int i = 0; i < 3; ++i) {
            MoveTo(Control(QStringLiteral("Image%1").arg(i + 1)), kWindowButtonLefts[i], 0);
            MoveTo(Control(QStringLiteral("Image%1").arg(i + 4)), kWindowButtonLefts[i], 0);
        }
        LayoutRestored();
    } else {
        // The design's fixed size would keep the window from growing.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->showMaximized();
        AwaitResize(w, before);
        // Measured after the wait; the old width would give no growth and leave the buttons where
        // they were.
        const int grow = PixelsToTwips(w->frameGeometry().width()) - kDesignWidth;
        for (int i = 1; i <= 6; ++i) {
            QWidget* b = Control(QStringLiteral("Image%1").arg(i));
            MoveTo(b, LeftOf(b) + grow, TopOf(b));
        }
        LayoutMaximized();
    }
    // The area below the menu bar follows the window.
    MenuBar->setGeometry(0, 0, w->width(), MenuBar->height());
    Client->setGeometry(0, MenuBar->height(), w->width(), w->height() - MenuBar->height());
}

void Form1::Image3_Click() {
    // The press is shown first, then closing takes the same way as the menu's Exit entry.
    PressWindowButton("Image3", "Image6");
    ext_Click();
}

void Form1::LayoutMaximized() {
    const double width = PixelsToTwips(Window()->frameGeometry().width());
    const double height = PixelsToTwips(Window()->frameGeometry().height());
    // Half of the grid's left plus the extra width: at 120 with 3000 twips gained, it moves to
    // 1560.
    const float gridLeft = float((LeftOf(DataGrid1) + (width - kDesignWidth)) / 2.0);
    DataGrid1->move(TwipsToPixels(int(std::lround(gridLeft))), DataGrid1->y());
    // Read back from the moved grid, so the other controls shift by what it really moved after
    // rounding to pixels. In the example that is 1560 - 120 = 1440.
    LayoutOffsetX = RoundHalfEven(LeftOf(DataGrid1) - kGridLeft);
    // Half the height beyond the design: a frame of 11730 twips gives 1005 / 2 = 502.5, rounded to
    // 502.
    LayoutOffsetY = RoundHalfEven((height - kDesignClientHeight) / 2.0);
    const QList<QWidget*> controls = LayoutControls();
    for (QWidget* c : controls) MoveTo(c, LeftOf(c) + LayoutOffsetX, TopOf(c));
    MoveTo(DataGrid1, LeftOf(DataGrid1), TopOf(DataGrid1) + LayoutOffsetY);
    for (QWidget* c : controls) MoveTo(c, LeftOf(c), TopOf(c) + LayoutOffsetY);
}

// Undoes LayoutMaximized() with the stored offsets and does not measure the window again. The
// grid's left goes straight back to its design value, but its top is found by subtraction like the
// other controls'.
void Form1::LayoutRestored() {
    MoveTo(DataGrid1, kGridLeft, TopOf(DataGrid1));
    const QList<QWidget*> controls = LayoutControls();
    for (QWidget* c : controls) MoveTo(c, LeftOf(c) - LayoutOffsetX, TopOf(c));
    MoveTo(DataGrid1, LeftOf(DataGrid1), TopOf(DataGrid1) - LayoutOffsetY);
    for (QWidget* c : controls) MoveTo(c, LeftOf(c), TopOf(c) - LayoutOffsetY);
}

}  // namespace qv
