#include "platform/cp1252.h"

#include <QList>

namespace qv {
namespace {

// Windows-1252 at 0x80..0x9F, where it differs from Latin-1 (0 = unused).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Our own table rather than the ICU codec: ICU writes the control code 0x1A
// for a character the device cannot show, we write '?'. One byte per
// character, so a device's line width counts what it shows.
char Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray ToCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4()) out += Cp1252Byte(cp);
    return out;
}

bool HeldByCp1252(const QString& text) {
    for (char32_t cp : text.toUcs4())
        if (cp != U'?' && Cp1252Byte(cp) == '?') return false;
    return true;
}

QString FromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const bool high = byte >= 0x80 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0;
        out += QChar(high ? kCp1252High[byte - 0x80] : char16_t(byte));
    }
    return out;
}

}  // namespace qv
