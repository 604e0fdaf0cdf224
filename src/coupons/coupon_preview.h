#pragma once
// The coupon preview's barcode: a text object of the preview's document
// that draws the Code 39 symbol of its text as the printer does (bars one em
// high in a line of 1.25 em), so that no barcode font has to be installed. Its text ("*code*")
// is the object's tool tip and its size the object's font size.

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace qv {

class BarcodeTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kType = QTextFormat::UserObject + 39;

    // Makes the document draw barcode objects (once per document).
    static void RegisterWith(QTextDocument* document);
    // The format of a barcode object of `text` at `points` (none: the
    // document's own size).
    static QTextCharFormat Format(const QString& text, std::optional<double> points);

    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

}  // namespace qv
