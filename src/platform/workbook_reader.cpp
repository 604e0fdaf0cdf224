#include "platform/workbook_reader.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace qv {
namespace {

constexpr int kMaxRow = 1048576, kMaxColumn = 16384;
// A workbook of a shop's items is a few megabytes; anything far larger is
// refused rather than read into memory.
constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

// The compound-file signature of the binary Excel 97-2003 form.
bool IsCompoundFile(const QByteArray& head) {
    static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return head.startsWith(QByteArray::fromRawData(kSignature, 8));
}

}  // namespace

int ColumnOfLetters(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (const QChar c : letters) {
        const char16_t u = QChar::toUpper(c.unicode());
        if (u < u'A' || u > u'Z') return 0;
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= kMaxColumn ? n : 0;
}

bool IsBuiltInDateFormat(size_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

bool IsDateFormatCode(QString code) {
    code = code.section(QLatin1Char(';'), 0, 0);
    static const QRegularExpression literals(QStringLiteral(R"("[^"]*"|\\.|\[[^\]]*\]|_.|\*.)"));
    code.remove(literals);
    static const QRegularExpression dateLetters(QStringLiteral("[dmyhsDMYHS]"));
    return code.contains(dateLetters);
}

std::optional<QDate> SerialDate(double serial, const QDate& origin) {
    // 2958465 is 31 December 9999 counted from 1900.
    if (!(serial >= 0 && serial <= 2958465)) return std::nullopt;
    return origin.addDays(qint64(std::floor(serial)));
}

WorkbookSheet::~WorkbookSheet() = default;

std::optional<int> WorkbookSheet::FieldsInRow(int) const { return std::nullopt; }

std::unique_ptr<WorkbookSheet> WorkbookSheet::OpenFirst(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return nullptr;
    if (IsCompoundFile(file.peek(8))) {
        file.close();
        return OpenBinaryXlsSheet(path);
    }
    const QByteArray content = file.readAll();
    if (content.isEmpty()) return nullptr;
    // A zip: .xlsx, or an .ods, which has no package relationships.
    if (content.startsWith(QByteArray("PK\x03\x04", 4)))
        if (auto sheet = OpenXlsxSheet(content)) return sheet;
    return OpenOrcusSheet(content);
}

SheetValue WorkbookSheet::Cell(int row, const QString& letters) const { return Cell(row, ColumnOfLetters(letters)); }

SheetValue WorkbookSheet::Cell(int row, int column) const {
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn) return SheetValue::ErrorOf(QStringLiteral("#REF!"));
    SheetValue v = At(row - 1, column - 1);
    // No reader passes on an infinite or undefined number, whatever the file holds.
    if (v.kind == SheetValue::Kind::Number && !std::isfinite(v.number)) v = SheetValue::ErrorOf(QStringLiteral("#NUM!"));
    return v;
}

}  // namespace qv
