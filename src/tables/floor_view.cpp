#include "tables/floor_view.h"

#include <QSet>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "tables/floor_layout.h"
#include "tables/floor_pictures.h"
#include "tables/open_order_lines.h"
#include "tables/open_orders_list.h"
#include "tables/order_screen.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/table_service.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

ClickLabel* MakePictureAt(QWidget* parent, const QRect& place, const QPixmap& picture) {
    ClickLabel* label = MakeLabel(parent, QString(), place.left(), place.top(), place.width(), place.height(), QFont());
    label->setPixmap(picture);
    label->setScaledContents(true);
    return label;
}

// A caption lying on the floor: bold Tahoma, transparent.
QLabel* MakeFloorCaption(QWidget* parent, const QString& text, const QRect& place, double points,
                         const QColor& colour) {
    ClickLabel* label = MakeLabel(parent, text, place.left(), place.top(), place.width(), place.height(),
                                  ScreenFont(kTahoma, points, true));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetForeColor(label, colour);
    return label;
}

}  // namespace

void Form51::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    controls_.clear();
    BuildSeats(w);
    BuildLegendAndButtons(w);
}

// Every picture first, then every caption, so that no neighbour's picture
// lies over a caption; a table's occupied picture lies beneath its available
// one.
void Form51::BuildSeats(QWidget* w) {
    const QPixmap tableAvailable = TablePicture(false), tableOccupied = TablePicture(true);
    for (int s = 1; s <= kFloorSeats; ++s) {
        const SeatDesign& d = Seat(s);
        const int stool = s - kFloorTables;
        SeatControls& c = seats_[size_t(s - 1)];
        c.occupied = MakePictureAt(w, d.picturePlace, d.stool ? StoolPicture(stool, true) : tableOccupied);
        c.available = MakePictureAt(w, d.picturePlace, d.stool ? StoolPicture(stool, false) : tableAvailable);
        if (d.stool) c.occupied->hide();
        controls_.insert(QStringLiteral("Image%1").arg(d.occupied), c.occupied);
        controls_.insert(QStringLiteral("Image%1").arg(d.available), c.available);
    }
    for (int s = 1; s <= kFloorSeats; ++s) {
        const SeatDesign& d = Seat(s);
        SeatControls& c = seats_[size_t(s - 1)];
        // Tables carry the placeholder "54" until the load names them; the
        // stools' captions never change.
        const QString caption = d.stool ? QStringLiteral("b%1").arg(s - kFloorTables) : QStringLiteral("54");
        c.label = MakeLabel(w, caption, d.labelPlace.left(), d.labelPlace.top(), d.labelPlace.width(),
                            d.labelPlace.height(), ScreenFont(kTahoma, d.stool ? 9.75 : 14.25, true));
        // A designation is shown as typed, never read as markup.
        c.label->setTextFormat(Qt::PlainText);
        c.label->setAlignment(Qt::AlignCenter);
        SetBackColor(c.label, AvailableColour());
        SetForeColor(c.label, Qt::white);
        controls_.insert(QStringLiteral("Label%1").arg(d.label), c.label);
        for (ClickLabel* control : {c.label, c.available, c.occupied}) OnClick(control, [this, s] { Seat_Click(s); });
    }
}

void Form51::BuildLegendAndButtons(QWidget* w) {
    // The bar's title lies over the counter of the first stools; a touch
    // there reaches the stool beneath.
    Label71 = MakeFloorCaption(w, QStringLiteral("B A R"), QRect(360, 9720, 4095, 855), 39.75, VbColor(0x00897E76));
    Label71->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image67 =
        MakePictureAt(w, QRect(12720, 10200, 2475, 495), LegendPicture(QSize(TwipsToPixels(2475), TwipsToPixels(495))));
    Label69 = MakeFloorCaption(w, QStringLiteral("Available"), QRect(12765, 10320, 1095, 255), 9.75, Qt::white);
    Label70 = MakeFloorCaption(w, QStringLiteral("Occupied"), QRect(14090, 10320, 1095, 255), 9.75, Qt::white);

    const PictureButton more = MakePictureButton(w, 10920, 9000, 1140, 1365);
    ImgCom2 = more.normal;
    ClkImgCom2 = more.pressed;
    Label67 = MakeCaption(w, QStringLiteral(" More Table/Bar Orders"), 11070, 9360, 855, 615, more.normal);
    OnClick(more.normal, [this] { ImgCom2_Click(); });

    const PictureButton menu = MakePictureButton(w, 14040, 8880, 1095, 915);
    ImgCom1 = menu.normal;
    ClkImgCom1 = menu.pressed;
    Label68 = MakeCaption(w, QStringLiteral(" Main Menu"), 14160, 9120, 855, 375, menu.normal);
    OnClick(menu.normal, [this] { ImgCom1_Click(); });

    const std::pair<const char*, QWidget*> named[] = {
        {"Label71", Label71},       {"Image67", Image67},       {"Label69", Label69}, {"Label70", Label70},
        {"ImgCom1", ImgCom1},       {"ClkImgCom1", ClkImgCom1}, {"Label68", Label68}, {"ImgCom2", ImgCom2},
        {"ClkImgCom2", ClkImgCom2}, {"Label67", Label67}};
    for (const auto& [name, control] : named) controls_.insert(QLatin1String(name), control);
}

