/*
 * Reads PDF files back for tests in two ways: by running the poppler tools, and by searching the
 * file's bytes for its page boxes. PdfWords gives words with their boxes, which LineWords gathers
 * into one line and puts into a form that does not depend on how the reader spells right-to-left
 * text. PdfPageImage draws a page that InkIn then examines, and both must be given the same dpi.
 */
#include "support/pdf_words.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/printer.h"

namespace qv::test {

QList<PdfWord> PdfWords(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    // Starts before the first page, so the first page tag makes it 0.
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

namespace {

// One letter of Unicode direction R (such as Hebrew) or AL (Arabic) is enough.
bool RightToLeft(const QString& word) {
    return std::any_of(word.cbegin(), word.cend(),
                       [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

}  // namespace

// Arabic is tested first because RightToLeft is true for it too. Sorting drops the order of the
// letters: a word read as 3-1-2 or backwards as 2-1-3 becomes 1-2-3 both times.
QString ComparableWord(const QString& word) {
    if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.direction() == QChar::DirAL; }))
        return QStringLiteral("A");
    if (!RightToLeft(word)) return word;
    QString letters = word;
    std::sort(letters.begin(), letters.end());
    return letters;
}

QStringList LineWords(const QList<PdfWord>& words, int page, double y) {
    QList<PdfWord> line;
    // Takes the words whose box spans `y`, edges included: a box from 100 to 112 is on the line at
    // 106 but not at 113.
    for (const PdfWord& w : words)
        if (w.page == page && w.box.top() <= y && w.box.bottom() >= y) line << w;
    // The joining below compares a piece only with the one before it, so the pieces must run from
    // left to right.
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QList<PdfWord> joined;
    for (const PdfWord& w : line) {
        // Letters of one word touch; a blank between words is wider.
        if (!joined.isEmpty() && RightToLeft(w.text) && RightToLeft(joined.last().text) &&
            w.box.left() - joined.last().box.right() < 1) {
            // With a right edge at 50, a piece starting at 50.4 is joined and one starting at 53
            // begins a new word. The box grows too, so that the next gap is measured from the end
            // of the joined piece. The letters may end up in the wrong order here, which
            // ComparableWord evens out.
            joined.last().text += w.text;
            joined.last().box |= w.box;
        } else {
            joined << w;
        }
    }
    QStringList comparable;
    for (const PdfWord& w : joined) comparable << ComparableWord(w.text);
    return comparable;
}

QList<QSizeF> PdfPageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Finds only boxes that start at 0 0 and are written in just this spacing, outside compressed
    // data. Latin-1 turns each byte into one character, so binary content cannot upset the search.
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
    // pdftoppm counts pages from 1. With -singlefile it adds no page number to the name, so the
    // picture is exactly root plus ".png".
    const QString number = QString::number(page + 1), root = dir.filePath(QStringLiteral("page"));
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                         QStringLiteral("-singlefile"), path, root});
    if (!dir.isValid() || !p.waitForFinished(60000) || p.exitCode() != 0) return {};
    // The picture is loaded here, before `dir` goes out of scope and deletes its file.
    return QImage(root + QStringLiteral(".png"));
}

bool InkIn(const QImage& page, const QRectF& inches, int dpi) {
    // Rounds outwards, so a partly covered dot counts: at 100 dpi, 0.5 to 1.505 inches covers dots
    // 50 to 150. A box wholly off the page leaves an empty rectangle, and the answer is false.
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
