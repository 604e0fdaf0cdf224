#pragma once
// A report as a fixed-width text table, for a box in a fixed-pitch font, for
// paper and for reading back into a workbook:
//
//   optional title lines
//   ----------------------------------
//   |Product/Service |Quantity| Sales|
//   ----------------------------------
//   |Coffee          |12      |$18.00|
//   ----------------------------------
//   optional total lines
//
// A row is "|", each cell padded with blanks to its column's width, and "|"
// after every cell; a rule is as long as a row. A column is as wide as the
// widest of its heading, its cells and the least width its report gives it,
// so no cell is ever cut.
//
//   ReportTextTable table({{"Product/Service"}, {"Quantity"}, {"Sales", Align::Right}});
//   table.AddRow({"Coffee", "12", "$18.00"});
//   box->setPlainText(table.Text());  // every line ends with CR LF

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace qv {

enum class Align { Left, Right };

struct TableColumn {
    QString heading;
    Align align = Align::Left;  // of the cells, and of the heading unless told
    int width = 0;              // the least width
    std::optional<Align> headingAlign = std::nullopt;
};

class ReportTextTable {
public:
    explicit ReportTextTable(QList<TableColumn> columns);

    void AddTitle(const QString& line) { titles_ << line; }
    void AddRow(QStringList cells);
    void AddTotal(const QString& line) { totals_ << line; }
    void ReserveRows(qsizetype rows) { rows_.reserve(rows); }

    // Raises a column's least width.
    void Widen(int column, int width) { columns_[column].width = std::max(columns_[column].width, width); }
    int Width(int column) const { return columns_.at(column).width; }
    // Every line, without its line end.
    QStringList Lines() const;
    // The lines, each ended by CR LF.
    QString Text() const;

private:
    QString Rule() const;
    void AppendRow(QString& out, const QStringList& cells, bool heading) const;
    // Hands `take` each line in turn as a writer that appends it to a string.
    template <typename Take>
    void ForEachLine(Take take) const;

    QList<TableColumn> columns_;
    QStringList titles_, totals_;
    QList<QStringList> rows_;
};

// The columns of a listing of sold lines (date, invoice or item, quantity,
// amount and, for an employee, commission): the first three and their
// headings at the left, the amounts at the right, the commission's heading
// at the left over its cells at the right; each column at least its
// heading's length and `extra`.
QList<TableColumn> SoldLineColumns(const QStringList& headings, int extra);

}  // namespace qv