Form51::SeatControls Form51::SeatAt(int s) {
    if (!IsLoaded()) Load();
    return seats_.at(size_t(s - 1));
}

QWidget* Form51::Control(const QString& name) {
    if (!IsLoaded()) Load();
    return controls_.value(name).data();
}

void Form51::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    SelectedSeat = QStringLiteral("0");
    ApplyLayout();
    RefreshTables();
}

void Form51::TranslateCaptions() {
    Label71->setText(Phrase(QStringLiteral("AtoB.Bar")));
    Label67->setText(Phrase(QStringLiteral("M2.mtbo")));
    Label68->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    Label69->setText(Phrase(QStringLiteral("AtoB.Available")));
    Label70->setText(Phrase(QStringLiteral("O.Occupied")));
    for (QLabel* l : {Label71.get(), static_cast<QLabel*>(Label67.get()), static_cast<QLabel*>(Label68.get()),
                      Label69.get(), Label70.get()})
        FitCaption(l);
}

// The stored layout onto the seats: a position not in use is hidden, one in
// use takes its designation as caption; the bar's first field shows or hides
// all twelve stools. A layout that cannot be read is shown as a floor
// without tables, after its failure.
void Form51::ApplyLayout() {
    FloorLayout layout;
    RunHandler([&] { layout = ReadFloorLayout(); });
    for (int n = 1; n <= kFloorTables; ++n) {
        const QString& designation = layout.tables[size_t(n - 1)];
        const SeatControls& c = seats_[size_t(n - 1)];
        if (designation == kNotInUse) {
            for (QWidget* control : {c.available, c.occupied, c.label}) control->hide();
        } else {
            c.label->setText(designation);
        }
    }
    if (layout.barShown) return;
    for (int s = kFloorTables + 1; s <= kFloorSeats; ++s) {
        const SeatControls& c = seats_[size_t(s - 1)];
        for (QWidget* control : {c.label, c.available, c.occupied}) control->hide();
    }
}

// Only what changes is touched: a palette set on a shown label costs more
// than the whole read of the open orders.
void Form51::ShowSeat(int s, bool occupied) {
    const SeatControls& c = seats_[size_t(s - 1)];
    const QColor back = occupied ? OccupiedColour() : AvailableColour();
    if (c.label->palette().color(QPalette::Window) != back) SetBackColor(c.label, back);
    if (c.label->isHidden()) return;  // not in use: its pictures stay hidden
    c.available->setVisible(!occupied);
    c.occupied->setVisible(occupied);
}

// A seat in use is occupied when its caption is the designation of an open
// order, to the letter; every other seat is available, so an order paid
// since the last refresh leaves its seat free. Open orders that cannot be
// read leave every seat available, after their failure.
void Form51::RefreshTables() {
    if (!IsLoaded()) Load();
    QSet<QString> open;
    RunHandler([&] {
        auto lines = OpenTableGrid();
        const QStringList designations = DesignationsInUse(lines.db());
        open = QSet<QString>(designations.cbegin(), designations.cend());
    });
    for (int s = 1; s <= kFloorSeats; ++s) {
        const ClickLabel* label = seats_[size_t(s - 1)].label;
        ShowSeat(s, !label->isHidden() && open.contains(label->text()));
    }
}

// The seat's order screen; the floor view stays loaded beneath it.
void Form51::Seat_Click(int s) {
    SelectedSeat = seats_[size_t(s - 1)].label->text();
    screen<Form53>().OpenOrder(TrimSpaces(SelectedSeat), false);
}

void Form51::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

void Form51::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    screen<Form39>().Show();
}

}  // namespace qv
