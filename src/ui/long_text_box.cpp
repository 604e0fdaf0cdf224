#include "ui/long_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {
namespace {

// Lines a paragraph: few enough that laying one out for the lines in view
// stays quick, many enough that the document holds few paragraphs.
constexpr int kLinesPerParagraph = 64;

}  // namespace

LongTextBox::LongTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);  // a text replaced whole, never undone
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void LongTextBox::SetLongText(const QString& text) {
    // The lines run together kLinesPerParagraph at a time; every CR goes
    // (a lone CR would start a paragraph of its own).
    QString runs(text.size(), Qt::Uninitialized);
    QChar* out = runs.data();
    int lines = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r')) continue;
        if (c == QLatin1Char('\n'))
            *out++ = ++lines % kLinesPerParagraph == 0 ? QChar(QLatin1Char('\n')) : QChar(QChar::LineSeparator);
        else
            *out++ = c;
    }
    runs.truncate(out - runs.constData());
    // The text's last line end stays a paragraph end, as a plain box shows
    // an empty last line after it.
    if (text.endsWith(QLatin1Char('\n'))) runs.back() = QLatin1Char('\n');
    // The text replaced whole is never undone, as a plain box's setPlainText
    // is not, whatever the box's own undo: an editable box undoes only what
    // is typed into it afterwards.
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor(doc).insertText(runs);
    doc->setUndoRedoEnabled(undo);
    lines_ = -1;
    KeepLineCounts();
}

void LongTextBox::KeepLineCounts() {
    QTextDocument* doc = document();
    if (doc->lineCount() == lines_) return;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        block.setLineCount(int(block.text().count(QChar::LineSeparator)) + 1);
    lines_ = doc->lineCount();
    // The scroll bar takes its range from the new count.
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
}

void LongTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    KeepLineCounts();
}

void LongTextBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    KeepLineCounts();
}

}  // namespace qv
