#pragma once
// The words of a PDF file with their page and box, as pdftotext
// (poppler-utils) reads them back.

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

// The page sizes a PDF file declares, in points, page by page.
QList<QSizeF> PdfPageSizes(const QString& path);

// The number of pages of each file in the print folder, in the order of
// their names; every file counts, a hidden temporary one too (with 0 pages
// when it holds no whole page).
QList<int> PrintFolderPdfPages();

}  // namespace qv::test
