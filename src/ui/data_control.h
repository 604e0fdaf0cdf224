#pragma once
// The data control under a result grid: a caption between arrows that step
// the grid's current row to the first, previous, next and last row of the
// result it shows.

#include <QFrame>

class QLabel;
class QTableView;
class QToolButton;

namespace qv {

class DataControl : public QFrame {
public:
    explicit DataControl(QWidget* parent = nullptr);

    void SetGrid(QTableView* grid) { grid_ = grid; }
    void SetCaption(const QString& caption);
    QString Caption() const;

    // The arrows, left to right.
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MoveTo(int row);

    QTableView* grid_ = nullptr;
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
    QLabel* caption_;
};

}  // namespace qv
