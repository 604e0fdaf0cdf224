#pragma once
// A box of several lines (comments, notes) that takes at most so many
// characters from the user: keys typed and text pasted beyond the limit are
// refused. Text set by code is kept whole, as it was stored.

#include <QPlainTextEdit>

namespace qv {

class MultiLineBox : public QPlainTextEdit {
public:
    explicit MultiLineBox(int maxLength, QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many more characters the box takes in place of its selection.
    qsizetype Room() const;

    int maxLength_;
};

}  // namespace qv
