// The order screen's design: every control with its place in twips, made at
// each load from tables, and the clicks of captions and pictures forwarded
// to the buttons they lie on.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs/floating_keyboard.h"
#include "platform/text.h"
#include "tables/open_orders_parts.h"
#include "tables/order_screen.h"
#include "ui/button_designs.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/sub_menu_tabs.h"

namespace qv {
namespace {

// Fills the order screen's window with its widgets when BuildControls runs, and records them by
// name in controls_, where Control finds them for the rest of the class. Widgets the code uses
// often also get a typed member, set just after they are made. The builders work from tables or
// numbered loops, and a click closure carries its slot, tab or option number to the handler.
// ConnectBoxes comes last because it attaches key and change handlers through members that
// BuildOrderLines sets.
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kBackColor = VbColor(0x00F4ECE5);
const QColor kBoxColor = VbColor(0x00C0C0C0);

// The name becomes both the object name and the key in controls_, so a rename here must be matched
// wherever the label is looked up.
struct LabelDesign {
    const char* name;
    const char* caption;
    int left, top, width, height;
};
// The first three rows are the list headings: their left and width equal those of the first three
// rectangles in kLists, so a heading and its list have to be moved together. Label10 starts
// without text.
const LabelDesign kLabels[] = {
    {"Label5", "Line #", 120, 1440, 615, 255},         {"Label3", "QTY.", 720, 1440, 735, 255},
    {"Label4", "ITEM DESCRIPTION", 1440, 1440, 3855, 255}, {"Label2", "Item #", 120, 8280, 495, 255},
    {"Label1", "Table#", 360, 8760, 855, 255},         {"Label9", "Qty.", 120, 9240, 495, 255},
    {"Label6", "Waiter", 1440, 9240, 735, 255},        {"Label8", "Line Number:", 1800, 9840, 1335, 255},
    {"Label10", "", 3720, 8640, 1455, 255},
};

struct BoxDesign {
    const char* name;
    int left, top, width, height;
    // Read-only for the user; code can still set the text, as Text3_Change does with the waiter in
    // Text4.
    bool locked;
};
const BoxDesign kBoxes[] = {
    {"Text1", 720, 8280, 3015, 360, false},
    {"Text3", 1320, 8760, 2295, 360, true},
    {"Text7", 720, 9240, 615, 360, false},
    {"Text4", 2280, 9240, 1695, 360, true},
    {"Text2", 2040, 10200, 855, 285, false},
};

// List1..List4 stand side by side under their headings; List4 is never shown.
const QRect kLists[] = {{120, 1680, 615, 6360}, {720, 1680, 735, 6360}, {1440, 1680, 3855, 6360},
                        {3840, 2280, 1215, 6105}};

// The rectangle merely carries four design numbers: its left, top, width and height are read,
// never right() or bottom(), which in QRect are one less than left plus width and top plus height.
// The parent widget owns the box, and the caller registers it.
QLineEdit* MakeBox(QWidget* parent, QRect place, const QFont& font) {
    auto* box = new QLineEdit(parent);
    Place(box, place.left(), place.top(), place.width(), place.height());
    box->setFont(font);
    SetBackColor(box, kBoxColor);
    SetForeColor(box, Qt::black);
    return box;
}

// A page number between two arrows: grey, centred, not typed into.
QLineEdit* MakePageBox(QWidget* frame, int left, int top) {
    QLineEdit* box = MakeBox(frame, QRect(left, top, 975, 345), ScreenFont(kTahoma, 9.75, true));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    // Read-only alone would still let a click or Tab put the cursor here and take it out of the
    // entry boxes.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

// A name used twice keeps just the later widget in the map. The map holds guarded pointers and
// owns nothing: the widgets belong to their Qt parents.
void Form53::AddControl(const QString& name, QWidget* control) {
    control->setObjectName(name);
    controls_.insert(name, control);
}

QWidget* Form53::Control(const QString& name) {
    // BuildOrderLines comes through here by way of ControlAs while the screen is still being
    // built, so IsLoaded must already be true by then, or Load would be entered again.
    if (!IsLoaded()) Load();
    // An unknown name gives a default, null QPointer, and a widget destroyed since gives null too,
    // so callers must be ready for null.
    return controls_.value(name).data();
}

void Form53::BuildControls() {
    // Names from an earlier load must not outlive it, since its widgets are replaced by the ones
    // made below.
    controls_.clear();
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kBackColor);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildOrderLines(w);
    BuildMenuFrames(w);
    BuildPrintOptions(w);
    // Qt stacks later siblings on top, so the order of these calls decides what covers what. The
    // modifiers frame ends at 7920 + 1815 = 9735 and the "< Back" button starts at 9720, so the
    // button, made later, lies over the frame's edge.
    BuildActionButtons(w);
    auto* asf = MakeLabel(w, QString(), 0, 0, 375, 255, ScreenFont(kTahoma, 8.25));
    asf->hide();
    ASF = asf;
    AddControl(QStringLiteral("ASF"), asf);
    ConnectBoxes();
}

void Form53::BuildOrderLines(QWidget* w) {
    const QFont labelFont = ScreenFont(kTahoma, 9.75, true);
    for (const LabelDesign& l : kLabels)
        AddControl(QLatin1String(l.name),
                   MakeLabel(w, QLatin1String(l.caption), l.left, l.top, l.width, l.height, labelFont));
    // ControlAs gives null when the name or the widget type does not match, so this has to follow
    // the loop that registers the labels.
    Label10 = ControlAs<QLabel>(QStringLiteral("Label10"));
    // A designation or a waiter is shown as stored, never read as markup.
    Label10->setTextFormat(Qt::PlainText);

    for (const BoxDesign& b : kBoxes) {
        // Text2 is 285 high where the other boxes are 360, so it takes the smaller font.
        const bool small = QLatin1String(b.name) == QLatin1String("Text2");
        QLineEdit* box = MakeBox(w, QRect(b.left, b.top, b.width, b.height),
                                 small ? ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true) : labelFont);
        box->setReadOnly(b.locked);
        AddControl(QLatin1String(b.name), box);
    }
    Text1 = ControlAs<QLineEdit>(QStringLiteral("Text1"));
    Text2 = ControlAs<QLineEdit>(QStringLiteral("Text2"));
    Text3 = ControlAs<QLineEdit>(QStringLiteral("Text3"));
    Text4 = ControlAs<QLineEdit>(QStringLiteral("Text4"));
    Text7 = ControlAs<QLineEdit>(QStringLiteral("Text7"));
    // Text1_KeyPress ignores Enter while this box is empty, so without a starting quantity the
    // first item could not be entered by number alone. The same "1" is put back after an entry.
    Text7->setText(QStringLiteral("1"));

