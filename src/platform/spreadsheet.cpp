/*
 * Holds a one-sheet workbook in memory and writes it out as an .xlsx file with libxlsxwriter. The
 * setters fill a grid of cells in Workbook::Impl, FitColumns measures what the grid holds at that
 * moment, and SaveNew replays widths, cells and charts through XlsxWriter into a pending file,
 * which gets its final name only when the workbook closed without error. Columns should therefore
 * be fitted after their cells are set. Beside this, it converts between cell names such as B7 and
 * one-based row and column numbers, and hands finished files to the desktop.
 */
#include "platform/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDesktopServices>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/whole_files.h"

namespace qv {
namespace {

// The size of an .xlsx sheet; its last column, 16384, is XFD.
constexpr int kMaxRow = 1048576, kMaxColumn = 16384;
const char* const kSheetName = "Sheet1";

// An empty function means the system's own opener is used. As a local static it is constructed on
// first use, whatever the order in which other globals are set up.
std::function<void(const QString&)>& DesktopOpener() {
    static std::function<void(const QString&)> opener;
    return opener;
}
bool g_desktopOpens = true;

// Letters of a column, or 0 when the text has none or too many.
int ColumnNumber(QStringView letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    // Base 26 with digits running from A = 1 to Z = 26 and no zero: AB is 1 * 26 + 2 = 28. Three
    // letters can reach 18278 (ZZZ), so the sheet's limit is checked afterwards. Callers pass
    // ASCII letters only.
    for (QChar c : letters) n = n * 26 + (c.toUpper().unicode() - 'A' + 1);
    return n <= kMaxColumn ? n : 0;
}

}  // namespace

bool InSheet(int row, int column) { return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn; }

// 8.43 is the usual default column width and 255 the widest a column may be. Ten characters give
// 10 * 1.1 + 1 = 12; 300 would give 331 and are held at 255.
double FittedColumnWidth(qsizetype widest) { return widest == 0 ? 8.43 : std::min(255.0, double(widest) * 1.1 + 1.0); }

// ---- cell names -----------------------------------------------------------

std::optional<CellRef> ParseCellRef(QStringView a1) {
    // Reads an optional $, letters, an optional $ and digits, with spaces around them ignored and
    // either case taken: "$b$12" gives row 12, column 2.
    const QStringView t = a1.trimmed();
    qsizetype i = 0;
    if (i < t.size() && t[i] == u'$') ++i;
    const qsizetype lettersStart = i;
    while (i < t.size() && t[i].isLetter() && t[i].unicode() < 128) ++i;
    const int column = ColumnNumber(t.mid(lettersStart, i - lettersStart));
    if (i < t.size() && t[i] == u'$') ++i;
    const QStringView digits = t.mid(i);
    // Seven digits are enough for the last row, 1048576, and keep toInt from overflowing. Row 0
    // passes here and is refused by InSheet.
    if (column == 0 || digits.isEmpty() || digits.size() > 7) return std::nullopt;
    // isDigit also accepts the digits of other scripts, hence the ASCII check.
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
    const int row = digits.toInt();
    if (!InSheet(row, column)) return std::nullopt;
    return CellRef{row, column};
}

std::optional<CellRange> ParseRange(QStringView a1) {
    const qsizetype colon = a1.indexOf(u':');
    // A single cell such as "B2" becomes a range with both corners on it. Corners stay in the
    // order written, so "C5:A1" has C5 first, and code that walks a range must sort them, as
    // SetRangeBorder and Chart do.
    const auto first = ParseCellRef(colon < 0 ? a1 : a1.left(colon));
    const auto last = colon < 0 ? first : ParseCellRef(a1.mid(colon + 1));
    if (!first || !last) return std::nullopt;
    return CellRange{*first, *last};
}

QString ColumnLetters(int column) {
    QString letters;
    // The inverse of ColumnNumber; taking 1 off first makes up for the missing zero digit. For 28,
    // 27 % 26 = 1 gives B, then 27 / 26 = 1 gives A: AB. Zero or less gives an empty text.
    for (; column > 0; column = (column - 1) / 26) letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

QString CellName(CellRef cell) { return ColumnLetters(cell.column) + QString::number(cell.row); }

// ---- the sheet in memory ------------------------------------------------------

namespace {

// The kind tells which of number and text holds the value. The border stands apart from it, so an
// Empty cell can still have one to be drawn.
struct Cell {
    enum class Kind : unsigned char { Empty, Text, Number, Date };
    Kind kind = Kind::Empty;
    bool border = false;
    unsigned short format = 0;  // into the workbook's list of number formats; 0 general
    double number = 0;          // a date's Julian day
    QString text;
};

// The characters a cell shows, for fitting its column.
qsizetype ShownLength(const Cell& cell, const QString& format) {
    switch (cell.kind) {
        case Cell::Kind::Empty:
            return 0;
        case Cell::Kind::Text:
            return cell.text.size();
        case Cell::Kind::Date:
            // A date's format is about as long as what it shows: yyyy-mm-dd and its date are both
            // ten characters.
            return format.size();
        case Cell::Kind::Number:
            break;
    }
    // Estimates the length from the zeros after the format's point, a minus sign, and one
    // separator for each three whole digits. With "#,##0.00", -1234.5 has digits "1234.50" (7),
    // plus 1 for the sign and 4 / 3 = 1 for the comma: 9, the length of "-1,234.50".
    const qsizetype point = format.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = point + 1; point >= 0 && i < format.size() && format[i] == u'0'; ++i) ++decimals;
    const QString digits = QString::number(std::fabs(cell.number), 'f', decimals);
    qsizetype shown = digits.size() + (cell.number < 0 ? 1 : 0);
    if (format.contains(QLatin1String("#,##"))) shown += (digits.indexOf(u'.') < 0 ? digits.size() : digits.indexOf(u'.')) / 3;
    // A symbol in quotes is shown without them.
    shown += format.count(u'"') ? format.section(u'"', 1, 1).size() : 0;
    // Without a format the decimals are not known from it, so the general form counts too: 2.75
    // measures 1 as "3" but 4 as "2.75".
    return std::max<qsizetype>(shown, format.isEmpty() ? QString::number(cell.number, 'g', 11).size() : 0);
}

}  // namespace

struct Workbook::Impl {
    std::vector<std::vector<Cell>> rows;  // row r is rows[r - 1], column c its [c - 1]
    QStringList formats{QString()};       // number formats in use; 0 is the general form
    std::map<int, double> widths;         // fitted columns
    std::vector<ColumnChart> charts;

