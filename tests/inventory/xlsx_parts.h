/*
 * Walks from the archive's end record to the directory entry and on to the part's bytes, giving a
 * null string both when the file won't open and when no entry has the name.
 */
#pragma once
// A part of a workbook file (a zip archive) as text, found through the
// archive's central directory and inflated with zlib: enough to read back
// the sheet and style XML the program wrote.

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace qv::test {

inline QString XlsxPart(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QByteArray zip = file.readAll();
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    // Searched from the back because the end record closes the archive, with at most a comment
    // after its 22 fixed bytes.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size()) return QString();
    qsizetype entry = u32(end + 16);
    for (int n = u16(end + 10); n > 0 && entry + 46 <= zip.size(); --n) {
        const int method = u16(entry + 10), nameLength = u16(entry + 28);
        const quint32 packed = u32(entry + 20), size = u32(entry + 24), local = u32(entry + 42);
        const QString entryName = QString::fromUtf8(zip.mid(entry + 46, nameLength));
        // Advances before the name test, so `continue` lands on the next entry; a 13-byte name
        // without extras moves 59 bytes.
        entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
        if (entryName != name) continue;
        // The local header's own lengths count here, as its extra field can differ from the
        // directory's.
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        if (method == 0) return QString::fromUtf8(zip.mid(data, size));
        QByteArray out(qsizetype(size), '\0');
        z_stream z{};
        // Negative window bits mean raw deflate: zip entries carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return QString();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
        z.avail_in = packed;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = size;
        const int result = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        return result == Z_STREAM_END ? QString::fromUtf8(out) : QString();
    }
    return QString();
}

}  // namespace qv::test
