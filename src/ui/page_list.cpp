#include "ui/page_list.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/printed_text.h"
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
        painter->setLayoutDirection(Qt::LeftToRight);
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextForceLeftToRight,
                          IsolateForPicture(index.data().toString()));
        painter->restore();
    }

    // Pixels between a list's left edge and its texts.
    static constexpr int kTextIndent = 2;

private:
    int rowHeight_;
};

// Draws a label's text as a printed line is laid out, whatever letter the
// text begins with. A label that wraps its text breaks a word longer than
// its width too, as a printed line does, so that nothing of it leaves the
// label's box.
class PrintedLineStyle : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        QStringList lines = text.split(QLatin1Char('\n'));
        if (flags & Qt::TextWordWrap) {
            const QFontMetricsF metrics(painter->font());
            QStringList wrapped;
            for (const QString& line : lines)
                wrapped << WrapToWidth(line, rect.width(),
                                       [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
            lines = wrapped;
        }
        for (QString& line : lines) line = IsolateForPicture(line);
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawItemText(painter, rect, (flags & ~Qt::TextForceRightToLeft) | Qt::TextForceLeftToRight,
                                  palette, enabled, lines.join(QLatin1Char('\n')), role);
        painter->restore();
    }
};

// The cell in rows no wider than its list draws them.
QStringList CellRows(QListWidget* list, const QString& cell) {
    const QFontMetricsF metrics(list->font());
    const double room = list->width() - 2 * list->frameWidth() - RowDelegate::kTextIndent;
    return WrapToWidth(cell, room, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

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

void AddPageRow(const QList<QListWidget*>& lists, const QStringList& cells, int rowsPerSheet,
                const std::function<void()>& nextSheet) {
    QList<QStringList> columns;
    qsizetype rows = 1;
    for (qsizetype c = 0; c < lists.size(); ++c) {
        columns << CellRows(lists.at(c), cells.value(c));
        rows = std::max(rows, columns.last().size());
    }
    const auto used = [&] { return lists.isEmpty() ? 0 : int(lists.first()->count()); };
    if (used() > 0 && used() + rows > rowsPerSheet) nextSheet();
    for (qsizetype r = 0; r < rows; ++r) {
        if (used() >= rowsPerSheet) nextSheet();
        for (qsizetype c = 0; c < lists.size(); ++c) lists.at(c)->addItem(columns.at(c).value(r));
    }
}

void LayOutLikePrintedLines(QLabel* label) {
    static PrintedLineStyle* const style = new PrintedLineStyle;  // lives as long as the program
    label->setStyle(style);
}

}  // namespace qv