    // Pointers to the members let the loop assign them: index i ties List(i+1) to kLists[i], so
    // both must keep the same order.
    Ctl<QListWidget>* lists[] = {&List1, &List2, &List3, &List4};
    for (int i = 0; i < 4; ++i) {
        auto* list = new QListWidget(w);
        const QRect& p = kLists[i];
        Place(list, p.left(), p.top(), p.width(), p.height());
        list->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 12, true));
        SetBackColor(list, kBoxColor);
        SetForeColor(list, Qt::black);
        // The scroll bar then counts entries, not pixels, which is the value CoupleScrolling
        // copies from one list to the others.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setUniformItemSizes(true);  // one line each: laid out without measuring every entry
        *lists[i] = list;
        AddControl(QStringLiteral("List%1").arg(i + 1), list);
    }
    // Still filled by AppendLine with the item of each line, so its rows match the other lists.
    // Its place, 3840 to 5055 across, lies within List3, which it would cover if shown.
    List4->hide();
    // Connects the scroll bars of List1 to List3, so it must wait until those members are set.
    CoupleScrolling();
}

// The three frames of the order menu: 24 slots with their pictures, eight
// sub-menu tabs, eight modifiers, and their arrows and page boxes.
void Form53::BuildMenuFrames(QWidget* w) {
    const QFont captionFont = ScreenFont(kTahoma, 6.75);
    // Makes a hidden paging arrow, registers its two pictures and returns the normal one, so that
    // the caller can attach the click.
    auto arrow = [this](QWidget* frame, int number, int left, int top) {
        const PictureButton b = MakePictureButton(frame, left, top, 690, 585);
        // These three lead to the previous page or tab row; the other arrows, 73, 75 and 87, lead
        // to the next.
        const bool back = number == 72 || number == 76 || number == 88;
        MarkDirection(b.normal, back);
        MarkDirection(b.pressed, back);
        b.normal->hide();
        AddControl(QStringLiteral("ImgCom%1").arg(number), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(number), b.pressed);
        return b.normal;
    };

    QGroupBox* menu = MakeFrame(w, QStringLiteral("ORDER MENU BUTTONS"), 5400, 1200, 7335, 6735);
    Frame5 = menu;
    AddControl(QStringLiteral("Frame5"), menu);
    for (int n = 1; n <= kMenuSlots; ++n) {
        // Six slots to a row, four rows. Slot 8 gives c = 1 and r = 1, so its button stands at
        // 1320, 1680. The last row ends at 240 + 4320 + 1395 = 5955, just above the arrows at
        // 6000.
        const int c = (n - 1) % 6, r = (n - 1) / 6;
        const PictureButton b = MakePictureButton(menu, 120 + 1200 * c, 240 + 1440 * r, 1140, 1395);
        ClickLabel* picture = MakeLabel(menu, QString(), 360 + 1200 * c, 480 + 1440 * r, 615, 495, captionFont);
        picture->setAlignment(Qt::AlignCenter);
        ClickLabel* caption = MakeLabel(menu, QString(), 360 + 1200 * c, 960 + 1440 * r, 615, 375, captionFont);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        caption->setTextFormat(Qt::PlainText);
        SetBackColor(caption, Qt::white);
        // Caption and picture lie over the button and would otherwise take the clicks meant for
        // it.
        ForwardClick(caption, b.normal);
        ForwardClick(picture, b.normal);
        for (QWidget* control : {static_cast<QWidget*>(b.normal), static_cast<QWidget*>(b.pressed),
                                 static_cast<QWidget*>(picture), static_cast<QWidget*>(caption)})
            control->hide();
        AddControl(QStringLiteral("ImgCom%1").arg(n), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(n), b.pressed);
        AddControl(QStringLiteral("PicCom%1").arg(n), picture);
        AddControl(QStringLiteral("LblCom%1").arg(n), caption);
        // The slot number is captured by value, as the loop variable is gone by the time of a
        // click.
        OnClick(b.normal, [this, n] { MenuButton_Click(n); });
    }
    OnClick(arrow(menu, 72, 360, 6000), [this] { ImgCom72_Click(); });
    OnClick(arrow(menu, 73, 2880, 6000), [this] { ImgCom73_Click(); });
    QLineEdit* page = MakePageBox(menu, 1440, 6120);
    Text5 = page;
    AddControl(QStringLiteral("Text5"), page);

    // A tab or modifier: its pictures, and its caption lying on them.
    auto slot = [this, captionFont](QWidget* frame, int number, int left) {
        const PictureButton b = MakePictureButton(frame, left, 240, 1095, 900);
        ClickLabel* caption = MakeCaption(frame, QString(), left + 240, 480, 615, 375, b.normal);
        caption->setFont(captionFont);
        caption->setWordWrap(true);
        caption->setTextFormat(Qt::PlainText);
        for (QWidget* control : {static_cast<QWidget*>(b.normal), static_cast<QWidget*>(b.pressed),
                                 static_cast<QWidget*>(caption)})
            control->hide();
        AddControl(QStringLiteral("ImgCom%1").arg(number), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(number), b.pressed);
        AddControl(QStringLiteral("LblCom%1").arg(number), caption);
        return b.normal;
    };

    QGroupBox* tabs = MakeFrame(w, QStringLiteral("SUB-MENUS"), 1440, 0, 11295, 1215);
    Frame4 = tabs;
    AddControl(QStringLiteral("Frame4"), tabs);
    // The handler gets the tab's place from the left, not its control number; SubMenuTabs::Number
    // translates between them for the names. Tab 3 stands at 840 + 2400 = 3240 and calls
    // SubMenuTab_Click(3).
    for (int s = 1; s <= kTabs; ++s)
        OnClick(slot(tabs, SubMenuTabs::Number(s), 840 + 1200 * (s - 1)), [this, s] { SubMenuTab_Click(s); });
    OnClick(arrow(tabs, 88, 120, 360), [this] { ImgCom88_Click(); });
    OnClick(arrow(tabs, 87, 10320, 360), [this] { ImgCom87_Click(); });

    QGroupBox* modifiers = MakeFrame(w, QStringLiteral("MODIFIERS"), 5400, 7920, 9735, 1815);
    Frame3 = modifiers;
    AddControl(QStringLiteral("Frame3"), modifiers);
    for (int j = 1; j <= kModifierSlots; ++j) {
        // Modifiers 1 to 8 become controls 77 to 84. They share MenuButton_Click with menu slots 1
        // to 24, so here the control number is passed, not the place: the two ranges must not
        // overlap.
        const int number = 76 + j;
        OnClick(slot(modifiers, number, 120 + 1200 * (j - 1)), [this, number] { MenuButton_Click(number); });
    }
    OnClick(arrow(modifiers, 76, 120, 1200), [this] { ImgCom76_Click(); });
    OnClick(arrow(modifiers, 75, 2040, 1200), [this] { ImgCom75_Click(); });
    QLineEdit* modifierPage = MakePageBox(modifiers, 960, 1320);
    // Hidden at first, unlike the menu's page box.
    modifierPage->hide();
    Text8 = modifierPage;
    AddControl(QStringLiteral("Text8"), modifierPage);
}

