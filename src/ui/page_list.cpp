#include "ui/page_list.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/controls.h"

namespace qv {
namespace {

class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(1, rowHeight_); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        // A printed page draws its lists into a picture, where the list's
        // own edge does not clip: a text wider than its column is cut at
        // the column's edge here (the row's height may still be passed).
        const QRect& row = option.rect;
        painter->setClipRect(QRect(row.left(), row.top() - row.height(), row.width(), 3 * row.height()),
                             Qt::IntersectClip);
        painter->setFont(option.widget ? option.widget->font() : option.font);
        painter->setPen(Qt::black);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                          index.data().toString());
        painter->restore();
    }

private:
    int rowHeight_;
};

}  // namespace

QListWidget* MakePageList(QWidget* parent, int left, int top, int width, int height, int rows, const QFont& font) {
    auto* list = new QListWidget(parent);
    Place(list, left, top, width, height);
    list->setFont(font);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setItemDelegate(new RowDelegate(list->height() / rows, list));
    SetBackColor(list, Qt::white);
    return list;
}

}  // namespace qv
