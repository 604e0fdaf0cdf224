#include "tables/floor_seats.h"

#include "ui/controls.h"

namespace qv {
namespace {

// A stool's caption label and the left and width of its pictures, in twips;
// the labels of the last stools step down along the bend of the bar. The
// first stool's pictures begin left of the screen and are cut off there.
struct StoolDesign {
    int labelLeft, labelTop;
    int pictureLeft, pictureWidth;
};
constexpr StoolDesign kStools[kBarStools] = {
    {240, 9120, -360, 1230}, {1080, 9120, 840, 855},  {1920, 9120, 1680, 915}, {2640, 9120, 2520, 885},
    {3480, 9120, 3360, 840}, {4440, 9120, 4200, 870}, {5280, 9120, 5040, 915}, {6120, 9120, 5880, 855},
    {6960, 9240, 6720, 870}, {7800, 9360, 7560, 900}, {8640, 9480, 8400, 855}, {9480, 9840, 9240, 1155},
};

std::array<SeatDesign, kFloorSeats> MakeSeats() {
    std::array<SeatDesign, kFloorSeats> seats;
    for (int n = 1; n <= kFloorTables; ++n) {
        const int row = (n - 1) / 9, column = (n - 1) % 9;
        const int left = 120 + 1680 * column, top = 120 + 1440 * row;
        seats[size_t(n - 1)] = {n,    n, 200 + n, QRect(left + 360, top + 480, 735, 375), QRect(left, top, 1500, 1320),
                                false};
    }
    for (int m = 1; m <= kBarStools; ++m) {
        const StoolDesign& d = kStools[m - 1];
        seats[size_t(kFloorTables + m - 1)] = {54 + m,
                                               54 + m,
                                               154 + m,
                                               QRect(d.labelLeft, d.labelTop, 495, 375),
                                               QRect(d.pictureLeft, 8760, d.pictureWidth, 1935),
                                               true};
    }
    return seats;
}

}  // namespace

const SeatDesign& Seat(int s) {
    static const std::array<SeatDesign, kFloorSeats> seats = MakeSeats();
    return seats.at(size_t(s - 1));
}

QColor AvailableColour() { return VbColor(0x009D8B7A); }
QColor OccupiedColour() { return VbColor(0x0054463A); }

}  // namespace qv