    // Grows the grid just far enough, so rows differ in length and any reader must check a row's
    // size. Callers check InSheet first, since a row or column below 1 would wrap to a huge index.
    // The reference holds only until the grid grows again.
    Cell& At(int row, int column) {
        if (rows.size() < size_t(row)) rows.resize(size_t(row));
        std::vector<Cell>& r = rows[size_t(row - 1)];
        if (r.size() < size_t(column)) r.resize(size_t(column));
        return r[size_t(column - 1)];
    }
    unsigned short FormatIndex(const QString& format) {
        qsizetype i = formats.indexOf(format);
        if (i < 0) {
            // Keeps every index within an unsigned short; a new format beyond that falls back to
            // the general form.
            if (formats.size() >= 0xffff) return 0;
            formats.append(format);
            i = formats.size() - 1;
        }
        return static_cast<unsigned short>(i);
    }
    void Set(int row, int column, Cell::Kind kind, double number, const QString& text, const QString& format) {
        if (!InSheet(row, column)) return;
        // The border is left as it was, so borders and values may be set in either order.
        Cell& c = At(row, column);
        c.kind = kind;
        c.number = number;
        c.text = text;
        c.format = FormatIndex(format);
    }
};

Workbook::Workbook() : d(std::make_unique<Impl>()) {}
Workbook::~Workbook() = default;

void Workbook::SetText(int row, int column, const QString& text) {
    d->Set(row, column, Cell::Kind::Text, 0, text, QString());
}

void Workbook::SetNumber(int row, int column, double value, const QString& numberFormat) {
    // A workbook has no number for infinity or NaN; the cell keeps what it held.
    if (!std::isfinite(value)) return;
    d->Set(row, column, Cell::Kind::Number, value, QString(), numberFormat);
}

void Workbook::SetDate(int row, int column, const QDate& date, const QString& numberFormat) {
    // The spreadsheet's dates run from 1900 to 9999.
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999) return;
    d->Set(row, column, Cell::Kind::Date, double(date.toJulianDay()), QString(), numberFormat);
}

