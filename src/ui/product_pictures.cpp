/*
 * Paints two pictures at the pixel size the caller asks for and returns them as pixmaps. Both use
 * the same emblem and font helpers and place everything by fractions of the width and height, so
 * that the layout scales with the size. Painting goes from back to front: the ground first, then
 * what lies on it.
 */
#include "ui/product_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qv {
namespace {

const QColor kNavy(30, 58, 102);
const QColor kDeepNavy(18, 36, 66);
const QColor kGold(201, 162, 74);
const QColor kCream(244, 236, 229);

// A navy plate with a gold rim and a serving dome on it.
void DrawEmblem(QPainter& p, const QRectF& box) {
    const qreal d = std::min(box.width(), box.height());
    const QRectF disc(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    QRadialGradient ground(disc.center() - QPointF(d / 6, d / 6), d * 0.75);
    ground.setColorAt(0, kNavy.lighter(130));
    ground.setColorAt(1, kDeepNavy);
    p.setPen(QPen(kGold, std::max(1.5, d / 24)));
    p.setBrush(ground);
    // A pen straddles its outline, so the inset is half the pen's width: at d = 240 the rim is 10
    // wide and drawn 5 inside, its outer edge touching the disc's.
    p.drawEllipse(disc.adjusted(d / 48, d / 48, -d / 48, -d / 48));
    p.setPen(QPen(kGold, std::max(0.8, d / 90)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(d / 9, d / 9, -d / 9, -d / 9));

    // The dome, its knob and the tray under it.
    const QPointF c = disc.center();
    const QRectF dome(c.x() - d * 0.26, c.y() - d * 0.20, d * 0.52, d * 0.44);
    QPainterPath half;
    half.moveTo(dome.left(), dome.center().y());
    // Qt counts angles counter-clockwise from three o'clock, so this runs from the left end over
    // the top to the right end; closing the path gives the flat base.
    half.arcTo(dome, 180, -180);
    half.closeSubpath();
    QLinearGradient shine(dome.topLeft(), dome.topRight());
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(210, 216, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(half);
    p.drawEllipse(QPointF(c.x(), dome.top() - d * 0.02), d * 0.035, d * 0.035);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(c.x() - d * 0.31, dome.center().y() + d * 0.01, d * 0.62, d * 0.05), d * 0.02, d * 0.02);
}

QFont NameFont(qreal pixels, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    // A pixel size must be above zero, and a tiny picture truncates to 0: 0.15 of 6 pixels is 0.9.
    font.setPixelSize(std::max(1, int(pixels)));
    font.setBold(bold);
    return font;
}

}  // namespace

QPixmap ProductPicture(QSize size) {
    // A painter cannot work on an empty pixmap, so a zero or negative side becomes one pixel.
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(kCream);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();
    DrawEmblem(p, QRectF(0, h * 0.04, w, h * 0.68));
    p.setPen(kDeepNavy);
    p.setFont(NameFont(h * 0.15, true));
    p.drawText(QRectF(0, h * 0.74, w, h * 0.24), Qt::AlignCenter, QStringLiteral("Restaurant Quorvel"));
    return pm;
}

QPixmap SplashPicture(QSize size) {
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, kCream);
    p.fillRect(pm.rect(), ground);

    // A navy band along the foot, edged in gold.
    p.fillRect(QRectF(0, h * 0.83, w, h * 0.17), kDeepNavy);
    p.fillRect(QRectF(0, h * 0.83, w, std::max(1.0, h * 0.008)), kGold);

    DrawEmblem(p, QRectF(w * 0.56, h * 0.08, w * 0.38, h * 0.68));

    // The name ends where the version label below it ends.
    const QRectF name(0, h * 0.22, w * 0.483, h * 0.32);
    p.setPen(kNavy);
    p.setFont(NameFont(h * 0.085, false));
    p.drawText(QRectF(name.left(), name.top(), name.width(), name.height() * 0.38), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Restaurant"));
    p.setPen(kDeepNavy);
    p.setFont(NameFont(h * 0.17, true));
    p.drawText(QRectF(name.left(), name.top() + name.height() * 0.36, name.width(), name.height() * 0.64),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quorvel"));
    // 0.24 + 0.243 = 0.483 of the width: the line ends flush with the right-aligned name.
    p.fillRect(QRectF(w * 0.24, name.bottom() + h * 0.005, w * 0.243, std::max(1.0, h * 0.006)), kGold);
    return pm;
}

}  // namespace qv