void Form53::BuildPrintOptions(QWidget* w) {
    QGroupBox* frame = MakeFrame(w, QStringLiteral("PRINT OPTIONS"), 5400, 9720, 8055, 855);
    Frame2 = frame;
    AddControl(QStringLiteral("Frame2"), frame);
    const struct {
        const char* label;
        const char* caption;
        int left, labelTop, labelHeight;
    } options[] = {
        {"Label24", "Print on the RECEIPT PRINTER", 5400, 360, 375},
        {"Label26", "Print in the Kitchen", 480, 480, 255},
        {"Label33", "Print in the BAR", 3000, 480, 255},
    };
    // The option number is the row's position in the table plus one and ends up in the control
    // names and handlers, so the rows must not be reordered to suit the layout: option 1 is the
    // rightmost box.
    for (int option = 1; option <= 3; ++option) {
        const auto& o = options[option - 1];
        // The ticked and unticked pictures are separate widgets, each with its own name and
        // handler.
        const PictureToggle box = MakePictureCheckBox(frame, o.left, 360, 420, 345);
        AddControl(QStringLiteral("ImgChk%1").arg(option), box.on);
        AddControl(QStringLiteral("ImgUnChk%1").arg(option), box.off);
        OnClick(box.on, [this, option] { ImgChk_Click(option); });
        OnClick(box.off, [this, option] { ImgUnChk_Click(option); });
        // The text beside a box has no click: only the pictures tick.
        ClickLabel* text = MakeLabel(frame, QLatin1String(o.caption), o.left + 480, o.labelTop, 1815, o.labelHeight,
                                     ScreenFont(kTahoma, 8.25, true));
        text->setWordWrap(true);
        AddControl(QLatin1String(o.label), text);
    }
}

