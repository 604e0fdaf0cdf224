/*
 * Columns of text go into one table model, and several list views each draw a single column of it.
 * SetColumns is the one way in, for Clear too, and its model reset makes the attached views reload
 * together. What the views draw comes back through data and Entry. FitReportLists measures the
 * entries held at that moment, so it has to run again after new rows are set.
 */
#include "reports/report_lists.h"

#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/caption_fitting.h"
#include "ui/controls.h"

namespace qv {

ReportRows::ReportRows(int columns, QObject* parent) : QAbstractTableModel(parent) {
    columns_.resize(columns);
}

void ReportRows::SetColumns(QList<QStringList> columns) {
    beginResetModel();
    // The constructor's column count stands: extra columns are dropped and missing ones come in
    // empty.
    columns.resize(columns_.size());
    count_ = 0;
    for (const QStringList& c : columns) count_ = std::max(count_, int(c.size()));
    // Entry checks a row against count_ alone, so each column must reach that length: columns of
    // 3, 2 and 0 entries get 0, 1 and 3 empty ones.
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

QString ReportRows::Longest(int column) const {
    if (column < 0 || column >= columns_.size()) return QString();
    const QStringList& entries = columns_.at(column);
    const auto longest = std::max_element(entries.cbegin(), entries.cend(),
                                          [](const QString& a, const QString& b) { return a.size() < b.size(); });
    // With no rows max_element returns the end, which must not be read.
    return longest == entries.cend() ? QString() : *longest;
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
    // The view does not own its model, so deleting a list leaves the rows to the others.
    list->setModel(rows);
    list->setModelColumn(column);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scroll bar values count rows this way, not pixels, which lets LinkScrolling copy them
    // between lists.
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

void FitReportLists(const QList<QListView*>& lists, const ReportRows& rows, const QFont& design) {
    QFont font = design;
    for (const QListView* list : lists) {
        // The frame, the scroll bar and the item's margins.
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        const QFont fits =
            FontToFit(design, rows.Longest(list->modelColumn()), list->width() - 2 * list->frameWidth() - scrollBar - 8);
        // The smallest fit wins: 14, 12 and 13 pixels give 12 for all.
        if (fits.pixelSize() < font.pixelSize()) font = fits;
    }
    for (QListView* list : lists) list->setFont(font);
}

void LinkScrolling(const QList<QListView*>& lists) {
    for (QListView* from : lists)
        QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, from, [lists, from](int top) {
            // setValue signals only a changed value, so the echo between lists dies out once all
            // stand at the same row.
            for (QListView* to : lists)
                if (to != from) to->verticalScrollBar()->setValue(top);
        });
}

}  // namespace qv
