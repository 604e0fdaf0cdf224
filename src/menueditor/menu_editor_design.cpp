// The two editors' designs and the controls made from them: the tab strip
// with its arrows, Edit and Add; the grid of button slots with the page
// arrows and page box; the value panel with its picture chooser; the
// commands. Every caption and picture forwards its click to the picture
// button it lies on.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "db/table_openers.h"
#include "dialogs/file_pickers.h"
#include "menueditor/menu_editors.h"
#include "platform/data_folder.h"
#include "tables/open_orders_parts.h"
#include "ui/button_designs.h"
#include "ui/caption_box.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/sub_menu_tabs.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kBackColor = VbColor(0x00F4ECE5);
const QColor kListColor = VbColor(0x00C0C0C0);

// Converts a design rectangle into the type the numbered-button designs take; BuildCommands passes
// every command button and its caption through it.
ButtonPlace At(const MenuEditor::Place& p) { return {p.left, p.top, p.width, p.height}; }

// Columns are 1200 apart and a slot button is 1140 wide, which leaves a gap of 60. Slot 9 ends the
// upper row at left 10080; slot 10 starts the lower one at 1080 and slot 17 ends it at 9480. The
// function has no bound of its own: it relies on being asked for slots 1 to 17, the slot count in
// kQuickMenu.
void QuickSlotPlace(int slot, int& left, int& top) {
    // Nine over eight, the second row half a slot further right.
    left = slot <= 9 ? 480 + 1200 * (slot - 1) : 1080 + 1200 * (slot - 10);
    top = slot <= 9 ? 1560 : 3000;
}

// Six slots to a row, counted from zero inside the formula. Slot 8 gives 7 % 6 = 1 and 7 / 6 = 1,
// so left 2160 and top 2880; slot 24 gives column 5 and row 3, so left 6960 and top 5760. With 24
// slots the last row ends at 7155, just above the page box at 7320.
void OrderSlotPlace(int slot, int& left, int& top) {
    left = 960 + 1200 * ((slot - 1) % 6);
    top = 1440 + 1440 * ((slot - 1) / 6);
}

// One table serves the whole page here: both slot ranges run from 1 to 17, the slot count of
// kQuickMenu. A change to the number of slots has to be made in the ranges, the design and
// QuickSlotPlace together.
const MenuEditor::PageTable kQuickTables[] = {{"Setup2", OpenSetup2, 1, 17, 1, 17}};
const int kQuickShown[] = {0};

// Pages are written and deleted Setup3, Setup4, Setup5; shown captions first.
const MenuEditor::PageTable kOrderTables[] = {
    {"Setup3", OpenSetup3, 0, 0, 1, 16},
    {"Setup4", OpenSetup4, 1, 24, 0, 0},
    {"Setup5", OpenSetup5, 0, 0, 17, 24},
};
// Indexes into kOrderTables, not slot numbers: 1, 0, 2 means Setup4, then Setup3, then Setup5.
// Reordering the tables above changes what these numbers point at.
const int kOrderShown[] = {1, 0, 2};

// The values are matched to the members of Design by position alone, so a rectangle added or moved
// there must be added or moved in both designs. The 1 after kQuickTables is the length of that
// array and has to follow it.
const MenuEditor::Design kQuickMenu{14055,
                                    8400,
                                    17,
                                    OpenLocalMainSubMenuButtons,
                                    LocalDatabaseFile,
                                    kQuickTables,
                                    1,
                                    kQuickShown,
                                    0,
                                    "Click on a Button to the top to have these values applied",
                                    true,
                                    QuickSlotPlace,
                                    // page arrows and page box
                                    {120, 3240, 690, 585},
                                    {10920, 3240, 690, 585},
                                    {5400, 4560, 975, 345},
                                    // chooser
                                    {9840, 4560, 2535, 315},
                                    {9840, 4920, 3975, 1215},
                                    {9840, 6240, 3975, 870},
                                    {9840, 7200, 1095, 915},
                                    {9960, 7440, 855, 375},
                                    {12720, 7200, 1095, 915},
                                    {12840, 7560, 855, 255},
                                    // value panel
                                    {3360, 5280, 5055, 1815},
                                    {3720, 5880, 4215, 285},
                                    {3720, 6600, 4215, 285},
                                    // commands
                                    {120, 5280, 1095, 915},
                                    {240, 5430, 855, 615},
                                    {1320, 5280, 1095, 915},
                                    {1440, 5430, 855, 615},
                                    {120, 7200, 1095, 915},
                                    {240, 7440, 855, 375}};

