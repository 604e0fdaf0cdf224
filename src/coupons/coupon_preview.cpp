// The coupon preview: one paragraph per line in the line's own look, then
// the code as a Code 39 barcode, rebuilt at every change of the lines, the
// code or the barcode fields. Nothing is ever reported: a look that cannot
// be had leaves that part of the paragraph as it was.

#include "coupons/coupon_preview.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_look.h"
#include "db/database.h"
#include "platform/code39.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/regional.h"

namespace qv {
namespace {

// Screen pixels of one point on the device the document is drawn on.
double PixelsPerPoint(const QPaintDevice* device) {
    if (device) return device->logicalDpiY() / 72.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

// The font a barcode object falls back on for a code that Code 39 cannot
// hold: the document's, at the object's size.
QFont FallbackFont(QTextDocument* document, const QTextFormat& format) {
    QFont font = document->defaultFont();
    const QTextCharFormat chars = format.toCharFormat();
    if (chars.hasProperty(QTextFormat::FontPointSize)) font.setPointSizeF(chars.fontPointSize());
    return font;
}

double EmPixels(QTextDocument* document, const QTextFormat& format, const QPaintDevice* device) {
    return FallbackFont(document, format).pointSizeF() * PixelsPerPoint(device);
}

// A line's text as one paragraph: a line break held in it (only a line
// stored by another program can hold one) breaks the line, not the paragraph.
QString OneParagraph(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

}  // namespace

// ---- the barcode object ----------------------------------------------------------

void BarcodeTextObject::RegisterWith(QTextDocument* document) {
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    if (layout->handlerForObject(kType)) return;
    layout->registerHandler(kType, new BarcodeTextObject(document));
}

QTextCharFormat BarcodeTextObject::Format(const QString& text, std::optional<double> points) {
    QTextCharFormat format;
    format.setObjectType(kType);
    format.setToolTip(text);
    if (points) format.setFontPointSize(*points);
    return format;
}

QSizeF BarcodeTextObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    const QString text = format.toCharFormat().toolTip();
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    if (const auto code = EncodeCode39(text)) {
        const double em = EmPixels(document, format, device);
        return {code->Width(em), em * Code39LineEms};
    }
    const QFontMetricsF metrics(FallbackFont(document, format), const_cast<QPaintDevice*>(device));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void BarcodeTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                   const QTextFormat& format) {
    const QString text = format.toCharFormat().toolTip();
    if (const auto code = EncodeCode39(text)) {
        // The bars one em high, below the quarter em that parts them from
        // the line above.
        const double em = rect.height() / Code39LineEms;
        PaintCode39(*painter, *code, rect.adjusted(0, rect.height() - em, 0, 0));
        return;
    }
    painter->save();
    painter->setFont(FallbackFont(document, format));
    painter->setPen(Qt::black);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

// ---- the preview ------------------------------------------------------------------

void Form59::PreviewCoupon() {
    QTextEdit* box = RTB1;
    QTextDocument* document = box->document();
    document->setUndoRedoEnabled(false);
    const auto lists = LineLists();
    const int lines = List5->count();
    const QString code = TrimSpaces(Text12->text());

    box->clear();
    BarcodeTextObject::RegisterWith(document);
    QTextCursor cursor(document);
    for (int i = 0; i < lines; ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        // Each part of the line's look on its own.
        QTextCharFormat look;
        if (const auto family = InstalledFontFamily(lists[2]->item(i)->text())) look.setFontFamilies({*family});
        if (const auto size = LookFontSize(lists[3]->item(i)->text())) look.setFontPointSize(*size);
        if (const auto colour = LookColor(lists[4]->item(i)->text())) look.setForeground(*colour);
        SetStyleAndEffect(look, StyleOfWord(lists[5]->item(i)->text()), EffectOfWord(lists[6]->item(i)->text()));
        cursor.insertText(OneParagraph(lists[1]->item(i)->text()), look);
        QTextBlockFormat paragraph;
        paragraph.setAlignment(AlignmentOfWord(lists[7]->item(i)->text(), LeftWord, RightWord));
        cursor.mergeBlockFormat(paragraph);
        if (const auto twentieths = LineSpacingTwentieths(lists[8]->item(i)->text())) {
            box->setTextCursor(cursor);
            SetLineSpacing(box, 5, *twentieths);
        }
    }
    if (!code.isEmpty()) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(
            QString(QChar::ObjectReplacementCharacter),
            BarcodeTextObject::Format(QLatin1Char('*') + code + QLatin1Char('*'), BarcodeFontSize(Text5->text())));
        QTextBlockFormat paragraph;
        const QString alignment = KeyOf(Combo1->currentText());
        paragraph.setAlignment(alignment == KeyOf(LeftWord)    ? Qt::AlignLeft
                               : alignment == KeyOf(RightWord) ? Qt::AlignRight
                                                               : Qt::AlignHCenter);
        cursor.mergeBlockFormat(paragraph);
    }
    box->moveCursor(QTextCursor::Start);
}

}  // namespace qv
