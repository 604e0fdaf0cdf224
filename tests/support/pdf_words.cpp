#include "support/pdf_words.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/printer.h"

namespace qv::test {

QList<PdfWord> PdfWords(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page "))) ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch()) continue;
        words << PdfWord{page,
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)};
    }
    return words;
}

QList<QSizeF> PdfPageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> sizes;
    for (auto it = box.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

QImage PdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    QProcess p;
    const QString number = QString::number(page + 1), root = dir.filePath(QStringLiteral("page"));
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                         QStringLiteral("-singlefile"), path, root});
    if (!dir.isValid() || !p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(root + QStringLiteral(".png"));
}

bool InkIn(const QImage& page, const QRectF& inches, int dpi) {
    const QRect dots = QRectF(inches.topLeft() * dpi, inches.size() * dpi).toAlignedRect().intersected(page.rect());
    for (int y = dots.top(); y <= dots.bottom(); ++y)
        for (int x = dots.left(); x <= dots.right(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

QList<int> PrintFolderPdfPages() {
    QList<int> pages;
    for (const QFileInfo& file : QDir(PrintFolder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        pages << int(PdfPageSizes(file.filePath()).size());
    return pages;
}

}  // namespace qv::test
