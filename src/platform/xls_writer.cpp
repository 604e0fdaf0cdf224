// The binary Excel 97-2003 form: a compound file (the container) holding one
// stream, "Workbook", of records: the workbook's globals (fonts, cell
// formats, the sheet's name, the shared texts) and then the sheet's cells.

#include "platform/xls_writer.h"

#include <QHash>
#include <cstring>
#include <vector>

#include "platform/whole_files.h"
#include "platform/text.h"

namespace qv {
namespace {

constexpr int kMaxRows = 65536, kMaxColumns = 256;
constexpr int kMaxText = 32767;        // characters in a cell
constexpr int kMaxRecordData = 8224;   // bytes of one record's data
constexpr quint16 kCellXf = 15;        // the default cell format
constexpr quint16 kDateXf = 16;        // the short date form
constexpr quint32 kEndOfChain = 0xFFFFFFFE, kFreeSector = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
constexpr int kSector = 512;

// Little-endian bytes.
class Out {
public:
    QByteArray bytes;
    Out& u8(unsigned v) {
        bytes.append(char(v & 0xFF));
        return *this;
    }
    Out& u16(unsigned v) { return u8(v).u8(v >> 8); }
    Out& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Out& f64(double v) {
        quint64 bits;
        memcpy(&bits, &v, 8);
        return u32(quint32(bits)).u32(quint32(bits >> 32));
    }
    Out& utf16(const QString& s) {
        for (const QChar c : s) u16(c.unicode());
        return *this;
    }
    Out& zeros(int n) {
        bytes.append(n, '\0');
        return *this;
    }
};

void Record(Out& out, quint16 type, const QByteArray& data) {
    out.u16(type).u16(quint16(data.size()));
    out.bytes.append(data);
}

QByteArray Bof(quint16 kind) { return Out().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).bytes; }

QByteArray Font() {
    const QString name = QStringLiteral("Arial");
    return Out().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).u8(name.size()).u8(1).utf16(name).bytes;
}

// Fifteen style formats, the default cell format and the date's.
QByteArray Xf(bool style, quint16 numberFormat) {
    Out x;
    x.u16(0).u16(numberFormat).u16(style ? 0xFFF5 : 0x0001).u8(0x20).u8(0).u8(0);
    x.u8(style ? 0xF4 : (numberFormat ? 0x04 : 0x00));
    return x.u32(0).u32(0).u16(0x20C0).bytes;
}

// The shared texts, in as many records as they need: a text that does
// not fit goes on in the next record after a byte that repeats its form.
void SharedStrings(Out& out, const std::vector<QString>& texts, quint32 uses) {
    std::vector<QByteArray> records(1, Out().u32(uses).u32(quint32(texts.size())).bytes);
    const auto room = [&records] { return kMaxRecordData - int(records.back().size()); };
    for (const QString& t : texts) {
        if (room() < 5) records.emplace_back();
        records.back().append(Out().u16(quint16(t.size())).u8(1).bytes);
        for (int i = 0; i < t.size();) {
            if (room() < 2) records.emplace_back(1, '\x01');
            const int n = std::min<int>(room() / 2, int(t.size()) - i);
            records.back().append(Out().utf16(t.mid(i, n)).bytes);
            i += n;
        }
    }
    for (size_t i = 0; i < records.size(); ++i) Record(out, i == 0 ? 0x00FC : 0x003C, records[i]);
}

// One compound file with the stream "Workbook".
QByteArray Container(QByteArray stream) {
    // Streams below 4096 bytes would belong in the small-stream area; a
    // padded stream needs none.
    stream.append(std::max<qsizetype>(0, 4096 - stream.size()), '\0');
    const quint32 streamSize = quint32(stream.size());
    stream.append((kSector - stream.size() % kSector) % kSector, '\0');
    const quint32 streamSectors = quint32(stream.size() / kSector);
    const quint32 fatSectors = (streamSectors + 1 + 126) / 127;
    if (fatSectors > 109) return QByteArray();
    const quint32 directory = streamSectors;

    Out header;
    header.bytes.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.zeros(16).u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6);
    header.u32(0).u32(fatSectors).u32(directory).u32(0).u32(4096).u32(kEndOfChain).u32(0).u32(kEndOfChain).u32(0);
    for (quint32 i = 0; i < 109; ++i) header.u32(i < fatSectors ? directory + 1 + i : kFreeSector);

    Out dir;
    const auto entry = [&dir](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        const int at = int(dir.bytes.size());
        dir.utf16(name).zeros(64 - 2 * int(name.size()));
        dir.u16(name.isEmpty() ? 0 : 2 * (name.size() + 1)).u8(type).u8(type ? 1 : 0);
        dir.u32(kFreeSector).u32(kFreeSector).u32(child).zeros(16 + 4 + 16).u32(start).u32(size).u32(0);
        Q_ASSERT(dir.bytes.size() == at + 128);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, kFreeSector, 0, streamSize);
    entry(QString(), 0, kFreeSector, 0, 0);
    entry(QString(), 0, kFreeSector, 0, 0);

    Out fat;
    for (quint32 i = 0; i < streamSectors; ++i) fat.u32(i + 1 < streamSectors ? i + 1 : kEndOfChain);
    fat.u32(kEndOfChain);
    for (quint32 i = 0; i < fatSectors; ++i) fat.u32(kFatSector);
    fat.bytes.append(int(fatSectors * kSector - fat.bytes.size()), '\xFF');

    return header.bytes + stream + dir.bytes + fat.bytes;
}

}  // namespace