// Both rectangles of a row are measured from the window, not the caption from its button: "Delete
// a Line" has its button at 120, 9840 and its caption at 240, 10045. Moving a button means
// changing both.
void Form53::BuildActionButtons(QWidget* w) {
    // Each button's click is the screen's handler, and its caption forwards to it.
    const NumberedButtonDesign actions[] = {
        {68, "Label7", " View Existing Order", {120, 0, 1140, 1365}, {270, 360, 855, 615},
         [this] { ImgCom68_Click(); }},
        {70, "Label29", "Delete a Line", {120, 9840, 1575, 630}, {240, 10045, 1335, 255}, [this] { ImgCom70_Click(); }},
        {69, "Label35", "Clear All", {13440, 4440, 1095, 915}, {13560, 4800, 855, 255}, [this] { ImgCom69_Click(); }},
        {65, "Label17", "< Back", {14040, 9720, 1095, 915}, {14160, 10080, 855, 255}, [this] { ImgCom65_Click(); }},
        {71, "Label11", " Print and Place Order", {4080, 9120, 1140, 1365}, {4230, 9480, 855, 615},
         [this] { ImgCom71_Click(); }},
        {97, "Label12", " Kitchen or Bar Message", {14040, 120, 1140, 1365}, {14190, 480, 855, 615},
         [this] { ImgCom97_Click(); }},
        {74, "Label13", " Print a Table Receipt", {12840, 120, 1140, 1365}, {12990, 480, 855, 615},
         [this] { ImgCom74_Click(); }},
        {99, "Label14", " Switch Tables", {13440, 3360, 1095, 915}, {13560, 3600, 855, 375},
         [this] { ImgCom99_Click(); }},
        {98, "Label15", "Custom Item", {13200, 7200, 1575, 630}, {13320, 7405, 1335, 255},
         [this] { ImgCom98_Click(); }},
        {66, "Label16", " Check Out", {13440, 5520, 1095, 915}, {13560, 5760, 855, 375}, [this] { ImgCom66_Click(); }},
        {67, "Label39", " Split This Bill", {13440, 2280, 1095, 915}, {13560, 2520, 855, 375},
         [this] { ImgCom67_Click(); }},
    };
    // The callback puts the widgets made for a row into controls_, so Control finds them like the
    // others.
    for (const NumberedButtonDesign& a : actions)
        MakeNumberedButton(w, a, [this](const QString& name, QWidget* control) { AddControl(name, control); });
}

void Form53::ConnectBoxes() {
    OnKeyPress(Text1, [this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    // Text7_KeyPress hands the key on to Text1_KeyPress, so Enter in the quantity box enters the
    // line too.
    OnKeyPress(Text7, [this](int& keyAscii) { Text7_KeyPress(keyAscii); });
    OnChange(Text1, [this] { Text1_Change(); });
    // Text3 is locked, so its changes come from code: writing a designation into it is what makes
    // Text3_Change reset the lists, read the placed lines and fill in the waiter.
    OnChange(Text3, [this] { Text3_Change(); });
    // The on-screen keyboards type into the item, quantity and line boxes only.
    MakeKeyboardTargets({Text1, Text2, Text7});
    // Enter on the floating keyboard enters the item typed into "Item #".
    Form42::SetEnterAction(Text1, [this] {
        if (TrimSpaces(Text1->text()).isEmpty()) return;
        // Text1_KeyPress takes the key by reference, so it needs a variable. 13 is the value it
        // compares with kEnter, and from there the entry runs as for a typed Enter, quantity check
        // included.
        int enter = 13;
        Text1_KeyPress(enter);
    });
}

}  // namespace qv
