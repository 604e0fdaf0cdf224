#pragma once
// The floor view: the restaurant's 54 table positions and the 12 stools of
// its bar, each shown available or occupied from the open order lines. A
// touch on a seat opens that seat's order; the view stays loaded beneath the
// screens opened from it.

#include <QHash>
#include <QPointer>
#include <array>

#include "tables/floor_seats.h"
#include "ui/screen.h"

class QLabel;

namespace qv {

class ClickLabel;

class Form51 : public Screen {
public:
    Form51() : Screen("Form51") {}

    static constexpr int kDesignWidth = 15240;
    static constexpr int kDesignHeight = 10605;

    Ctl<QLabel> Label71{this};                                       // "B A R"
    Ctl<ClickLabel> Image67{this};                                   // the legend
    Ctl<QLabel> Label69{this}, Label70{this};                        // "Available", "Occupied"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label68{this};  // " Main Menu"
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label67{this};  // " More Table/Bar Orders"

    // The three controls of seat s (1..66: tables, then stools).
    struct SeatControls {
        ClickLabel* label = nullptr;
        ClickLabel* available = nullptr;
        ClickLabel* occupied = nullptr;
    };
    SeatControls SeatAt(int s);
    // A control by its name ("Label7", "Image207"); null for a name the
    // screen does not have.
    QWidget* Control(const QString& name);

    // Shows every seat in use as available, then each one whose caption is
    // the designation of an open order as occupied.
    void RefreshTables();

    // A touch on any of a seat's three controls.
    void Seat_Click(int s);
    void ImgCom1_Click();  // " Main Menu"
    void ImgCom2_Click();  // " More Table/Bar Orders"

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildSeats(QWidget* w);
    void BuildLegendAndButtons(QWidget* w);
    void TranslateCaptions();
    void ApplyLayout();
    void ShowSeat(int s, bool occupied);

    std::array<SeatControls, kFloorSeats> seats_{};
    QHash<QString, QPointer<QWidget>> controls_;
};

}  // namespace qv