// The rectangles come in the order labelled in kQuickMenu: page arrows and box, chooser, value
// panel, commands. Here the grid ends at 8100, so the chooser and panel stand to its right from
// 9240 on, where the other design has them below its two rows.
const MenuEditor::Design kOrderMenu{13935,
                                    8400,
                                    24,
                                    OpenSubMenuButtons,
                                    "",
                                    kOrderTables,
                                    3,
                                    kOrderShown,
                                    1,
                                    "Click a Button to the side to apply these values",
                                    false,
                                    OrderSlotPlace,
                                    {120, 6360, 690, 585},
                                    {8280, 6360, 690, 585},
                                    {4200, 7320, 975, 345},
                                    {9240, 1440, 2535, 315},
                                    {9240, 1800, 3975, 1215},
                                    {9240, 3120, 3975, 870},
                                    {9240, 4200, 1095, 915},
                                    {9360, 4440, 855, 375},
                                    {12120, 4200, 1095, 915},
                                    {12240, 4560, 855, 255},
                                    {9240, 5160, 4455, 1815},
                                    {9360, 5760, 4215, 285},
                                    {9360, 6480, 4215, 285},
                                    {9240, 7200, 1095, 915},
                                    {9360, 7350, 855, 615},
                                    {10440, 7200, 1095, 915},
                                    {10560, 7350, 855, 615},
                                    {12600, 7200, 1095, 915},
                                    {12720, 7440, 855, 375}};

// The qualifier names the free function Place, which shares its name with the rectangle type
// MenuEditor::Place.
void Put(QWidget* control, const MenuEditor::Place& p) { qv::Place(control, p.left, p.top, p.width, p.height); }

// The frame belongs to its Qt parent, which deletes it. Widgets made with the frame as parent are
// placed relative to the frame's corner, not the window's.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, const MenuEditor::Place& p) {
    auto* frame = new QGroupBox(caption, parent);
    Put(frame, p);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    return frame;
}

// Callers pass the window as parent, so the place is in window coordinates even where the box
// appears inside a frame. raise() lifts the box only over siblings that exist already, so the
// frame has to be made first.
QLineEdit* MakeBox(QWidget* parent, const MenuEditor::Place& p, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    Put(box, p);
    box->setFont(ScreenFont(kTahoma, 8.25, true));
    SetBackColor(box, Qt::white);
    SetForeColor(box, Qt::black);
    box->raise();  // over the frame it lies on
    return box;
}

}  // namespace

// The two editors share all the building code below; what differs in layout, tables and slot count
// reaches it through the design passed here.
Form37::Form37() : MenuEditor("Form37", kQuickMenu) {}
Form38::Form38() : MenuEditor("Form38", kOrderMenu) {}

MenuEditor::MenuEditor(const char* name, const Design& design) : Screen(name), design_(design) {}

// Turns a tab's position in the strip into the number used in its control names. Grid slots use
// their own number directly, so the two must not be mixed when a name is put together.
int MenuEditor::TabControl(int slot) { return SubMenuTabs::Number(slot); }

// Tabs, slots, arrows and commands are all entered in this one table, so a control number must be
// unique across them; a second control of the same name would take the first one's entry.
void MenuEditor::AddControl(const QString& name, QWidget* control) {
    control->setObjectName(name);
    controls_.insert(name, control);
}

