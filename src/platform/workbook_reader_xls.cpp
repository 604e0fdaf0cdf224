// The binary Excel 97-2003 form, read with FreeXL: it reads the cells'
// values and tells dates by their cell formats, and never runs anything.
// FreeXL gives an error value as a number and leaves formulas out, so the
// first sheet's error constants and formula results are found by a walk
// over the file's records of our own.

#include <freexl.h>

#include <QFile>
#include <QHash>
#include <cstring>

#include "platform/workbook_reader.h"

namespace qv {
namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;

quint32 U16(const QByteArray& b, qsizetype at) {
    return at + 2 <= b.size() ? quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 : 0;
}
quint32 U32(const QByteArray& b, qsizetype at) { return U16(b, at) | U16(b, at + 2) << 16; }

// The streams of a compound file, as far as the workbook's needs them.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : file_(file) {
        shift_ = U16(file, 30);
        if (shift_ != 9 && shift_ != 12) return;
        // The sectors of the allocation table: 109 in the header, the rest in a chain.
        QList<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) fatSectors << U32(file, 76 + 4 * i);
        for (quint32 s = U32(file, 68), n = 0; s < kEndOfChain && n < 1u << 20; ++n) {
            const QByteArray sector = Sector(s);
            if (sector.isEmpty()) break;
            for (qsizetype i = 0; i + 4 < sector.size(); i += 4) fatSectors << U32(sector, i);
            s = U32(sector, sector.size() - 4);
        }
        for (quint32 s : fatSectors) {
            if (s >= kEndOfChain) continue;
            const QByteArray sector = Sector(s);
            for (qsizetype i = 0; i + 4 <= sector.size(); i += 4) fat_ << U32(sector, i);
        }
    }

    // The stream named "Workbook" (or "Book", as older files name it).
    QByteArray Workbook() const {
        const QByteArray dir = Chain(U32(file_, 48), fat_, false);
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + at),
                                                    std::max(0, int(U16(dir, at + 64)) / 2 - 1));
            if (dir[at + 66] != 2 || (name != QLatin1String("Workbook") && name != QLatin1String("Book"))) continue;
            const quint32 size = U32(dir, at + 120);
            if (size >= U32(file_, 56)) return Chain(U32(dir, at + 116), fat_, false).left(size);
            // A small stream lives in the root's stream, in 64-byte sectors.
            const QByteArray miniFatBytes = Chain(U32(file_, 60), fat_, false);
            QList<quint32> miniFat;
            for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4) miniFat << U32(miniFatBytes, i);
            mini_ = Chain(U32(dir, 116), fat_, false);
            return Chain(U32(dir, at + 116), miniFat, true).left(size);
        }
        return QByteArray();
    }

private:
    QByteArray Sector(quint32 s) const {
        const qsizetype size = qsizetype(1) << shift_, at = (qsizetype(s) + 1) << shift_;
        return at + size <= file_.size() ? file_.mid(at, size) : QByteArray();
    }
    QByteArray Chain(quint32 s, const QList<quint32>& table, bool mini) const {
        QByteArray out;
        for (qsizetype n = 0; s < kEndOfChain && s < quint32(table.size()) && n < table.size(); ++n) {
            out += mini ? mini_.mid(qsizetype(s) * 64, 64) : Sector(s);
            s = table[s];
        }
        return out;
    }

    const QByteArray& file_;
    quint32 shift_ = 0;
    QList<quint32> fat_;
    mutable QByteArray mini_;
};

qint64 CellKey(quint32 row, quint32 col) { return qint64(row) << 16 | col; }

QString ErrorName(quint8 code) {
    switch (code) {
        case 0x00: return QStringLiteral("#NULL!");
        case 0x07: return QStringLiteral("#DIV/0!");
        case 0x0F: return QStringLiteral("#VALUE!");
        case 0x17: return QStringLiteral("#REF!");
        case 0x1D: return QStringLiteral("#NAME?");
        case 0x24: return QStringLiteral("#NUM!");
        default: return QStringLiteral("#N/A");
    }
}

// The cells FreeXL does not give as the spreadsheet does: error constants
// (which it gives as numbers) and formulas (which it leaves out), with the
// result saved with each. A walk over the workbook's records.
class RecordWalk {
public:
    explicit RecordWalk(const QByteArray& file) : book_(CompoundFile(file).Workbook()) {
        ReadGlobals();
        if (sheet_ >= 0) ReadSheet();
    }
    QHash<qint64, SheetValue> cells;

private:
    template <typename Visit>
    void Walk(qsizetype from, Visit&& visit) {
        for (qsizetype at = from; at + 4 <= book_.size();) {
            const quint32 type = U16(book_, at), length = U16(book_, at + 2);
            if (at + 4 + length > book_.size()) return;
            visit(type, book_.mid(at + 4, length));
            if (type == 0x000A) return;  // the end of this part
            at += 4 + length;
        }
    }

    void ReadGlobals() {
        Walk(0, [this](quint32 type, const QByteArray& d) {
            if (type == 0x00E0) formatOfXf_ << U16(d, 2);
            if (type == 0x041E && d.size() >= 5) formatCodes_.insert(U16(d, 0), UnicodeText(d, 2));
            if (type == 0x0022) from1904_ = U16(d, 0) == 1;
            if (type == 0x0085 && sheet_ < 0 && d.size() >= 6 && quint8(d[5]) == 0) sheet_ = U32(d, 0);
        });
    }

