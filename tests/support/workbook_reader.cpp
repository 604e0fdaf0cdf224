/*
 * Loads an .xlsx file with orcus into a document in memory and answers questions about its sheets
 * and parts. The constructor loads it once, and SheetNames, Cell and LastRow read from that
 * document. Part and Parts open the file again as a zip by the kept path, so it must still exist
 * when they are called, and they show its content at that moment. A1 names and the row numbers
 * given back count from 1 while the libraries count from 0; Cell and LastRow convert between the
 * two.
 */
#include "support/workbook_reader.h"

#include <ixion/address.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QDir>
#include <QFile>

#include "platform/spreadsheet.h"

namespace qv::test {

namespace ss = orcus::spreadsheet;

// Keeps the orcus and ixion types out of the header, so tests that use the reader need not include
// them.
struct WorkbookReader::Impl {
    std::string path;
    // The row and column limits of an .xlsx sheet.
    ss::document doc{ss::range_size_t{1048576, 16384}};
};

WorkbookReader::WorkbookReader(const QString& path) : d(std::make_unique<Impl>()) {
    d->path = QFile::encodeName(path).toStdString();
    // The factory and the loader end with the constructor; what they read stays in `doc`.
    ss::import_factory factory(d->doc);
    orcus::orcus_xlsx loader(&factory);
    loader.read_file(d->path);
}

// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
WorkbookReader::~WorkbookReader() = default;

QStringList WorkbookReader::SheetNames() const {
    QStringList names;
    for (size_t i = 0; i < d->doc.get_sheet_count(); ++i) {
        const std::string_view name = d->doc.get_sheet_name(ss::sheet_t(i));
        names << QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
    return names;
}

SheetCell WorkbookReader::Cell(const QString& a1) const {
    SheetCell cell;
    const auto ref = ParseCellRef(a1);
    const ss::sheet* sheet = d->doc.get_sheet(0);
    // A text that is no cell name gives the same Empty cell as a blank one, so a mistyped name in
    // a test does not show as an error.
    if (!ref || !sheet) return cell;
    // Sheet, row and column, each from 0: "C5" becomes (0, 4, 2).
    const ixion::abs_address_t address(0, ref->row - 1, ref->column - 1);
    const ixion::model_context& cxt = d->doc.get_model_context();
    switch (cxt.get_celltype(address)) {
        case ixion::celltype_t::empty:
            break;
        case ixion::celltype_t::string: {
            cell.kind = SheetCell::Kind::Text;
            const std::string_view s = cxt.get_string_value(address);
            cell.text = QString::fromUtf8(s.data(), qsizetype(s.size()));
            break;
        }
        case ixion::celltype_t::numeric:
            cell.kind = SheetCell::Kind::Number;
            cell.number = cxt.get_numeric_value(address);
            break;
        // Only the kind is set for a formula; text and number keep their defaults.
        case ixion::celltype_t::formula:
            cell.kind = SheetCell::Kind::Formula;
            break;
        default:
            cell.kind = SheetCell::Kind::Other;
    }
    // Reached for empty cells too, so a blank cell can still report a border or a number format.
    const ss::styles& styles = d->doc.get_styles();
    if (const ss::cell_format_t* xf = styles.get_cell_format(sheet->get_cell_format(ref->row - 1, ref->column - 1))) {
        // The cell's format names a number format by the file's identifier
        // (0 and the other built-in ones are not listed).
        for (size_t i = 0; i < styles.get_number_format_count(); ++i) {
            const ss::number_format_t* nf = styles.get_number_format(i);
            if (nf && nf->identifier == xf->number_format)
                cell.numberFormat = QString::fromUtf8(nf->format_string.data(), qsizetype(nf->format_string.size()));
        }
        if (const ss::border_t* b = styles.get_border(xf->border))
            cell.bordered = b->top.style == ss::border_style_t::thin && b->bottom.style == ss::border_style_t::thin &&
                            b->left.style == ss::border_style_t::thin && b->right.style == ss::border_style_t::thin;
    }
    return cell;
}

int WorkbookReader::LastRow() const {
    const ss::sheet* sheet = d->doc.get_sheet(0);
    if (!sheet) return 0;
    const ixion::abs_range_t range = sheet->get_data_range();
    // The last row counts from 0, so data ending at index 6 gives 7. A sheet without data has no
    // valid range and gives 0.
    return range.valid() ? range.last.row + 1 : 0;
}

QString WorkbookReader::Part(const QString& name) const {
    // The archive reads through this stream by pointer, so the stream is declared first and
    // outlives it.
    orcus::zip_archive_stream_fd stream(d->path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> buffer;
    if (!archive.read_file_entry(name.toStdString(), buffer)) return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
}

QStringList WorkbookReader::Parts() const {
    orcus::zip_archive_stream_fd stream(d->path.c_str());
    orcus::zip_archive archive(&stream);
    archive.load();
    QStringList names;
    for (size_t i = 0; i < archive.get_file_entry_count(); ++i) {
        const std::string_view n = archive.get_file_entry_name(i);
        names << QString::fromUtf8(n.data(), qsizetype(n.size()));
    }
    return names;
}

QStringList WorkbooksIn(const QString& folder) {
    QStringList files;
    // Sorted by name, not by time, and without subfolders. A folder that does not exist gives an
    // empty list.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name))
        files << folder + QLatin1Char('/') + name;
    return files;
}

}  // namespace qv::test
