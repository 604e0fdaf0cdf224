#pragma once
// A report's rows shown as lists side by side, one list per column, over one
// row model, so that entry i of every list belongs to row i. Scrolling any of
// the lists scrolls the others to the same top row. The lists take their
// items as of one size, so that a year of rows shows at once.
//
//   auto* rows = new ReportRows(3, window);
//   List1 = MakeReportList(window, rows, 0, {120, 2280, 2535, 3180});
//   ...
//   LinkScrolling({List1, List2, List3});
//   rows->SetColumns({numbers, totals, times});

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class QFont;
class QListView;

namespace qv {

class ReportRows : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportRows(int columns, QObject* parent);

    // Every column's entries, all of one length (a shorter column is
    // filled with empty entries).
    void SetColumns(QList<QStringList> columns);
    void Clear();

    int Count() const { return count_; }
    QString Entry(int row, int column) const;
    // The entry of a column with the most characters: in a column of
    // numbers, amounts or times of one form, the widest.
    QString Longest(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QStringList> columns_;
    int count_ = 0;
};

struct ListPlace {
    int left = 0, top = 0, width = 0, height = 0;  // twips
};
// A list showing one column of the rows, not editable, one item selected at
// a time.
QListView* MakeReportList(QWidget* parent, ReportRows* rows, int column, ListPlace place);
// The entries a list shows, top to bottom.
QStringList ListEntries(const QListView* list);
// The lists side by side in one font: the largest, from `design` down, in
// which the widest entry of each list is read whole beside its scroll bar.
// One font for all keeps their rows level.
void FitReportLists(const QList<QListView*>& lists, const ReportRows& rows, const QFont& design);
// Scrolling one of the lists gives the others its top row.
void LinkScrolling(const QList<QListView*>& lists);

}  // namespace qv