    void ReadSheet() {
        qint64 pendingText = -1;  // a formula whose text result comes in the next record
        Walk(sheet_, [&](quint32 type, const QByteArray& d) {
            if (type == 0x0207 && pendingText >= 0) cells.insert(pendingText, SheetValue::Of(UnicodeText(d, 0)));
            if (type != 0x0207) pendingText = -1;
            if (d.size() < 8) return;
            const qint64 key = CellKey(U16(d, 0), U16(d, 2));
            if (type == 0x0205 && d[7] == 1) cells.insert(key, SheetValue::ErrorOf(ErrorName(quint8(d[6]))));
            if (type != 0x0006 || d.size() < 14) return;
            if (U16(d, 12) != 0xFFFF) {
                double value;
                memcpy(&value, d.constData() + 6, 8);
                cells.insert(key, NumberOrDate(value, U16(d, 4)));
            } else if (d[6] == 0) {
                pendingText = key;
                cells.insert(key, SheetValue::Of(QString()));
            } else if (d[6] == 1) {
                cells.insert(key, SheetValue::Of(d[8] ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
            } else if (d[6] == 2) {
                cells.insert(key, SheetValue::ErrorOf(ErrorName(quint8(d[8]))));
            } else {
                cells.insert(key, SheetValue::Of(QString()));
            }
        });
    }

    SheetValue NumberOrDate(double value, quint32 xf) const {
        const quint32 format = xf < quint32(formatOfXf_.size()) ? formatOfXf_[xf] : 0;
        const auto code = formatCodes_.constFind(format);
        const bool date = code != formatCodes_.cend() ? IsDateFormatCode(*code) : IsBuiltInDateFormat(format);
        const auto day = date ? SerialDate(value, from1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, 30)) : std::nullopt;
        return day ? SheetValue::Of(*day) : SheetValue::Of(value);
    }

    // A text of the file: its length, a flags byte (Latin-1 or UTF-16,
    // rich text and phonetic parts), then its characters.
    static QString UnicodeText(const QByteArray& d, qsizetype at) {
        const quint32 length = U16(d, at);
        const quint8 flags = at + 2 < d.size() ? quint8(d[at + 2]) : 0;
        qsizetype chars = at + 3 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
        if (flags & 0x01) {
            QString text;
            for (quint32 i = 0; i < length && chars + 2 <= d.size(); ++i, chars += 2) text += QChar(char16_t(U16(d, chars)));
            return text;
        }
        return QString::fromLatin1(d.mid(chars, length));
    }

    QByteArray book_;
    QList<quint32> formatOfXf_;
    QHash<quint32, QString> formatCodes_;
    bool from1904_ = false;
    qsizetype sheet_ = -1;
};

QDate IsoDate(const char* text) { return QDate::fromString(QString::fromLatin1(text).left(10), Qt::ISODate); }

class XlsSheet final : public WorkbookSheet {
public:
    XlsSheet(const void* handle, unsigned rows, unsigned short columns, QHash<qint64, SheetValue> cells)
        : handle_(handle), rows_(rows), columns_(columns), cells_(std::move(cells)) {}
    ~XlsSheet() override { freexl_close(handle_); }

    int LastUsedRow() const override {
        // The sheet's dimensions may count trailing rows without cells.
        for (int row = int(rows_); row > 0; --row)
            for (unsigned short col = 0; col < columns_; ++col)
                if (At(row - 1, col).kind != SheetValue::Kind::Empty) return row;
        return 0;
    }

protected:
    SheetValue At(int row, int column) const override {
        if (unsigned(row) >= rows_ || column >= columns_) return SheetValue();
        const auto own = cells_.constFind(CellKey(unsigned(row), unsigned(column)));
        if (own != cells_.cend()) return *own;
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, unsigned(row), static_cast<unsigned short>(column), &v) != FREEXL_OK)
            return SheetValue::ErrorOf(QStringLiteral("#VALUE!"));
        switch (v.type) {
            case FREEXL_CELL_INT:
                return SheetValue::Of(double(v.value.int_value));
            case FREEXL_CELL_DOUBLE:
                return SheetValue::Of(v.value.double_value);
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                return SheetValue::Of(QString::fromUtf8(v.value.text_value));
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                return SheetValue::Of(IsoDate(v.value.text_value));
            case FREEXL_CELL_TIME:
                // A time of day alone stands on the spreadsheet's day zero.
                return SheetValue::Of(QDate(1899, 12, 30));
            default:
                return SheetValue();
        }
    }

private:
    const void* handle_;
    unsigned rows_;
    unsigned short columns_;
    QHash<qint64, SheetValue> cells_;
};

}  // namespace

std::unique_ptr<WorkbookSheet> OpenBinaryXlsSheet(const QString& path) {
    const void* handle = nullptr;
    const QByteArray name = QFile::encodeName(path);
    unsigned sheets = 0, rows = 0;
    unsigned short columns = 0;
    if (freexl_open(name.constData(), &handle) != FREEXL_OK ||
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        return nullptr;
    }
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return std::make_unique<XlsSheet>(handle, rows, columns, RecordWalk(content).cells);
}

}  // namespace qv
