/*
 * Shows a grid whose row 0 and column 0 are drawn by the table view's headers, while callers
 * address all cells with one numbering. The model keeps the texts and colours of the whole grid
 * and hands the view the cells from (1, 1) on, shifted by one. The widget keeps the sizes callers
 * give in twips, with -1 for none given, and sets them on the view in pixels. A change of rows or
 * columns resets the model, after which FitFixedParts must put the sizes back. Clicks on cells and
 * headers meet in NoteClick, which records the cell and then emits Click.
 */
#include "appointments/flex_grid.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>

#include "appointments/appointment_records.h"
#include "ui/controls.h"

namespace qv {

// The whole grid, fixed row and column included; the view shows row 0 and
// column 0 in its headers, so that they stay in view.
class FlexGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Both counts include the fixed row and column and stay at least 1, which the setters of
    // FlexGrid see to. The texts and colours hold rows x cols entries and the alignments one per
    // column, so they have to change together with the counts.
    int rows = 1, cols = 1;
    QList<QString> texts{QString()};
    QList<QColor> colours{QColor()};  // invalid: the default
    QList<Qt::Alignment> alignments{Qt::AlignLeft | Qt::AlignVCenter};

    // Cells lie row after row: with 4 columns, row 2, column 3 is at 11.
    int Index(int row, int col) const { return row * cols + col; }

    // Keeps the cells that lie in both the old and the new grid; added ones start empty in the
    // default colour. They are copied one by one because a new column count moves them: going from
    // 3 columns to 4, cell (1, 0) goes from 3 to 4.
    void Resize(int newRows, int newCols) {
        beginResetModel();
        QList<QString> t(qsizetype(newRows) * newCols);
        QList<QColor> c(qsizetype(newRows) * newCols);
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int k = 0; k < std::min(cols, newCols); ++k) {
                t[r * newCols + k] = texts.at(Index(r, k));
                c[r * newCols + k] = colours.at(Index(r, k));
            }
        alignments.resize(newCols, Qt::AlignLeft | Qt::AlignVCenter);
        // Set only after the copying, since Index finds the old cells by the old column count.
        rows = newRows;
        cols = newCols;
        texts = std::move(t);
        colours = std::move(c);
        endResetModel();
    }

    // Empties the contents and formats but leaves the counts as they are.
    void ClearAll() {
        beginResetModel();
        std::fill(texts.begin(), texts.end(), QString());
        std::fill(colours.begin(), colours.end(), QColor());
        std::fill(alignments.begin(), alignments.end(), Qt::AlignLeft | Qt::AlignVCenter);
        endResetModel();
    }

    // Translates a grid cell into the signal for the part of the view that shows it: (0, 2) is
    // section 1 of the top header, (3, 2) the model's cell (2, 1). The corner (0, 0) belongs to
    // neither header and sends nothing.
    void Changed(int row, int col) {
        if (row == 0 && col > 0) emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        if (col == 0 && row > 0) emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        if (row > 0 && col > 0) emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
    }

    // A table has no rows below a cell, hence 0 for a valid parent. A grid of just the fixed row
    // gives an empty body.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols - 1; }

    QVariant data(const QModelIndex& index, int role) const override {
        const int at = Index(index.row() + 1, index.column() + 1);
        switch (role) {
            case Qt::DisplayRole:
                // The stored text is changed only for showing; TextMatrix still gives it back with
                // its separators and line breaks.
                return FlexGrid::ShownText(texts.at(at));
            case Qt::BackgroundRole:
                // CellDelegate fills the cell with whatever comes from here, so an unset colour
                // has to become the default one.
                return colours.at(at).isValid() ? colours.at(at) : FlexGrid::DefaultBackColor();
            case Qt::TextAlignmentRole:
                return int(alignments.at(index.column() + 1));
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Section 0 of the top header is cell (0, 1), and section 0 of the side header is cell (1,
        // 0).
        const int at = orientation == Qt::Horizontal ? Index(0, section + 1) : Index(section + 1, 0);
        switch (role) {
            case Qt::DisplayRole:
                return FlexGrid::ShownText(texts.at(at));
            case Qt::TextAlignmentRole:
                return int(orientation == Qt::Horizontal ? alignments.at(section + 1)
                                                                        : alignments.at(0));
            default:
                return {};
        }
    }
};

namespace {

// Cells drawn as the grid measures them: each line one line height of the
// font, no space above the first, so that a row as high as its lines shows
// them all; 2 pixels from either side.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws everything itself without calling the base class, so no selection or focus marks
    // appear.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->setPen(option.palette.color(QPalette::Text));
        painter->setFont(option.font);
        const auto* view = qobject_cast<const QTableView*>(option.widget);
        // Without word wrap a line ends only at a line break in the text. ShownText has already
        // made all breaks "\n".
        const int wrap = view && view->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), int(alignment) | wrap,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

QStringList LinesOf(const QString& text) {
    // "\r\n" comes first so that the pair counts as one break, not two. An empty text still gives
    // one line, which DefaultRowHeight relies on.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

}  // namespace

// The widest line decides, not the length of the whole text.
int TextWidthTwips(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : LinesOf(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return PixelsToTwips(widest);
}

int TextHeightTwips(const QFont& font, const QString& text) {
    return PixelsToTwips(QFontMetrics(font).height() * int(LinesOf(text).size()));
}

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // Fixed keeps the user from dragging sizes; setColumnWidth and setRowHeight still work
        // from code.
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
        header->setSectionsClickable(true);
    }
    horizontalHeader()->setDefaultSectionSize(TwipsToPixels(960));
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignTop);
    // The space beyond the last cell, as a flexible grid shows it.
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(128, 128, 128));
    setPalette(p);
    // The view counts from the first cell beside the headers, so its (0, 0) is grid cell (1, 1).
    // The two header connections below report 0 for the fixed row or column.
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { NoteClick(index.row() + 1, index.column() + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { NoteClick(0, section + 1); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { NoteClick(section + 1, 0); });
    SetGridFont(font());
}

QColor FlexGrid::DefaultBackColor() { return QColor(192, 192, 192); }

QString FlexGrid::ShownText(const QString& text) {
    QString shown = text;
    shown.replace(DayCellSeparator(), QStringLiteral("|"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int FlexGrid::Rows() const { return model_->rows; }
int FlexGrid::Cols() const { return model_->cols; }

// Row 0 is kept whatever is asked for. The model goes first, then the heights, then the fitting,
// which reads both. Going from 10 rows to 5 and back leaves rows 5 to 9 empty and without their
// given heights.
void FlexGrid::SetRows(int rows) {
    rows = std::max(rows, 1);
    model_->Resize(rows, model_->cols);
    rowHeights_.resize(rows, -1);
    FitFixedParts();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(cols, 1);
    model_->Resize(model_->rows, cols);
    colWidths_.resize(cols, -1);
    FitFixedParts();
}

// Outside the grid the text is empty, and SetTextMatrix ignores such a cell, so callers need not
// check the bounds.
QString FlexGrid::TextMatrix(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
    return model_->texts.at(model_->Index(row, col));
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
    model_->texts[model_->Index(row, col)] = text;
    model_->Changed(row, col);
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= Cols()) return;
    model_->alignments[col] = alignment;
    if (col == 0) verticalHeader()->setDefaultAlignment(alignment);
    // No change signal goes out for an alignment, so the cells are repainted from here.
    viewport()->update();
}

// A given width comes back in the twips it was set in, free of rounding to pixels; otherwise the
// view's present width is converted.
int FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    if (colWidths_.at(col) >= 0) return colWidths_.at(col);
    return col == 0 ? PixelsToTwips(verticalHeader()->width()) : PixelsToTwips(columnWidth(col - 1));
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    // A negative width becomes 0, as -1 is kept for "none given".
    colWidths_[col] = std::max(twips, 0);
    // Column 0 is the side header, whose width FitFixedParts sets; the others are view columns
    // numbered one lower.
    if (col == 0)
        FitFixedParts();
    else
        setColumnWidth(col - 1, TwipsToPixels(colWidths_.at(col)));
}

// One line of the font and 60 twips more.
int FlexGrid::DefaultRowHeight() const { return TextHeightTwips(font(), QString()) + 60; }

int FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    return rowHeights_.at(row) >= 0 ? rowHeights_.at(row) : DefaultRowHeight();
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows()) return;
    rowHeights_[row] = std::max(twips, 0);
    if (row == 0)
        FitFixedParts();
    else
        setRowHeight(row - 1, TwipsToPixels(rowHeights_.at(row)));
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
    const QColor c = model_->colours.at(model_->Index(row, col));
    // Inside the grid the answer is a colour as shown, never the invalid one that marks a cell
    // without its own.
    return c.isValid() ? c : DefaultBackColor();
}

