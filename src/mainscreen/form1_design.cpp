// The main screen's design: every control with its place in twips, made at
// each load from one table.

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTableView>

#include "ui/button_designs.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/sub_menu_tabs.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

// Builds the main screen's controls from tables of names, captions and twips. BuildControls()
// makes the menu bar, then a client area that holds the rest, and files the controls in controls_
// under their names. Control() looks them up there, loading the screen first if need be, and the
// captions, the layout and the settings reach their controls by these same names. Members such as
// Text1 and Label3 are filled from that map near the end, and the click handlers and the sale's
// own connections come last, when what they look up exists.
const QColor kBackColor = VbColor(0x00F4ECE5);

// Buttons whose places are part of the design; the two navigation buttons
// keep their long-standing places, the others stand beside them in rows.
const NumberedButtonDesign kButtons[] = {
    {13, "Label31", "Floor Table View", {120, 7440, 1140, 1365}, {255, 7800, 855, 615}},
    {24, "Label22", "Pickup or Delivery", {1320, 7440, 1140, 1365}, {1470, 7920, 855, 495}},
    {25, "Label25", "Edit Price", {2520, 7440, 1140, 1365}, {2655, 7920, 855, 495}},
    {2, "Label24", "Delete a line", {3720, 7440, 1140, 1365}, {3855, 7920, 855, 495}},
    {1, "Label27", "Clear", {4920, 7440, 1140, 1365}, {5055, 7920, 855, 495}},
    {3, "Label28", "Clear All", {6120, 7440, 1140, 1365}, {6255, 7920, 855, 495}},
    {26, "Label26", "Custom Item", {7320, 7440, 1140, 1365}, {7455, 7920, 855, 495}},
    {28, "Label21", "Service Charge", {8520, 7440, 1140, 1365}, {8655, 7920, 855, 495}},
    {30, "Label20", "Tip Receipt", {9720, 7440, 1140, 1365}, {9855, 7920, 855, 495}},
    {9, "LblCom9", "Discount", {10920, 7440, 1140, 1365}, {11055, 7920, 855, 495}},
    {27, "Label30", "OnScreen Keyboard", {120, 8880, 1140, 1365}, {255, 9360, 855, 495}},
    {29, "Label29", "Log-Out", {1320, 8880, 1140, 1365}, {1470, 9480, 855, 255}},
    {4, "Label7", "TENDER", {12240, 8640, 2955, 1575}, {12360, 9240, 2715, 375}},
};

// The quick buttons: slot, button number and place.
struct QuickDesign {
    // Completes the names of the button's parts: 5 gives ImgCom5, ClkImgCom5, PicCom5 and LblCom5.
    int number;
    int left, top;
};
// Numbers 9 and 13 are left out because kButtons has them, as Discount and Floor Table View.
// LayoutControls() skips the same two among its PicCom names, so a number moved between the tables
// has to be changed there as well.
const QuickDesign kQuick[] = {
    {5, 960, 360},     {6, 2160, 360},    {7, 3360, 360},    {8, 4560, 360},    {10, 5760, 360},   {11, 6960, 360},
    {12, 8160, 360},   {14, 9360, 360},   {15, 10560, 360},  {16, 11760, 360},  {17, 12960, 360},  {18, 12720, 1800},
    {19, 13920, 1800}, {20, 12720, 3240}, {21, 13920, 3240}, {22, 12720, 4680}, {23, 13920, 4680},
};

// Labels, boxes and the other single controls.
struct LabelDesign {
    // The key in controls_. LayoutControls() and the caption table spell the same name, so a label
    // renamed here must be renamed there.
    const char* name;
    // Stands until TZForm1() or the settings replace it: the "TAX" of Label3, for instance, gives
    // way to the first tax's name in ShowTaxNames().
    const char* caption;
    int left, top, width, height;
    double points;
    bool bold;
};
const LabelDesign kLabels[] = {
    {"Label2", "Item #", 120, 6360, 1200, 255, 8.25, true},
    {"Label9", "Qty.", 3720, 6360, 855, 255, 8.25, true},
    {"Label8", "Line Number:", 4680, 6360, 1335, 255, 8.25, true},
    {"Label23", "Tax-Exempt Sale", 6240, 6615, 1455, 495, 8.25, true},
    {"Label16", "Cash", 8160, 6615, 1215, 255, 8.25, true},
    {"Label17", "Charge", 8160, 6975, 1215, 255, 8.25, true},
    {"Label18", "Check", 9840, 6615, 1215, 255, 8.25, true},
    {"Label19", "Multiple Funding", 9840, 6975, 1695, 255, 8.25, true},
    {"Label5", "Untaxed items Total", 12240, 6405, 1575, 255, 8.25, true},
    {"Label4", "Taxed items Total", 12240, 6825, 1575, 255, 8.25, true},
    {"Label3", "TAX", 12240, 7245, 1575, 255, 8.25, true},
    {"Label15", "TAX", 12240, 7665, 1575, 255, 8.25, true},
    {"Label6", "GRAND TOTAL", 12240, 8085, 1575, 255, 8.25, true},
    {"Label10", "$", 13860, 6405, 240, 255, 8.25, true},
    {"Label13", "$", 13860, 6825, 240, 255, 8.25, true},
    {"Label14", "$", 13860, 7245, 240, 255, 8.25, true},
    {"Label12", "$", 13860, 7665, 240, 255, 8.25, true},
    {"Label11", "$", 13860, 8085, 240, 255, 8.25, true},
    {"Label1", "", 2640, 9000, 5880, 615, 18, true},
};