// Names are entered while the controls are built, so a screen not loaded yet is loaded first. A
// name that is not in the table gives a null pointer.
QWidget* MenuEditor::Control(const QString& name) {
    if (!IsLoaded()) Load();
    return controls_.value(name).data();
}

QLabel* MenuEditor::TabCaption(int slot) { return Tabs().Caption(slot); }
QLabel* MenuEditor::SlotCaption(int slot) { return ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(slot)); }
QLabel* MenuEditor::SlotPicture(int slot) { return ControlAs<QLabel>(QStringLiteral("PicCom%1").arg(slot)); }

// Runs the four building steps on the window. The table of names is emptied first, so that a
// screen built again holds no entries for the controls of its earlier window.
void MenuEditor::BuildControls() {
    controls_.clear();
    QWidget* w = Window();
    Resize(design_.width, design_.height);
    SetBackColor(w, kBackColor);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildTabStrip(w);
    BuildGrid(w);
    BuildPanel(w);
    BuildCommands(w);
    // Hidden as soon as it is made, but entered in the table like the others, so a lookup by name
    // still finds it.
    auto* asf = MakeLabel(w, QStringLiteral("ASF"), 0, 0, 375, 255, ScreenFont(kTahoma, 8.25));
    asf->hide();
    ASF = asf;
    AddControl(QStringLiteral("ASF"), asf);
}

void MenuEditor::BuildTabStrip(QWidget* w) {
    QGroupBox* frame = MakeFrame(w, QStringLiteral("SUB-MENUS"), {120, 60, 13575, 1260});
    Frame4 = frame;
    AddControl(QStringLiteral("Frame4"), frame);
    const QFont captionFont = ScreenFont(kTahoma, 6.75);
    for (int slot = 1; slot <= kTabs; ++slot) {
        // Tab 3, for example, starts at 840 + 2400 = 3240 and its caption at 3480. The caption is
        // 615 wide on a button of 1095, which leaves 240 on either side.
        const int left = 840 + 1200 * (slot - 1), number = TabControl(slot);
        const PictureButton b = MakePictureButton(frame, left, 240, 1095, 900);
        ClickLabel* caption = MakeCaption(frame, QString(), left + 240, 480, 615, 375, b.normal);
        caption->setFont(captionFont);
        // By default a QLabel shows text that looks like HTML as markup; plain text keeps a
        // caption exactly as it was entered.
        caption->setTextFormat(Qt::PlainText);
        KeepCaptionInBox(caption);
        AddControl(QStringLiteral("ImgCom%1").arg(number), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(number), b.pressed);
        AddControl(QStringLiteral("LblCom%1").arg(number), caption);
        // The slot is captured by value, since the click comes long after the loop variable is
        // gone. Only the normal picture gets the handler; the pressed one is just registered.
        OnClick(b.normal, [this, slot] { Tab_Click(slot); });
    }
    const struct {
        int number, left;
        bool back;
        void (MenuEditor::*click)();
    } arrows[] = {{88, 120, true, &MenuEditor::ImgCom88_Click}, {87, 10320, false, &MenuEditor::ImgCom87_Click}};
    for (const auto& a : arrows) {
        const PictureButton b = MakePictureButton(frame, a.left, 360, 690, 585);
        // Both pictures are marked, so the arrow still shows its direction while it is pressed.
        MarkDirection(b.normal, a.back);
        MarkDirection(b.pressed, a.back);
        AddControl(QStringLiteral("ImgCom%1").arg(a.number), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(a.number), b.pressed);
        // Copied out of the array entry because the array ends with this function, while the click
        // handler lives on with the button.
        const auto click = a.click;
        OnClick(b.normal, [this, click] { (this->*click)(); });
    }
    const NumberedButtonDesign commands[] = {
        {800, "Label38", "Edit", {11160, 240, 1095, 900}, {11280, 480, 855, 375}, [this] { ImgCom800_Click(); }},
        {900, "Label5", "Add", {12360, 240, 1095, 900}, {12480, 480, 855, 375}, [this] { ImgCom900_Click(); }},
    };
    // The callback lets the button maker hand back each control it creates, so these are found by
    // name like the ones registered directly.
    for (const NumberedButtonDesign& c : commands)
        MakeNumberedButton(frame, c, [this](const QString& name, QWidget* control) { AddControl(name, control); });
}