void XlsWorkbook::Set(int row, int column, Value value) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) return;
    cells_[{row - 1, column - 1}] = std::move(value);
}

void XlsWorkbook::SetText(int row, int column, const QString& text) { Set(row, column, CutToLength(text, kMaxText)); }
void XlsWorkbook::SetNumber(int row, int column, double value) { Set(row, column, value); }
void XlsWorkbook::SetDate(int row, int column, const QDate& date) { Set(row, column, date); }
void XlsWorkbook::SetError(int row, int column, Error error) { Set(row, column, error); }

QByteArray XlsWorkbook::Bytes() const {
    std::vector<QString> texts;
    QHash<QString, quint32> textIndex;
    quint32 textUses = 0;
    Out cells;
    int lastRow = -1, lastColumn = -1;
    // Rows in blocks of 32: the blocks' row records, then their cells.
    for (auto it = cells_.begin(); it != cells_.end();) {
        const int block = it->first.first / 32;
        auto end = it;
        while (end != cells_.end() && end->first.first / 32 == block) ++end;
        for (auto r = it; r != end;) {
            const int row = r->first.first;
            int first = r->first.second, last = first;
            for (; r != end && r->first.first == row; ++r) last = r->first.second;
            Record(cells, 0x0208, Out().u16(row).u16(first).u16(last + 1).u16(0xFF).u16(0).u16(0).u32(0x000F0100).bytes);
            lastRow = row;
        }
        for (; it != end; ++it) {
            const auto [row, col] = it->first;
            lastColumn = std::max(lastColumn, col);
            Out c;
            c.u16(row).u16(col);
            if (const auto* text = std::get_if<QString>(&it->second); text && text->isEmpty()) {
                // An empty text is a blank cell: FreeXL refuses a file whose
                // shared texts hold an empty one.
                Record(cells, 0x0201, c.u16(kCellXf).bytes);
            } else if (text) {
                if (!textIndex.contains(*text)) {
                    textIndex.insert(*text, quint32(texts.size()));
                    texts.push_back(*text);
                }
                ++textUses;
                Record(cells, 0x00FD, c.u16(kCellXf).u32(textIndex.value(*text)).bytes);
            } else if (const auto* number = std::get_if<double>(&it->second)) {
                Record(cells, 0x0203, c.u16(kCellXf).f64(*number).bytes);
            } else if (const auto* date = std::get_if<QDate>(&it->second)) {
                Record(cells, 0x0203, c.u16(kDateXf).f64(double(QDate(1899, 12, 30).daysTo(*date))).bytes);
            } else {
                Record(cells, 0x0205, c.u16(kCellXf).u8(unsigned(std::get<Error>(it->second))).u8(1).bytes);
            }
        }
    }

    Out globals;
    Record(globals, 0x0809, Bof(0x0005));
    Record(globals, 0x0042, Out().u16(1200).bytes);  // texts in UTF-16
    Record(globals, 0x003D, Out().u16(0).u16(0).u16(0x3A5C).u16(0x2328).u16(0x38).u16(0).u16(0).u16(1).u16(0x258).bytes);
    Record(globals, 0x0022, Out().u16(0).bytes);  // dates counted from 1900
    for (int i = 0; i < 5; ++i) Record(globals, 0x0031, Font());
    for (int i = 0; i < 15; ++i) Record(globals, 0x00E0, Xf(true, 0));
    Record(globals, 0x00E0, Xf(false, 0));
    Record(globals, 0x00E0, Xf(false, 14));  // the regional short date
    Record(globals, 0x0293, Out().u16(0x8000).u8(0).u8(0xFF).bytes);
    const QString sheetName = QStringLiteral("Sheet1");
    const int boundSheetAt = int(globals.bytes.size()) + 4;
    Record(globals, 0x0085, Out().u32(0).u8(0).u8(0).u8(sheetName.size()).u8(1).utf16(sheetName).bytes);
    SharedStrings(globals, texts, textUses);
    Record(globals, 0x000A, {});

    // The sheet's place in the stream, now that the globals' size is known.
    const quint32 sheetAt = quint32(globals.bytes.size());
    for (int i = 0; i < 4; ++i) globals.bytes[boundSheetAt + i] = char((sheetAt >> (8 * i)) & 0xFF);

    Out sheet;
    Record(sheet, 0x0809, Bof(0x0010));
    Record(sheet, 0x0200, Out().u32(0).u32(quint32(lastRow + 1)).u16(0).u16(lastColumn + 1).u16(0).bytes);
    sheet.bytes.append(cells.bytes);
    Record(sheet, 0x023E, Out().u16(0x06B6).u16(0).u16(0).u32(0x40).u16(0).u16(0).u32(0).bytes);
    Record(sheet, 0x000A, {});
    return Container(globals.bytes + sheet.bytes);
}

bool XlsWorkbook::Save(const QString& path) const {
    const QByteArray bytes = Bytes();
    if (bytes.isEmpty()) return false;
    return WriteWholeFile(path, bytes);
}

}  // namespace qv
