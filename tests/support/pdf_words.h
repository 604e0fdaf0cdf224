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

}  // namespace qv::test
