/*
 * Draws a bar with four arrows and a caption that moves the current row of a table view. Each
 * arrow works out a target row and hands it to MoveTo, which limits it to the rows there are and
 * sets the grid's current index. The bar keeps no position of its own: it reads the grid's current
 * index at each click, so it follows moves made in the grid itself.
 */
#include "ui/data_control.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include "ui/controls.h"
#include "ui/events.h"

namespace qv {

DataControl::DataControl(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    auto arrow = [this](Qt::ArrowType type, const QString& name) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setObjectName(name);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    first_ = arrow(Qt::LeftArrow, QStringLiteral("First"));
    previous_ = arrow(Qt::LeftArrow, QStringLiteral("Previous"));
    next_ = arrow(Qt::RightArrow, QStringLiteral("Next"));
    last_ = arrow(Qt::RightArrow, QStringLiteral("Last"));
    // The outer arrows go all the way: a bar beside the arrow tells them apart.
    first_->setText(QStringLiteral("|<"));
    last_->setText(QStringLiteral(">|"));
    // An arrow type would be drawn instead of the text.
    first_->setArrowType(Qt::NoArrow);
    last_->setArrowType(Qt::NoArrow);
    caption_ = new QLabel(this);
    caption_->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OnClick(first_, [this] { MoveFirst(); });
    OnClick(previous_, [this] { MovePrevious(); });
    OnClick(next_, [this] { MoveNext(); });
    OnClick(last_, [this] { MoveLast(); });
}

void DataControl::SetCaption(const QString& caption) { caption_->setText(caption); }

QString DataControl::Caption() const { return caption_->text(); }

// At 200 x 25 with a frame 1 wide, the arrows are 23 square at 1, 24, 153 and 176, and the caption
// runs from 51 to 149, 4 clear on each side.
void DataControl::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int h = height() - 2 * frameWidth();
    const int w = h;  // square arrows
    const int top = frameWidth();
    first_->setGeometry(frameWidth(), top, w, h);
    previous_->setGeometry(frameWidth() + w, top, w, h);
    last_->setGeometry(width() - frameWidth() - w, top, w, h);
    next_->setGeometry(width() - frameWidth() - 2 * w, top, w, h);
    caption_->setGeometry(frameWidth() + 2 * w + 4, top, width() - 2 * frameWidth() - 4 * w - 8, h);
}

void DataControl::MoveTo(int row) {
    if (!grid_ || !grid_->model()) return;
    const int rows = grid_->model()->rowCount();
    // Must come before the clamp, whose upper bound would be -1 for an empty grid.
    if (rows == 0) return;
    row = std::clamp(row, 0, rows - 1);
    // The column stays as it is; without a current cell it is -1 and becomes 0.
    const int column = std::max(0, grid_->currentIndex().column());
    grid_->setCurrentIndex(grid_->model()->index(row, column));
}

void DataControl::MoveFirst() { MoveTo(0); }

// Without a current row both this and MoveNext go to the first one; at either end MoveTo's clamp
// keeps the row.
void DataControl::MovePrevious() {
    if (grid_) MoveTo(grid_->currentIndex().isValid() ? grid_->currentIndex().row() - 1 : 0);
}

void DataControl::MoveNext() {
    if (grid_) MoveTo(grid_->currentIndex().isValid() ? grid_->currentIndex().row() + 1 : 0);
}

void DataControl::MoveLast() {
    if (grid_ && grid_->model()) MoveTo(grid_->model()->rowCount() - 1);
}

}  // namespace qv
