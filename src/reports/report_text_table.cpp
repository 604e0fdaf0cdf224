#include "reports/report_text_table.h"

#include <algorithm>

namespace qv {

ReportTextTable::ReportTextTable(QList<TableColumn> columns) : columns_(std::move(columns)) {
    for (TableColumn& c : columns_) c.width = std::max<int>(c.width, c.heading.size());
}

void ReportTextTable::AddRow(QStringList cells) {
    cells.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i) columns_[i].width = std::max<int>(columns_[i].width, cells.at(i).size());
    rows_.append(std::move(cells));
}

QString ReportTextTable::Rule() const {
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
        const QString blanks(c.width - text.size(), QLatin1Char(' '));
        if (align == Align::Right) out += blanks;
        out += text;
        if (align == Align::Left) out += blanks;
        out += QLatin1Char('|');
    }
}

QStringList ReportTextTable::Lines() const {
    const QString rule = Rule();
    QStringList headings;
    for (const TableColumn& c : columns_) headings << c.heading;
    QStringList lines = titles_;
    lines.reserve(titles_.size() + rows_.size() + 4 + totals_.size());
    const auto row = [this](const QStringList& cells, bool heading) {
        QString line;
        AppendRow(line, cells, heading);
        return line;
    };
    lines << rule << row(headings, true) << rule;
    for (const QStringList& cells : rows_) lines << row(cells, false);
    lines << rule << totals_;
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
    const QString end = QStringLiteral("\r\n");
    return Lines().join(end) + end;
}

}  // namespace qv