void MenuEditor::BuildGrid(QWidget* w) {
    const QFont captionFont = ScreenFont(kTahoma, 6.75);
    for (int slot = 1; slot <= design_.slotCount; ++slot) {
        int left = 0, top = 0;
        // The design supplies the position function, so this loop serves both the two-row and the
        // four-row grid.
        design_.slotPlace(slot, left, top);
        const PictureButton b = MakePictureButton(w, left, top, 1140, 1395);
        // The picture ends at top + 735 and the caption starts at top + 720. The caption is made
        // later and so lies over that narrow strip.
        ClickLabel* picture = MakeLabel(w, QString(), left + 240, top + 240, 615, 495, captionFont);
        picture->setScaledContents(true);  // a picture is stretched to its box
        ClickLabel* caption = MakeLabel(w, QStringLiteral("Label"), left + 240, top + 720, 615, 375, captionFont);
        caption->setAlignment(Qt::AlignCenter);
        caption->setTextFormat(Qt::PlainText);
        // A shop's caption longer than the slot ("Corkage Fee") is wrapped in
        // it and cut with an ellipsis, in the slot's own font.
        KeepCaptionInBox(caption);
        SetBackColor(caption, Qt::white);
        SetForeColor(caption, Qt::black);
        // Picture and caption are made after the button and lie on top of it, so they receive the
        // taps in their area. Without forwarding, only the button's uncovered rim would react.
        ForwardClick(caption, b.normal);
        ForwardClick(picture, b.normal);
        AddControl(QStringLiteral("ImgCom%1").arg(slot), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(slot), b.pressed);
        AddControl(QStringLiteral("PicCom%1").arg(slot), picture);
        AddControl(QStringLiteral("LblCom%1").arg(slot), caption);
        OnClick(b.normal, [this, slot] { Slot_Click(slot); });
    }
    const struct {
        int number;
        // Refers to the rectangle inside design_ instead of copying it; the array is used only
        // while the arrows are being made.
        const Place& place;
        bool back;
        void (MenuEditor::*click)();
    } arrows[] = {{72, design_.previousPage, true, &MenuEditor::ImgCom72_Click},
                  {73, design_.nextPage, false, &MenuEditor::ImgCom73_Click}};
    for (const auto& a : arrows) {
        const PictureButton b = MakePictureButton(w, a.place.left, a.place.top, a.place.width, a.place.height);
        MarkDirection(b.normal, a.back);
        MarkDirection(b.pressed, a.back);
        AddControl(QStringLiteral("ImgCom%1").arg(a.number), b.normal);
        AddControl(QStringLiteral("ClkImgCom%1").arg(a.number), b.pressed);
        const auto click = a.click;
        OnClick(b.normal, [this, click] { (this->*click)(); });
    }
    // Only the editor writes the page number: no typing, no keyboard.
    QLineEdit* page = MakeBox(w, design_.pageBox, QString());
    page->setFont(ScreenFont(kTahoma, 9.75, true));
    page->setReadOnly(true);
    page->setAlignment(Qt::AlignCenter);
    page->setFocusPolicy(Qt::NoFocus);
    Text5 = page;
    AddControl(QStringLiteral("Text5"), page);
}

