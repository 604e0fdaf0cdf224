#pragma once
// Workbooks the program wrote, read back with liborcus as a spreadsheet
// program would: the cells of the first sheet with their kind, number format
// and borders, and any part of the file as text (a chart's XML).

#include <QString>
#include <QStringList>
#include <memory>

namespace qv::test {

struct SheetCell {
    enum class Kind { Empty, Text, Number, Formula, Other };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    QString numberFormat;  // empty for the general form (and the other built-in ones)
    bool bordered = false;  // a thin line on all four sides
};

class WorkbookReader {
public:
    explicit WorkbookReader(const QString& path);
    ~WorkbookReader();

    QStringList SheetNames() const;
    // A cell of the first sheet by its A1 name.
    SheetCell Cell(const QString& a1) const;
    // The last row that holds a value (1-based; 0 for none).
    int LastRow() const;
    // A part of the file ("xl/charts/chart1.xml"); empty when there is none.
    QString Part(const QString& name) const;
    QStringList Parts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The .xlsx files of a folder, oldest name first.
QStringList WorkbooksIn(const QString& folder);

}  // namespace qv::test