struct BoxDesign {
    const char* name;
    int left, top, width, height;
    double points;
    // Marks the boxes that show totals; BuildControls() also aligns these to the right and fits
    // their font to the text.
    bool readOnly;
};
const BoxDesign kBoxes[] = {
    {"Text1", 120, 6600, 3495, 375, 12, false},    {"Text7", 3720, 6600, 855, 375, 12, false},
    {"Text6", 4680, 6600, 975, 375, 12, false},    {"Text3", 14100, 6360, 1140, 345, 9.75, true},
    {"Text4", 14100, 6780, 1140, 345, 9.75, true}, {"Text2", 14100, 7200, 1140, 345, 9.75, true},
    {"Text8", 14100, 7620, 1140, 345, 9.75, true}, {"Text5", 14100, 8040, 1140, 345, 9.75, true},
};

// The three window buttons' glyphs, drawn on their pictures.
QPixmap WindowButtonPicture(int which, bool pressed) {
    // The same 300 twips as the label that carries the picture, so the glyph fills it without
    // scaling.
    const int size = TwipsToPixels(300);
    QPixmap pm(size, size);
    pm.fill(pressed ? QColor(90, 90, 90) : QColor(160, 160, 160));
    QPainter p(&pm);
    p.setPen(QPen(pressed ? Qt::white : Qt::black, 2));
    // The margin is m. A pressed glyph is shifted by o, one pixel right and down, so that the
    // button seems to sink.
    const int m = 5, o = pressed ? 1 : 0;
    switch (which) {
        case 1:  // minimise: a short bar
            p.drawLine(m + o, size - m - 1 + o, size - m + o, size - m - 1 + o);
            break;
        case 2:  // maximise / restore: two window frames
            // A thinner pen keeps the two frames apart, as they are only 3 pixels out of step. At
            // a size of 20 pixels each frame is 20 - 10 - 4 = 6 pixels wide.
            p.setPen(QPen(pressed ? Qt::white : Qt::black, 1));
            p.drawRect(m + 3 + o, m + o, size - 2 * m - 4, size - 2 * m - 4);
            p.drawRect(m + o, m + 3 + o, size - 2 * m - 4, size - 2 * m - 4);
            break;
        default:  // close: a cross
            p.drawLine(m + o, m + o, size - m + o, size - m + o);
            p.drawLine(size - m + o, m + o, m + o, size - m + o);
            break;
    }
    // The border is drawn last and without the shift, so it stays in place while the glyph moves.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(0, 0, size - 1, size - 1);
    return pm;
}

}  // namespace

