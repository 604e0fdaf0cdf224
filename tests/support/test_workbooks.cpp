/*
 * Writes a map of typed cells as a workbook in the form WriteWorkbook is asked for. The .xls and
 * .xlsx forms go through the program's own writers, while .ods is put together here: OdsCell turns
 * a value into XML, WriteOds lays the cells out as a full grid, and Zip packs the parts, with
 * checksums from Crc32 and numbers laid down by Le. The path comes back on success, and an empty
 * text when a book could not be saved or its file not opened.
 */
#include "support/test_workbooks.h"

#include <QFile>

#include "platform/spreadsheet.h"
#include "platform/xls_writer.h"

namespace qv::test {
namespace {

QString WriteXls(const SheetCells& cells, const QString& path) {
    XlsWorkbook book;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const auto [row, col] = it.key();
        // The variant holds one type at a time, so exactly one of these four tests succeeds for a
        // cell.
        if (const auto* t = std::get_if<QString>(&it.value())) book.SetText(row, col, *t);
        if (const auto* n = std::get_if<double>(&it.value())) book.SetNumber(row, col, *n);
        if (const auto* d = std::get_if<QDate>(&it.value())) book.SetDate(row, col, *d);
        if (std::holds_alternative<CellError>(it.value())) book.SetError(row, col, XlsWorkbook::Error::NA);
    }
    return book.Save(path) ? path : QString();
}

QString WriteXlsx(const SheetCells& cells, const QString& folder, const QString& path) {
    Workbook book;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const auto [row, col] = it.key();
        if (const auto* t = std::get_if<QString>(&it.value())) book.SetText(row, col, *t);
        if (const auto* n = std::get_if<double>(&it.value())) book.SetNumber(row, col, *n);
        if (const auto* d = std::get_if<QDate>(&it.value())) book.SetDate(row, col, *d, QStringLiteral("m/d/yyyy"));
    }
    // SaveNew is given only the folder and returns the file it wrote, so the wanted name comes
    // from a rename afterwards.
    const QString written = book.SaveNew(folder);
    // QFile::rename does not overwrite, so a file left at `path` has to go first.
    QFile::remove(path);
    return !written.isEmpty() && QFile::rename(written, path) ? path : QString();
}

