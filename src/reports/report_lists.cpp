#include "reports/report_lists.h"

#include <QListView>
#include <QScrollBar>

#include "ui/controls.h"

namespace qv {

ReportRows::ReportRows(int columns, QObject* parent) : QAbstractTableModel(parent) {
    columns_.resize(columns);
}

void ReportRows::SetColumns(QList<QStringList> columns) {
    beginResetModel();
    columns.resize(columns_.size());
    count_ = 0;
    for (const QStringList& c : columns) count_ = std::max(count_, int(c.size()));
    for (QStringList& c : columns)
        while (c.size() < count_) c.append(QString());
    columns_ = std::move(columns);
    endResetModel();
}

void ReportRows::Clear() { SetColumns({}); }

QString ReportRows::Entry(int row, int column) const {
    if (column < 0 || column >= columns_.size() || row < 0 || row >= count_) return QString();
    return columns_.at(column).at(row);
}

int ReportRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int ReportRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant ReportRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return Entry(index.row(), index.column());
}

QListView* MakeReportList(QWidget* parent, ReportRows* rows, int column, ListPlace place) {
    auto* list = new QListView(parent);
    Place(list, place.left, place.top, place.width, place.height);
    list->setModel(rows);
    list->setModelColumn(column);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A scroll bar below one list only would make it a row shorter than its
    // neighbours and part their rows at the end; a long entry is cut instead.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QStringList ListEntries(const QListView* list) {
    QStringList entries;
    const QAbstractItemModel* model = list->model();
    if (!model) return entries;
    const int rows = model->rowCount();
    entries.reserve(rows);
    for (int r = 0; r < rows; ++r) entries.append(model->index(r, list->modelColumn()).data().toString());
    return entries;
}

void LinkScrolling(const QList<QListView*>& lists) {
    for (QListView* from : lists)
        QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, from, [lists, from](int top) {
            for (QListView* to : lists)
                if (to != from) to->verticalScrollBar()->setValue(top);
        });
}

}  // namespace qv
