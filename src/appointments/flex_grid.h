#pragma once
// A small flexible grid: rows and columns of texts with one fixed header row
// and one fixed first column that stay in view when the grid scrolls; the
// text of any cell by row and column (row 0 and column 0 are the fixed ones),
// a column's alignment and width and a row's height in twips, word wrap for
// the whole grid, the back colour of single cells, Clear, the grid's font,
// and the row and column of the last click.
//
// A carriage return in a cell's text (alone or before a line feed) starts a
// new line; the day grid's separator of two appointments shows as "|".
//
//   FlexGrid* g = new FlexGrid(parent);
//   g->SetCols(3); g->SetRows(74);
//   g->SetTextMatrix(0, 1, "Ada Moss");
//   g->SetColWidth(1, TextWidthTwips(g->font(), "Ada Moss") + 120);

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTableView>

namespace qv {

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const;
    int Cols() const;
    // New rows and columns are empty; texts and formats of those kept stay.
    void SetRows(int rows);
    void SetCols(int cols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    void SetColAlignment(int col, Qt::Alignment alignment);
    int ColWidth(int col) const;  // twips
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;  // twips
    void SetRowHeight(int row, int twips);
    // The height a row has until it is given one: one line of the grid's font.
    int DefaultRowHeight() const;

    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool on) { setWordWrap(on); }

    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& colour);
    // The colour of cells that were given none.
    static QColor DefaultBackColor();

    // Every text and cell format emptied; the rows and columns stay.
    void Clear();

    // The grid's font: every cell and both fixed parts show in it.
    void SetGridFont(const QFont& font);

    // Row and column of the last click (0 for the fixed ones), -1 before any.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // The text as a cell shows it (line breaks and the separator made visible).
    static QString ShownText(const QString& text);

signals:
    // A click on a cell, also on a fixed one; MouseRow and MouseCol tell which.
    void Click();

private:
    void NoteClick(int row, int col);
    void FitFixedParts();

    FlexGridModel* model_;
    QList<int> colWidths_{-1};   // twips, -1 for not given
    QList<int> rowHeights_{-1};  // twips, -1 for not given
    int mouseRow_ = -1, mouseCol_ = -1;
};

// Text measured as a screen measures it, in twips of the font: the widest of
// its lines, and one line height for each line (a carriage return, with or
// without a line feed after it, or a line feed alone, starts a line).
int TextWidthTwips(const QFont& font, const QString& text);
int TextHeightTwips(const QFont& font, const QString& text);

}  // namespace qv
