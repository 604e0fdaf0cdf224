#include "ui/multi_line_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "platform/text.h"

namespace qv {

MultiLineBox::MultiLineBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength) {
    // Tab moves on to the next box, as in every other box of a screen.
    setTabChangesFocus(true);
}

qsizetype MultiLineBox::Room() const {
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    return maxLength_ - (toPlainText().size() - selected);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool inserts = !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\r'));
    if (inserts && !(event->modifiers() & Qt::ControlModifier) && Room() < text.size()) {
        event->accept();  // full: the key is refused
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    // Its lines, without the control characters a paste may bring along.
    const QString text = CutToLength(WithoutControlCharacters(source->text()), Room());
    if (text.isEmpty()) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

}  // namespace qv
