#pragma once
// The rows of a browse grid: every row of one table of the shared database
// in stored order, its columns bound by field name. Filling it notes the
// rows' places only; their fields are read a page at a time as the grid
// shows them, each page by a short query of its own, so that no statement
// holds the shared file while the screen stays open and a long table opens
// at once. Nothing in it can be edited.
//
//   auto* model = new PagedGridModel(grid);
//   model->SetColumns("Customer", fields, fields, [](const QString&, const QVariant& v) { return v.toString(); });
//   grid->setModel(model);
//   model->Fill();

#include <QAbstractTableModel>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace qv {

class PagedGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int kPageRows = 256;

    // How a stored value of a field shows in its cell.
    using CellText = std::function<QString(const QString& field, const QVariant& value)>;

    // The table, its columns left to right (an empty field: a column that
    // never shows data) and their captions.
    void SetColumns(const QString& table, const QStringList& fields, const QStringList& captions, CellText text);
    // Reads which rows the table has now.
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

    QString table_;
    QStringList fields_, captions_;
    CellText text_;
    std::vector<qint64> rowids_;
    mutable std::deque<Page> pages_;  // the pages read last, newest first
    mutable Page unread_;             // shown for a page that could not be read
};

}  // namespace qv
