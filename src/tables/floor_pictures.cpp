#include "tables/floor_pictures.h"

#include <QPainter>

#include "tables/floor_seats.h"
#include "ui/controls.h"

namespace qv {
namespace {

const QColor kChair(150, 118, 88);
const QColor kChairEdge(96, 72, 50);
const QColor kCounter(74, 52, 40);
const QColor kCounterTop(112, 82, 60);

QPixmap Blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

QColor SeatColour(bool occupied) { return occupied ? OccupiedColour() : AvailableColour(); }

// The first and the last stool seat, in twips from the screen's left.
double StoolCentre(int stool) { return Seat(kFloorTables + stool).labelPlace.center().x(); }

// The top edge of the bar counter, in twips from the screen's top: a little
// below the stool seats, following them where the bar bends down.
double CounterTop(double x) {
    auto seatLine = [](int stool) { return Seat(kFloorTables + stool).labelPlace.center().y() + 400.0; };
    if (x <= StoolCentre(1)) return seatLine(1);
    for (int m = 1; m < kBarStools; ++m) {
        const double a = StoolCentre(m), b = StoolCentre(m + 1);
        if (x <= b) return seatLine(m) + (seatLine(m + 1) - seatLine(m)) * (x - a) / (b - a);
    }
    return seatLine(kBarStools);
}

}  // namespace

QPixmap TablePicture(bool occupied) {
    QPixmap pm = Blank(QSize(100, 88));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kChairEdge, 1.5));
    p.setBrush(kChair);
    p.drawRoundedRect(QRectF(30, 2, 40, 16), 5, 5);
    p.drawRoundedRect(QRectF(30, 70, 40, 16), 5, 5);
    p.setPen(QPen(SeatColour(occupied).darker(160), 2));
    p.setBrush(SeatColour(occupied));
    p.drawRoundedRect(QRectF(5, 17, 90, 55), 14, 14);
    return pm;
}

QPixmap StoolPicture(int stool, bool occupied) {
    const SeatDesign& seat = Seat(kFloorTables + stool);
    const QRect place = seat.picturePlace;
    QPixmap pm = Blank(QSize(TwipsToPixels(place.width()), TwipsToPixels(place.height())));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    auto toPixels = [&](double x, double y) { return QPointF((x - place.left()) / 15.0, (y - place.top()) / 15.0); };

    // This stool's slice of the counter, reaching a pixel past each side so
    // that neighbours join without a seam.
    QPolygonF edge;
    for (int x = -1; x <= pm.width() + 1; x += 2)
        edge << toPixels(place.left() + x * 15.0, CounterTop(place.left() + x * 15.0));
    QPolygonF counter = edge;
    counter << QPointF(pm.width() + 1, pm.height()) << QPointF(-1, pm.height());
    p.setPen(Qt::NoPen);
    p.setBrush(kCounter);
    p.drawPolygon(counter);
    p.setPen(QPen(kCounterTop, 4));
    p.drawPolyline(edge);

    // The seat: a round cushion under the stool's caption.
    const QPointF centre = toPixels(seat.labelPlace.center().x(), seat.labelPlace.center().y());
    const double radius = std::min(22.0, pm.width() / 2.0 + 2);
    p.setPen(QPen(SeatColour(occupied).darker(170), 2));
    p.setBrush(SeatColour(occupied));
    p.drawEllipse(centre, radius, radius);
    return pm;
}

QPixmap LegendPicture(QSize size) {
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    const int half = size.width() / 2;
    p.fillRect(QRect(0, 0, half, size.height()), AvailableColour());
    p.fillRect(QRect(half, 0, size.width() - half, size.height()), OccupiedColour());
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return pm;
}

}  // namespace qv
