#pragma once
// The rows of a browse grid: every Inventory row in stored order, the
// thirteen columns bound by field name. Filling it notes the rows' places
// only; their fields are read a page at a time as the grid shows them, each
// page by a short query of its own, so that no statement holds the shared
// file while the screen stays open and a long table opens at once. Nothing
// in it can be edited.

#include <QAbstractTableModel>
#include <QStringList>
#include <deque>
#include <vector>

#include "inventory/inventory_grids.h"

namespace qv {

class InventoryGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int kPageRows = 256;

    void SetColumns(const InventoryGridColumn (&columns)[13]);
    // Reads which rows the table has now, from the shared database.
    void Fill();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    struct Page {
        int number = -1;
        std::vector<QStringList> rows;  // the texts shown, kPageRows rows or fewer
    };
    const Page& PageOf(int row) const;

    QStringList fields_, captions_;
    std::vector<qint64> rowids_;
    mutable std::deque<Page> pages_;  // the pages read last, newest first
    mutable Page unread_;             // shown for a page that could not be read
};

}  // namespace qv
