#pragma once
// The seat map of the floor view: 54 tables in six rows of nine (numbered
// left to right, top to bottom), then the 12 stools of the bar along the
// bottom edge. Each seat is a caption label over two pictures at one place,
// one for available and one for occupied; the caption is the seat's
// designation.

#include <QColor>
#include <QRect>
#include <array>

namespace qv {

constexpr int kFloorTables = 54;
constexpr int kBarStools = 12;
constexpr int kFloorSeats = kFloorTables + kBarStools;

struct SeatDesign {
    int label = 0;       // LabelN
    int available = 0;   // ImageN
    int occupied = 0;    // ImageN
    QRect labelPlace;    // twips
    QRect picturePlace;  // twips, both pictures
    bool stool = false;
};

// Seat s (1..66): tables 1..54, then stools 1..12.
const SeatDesign& Seat(int s);

// The seats' two looks: the label's background and the table top or stool seat.
QColor AvailableColour();
QColor OccupiedColour();

}  // namespace qv