void Workbook::SetBorder(int row, int column) {
    if (InSheet(row, column)) d->At(row, column).border = true;
}

void Workbook::SetRangeBorder(const CellRange& range) {
    const int top = std::min(range.first.row, range.last.row), bottom = std::max(range.first.row, range.last.row);
    const int left = std::min(range.first.column, range.last.column);
    const int right = std::max(range.first.column, range.last.column);
    // SetBorder creates the cells that are not there yet, so empty ones inside the range get their
    // lines too.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) SetBorder(r, c);
}

void Workbook::FitColumns(int firstColumn, int lastColumn) {
    // Columns outside the sheet are cut off the range. Fitting a column again replaces its earlier
    // width, while cells set after the call are not counted.
    for (int column = std::max(1, firstColumn); column <= std::min(lastColumn, kMaxColumn); ++column) {
        qsizetype widest = 0;
        for (const std::vector<Cell>& row : d->rows)
            if (size_t(column) <= row.size()) {
                const Cell& c = row[size_t(column - 1)];
                widest = std::max(widest, ShownLength(c, d->formats.at(c.format)));
            }
        d->widths[column] = FittedColumnWidth(widest);
    }
}

void Workbook::AddColumnChart(const ColumnChart& chart) { d->charts.push_back(chart); }

// ---- writing ------------------------------------------------------------------

namespace {

// Owns the libxlsxwriter workbook for one save. Ready must be true before anything is written, and
// the list of formats must outlive the writer, which keeps only a reference to it. The destructor
// closes the workbook when Close was not reached, as when the sheet could not be added.
class XlsxWriter {
public:
    XlsxWriter(const QString& path, const QStringList& formats) : formats_(formats) {
        // Texts go into the shared string table, which every reader of
        // workbooks knows (inline strings are not read by all of them).
        const QByteArray file = QFile::encodeName(path);
        book_ = workbook_new(file.constData());
        if (book_) sheet_ = workbook_add_worksheet(book_, kSheetName);
    }
    ~XlsxWriter() {
        if (book_) workbook_close(book_);
    }
    bool Ready() const { return sheet_ != nullptr; }

    void Width(int column, double width) { worksheet_set_column(sheet_, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr); }

    void Write(int row, int column, const Cell& c) {
        const lxw_row_t r = lxw_row_t(row - 1);
        const lxw_col_t col = lxw_col_t(column - 1);
        lxw_format* f = Format(c.format, c.border);
        switch (c.kind) {
            case Cell::Kind::Empty:
                // The grid holds many empty cells that only fill a row up to a later column; these
                // are not written unless they carry a border.
                if (c.border) worksheet_write_blank(sheet_, r, col, f);
                break;
            case Cell::Kind::Text: {
                const QByteArray u = c.text.toUtf8();
                worksheet_write_string(sheet_, r, col, u.constData(), f);
                break;
            }
            case Cell::Kind::Number:
                worksheet_write_number(sheet_, r, col, c.number, f);
                break;
            case Cell::Kind::Date: {
                const QDate day = QDate::fromJulianDay(qint64(c.number));
                lxw_datetime when{day.year(), day.month(), day.day(), 0, 0, 0};
                worksheet_write_datetime(sheet_, r, col, &when, f);
                break;
            }
        }
    }

