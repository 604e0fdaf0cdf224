#pragma once
// The words of a PDF file with their page and box, as pdftotext
// (poppler-utils) reads them back, and its pages as pdftoppm draws them.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace qv::test {

struct PdfWord {
    int page;    // 0 = first
    QRectF box;  // points from the page's top left corner
    QString text;
};

// Empty when the file cannot be read (or pdftotext is missing).
QList<PdfWord> PdfWords(const QString& path);

// The words of the line whose middle is at `y` (points from the page's top),
// left to right, as a test compares them: readers give some right-to-left
// words back letter by letter, so touching Hebrew or Arabic pieces are one
// word; a Hebrew word stands as its letters sorted (whichever way the reader
// spells it), a word with Arabic letters as "A" (they come back in their
// shaped forms), any other as it is.
QStringList LineWords(const QList<PdfWord>& words, int page, double y);
// A word as LineWords gives it.
QString ComparableWord(const QString& word);

// The page sizes a PDF file declares, in points, page by page.
QList<QSizeF> PdfPageSizes(const QString& path);

// Page `page` (0 = first) drawn at `dpi` dots to the inch; null when it
// cannot be drawn (or pdftoppm is missing).
QImage PdfPageImage(const QString& path, int page, int dpi);
// Whether any dot of `inches` (a box measured from the page's top left
// corner) on a page drawn at `dpi` is not white.
bool InkIn(const QImage& page, const QRectF& inches, int dpi);

// The number of pages of each file in the print folder, in the order of
// their names; every file counts, a hidden temporary one too (with 0 pages
// when it holds no whole page).
QList<int> PrintFolderPdfPages();

}  // namespace qv::test
