/*
 * Writes one worksheet to disk while it is being made, in libxlsxwriter's constant memory mode.
 * The constructor opens the workbook on a pending file's temporary path, the cell setters go
 * through Impl::Next, which keeps the writing order and records widths, and Finish sets the
 * widths, closes the workbook and publishes the file. A null sheet pointer means the stream could
 * not start or has finished: cell setters then do nothing and Finish returns an empty text.
 */
#include "platform/sheet_stream.h"

#include <xlsxwriter.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <vector>

#include "platform/spreadsheet.h"
#include "platform/whole_files.h"

namespace qv {
namespace {

constexpr int kMaxColumn = 16384;

}  // namespace

struct SheetStream::Impl {
    std::unique_ptr<PendingFile> file;  // the workbook until it is whole
    std::function<QString(int)> names;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bordered = nullptr;
    int lastRow = 0, lastColumn = 0;  // the last cell written
    std::map<int, qsizetype> widest;  // shown length by column
    std::vector<std::pair<int, int>> fitted;

    // Whether the cell comes after the last one written; notes its length.
    bool Next(int row, int column, qsizetype shown) {
        if (!sheet || !InSheet(row, column)) return false;
        // A row leaves memory once a later one is begun, so going back is refused, and so is the
        // same cell twice: after (3, 2), the cells (3, 2) and (2, 9) are refused, while (3, 3) and
        // (4, 1) are taken.
        if (row < lastRow || (row == lastRow && column <= lastColumn)) return false;
        lastRow = row;
        lastColumn = column;
        qsizetype& w = widest[column];
        w = std::max(w, shown);
        return true;
    }
    lxw_format* Format(CellLine border) const { return border ? bordered : nullptr; }
    void Discard() {
        // Closing still writes to the temporary path, so it comes before the pending file is
        // dropped.
        if (book) workbook_close(book);
        book = nullptr;
        sheet = nullptr;
        file.reset();
    }
};

SheetStream::SheetStream(const QString& folder) : d(std::make_unique<Impl>()) {
    // The clock is read here, so the file is named for the moment the stream began.
    d->names = WorkbookNames();
    d->file = std::make_unique<PendingFile>(folder.isEmpty() ? ExportFolder() : folder);
    if (!d->file->Ready()) return;
    // Rows are written to a temporary file as they come, not kept.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(d->file->TemporaryPath());
    d->book = workbook_new_opt(file.constData(), &options);
    if (d->book) d->sheet = workbook_add_worksheet(d->book, "Sheet1");
    if (!d->sheet) {
        d->Discard();
        return;
    }
    d->bordered = workbook_add_format(d->book);
    format_set_border(d->bordered, LXW_BORDER_THIN);
}

SheetStream::~SheetStream() { d->Discard(); }

bool SheetStream::Ready() const { return d->sheet != nullptr; }

void SheetStream::SetText(int row, int column, const QString& text, CellLine border) {
    if (!d->Next(row, column, text.size())) return;
    const QByteArray u = text.toUtf8();
    worksheet_write_string(d->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), u.constData(), d->Format(border));
}

void SheetStream::SetNumber(int row, int column, double value, CellLine border) {
    if (!std::isfinite(value)) return;
    if (!d->Next(row, column, QString::number(value, 'g', 11).size())) return;
    worksheet_write_number(d->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value, d->Format(border));
}

void SheetStream::SetBlank(int row, int column, CellLine border) {
    if (!d->Next(row, column, 0)) return;
    worksheet_write_blank(d->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), d->Format(border));
}

void SheetStream::FitColumns(int firstColumn, int lastColumn) { d->fitted.emplace_back(firstColumn, lastColumn); }

QString SheetStream::Finish() {
    if (!d->sheet) return QString();
    // The widths are known only after the last cell, and must be set before the workbook is
    // closed. A column without cells counts as 0 wide and gets the default width.
    for (const auto& [first, last] : d->fitted)
        for (int column = std::max(1, first); column <= std::min(last, kMaxColumn); ++column) {
            const auto w = d->widest.find(column);
            worksheet_set_column(d->sheet, lxw_col_t(column - 1), lxw_col_t(column - 1),
                                 FittedColumnWidth(w == d->widest.end() ? 0 : w->second), nullptr);
        }
    const lxw_error e = workbook_close(d->book);
    // workbook_close frees the workbook even when it fails; with the pointer cleared, Discard does
    // not close it again.
    d->book = nullptr;
    d->sheet = nullptr;
    const QString path = e == LXW_NO_ERROR ? d->file->Publish(d->names) : QString();
    d->Discard();
    return path;
}

}  // namespace qv