    void Chart(const ColumnChart& chart) {
        lxw_chart* c = workbook_add_chart(book_, LXW_CHART_COLUMN);
        if (!c) return;
        const CellRange& s = chart.source;
        const int top = std::min(s.first.row, s.last.row), bottom = std::max(s.first.row, s.last.row);
        const int left = std::min(s.first.column, s.last.column);
        const int right = std::max(s.first.column, s.last.column);
        // Absolute references, as charts need them: column 2 over rows 2 to 9 gives
        // "=Sheet1!$B$2:$B$9".
        const auto column = [&](int col) {
            return QStringLiteral("=%1!$%2$%3:$%2$%4")
                .arg(QLatin1String(kSheetName), ColumnLetters(col))
                .arg(top)
                .arg(bottom)
                .toUtf8();
        };
        const auto name = [&](int col) {
            return QStringLiteral("=%1!$%2$%3")
                .arg(QLatin1String(kSheetName), ColumnLetters(col))
                .arg(chart.namesRow)
                .toUtf8();
        };
        // The first column serves as labels only if another is left to draw: A to C gives series B
        // and C labelled by A, while a single column is drawn as a series itself.
        const bool labels = chart.firstColumnLabels && right > left;
        const QByteArray categories = labels ? column(left) : QByteArray();
        for (int col = labels ? left + 1 : left; col <= right; ++col) {
            const QByteArray values = column(col);
            lxw_chart_series* series =
                chart_add_series(c, labels ? categories.constData() : nullptr, values.constData());
            if (!series) continue;
            chart_series_set_labels(series);
            if (chart.namesRow > 0) chart_series_set_name(series, name(col).constData());
        }
        chart_axis_major_gridlines_set_visible(c->x_axis, LXW_TRUE);
        chart_axis_major_gridlines_set_visible(c->y_axis, LXW_TRUE);
        chart_legend_set_position(c, LXW_CHART_LEGEND_TOP);
        worksheet_insert_chart(sheet_, lxw_row_t(chart.topLeft.row - 1), lxw_col_t(chart.topLeft.column - 1), c);
    }

    bool Close() {
        const lxw_error e = workbook_close(book_);
        // The workbook is freed whether or not closing succeeded, so the destructor must not close
        // it again.
        book_ = nullptr;
        return e == LXW_NO_ERROR;
    }

private:
    lxw_format* Format(unsigned short numberFormat, bool border) {
        if (numberFormat == 0 && !border) return nullptr;
        // One format object serves all cells with the same number format and border: format 3 has
        // key 6 without a border and 7 with one. The workbook owns these objects and frees them
        // when it closes.
        const int key = numberFormat * 2 + (border ? 1 : 0);
        if (lxw_format* f = made_.value(key)) return f;
        lxw_format* f = workbook_add_format(book_);
        if (numberFormat != 0) format_set_num_format(f, formats_.at(numberFormat).toUtf8().constData());
        if (border) format_set_border(f, LXW_BORDER_THIN);
        made_.insert(key, f);
        return f;
    }

    const QStringList& formats_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    QHash<int, lxw_format*> made_;
};

}  // namespace

std::function<QString(int)> WorkbookNames() {
    const QString stem = Now().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    // The time is captured once, so every name tried for a file shares it: n = 1 gives the plain
    // name, n = 2 the same with " (2)" before the extension.
    return [stem](int n) { return n == 1 ? stem + QStringLiteral(".xlsx") : QStringLiteral("%1 (%2).xlsx").arg(stem).arg(n); };
}

QString Workbook::SaveNew(const QString& folder) const {
    const auto names = WorkbookNames();
    PendingFile file(folder.isEmpty() ? ExportFolder() : folder);
    if (!file.Ready()) return QString();
    bool written = false;
    {
        // The inner block ends the writer before Publish: the library writes the file when the
        // workbook closes, so it is whole only then.
        XlsxWriter out(file.TemporaryPath(), d->formats);
        if (out.Ready()) {
            for (const auto& [column, width] : d->widths) out.Width(column, width);
            for (size_t r = 0; r < d->rows.size(); ++r)
                for (size_t c = 0; c < d->rows[r].size(); ++c) out.Write(int(r + 1), int(c + 1), d->rows[r][c]);
            for (const ColumnChart& chart : d->charts) out.Chart(chart);
            written = out.Close();
        }
    }
    return written ? file.Publish(names) : QString();
}

QString ExportFolder() { return DataFolder() + QStringLiteral("/export"); }

bool OpenWithDesktop(const QString& path) {
    // SaveNew returns an empty path on failure, so its result can be passed straight in.
    if (path.isEmpty()) return false;
    if (DesktopOpener()) {
        DesktopOpener()(path);
        return g_desktopOpens;
    }
    // fromLocalFile takes care of characters a URL must escape, such as the space in the names
    // WorkbookNames makes.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// An empty opener gives the system's back; `opens` is what OpenWithDesktop returns while another
// is set.
void SetDesktopOpenerForTest(std::function<void(const QString&)> opener, bool opens) {
    DesktopOpener() = std::move(opener);
    g_desktopOpens = opens;
}

}  // namespace qv
