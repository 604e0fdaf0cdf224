// The message box as the user sees it: shown for real, measured while it is
// up, closed with OK.

#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include "support/screen_fixture.h"

namespace qv {
namespace {

using MsgBoxTest = test::ScreenTest;

// What was measured is copied here while the box is up, so the tests can check it after the box
// has closed. The defaults stand for whatever was not found.
struct Shown {
    bool seen = false;
    QString text;
    QSize icon;
    bool boxOnScreen = false;
    bool scrolls = false;
    QStringList linesOutside;  // lines of the text that are not wholly in view
    // Counted so that an empty `linesOutside` can be told from a text in which no line was
    // measured.
    int lines = 0;
};

// Gives null until the box is visible, so the caller can ask again and again while it comes up.
QWidget* TheBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MsgBox") && w->isVisible()) return w;
    return nullptr;
}

// Every line of the text, in the box's own coordinates, against the part of
// the box in which the text is seen.
void MeasureLines(QWidget* box, QTextEdit* text, Shown& s) {
    // The viewport is the part inside the frame and scroll bars, moved into the box's coordinates
    // to be compared with the lines.
    const QRect visible(text->viewport()->mapTo(box, QPoint()), text->viewport()->size());
    QTextDocument* doc = text->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A line's rectangle is relative to its paragraph's layout, so the layout's position
            // is added to place it in the document. toAlignedRect rounds outwards, so a line cut
            // by a fraction of a pixel still counts as outside.
            const QRect inDoc = line.naturalTextRect().translated(layout->position()).toAlignedRect();
            // This takes the document's origin to be at the viewport's corner, which holds while
            // the text is not scrolled.
            const QRect inBox = inDoc.translated(visible.topLeft());
            ++s.lines;
            // Both checks are needed: a line may lie within the viewport while the viewport itself
            // reaches past the box's edge.
            if (!visible.contains(inBox) || !box->rect().contains(inBox))
                s.linesOutside << block.text().mid(line.textStart(), line.textLength());
        }
    }
}

// Shows the message and measures it once it is up.
Shown ShowMessage(const QString& prompt, int icon) {
    Shown s;
    RecordMsgBoxes(false);
    QTimer look;
    look.setInterval(10);
    // MsgBox returns only once the box is closed, so the measuring has to run from a timer started
    // before the call and served while the box is up.
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* box = TheBox();
        if (!box) return;
        // Stopped before anything else, so that no later tick measures or clicks a second time.
        look.stop();
        s.seen = true;
        auto* text = box->findChild<QTextEdit*>(QStringLiteral("MsgBoxText"));
        if (auto* picture = box->findChild<QLabel*>(QStringLiteral("MsgBoxIcon"))) s.icon = picture->size();
        const QRect screen = box->screen()->availableGeometry();
        s.boxOnScreen = screen.contains(box->frameGeometry());
        // Without a text the fields keep their defaults and the test fails on them, but OK is
        // still clicked, so the run does not hang.
        if (text) {
            s.text = text->toPlainText();
            s.scrolls = text->verticalScrollBar()->maximum() > 0;
            MeasureLines(box, text, s);
        }
        // This comes last, since it closes the box and lets MsgBox return.
        box->findChild<QPushButton*>(QStringLiteral("MsgBoxOK"))->click();
    });
    look.start();
    MsgBox(prompt, icon, QStringLiteral("ERROR"));
    // Undoes the switch made before the box was shown, so that later tests do not open real boxes.
    RecordMsgBoxes(true);
    return s;
}

TEST_F(MsgBoxTest, TheMessageBoxShowsItsWholeText) {
    // The 120 letters have no space to wrap at, so the line runs out of view unless it is also
    // broken within a word.
    const QString path = QStringLiteral("/srv/registers/front-counter/quorvel/") + QString(120, QLatin1Char('x')) +
                         QStringLiteral("/qv229.mdb");
    const QString q = QStringLiteral("\"");
    struct Case {
        const char* what;
        QString prompt;
        int icon;
    };
    const Case cases[] = {
        {"a short message", QStringLiteral("Transaction done!"), vbInformation},
        {"a long path",
         QStringLiteral("The database path: ") + q + path + q +
             QStringLiteral(" is not a valid path or file!\r\nPlease go to the \"Main Setup\" and fix the path or file "
                            "name!\r\nFor now the path will be reset to its default value."),
         vbCritical},
        {"a long amount", QStringLiteral("The parts do not cover the amount due yet: 123,456,789,012.35 short."),
         vbExclamation},
        {"a check amount", QStringLiteral("Please collect a check with the amount of: 98,765,432.10"), vbInformation},
    };
    // Asked of the style, since the icon size differs between styles.
    const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown s = ShowMessage(c.prompt, c.icon);
        ASSERT_TRUE(s.seen);
        QString plain = c.prompt;
        // The text box gives its line ends back as LF, so the prompt's CRLFs are turned into LF in
        // a copy before comparing.
        EXPECT_EQ(s.text, plain.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        EXPECT_EQ(s.icon, QSize(iconSize, iconSize)) << "the icon keeps its size";
        EXPECT_TRUE(s.boxOnScreen);
        EXPECT_FALSE(s.scrolls);
        EXPECT_GT(s.lines, 0);
        EXPECT_EQ(s.linesOutside, QStringList{});
    }
}

// `linesOutside` is not checked here, since lines below the view are expected with 200 of them.
TEST_F(MsgBoxTest, AMessageTallerThanTheScreenStaysOnItAndScrolls) {
    QStringList many;
    for (int i = 1; i <= 200; ++i) many << QStringLiteral("Line %1 of a very long list of failures").arg(i);
    const Shown s = ShowMessage(many.join(QLatin1String("\r\n")), vbNoIcon);
    ASSERT_TRUE(s.seen);
    EXPECT_TRUE(s.boxOnScreen);
    EXPECT_TRUE(s.scrolls) << "the rest of the text is reached by scrolling";
    // A default QSize means that no icon label was found in the box, not that one of size zero
    // was.
    EXPECT_EQ(s.icon, QSize()) << "no icon asked, none shown";
}

}  // namespace
}  // namespace qv