// The order of the steps matters: a control must be added before ControlAs() can find it, and the
// members must be set before the Connect calls at the end. Later siblings also lie above earlier
// ones, which is why captions are made after the buttons they cover.
void Form1::BuildControls() {
    // The controls are made anew at each load, so the names of an earlier load go first.
    controls_.clear();
    QWidget* w = Window();
    SetBackColor(w, kBackColor);

    BuildMenus();
    // Places in the tables count from the top of this area and not of the window, so the menu
    // bar's height does not enter into them. Image2_Click() resizes it together with the window.
    auto* client = new QWidget(w);
    client->setObjectName(QStringLiteral("Client"));
    SetBackColor(client, kBackColor);
    Client = client;
    // Gives the control its object name and files it under the same name. A control that does not
    // pass through here cannot be found by Control() and is not moved by LayoutControls().
    auto add = [this](const QString& name, QWidget* control) {
        control->setObjectName(name);
        controls_.insert(name, control);
        return control;
    };

    auto* grid = new QTableView(client);
    Place(grid, 120, 2760, 12015, 3495);
    // Its model, the ticket's lines, comes with ConnectSaleEntry().
    grid->verticalHeader()->hide();
    grid->setFont(ScreenFont(QStringLiteral("Tahoma"), 9.75, true));
    DataGrid1 = grid;
    add(QStringLiteral("DataGrid1"), grid);

    const QFont captionFont = ScreenFont(QStringLiteral("Tahoma"), 6.75);
    for (const QuickDesign& q : kQuick) {
        const QString n = QString::number(q.number);
        // The picture and the caption are set 240 twips in from the button's left edge. Button 5
        // at 960, 360 has its picture at 1200, 600 and its caption at 1200, 1080.
        auto b = MakePictureButton(client, q.left, q.top, 1140, 1395);
        add(QStringLiteral("ImgCom") + n, b.normal);
        add(QStringLiteral("ClkImgCom") + n, b.pressed);
        auto* picture = MakeLabel(client, QString(), q.left + 240, q.top + 240, 615, 495, captionFont);
        picture->setScaledContents(true);
        add(QStringLiteral("PicCom") + n, picture);
        auto* caption = MakeLabel(client, QStringLiteral("Label"), q.left + 240, q.top + 720, 615, 375, captionFont);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        SetBackColor(caption, Qt::white);
        // The caption and the picture lie over the button and would take the mouse themselves, so
        // their clicks are passed on to the normal picture, the one part that needs a handler.
        ForwardClick(caption, b.normal);
        ForwardClick(picture, b.normal);
        add(QStringLiteral("LblCom") + n, caption);
        // Hidden until the page is read: a message of the start-up never
        // stands over buttons the shop does not have.
        for (QWidget* part : std::initializer_list<QWidget*>{b.normal, picture, caption}) part->hide();
    }
    // The sub-menu tabs, left to right.
    for (int slot = 1; slot <= SubMenuTabs::kTabs; ++slot) {
        // The slot is the tab's position in the row, while Number() gives the button number that
        // its names are made of.
        const QString n = QString::number(SubMenuTabs::Number(slot));
        // Tabs are 1200 twips apart and 1095 wide, which leaves a gap of 105: slot 1 starts at
        // 1560, slot 2 at 2760.
        const int left = 1560 + 1200 * (slot - 1);
        auto b = MakePictureButton(client, left, 1800, 1095, 900);
        add(QStringLiteral("ImgCom") + n, b.normal);
        add(QStringLiteral("ClkImgCom") + n, b.pressed);
        ClickLabel* caption = MakeCaption(client, QString(), left + 240, 2040, 615, 375, b.normal);
        caption->setFont(captionFont);
        add(QStringLiteral("LblCom") + n, caption);
    }
    // The page arrows and the tab-row arrows start hidden.
    const QuickDesign arrows[] = {{72, 120, 840}, {73, 14280, 840}, {88, 720, 1920}, {87, 11280, 1920}};
    // The arrows borrow QuickDesign for number and place only. They have no PicCom or LblCom part,
    // so code that looks for one gets null.
    for (const QuickDesign& a : arrows) {
        const QString n = QString::number(a.number);
        auto b = MakePictureButton(client, a.left, a.top, 690, 585);
        b.normal->hide();
        add(QStringLiteral("ImgCom") + n, b.normal);
        add(QStringLiteral("ClkImgCom") + n, b.pressed);
    }
    // Receives add, so that the parts it makes are registered like the others; the next line
    // already looks up Label7 by name.
    for (const NumberedButtonDesign& d : kButtons) MakeNumberedButton(client, d, add);
    ControlAs<QLabel>(QStringLiteral("Label7"))->setFont(ScreenFont(QStringLiteral("Tahoma"), 12, true));

    for (const LabelDesign& l : kLabels) {
        ClickLabel* label = MakeLabel(client, QLatin1String(l.caption), l.left, l.top, l.width, l.height,
                                      ScreenFont(QStringLiteral("Tahoma"), l.points, l.bold));
        // Translated captions may be longer than the English ones, and wrapping gives them a
        // second line where the label's height allows it.
        label->setWordWrap(true);
        add(QLatin1String(l.name), label);
    }
    for (const BoxDesign& b : kBoxes) {
        auto* box = new QLineEdit(client);
        Place(box, b.left, b.top, b.width, b.height);
        // Kept by value in the handler below, so each fit is handed the design's font and not one
        // already shrunk for a longer total.
        const QFont font = ScreenFont(QStringLiteral("Tahoma"), b.points, true);
        box->setFont(font);
        box->setReadOnly(b.readOnly);
        if (b.readOnly) {
            box->setAlignment(Qt::AlignRight);
            // A total is read whole, however many digits it has.
            QObject::connect(box, &QLineEdit::textChanged, box,
                             [box, font](const QString& text) { FitBoxText(box, text, font); });
        }
        add(QLatin1String(b.name), box);
    }
    for (int i = 1; i <= 4; ++i) {
        // Two columns of two, filled downwards: 1 and 2 stand at 7800, 3 and 4 at 9480, with odd
        // numbers in the upper row. This puts them beside Cash, Charge, Check and Multiple Funding
        // in that order.
        const int left = i <= 2 ? 7800 : 9480, top = i % 2 == 1 ? 6600 : 6960;
        PictureToggle option = MakePictureOption(client, left, top, 285, 285);
        option.SetValue(i == 1);  // every sale starts with Cash
        add(QStringLiteral("ImgOpt%1").arg(i), option.on);
        add(QStringLiteral("ImgUnOpt%1").arg(i), option.off);
    }
    const PictureToggle exempt = MakePictureCheckBox(client, 5880, 6600, 285, 285);
    add(QStringLiteral("ImgChk3"), exempt.on);
    add(QStringLiteral("ImgUnChk3"), exempt.off);

    auto* logo = MakeLabel(client, QString(), 8640, 8760, 3360, 1815, captionFont);
    logo->setScaledContents(true);
    logo->setAlignment(Qt::AlignCenter);
    add(QStringLiteral("Image8"), logo);

    // The window buttons: the screen has no title bar, so it carries its own.
    for (int i = 1; i <= 3; ++i) {
        // Gives 14425, 14725 and 15025. Image2_Click() puts the buttons back to the same figures
        // from kWindowButtonLefts, so both places must change together.
        const int left = 14425 + (i - 1) * 300;
        auto* normal = MakeLabel(client, QString(), left, 0, 300, 300, captionFont);
        normal->setPixmap(WindowButtonPicture(i, false));
        // The pressed picture lies hidden on the same spot and is named three higher: Image1 goes
        // with Image4, Image2 with Image5, Image3 with Image6. PressWindowButton() is called with
        // these pairs.
        auto* pressed = MakeLabel(client, QString(), left, 0, 300, 300, captionFont);
        pressed->setPixmap(WindowButtonPicture(i, true));
        pressed->hide();
        normal->raise();
        add(QStringLiteral("Image%1").arg(i), normal);
        add(QStringLiteral("Image%1").arg(i + 3), pressed);
    }

    Label1 = ControlAs<QLabel>(QStringLiteral("Label1"));
    // The shop's name is read whole, in a smaller font where it must.
    KeepValueInBox(Label1);
    // ShowTaxNames() writes through these two members without a lookup, so they must be set before
    // the settings are shown.
    Label3 = ControlAs<QLabel>(QStringLiteral("Label3"));
    Label15 = ControlAs<QLabel>(QStringLiteral("Label15"));
    Image8 = logo;
    Text1 = ControlAs<QLineEdit>(QStringLiteral("Text1"));
    Text6 = ControlAs<QLineEdit>(QStringLiteral("Text6"));
    Text7 = ControlAs<QLineEdit>(QStringLiteral("Text7"));
    // The main screen itself never keeps the focus: it goes on to "Item #".
    w->setFocusProxy(Text1);

    OnClick(Control(QStringLiteral("ImgCom29")), [this] { ImgCom29_Click(); });
    OnClick(Control(QStringLiteral("ImgCom27")), [this] { ImgCom27_Click(); });
    OnClick(Control(QStringLiteral("Image1")), [this] { Image1_Click(); });
    OnClick(Control(QStringLiteral("Image2")), [this] { Image2_Click(); });
    OnClick(Control(QStringLiteral("Image3")), [this] { Image3_Click(); });

    // ConnectSaleEntry() brings the grid's model, so nothing before this point may use
    // DataGrid1->model().
    ConnectSaleEntry();
    ConnectDiscounts();
    ConnectSyntheticItems();
    ConnectTableService();
}

// Returns null for a name that was never added. LayoutControls() drops such names, but most
// callers use the result directly and so must pass a name that exists.
QWidget* Form1::Control(const QString& name) {
    // BuildControls() itself comes through here, so the screen has to count as loaded by then, or
    // Load() would be called again from inside the build.
    if (!IsLoaded()) Load();
    return controls_.value(name).data();
}

}  // namespace qv