// The CRC-32 that zip entries carry, worked out bit by bit without a table. Empty data gives 0,
// the complement of the starting value.
quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : data) {
        // The cast keeps a char above 127 from being sign-extended into the upper 24 bits.
        crc ^= quint8(c);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Lowest byte first, as zip stores its numbers: Le(out, 0x0102, 2) appends 02, then 01.
void Le(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// A zip of stored (uncompressed) entries, the first one first as the
// OpenDocument form asks for its "mimetype".
QByteArray Zip(const QList<QPair<QString, QByteArray>>& entries) {
    QByteArray body, directory;
    for (const auto& [name, data] : entries) {
        const QByteArray n = name.toUtf8();
        // The offset is taken before the entry is added, so it is where the entry's local header
        // starts; the directory needs it to find the entry.
        const quint32 offset = quint32(body.size()), crc = Crc32(data);
        // The run of fields that a local header and a directory entry have in common, in the same
        // order. Method 0 means stored, so both sizes are the same number. The date 0x21 is day 1
        // of month 1 in year 0, which zip counts from 1980; a constant date makes equal input give
        // equal bytes.
        const auto common = [&](QByteArray& out) {
            Le(out, 20, 2), Le(out, 0, 2), Le(out, 0, 2), Le(out, 0, 2), Le(out, 0x21, 2);
            Le(out, crc, 4), Le(out, quint32(data.size()), 4), Le(out, quint32(data.size()), 4);
            Le(out, quint32(n.size()), 2), Le(out, 0, 2);
        };
        Le(body, 0x04034b50, 4);
        common(body);
        body += n + data;
        Le(directory, 0x02014b50, 4);
        Le(directory, 20, 2);
        common(directory);
        // Fields only the directory has, ending with the offset of the local header.
        Le(directory, 0, 2), Le(directory, 0, 2), Le(directory, 0, 2), Le(directory, 0, 4), Le(directory, offset, 4);
        directory += n;
    }
    QByteArray zip = body + directory;
    Le(zip, 0x06054b50, 4), Le(zip, 0, 2), Le(zip, 0, 2);
    Le(zip, quint32(entries.size()), 2), Le(zip, quint32(entries.size()), 2);
    // The directory follows the entries directly, so the size of `body` is also the place where it
    // starts.
    Le(zip, quint32(directory.size()), 4), Le(zip, quint32(body.size()), 4), Le(zip, 0, 2);
    return zip;
}

QString OdsCell(const SheetValueOf& v) {
    if (const auto* t = std::get_if<QString>(&v))
        return QStringLiteral(R"(<table:table-cell office:value-type="string"><text:p>%1</text:p></table:table-cell>)")
            .arg(t->toHtmlEscaped());
    if (const auto* n = std::get_if<double>(&v))
        return QStringLiteral(R"(<table:table-cell office:value-type="float" office:value="%1"/>)").arg(*n, 0, 'g', 17);
    if (const auto* d = std::get_if<QDate>(&v))
        return QStringLiteral(R"(<table:table-cell office:value-type="date" office:date-value="%1"/>)")
            .arg(d->toString(Qt::ISODate));
    // As LibreOffice saves a formula's error: the text the cell shows, marked.
    return QStringLiteral(R"(<table:table-cell table:formula="of:=1/0" office:value-type="string" )"
                          R"(office:string-value="" calcext:value-type="error"><text:p>#DIV/0!</text:p>)"
                          R"(</table:table-cell>)");
}

QString WriteOds(const SheetCells& cells, const QString& path) {
    int rows = 0, cols = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        rows = std::max(rows, it.key().first);
        cols = std::max(cols, it.key().second);
    }
    QString table;
    // A cell in this XML carries no address: its place follows from its order, so gaps are filled
    // with empty cells. A single value at (2, 3) gives two rows of three cells, only the last one
    // filled. An empty map gives a table without rows.
    for (int r = 1; r <= rows; ++r) {
        table += QStringLiteral("<table:table-row>");
        for (int c = 1; c <= cols; ++c) {
            const auto found = cells.constFind({r, c});
            table += found == cells.cend() ? QStringLiteral("<table:table-cell/>") : OdsCell(*found);
        }
        table += QStringLiteral("</table:table-row>");
    }
    // The second sheet holds a text that would show up in a test if a reader went beyond the first
    // sheet.
    const QString content = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0" office:version="1.2">)"
        R"(<office:body><office:spreadsheet><table:table table:name="Sheet1">%1</table:table>)"
        R"(<table:table table:name="Sheet2"><table:table-row><table:table-cell office:value-type="string">)"
        R"(<text:p>not read</text:p></table:table-cell></table:table-row></table:table>)"
        R"(</office:spreadsheet></office:body></office:document-content>)")
                                .arg(table);
    const QByteArray manifest =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
        R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>)"
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>)";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    // The "mimetype" entry must stay first and uncompressed: its text then lies at byte 38, after
    // 30 bytes of header and 8 of name, where a program can tell the form without unpacking.
    file.write(Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                    {QStringLiteral("content.xml"), content.toUtf8()},
                    {QStringLiteral("META-INF/manifest.xml"), manifest}}));
    return path;
}

}  // namespace

const char* FormName(WorkbookForm form) {
    switch (form) {
        case WorkbookForm::Xls:
            return "xls";
        case WorkbookForm::Xlsx:
            return "xlsx";
        // Ods falls under default, so each path returns a name.
        default:
            return "ods";
    }
}

QString CopyFixture(const QString& fixture, const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    // QFile::copy does not overwrite, so an earlier file of that name is removed first.
    QFile::remove(path);
    // QV_WORKBOOK_FIXTURES has to be defined as a string literal, since it is joined to "/" at
    // compile time.
    return QFile::copy(QStringLiteral(QV_WORKBOOK_FIXTURES "/") + fixture, path) ? path : QString();
}

QString WriteWorkbook(WorkbookForm form, const SheetCells& cells, const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    switch (form) {
        case WorkbookForm::Xls:
            return WriteXls(cells, path);
        case WorkbookForm::Xlsx:
            return WriteXlsx(cells, folder, path);
        default:
            return WriteOds(cells, path);
    }
}

}  // namespace qv::test
