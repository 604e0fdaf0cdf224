/*
 * Gathers the rows while keeping track of each column's widest text, and lays the table out only
 * when it is asked for. A later row can still widen a column, so the padding is left to the
 * output. Lines and Text both go through ForEachLine, which alone decides the order of titles,
 * rules, headings, rows and totals.
 */
#include "reports/report_text_table.h"

#include <algorithm>

namespace qv {

ReportTextTable::ReportTextTable(QList<TableColumn> columns) : columns_(std::move(columns)) {
    for (TableColumn& c : columns_) c.width = std::max<int>(c.width, c.heading.size());
}

void ReportTextTable::AddRow(QStringList cells) {
    // A short row is filled up with empty cells and a long one loses its surplus, so that
    // AppendRow can index the cells by column.
    cells.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i) columns_[i].width = std::max<int>(columns_[i].width, cells.at(i).size());
    rows_.append(std::move(cells));
}

QString ReportTextTable::Rule() const {
    // The leading bar, then each column with its closing bar: widths 16, 8 and 6 give 1 + 17 + 9 +
    // 7 = 34.
    int length = 1;
    for (const TableColumn& c : columns_) length += c.width + 1;
    return QString(length, QLatin1Char('-'));
}

void ReportTextTable::AppendRow(QString& out, const QStringList& cells, bool heading) const {
    out += QLatin1Char('|');
    for (int i = 0; i < columns_.size(); ++i) {
        const TableColumn& c = columns_.at(i);
        const Align align = heading ? c.headingAlign.value_or(c.align) : c.align;
        const QString& text = cells.at(i);
        // Not negative, because the constructor and AddRow have raised the width to the longest
        // text of the column.
        const qsizetype blanks = c.width - text.size();
        if (align == Align::Right) out.resize(out.size() + blanks, QLatin1Char(' '));
        out += text;
        if (align == Align::Left) out.resize(out.size() + blanks, QLatin1Char(' '));
        out += QLatin1Char('|');
    }
}

template <typename Take>
void ReportTextTable::ForEachLine(Take take) const {
    const QString rule = Rule();
    QStringList headings;
    for (const TableColumn& c : columns_) headings << c.heading;
    const auto text = [&take](const QString& line) { take([&line](QString& out) { out += line; }); };
    for (const QString& title : titles_) text(title);
    text(rule);
    take([&](QString& out) { AppendRow(out, headings, true); });
    text(rule);
    for (const QStringList& cells : rows_) take([&](QString& out) { AppendRow(out, cells, false); });
    text(rule);
    for (const QString& total : totals_) text(total);
}

QStringList ReportTextTable::Lines() const {
    QStringList lines;
    // The 4 stands for the three rules and the heading line.
    lines.reserve(titles_.size() + rows_.size() + 4 + totals_.size());
    ForEachLine([&lines](const auto& write) {
        QString line;
        write(line);
        lines << std::move(line);
    });
    return lines;
}

QList<TableColumn> SoldLineColumns(const QStringList& headings, int extra) {
    QList<TableColumn> columns;
    for (int i = 0; i < headings.size(); ++i)
        columns.append({headings.at(i), i >= 3 ? Align::Right : Align::Left, int(headings.at(i).size()) + extra,
                        i == 4 ? std::optional(Align::Left) : std::nullopt});
    return columns;
}

QString ReportTextTable::Text() const {
    // One string made in place: a year of lines is 100,000 rows and more.
    const QLatin1StringView end("\r\n");
    // A rule is as long as a row, so its length serves for the rows, the heading and the rules
    // themselves; titles and totals are added at their own lengths.
    qsizetype size = Rule().size() + end.size();
    size *= rows_.size() + 4;
    for (const QStringList* lines : {&titles_, &totals_})
        for (const QString& line : *lines) size += line.size() + end.size();
    QString out;
    out.reserve(size);
    ForEachLine([&](const auto& write) {
        write(out);
        out += end;
    });
    return out;
}

}  // namespace qv