// An invalid colour puts the cell back to the default.
void FlexGrid::SetCellBackColor(int row, int col, const QColor& colour) {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
    model_->colours[model_->Index(row, col)] = colour;
    model_->Changed(row, col);
}

// The given widths and heights outlast a Clear; they are fitted again because the model was reset.
void FlexGrid::Clear() {
    model_->ClearAll();
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FitFixedParts();
}

void FlexGrid::SetGridFont(const QFont& font) {
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    // Rows without a height of their own follow the new font, so this must come after setFont,
    // from which DefaultRowHeight measures.
    verticalHeader()->setDefaultSectionSize(TwipsToPixels(DefaultRowHeight()));
    FitFixedParts();
}

void FlexGrid::NoteClick(int row, int col) {
    // Stored before the signal, so that a handler of Click already finds the cell that was
    // clicked.
    mouseRow_ = row;
    mouseCol_ = col;
    emit Click();
}

// The headers lose their sizes when the rows or columns change: every size
// given is put back.
void FlexGrid::FitFixedParts() {
    // Without a given width column 0 takes 960 twips, the same as the default of the other
    // columns.
    const int fixedWidth = colWidths_.value(0, -1) >= 0 ? colWidths_.at(0) : 960;
    verticalHeader()->setFixedWidth(Cols() > 0 ? TwipsToPixels(fixedWidth) : 0);
    horizontalHeader()->setFixedHeight(TwipsToPixels(RowHeight(0)));
    // Columns and rows still at -1 are passed over and keep the view's default size.
    for (int c = 1; c < Cols(); ++c)
        if (colWidths_.value(c, -1) >= 0) setColumnWidth(c - 1, TwipsToPixels(colWidths_.at(c)));
    for (int r = 1; r < Rows(); ++r)
        if (rowHeights_.value(r, -1) >= 0) setRowHeight(r - 1, TwipsToPixels(rowHeights_.at(r)));
}

}  // namespace qv
