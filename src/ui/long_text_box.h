#pragma once
// A read-only box of a long text in lines, such as a report of a year's
// sales: it takes 200,000 lines at once where a plain text box takes seconds.
// A screen whose report may be edited before it is printed makes it
// editable (and undoable) again: the text it is given is never undone.
//
// A text document makes a paragraph of each line, at about 2 us a line. This
// box holds each run of lines as one paragraph, the lines parted by line
// separators (shown, selected and copied as line breaks), and tells the
// layout how many lines each paragraph holds before it lays one out, so that
// the scroll bar counts lines from the start. Lines are never wrapped, and the
// vertical scroll bar is always shown (a scroll bar coming and going would
// make the box lay its paragraphs out again).
//
//   LongTextBox* box = new LongTextBox(parent);
//   box->SetLongText(report);  // lines ended by CR LF or LF

#include <QPlainTextEdit>

namespace qv {

class LongTextBox : public QPlainTextEdit {
public:
    explicit LongTextBox(QWidget* parent = nullptr);

    // Shows `text`, each CR dropped.
    void SetLongText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives each paragraph its count of lines again where a new layout has
    // counted one a paragraph.
    void KeepLineCounts();

    int lines_ = 1;
};

}  // namespace qv
