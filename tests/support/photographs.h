#pragma once
// Pictures like a phone's photographs, made by code when a test or a
// benchmark needs them: soft gradients of colour under fine grain, encoded as
// JPEG by Qt. A decoder works on them as on a photograph (a one-colour
// picture decodes many times faster). Header-only: the benchmarks and the
// tests' helper programs use it without the test support library.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>

namespace qv::test {

// A photograph-like picture; each `seed` gives other colours and grain.
inline QImage PhotographLike(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB32);
    unsigned state = seed * 2654435761u + 12345u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const int tintR = int(seed * 37 % 120), tintG = int(seed * 71 % 120), tintB = int(seed * 113 % 120);
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int down = 255 * y / std::max(1, height - 1);
        for (int x = 0; x < width; ++x) {
            const int across = 255 * x / std::max(1, width - 1);
            const unsigned grain = next();
            // Grain mostly in the brightness, a little in the colour, as a
            // camera's sensor gives it.
            const int light = int(grain & 63) - 32;
            const int colour = int((grain >> 8) & 15) - 8;
            line[x] = qRgb(clamp(tintR + across / 2 + light + colour), clamp(tintG + down / 2 + light),
                           clamp(tintB + (across + down) / 4 + light - colour));
        }
    }
    return image;
}

// Writes a photograph-like JPEG of `width` x `height`; false when it could
// not be written.
inline bool WritePhotographLike(const QString& path, int width, int height, unsigned seed) {
    return PhotographLike(width, height, seed).save(path, "JPG", 90);
}

// Writes the header of a Windows bitmap of `width` x `height` (24 bits a
// pixel) without its pixels: a picture every reader takes for one, too large
// to be decoded whole.
inline bool WriteOversizedBitmap(const QString& path, qint32 width, qint32 height) {
    QByteArray header;
    const auto put = [&header](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) header.append(char((value >> (8 * i)) & 0xff));
    };
    header.append("BM");
    put(54, 4);  // the file's length as far as written
    put(0, 4);
    put(54, 4);  // where the pixels would start
    put(40, 4);  // the information header's length
    put(quint32(width), 4);
    put(quint32(height), 4);
    put(1, 2);   // planes
    put(24, 2);  // bits a pixel
    put(0, 4);   // no compression
    for (int i = 0; i < 5; ++i) put(0, 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size();
}

}  // namespace qv::test
