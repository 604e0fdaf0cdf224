/*
 * Turns barcode text into bars with libzint, checks whether they stay readable in a given room,
 * and paints them. The bars are kept as fractions of the symbol's width, so one encoding serves
 * every size and device.
 */
#include "platform/code39.h"

#include <zint.h>

#include <QPainter>
#include <QRectF>
#include <memory>

namespace qv {

std::optional<Code39> EncodeCode39(const QString& text) {
    QString data = text;
    if (data.startsWith(QLatin1Char('*'))) data.remove(0, 1);
    if (data.endsWith(QLatin1Char('*'))) data.chop(1);
    // A character outside Latin-1 becomes a question mark, which Code 39 lacks, so such a text
    // gets no symbol.
    const QByteArray bytes = data.toLatin1();
    if (bytes.isEmpty()) return std::nullopt;
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    const int error = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), 0);
    // Results below ZINT_ERROR are warnings, and their symbol is kept.
    if (error >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0) return std::nullopt;
    Code39 code;
    code.modules = symbol->width;
    const double width = symbol->vector->width;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1) code.bars.append({r->x / width, r->width / width});
    return code;
}

std::optional<double> Code39::WidthWithin(double em, double room, double perInch) const {
    const double own = Width(em);
    if (own <= room) return own;
    // For 91 modules at 12 points the own width is 84. A room of 70 leaves 0.77 points a module,
    // above the limit of about 0.71; a room of 60 leaves 0.66, so none.
    if (modules <= 0 || room / modules < kNarrowestBarMm / 25.4 * perInch) return std::nullopt;
    return room;
}

bool BarcodeFitsWidth(const QString& text, double points, double roomInches) {
    const auto code = EncodeCode39(text.trimmed());
    return !code || code->WidthWithin(points, roomInches * 72, 72).has_value();
}

QString BarcodesTooLongMessage(const QStringList& texts, const QString& room) {
    QStringList shown;
    for (const QString& text : texts) shown << BarcodeText(text);
    // One arg call fills the places in a single pass, so a percent sign and digit inside a barcode
    // text stay as they are.
    return QStringLiteral("These barcodes are too long for %1, even with their bars as narrow as a scanner reads "
                          "(%2 mm). Nothing was printed. Please give them shorter codes, or print them on wider "
                          "paper:\r\n%3")
        .arg(room, QString::number(kNarrowestBarMm), shown.join(QStringLiteral("\r\n")));
}

QString BarcodeText(const QString& text) {
    QString number = text.trimmed();
    if (number.startsWith(QLatin1Char('*'))) number.remove(0, 1);
    if (number.endsWith(QLatin1Char('*'))) number.chop(1);
    return number;
}

QStringList TextsWithoutSymbol(const QStringList& texts) {
    QStringList without;
    for (const QString& text : texts) {
        const QString shown = BarcodeText(text);
        // Compared without stars, so a text given both with and without them is listed once.
        if (!shown.isEmpty() && !EncodeCode39(text.trimmed()) && !without.contains(shown)) without << shown;
    }
    return without;
}

void PaintCode39(QPainter& painter, const Code39& code, const QRectF& box) {
    QList<QRectF> bars;
    bars.reserve(code.bars.size());
    for (const auto& [left, part] : code.bars)
        bars.append(QRectF(box.left() + left * box.width(), box.top(), part * box.width(), box.height()));
    painter.save();
    // An outline would widen the bars and narrow the gaps between them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(bars.constData(), int(bars.size()));
    painter.restore();
}

}  // namespace qv