void MenuEditor::BuildPanel(QWidget* w) {
    // The lists come first in the focus chain: a window that opens gives the
    // focus to a list, and the keyboard keeps typing where it typed.
    auto* drives = new QComboBox(w);
    Put(drives, design_.drive);
    Drive1 = drives;
    AddControl(QStringLiteral("Drive1"), drives);
    auto* folders = new QListWidget(w);
    Put(folders, design_.folders);
    Dir1 = folders;
    AddControl(QStringLiteral("Dir1"), folders);
    auto* files = new QListWidget(w);
    Put(files, design_.files);
    File1 = files;
    AddControl(QStringLiteral("File1"), files);
    for (QWidget* list :
         {static_cast<QWidget*>(drives), static_cast<QWidget*>(folders), static_cast<QWidget*>(files)}) {
        SetBackColor(list, kListColor);
        SetForeColor(list, Qt::black);
    }
    QGroupBox* frame = MakeFrame(w, QLatin1String(design_.frame1Caption), design_.frame1);
    Frame1 = frame;
    AddControl(QStringLiteral("Frame1"), frame);
    const QFont labelFont = ScreenFont(kTahoma, 8.25, true);
    AddControl(QStringLiteral("Label3"),
               MakeLabel(frame, QStringLiteral("Selected File/Picture :"), 1440, 360, 2055, 255, labelFont));
    AddControl(QStringLiteral("Label4"),
               MakeLabel(frame, QStringLiteral("Button Text :"), 1680, 1080, 1575, 255, labelFont));
    // The box starts with "none", the same text ImgCom65_Click puts back when a picture choice is
    // cancelled.
    QLineEdit* picture = MakeBox(w, design_.text18, QStringLiteral("none"));
    Text18 = picture;
    AddControl(QStringLiteral("Text18"), picture);
    QLineEdit* caption = MakeBox(w, design_.text1, QStringLiteral("Order Button"));
    caption->setToolTip(QStringLiteral(
        "Make sure the Name of the Button is entered as Item# in inventory so it can ring up properly !"));
    Text1 = caption;
    AddControl(QStringLiteral("Text1"), caption);

    // The lists are filled before their signals are connected. A combo box reports a change of
    // index when it gets its first entry; if connected already, that would run Drive1_Change,
    // which sets the picture pattern and moves to the drive's root, so the chooser would not open
    // on the current folder with every file listed.
    StartChooser();
    QObject::connect(drives, &QComboBox::currentIndexChanged, w, [this] { RunHandler([this] { Drive1_Change(); }); });
    // A single tap only highlights a folder; a double tap opens it.
    QObject::connect(folders, &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem* item) {
        // The path is read from the entry first and captured by value: opening the folder refills
        // this same list, and the entry may not outlive that.
        const QString path = FolderOfEntry(item);
        RunHandler([this, path] { OpenChooserFolder(path); });
    });
    // Once the picture pattern is set, File1_Click returns at once and a tap merely selects. The
    // selected name reaches Text18 only through ImgCom66_Click.
    QObject::connect(files, &QListWidget::itemClicked, w, [this] { RunHandler([this] { File1_Click(); }); });
    MakeKeyboardTargets({caption, picture});
}

void MenuEditor::BuildCommands(QWidget* w) {
    // These places come from the design because they differ between the two editors, unlike Edit
    // and Add, whose fixed places in the tab strip suit both. Each number goes with the handler of
    // the same number, so the two have to be changed together.
    const NumberedButtonDesign commands[] = {
        {66, "Label39", " Select File", At(design_.select), At(design_.selectCaption), [this] { ImgCom66_Click(); }},
        {65, "Label19", "Cancel", At(design_.cancel), At(design_.cancelCaption), [this] { ImgCom65_Click(); }},
        {67, "Label1", "Delete Last Page", At(design_.deletePage), At(design_.deletePageCaption),
         [this] { ImgCom67_Click(); }},
        {68, "Label30", "Delete Last SubMenu", At(design_.deleteSubMenu), At(design_.deleteSubMenuCaption),
         [this] { ImgCom68_Click(); }},
        {100, "Label2", " Main Menu", At(design_.mainMenu), At(design_.mainMenuCaption), [this] { ImgCom100_Click(); }},
    };
    for (const NumberedButtonDesign& c : commands)
        MakeNumberedButton(w, c, [this](const QString& name, QWidget* control) { AddControl(name, control); });
}

}  // namespace qv
