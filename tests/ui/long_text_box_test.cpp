// The box of long texts against a plain text box: the same text, the same
// lines, the same scroll bar, the same line at the top wherever it is
// scrolled, also after the box is resized.

#include "ui/long_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "support/qt_printers.h"

namespace qv {
namespace {

QString Lines(int count, const QString& end) {
    QString text;
    for (int i = 1; i <= count; ++i) text += QStringLiteral("|line %1|Zoë|%2|").arg(i).arg(i * 1.25) + end;
    return text;
}

// The text of the line at the top of a box's view.
QString TopLine(QPlainTextEdit& box) {
    // The point is in viewport coordinates, just inside the top left corner. StartOfLine and
    // EndOfLine move by laid-out line, not by paragraph, so this also works where one paragraph
    // holds several lines.
    QTextCursor cursor = box.cursorForPosition(QPoint(4, 4));
    cursor.movePosition(QTextCursor::StartOfLine);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The plain box is the reference and the long box is the one under test. Both get the same font
// and size, since the scroll range depends on how many lines fit in the view.
struct Boxes {
    QPlainTextEdit plain;
    LongTextBox longBox;

    explicit Boxes(const QString& text) {
        // Wrapped lines would add to the reference's line count and scroll range.
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        for (QPlainTextEdit* box : {&plain, static_cast<QPlainTextEdit*>(&longBox)}) {
            box->setFont(QFont(QStringLiteral("Courier"), 10));
            box->resize(400, 300);
            box->show();
        }
        // The reference gets the text with its CRs already taken out, while the long box gets it
        // as it is and has to drop them itself.
        plain.setPlainText(QString(text).remove(QLatin1Char('\r')));
        longBox.SetLongText(text);
        // Pending show, resize and layout events are run first, so the scroll bars have their
        // final ranges when they are compared.
        QApplication::processEvents();
    }

    void ExpectAlike(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(longBox.document()->lineCount(), plain.document()->lineCount());
        EXPECT_EQ(longBox.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
        // 63, 64 and 65 lie around the step from one paragraph of 64 lines to the next, where a
        // wrong line count would first show.
        for (int value : {0, 1, 63, 64, 65, 150, plain.verticalScrollBar()->maximum()}) {
            // A scroll bar clamps a value past its end, so such a value would only test the last
            // position again. For a text that fits the view the maximum is 0 and only the top is
            // compared.
            if (value > plain.verticalScrollBar()->maximum()) continue;
            plain.verticalScrollBar()->setValue(value);
            longBox.verticalScrollBar()->setValue(value);
            QApplication::processEvents();
            EXPECT_EQ(TopLine(longBox), TopLine(plain)) << "scrolled to " << value;
        }
    }
};

TEST(LongTextBoxTest, ShowsTheTextAsAPlainBoxDoes) {
    // The case names count 64 lines to a paragraph: 63, 64 and 65 lines lie around one full
    // paragraph, 300 lines fill four and part of a fifth, and the last case ends in a line without
    // a break.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"one line without an end", QStringLiteral("Total: $12.50")},
        {"two lines", QStringLiteral("a\r\nb\r\n")},
        {"a paragraph less one", Lines(63, QStringLiteral("\r\n"))},
        {"a paragraph", Lines(64, QStringLiteral("\r\n"))},
        {"a paragraph and one", Lines(65, QStringLiteral("\r\n"))},
        {"several paragraphs, LF", Lines(300, QStringLiteral("\n"))},
        {"no end after the last", Lines(130, QStringLiteral("\r\n")) + QStringLiteral("last")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes(c.text);
        EXPECT_EQ(boxes.longBox.toPlainText(), boxes.plain.toPlainText());
        boxes.ExpectAlike("filled");
    }
}

TEST(LongTextBoxTest, TextCopiedFromIt_HasALineBreakAfterEveryLine) {
    LongTextBox box;
    // 70 lines are more than the 64 of one paragraph, so the copied text crosses a paragraph's end
    // as well as the line ends within it.
    const QString text = Lines(70, QStringLiteral("\r\n"));
    box.SetLongText(text);
    box.selectAll();
    box.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString(text).remove(QLatin1Char('\r')));
    // A part of one run of lines, from the middle of a line into the next
    // but one.
    const QString shown = QString(text).remove(QLatin1Char('\r'));
    const qsizetype from = shown.indexOf(QStringLiteral("line 3|")), to = shown.indexOf(QStringLiteral("line 5|"));
    QTextCursor cursor(box.document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), shown.mid(from, to - from));
}

TEST(LongTextBoxTest, ALoneCR_IsDroppedAsTheLineEndsCRsAre) {
    LongTextBox box;
    // Were the lone CR taken as a line break, "Caf" and "é" would be two lines and the count 4.
    // The third line expected is the empty one after the last break.
    box.SetLongText(QStringLiteral("Caf\ré\r\nnext\r\n"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Café\nnext\n"));
    EXPECT_EQ(box.document()->lineCount(), 3);
}

TEST(LongTextBoxTest, AResizedOrRefilledBox_KeepsCountingLines) {
    Boxes boxes(Lines(1000, QStringLiteral("\r\n")));
    // A new height changes how many lines fit in the view, and so the scroll bar's maximum; the
    // larger font below does the same through the line height.
    for (QPlainTextEdit* box : {&boxes.plain, static_cast<QPlainTextEdit*>(&boxes.longBox)}) box->resize(600, 200);
    QApplication::processEvents();
    boxes.ExpectAlike("resized");
    for (QPlainTextEdit* box : {&boxes.plain, static_cast<QPlainTextEdit*>(&boxes.longBox)})
        box->setFont(QFont(QStringLiteral("Courier"), 14));
    QApplication::processEvents();
    boxes.ExpectAlike("font changed");
    // Going from 1000 lines down to 10 shows whether any count is left over from the earlier text.
    boxes.plain.setPlainText(Lines(10, QStringLiteral("\n")));
    boxes.longBox.SetLongText(Lines(10, QStringLiteral("\r\n")));
    QApplication::processEvents();
    boxes.ExpectAlike("filled again");
}

TEST(LongTextBoxTest, IsReadOnlyWithoutUndo) {
    // Nothing is set on this box, so these are the defaults it is constructed with.
    LongTextBox box;
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_FALSE(box.isUndoRedoEnabled());
    EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(LongTextBoxTest, AnEditableBoxUndoesWhatIsTypedButNeverTheTextItWasGiven) {
    LongTextBox box;
    box.setReadOnly(false);
    box.setUndoRedoEnabled(true);
    // The second round fills a box that already has an edit history, and with a text of several
    // paragraphs; filling has to clear that history too.
    for (const QString& text : {QStringLiteral("a\r\nb\r\n"), Lines(200, QStringLiteral("\r\n"))}) {
        box.SetLongText(text);
        EXPECT_FALSE(box.document()->isUndoAvailable());
        const QString given = box.toPlainText();
        QTextCursor cursor = box.textCursor();
        cursor.movePosition(QTextCursor::End);
        // An insertion through a cursor goes on the document's undo stack, so it stands in for
        // typing.
        cursor.insertText(QStringLiteral("x"));
        EXPECT_EQ(box.toPlainText(), given + "x");
        box.undo();
        EXPECT_EQ(box.toPlainText(), given);
        // The one edit is already undone. If filling the box were a step on the undo stack, this
        // second undo would take the text away.
        box.undo();
        EXPECT_EQ(box.toPlainText(), given) << "the text given stays";
    }
    // Filling must leave undo switched on, as it was set above.
    EXPECT_TRUE(box.isUndoRedoEnabled());
}

}  // namespace
}  // namespace qv
