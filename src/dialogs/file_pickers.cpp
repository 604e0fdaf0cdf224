/*
 * Builds a family of path-choosing screens from one FilePicker class, with a Design record for
 * each that sets the sizes, places and file patterns. OpenFor loads a picker and notes the text
 * box to fill and the screen to return to. A drive change or a double tap on a folder goes through
 * OpenFolder, which refills the folder list, stores the clean path in dirPath_ and then refreshes
 * the file list. Select writes Answer(), built from dirPath_, into the box. Both buttons unload
 * the picker and show the caller again. The list functions are free functions, so other screens
 * can use them too.
 */
#include "dialogs/file_pickers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// width, height, drive height, list width, folder list height, file list
// height, file list font, buttons' top, Cancel's left, file names.
const FilePicker::Design kForm34{6165, 5790, 315, 5895, 2565, 1455, 8.25, 4800, 4920, kPicturePattern};
// A pattern without wildcards: the list shows a file of exactly this name, in any letter case, or
// stays empty.
const FilePicker::Design kForm35{6165, 5820, 315, 5895, 2565, 1455, 8.25, 4800, 4920, "qv229.mdb"};
const FilePicker::Design kForm47{6270, 5775, 360, 6015, 2520, 1530, 9.75, 4800, 5040, "*.xls;*.xlsx;*.ods;*.csv"};
// The file list height of 0 is what makes this a folder picker, through ChoosesFolder(). The
// buttons move up to 3120, where the other designs have their file list.
const FilePicker::Design kForm62{6120, 4095, 315, 5895, 2565, 0, 0, 3120, 4920, ""};
const FilePicker::Design kForm66{6120, 5745, 315, 5895, 2565, 1455, 8.25, 4680, 4920, kPicturePattern};

constexpr int kLeft = 120;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 915;
// Entries carry their full path under this role, because their visible text is indented and holds
// just the last part of the path.
constexpr int kPathRole = Qt::UserRole;

void StyleList(QWidget* list) {
    SetBackColor(list, VbColor(0x00C0C0C0));
    SetForeColor(list, Qt::black);
}

// Giving the list to the item's constructor appends the item and makes the list its owner, so the
// order of calls is the order on screen and clear() deletes the items. Each level indents by three
// spaces: depth 2 puts six before the name.
QListWidgetItem* AddFolder(QListWidget* list, const QString& name, const QString& path, int depth, bool open) {
    const QStyle* style = QApplication::style();
    auto* item = new QListWidgetItem(style->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                                     QString(depth * 3, QLatin1Char(' ')) + name, list);
    item->setData(kPathRole, path);
    return item;
}

}  // namespace

void ListDrives(QComboBox* drives) {
    // Clearing and refilling the box would otherwise send currentIndexChanged and make a connected
    // screen change folder while the list is half built.
    const QSignalBlocker quiet(drives);
    drives->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && drives->findText(volume.rootPath()) < 0)
            drives->addItem(volume.rootPath());
    const QString current = QStorageInfo(QDir::currentPath()).rootPath();
    // The current folder's volume may have been passed over above. Adding it here makes sure the
    // lookup on the next line finds an entry.
    if (drives->findText(current) < 0) drives->addItem(current);
    drives->setCurrentIndex(drives->findText(current));
}

// For /home/pos/data the chain becomes /, /home, /home/pos, /home/pos/data at depths 0 to 3, drawn
// as open folders. Sub-folders follow at depth 4, the chain's length, drawn as closed ones.
QString ListFolder(QListWidget* list, const QString& path) {
    const QString open = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    list->clear();
    QStringList chain;  // the root, each folder below it, the open folder last
    for (QDir dir(open);;) {
        chain.prepend(dir.absolutePath());
        // cdUp() fails at the root, which ends the loop after the root itself has been put in
        // front.
        if (!dir.cdUp()) break;
    }
    QListWidgetItem* current = nullptr;
    for (int depth = 0; depth < chain.size(); ++depth) {
        // A root has no file name part, so its whole path serves as its name.
        const QString name = depth == 0 ? chain[0] : QFileInfo(chain[depth]).fileName();
        current = AddFolder(list, name, chain[depth], depth, true);
    }
    const QDir dir(open);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        AddFolder(list, sub, dir.filePath(sub), int(chain.size()), false);
    // The chain holds at least the open folder, so current is set by now and points at the last
    // link, not at a sub-folder.
    list->setCurrentItem(current);
    return open;
}

QString FolderOfEntry(const QListWidgetItem* entry) { return entry->data(kPathRole).toString(); }

void ListFiles(QListWidget* list, const QString& folder, const QString& patterns) {
    list->clear();
    // Name filters match without regard to letter case: "PHOTO.JPG" is a picture too.
    list->addItems(QDir(folder).entryList(patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts), QDir::Files,
                                          QDir::Name | QDir::IgnoreCase));
}

QString PathInFolder(const QString& folder, const QString& name) {
    // A root already ends in a slash: "/" and "a.jpg" give "/a.jpg", while "/data" gives
    // "/data/a.jpg".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// design_ is a reference, not a copy, so a design must outlive its picker. The ones passed below
// are constants at namespace scope.
FilePicker::FilePicker(const char* name, const Design& design) : Screen(name), design_(design) {}

Form34::Form34() : FilePicker("Form34", kForm34) {}
Form35::Form35() : FilePicker("Form35", kForm35) {}
Form47::Form47() : FilePicker("Form47", kForm47) {}
Form62::Form62() : FilePicker("Form62", kForm62) {}
Form66::Form66() : FilePicker("Form66", kForm66) {}

// Just the addresses of the box and the caller are kept, so both must stay alive until the picker
// unloads.
void FilePicker::OpenFor(Ctl<QLineEdit>& target, Screen& caller) {
    Load();
    target_ = &target;
    caller_ = &caller;
    Show();
}

void FilePicker::BuildControls() {
    QWidget* w = Window();
    const Design& d = design_;
    Resize(d.width, d.height);
    SetBackColor(w, VbColor(0x00F4ECE5));

    Drive1 = new QComboBox(w);
    Place(Drive1, kLeft, 120, 2535, d.driveHeight);
    StyleList(Drive1);

    Dir1 = new QListWidget(w);
    Place(Dir1, kLeft, 480, d.listWidth, d.dirHeight);
    StyleList(Dir1);

    // On a folder picker File1 is never made, so code that touches it has to check ChoosesFolder()
    // first.
    if (!ChoosesFolder()) {
        File1 = new QListWidget(w);
        // The fixed top of 3120 has to clear the folder list: the tallest ends at 480 + 2565 =
        // 3045. The buttons' top must in turn lie below 3120 plus the file list's height.
        Place(File1, kLeft, 3120, d.listWidth, d.fileHeight);
        File1->setFont(ScreenFont(QStringLiteral("Tahoma"), d.filePoints, true));
        StyleList(File1);
    }

    // The captions lie a little in from their buttons' corners, Cancel's lower.
    const auto select = MakePictureButton(w, kLeft, d.buttonsTop, kButtonWidth, kButtonHeight);
    ImgCom1 = select.normal;
    ClkImgCom1 = select.pressed;
    // cancelLeft lines the button up with the lists' right edge: 4920 + 1095 = 6015 = 120 + 5895.
    const auto cancel = MakePictureButton(w, d.cancelLeft, d.buttonsTop, kButtonWidth, kButtonHeight);
    ImgCom2 = cancel.normal;
    ClkImgCom2 = cancel.pressed;
    Label39 = MakeCaption(w, ChoosesFolder() ? QStringLiteral(" Select Folder") : QStringLiteral(" Select File"),
                          kLeft + 120, d.buttonsTop + 240, 855, 375, select.normal);
    Label19 = MakeCaption(w, QStringLiteral("Cancel"), d.cancelLeft + 120, d.buttonsTop + 360, 855, 255, cancel.normal);

    // The lists open on the program's current folder, as they always have.
    ListDrives(Drive1);
    // Fills the folder list and, through Dir1_Change, the file list, so both must exist by this
    // point.
    OpenFolder(QDir::currentPath());

    QObject::connect(Drive1.peek(), &QComboBox::currentIndexChanged, w,
                     [this] { RunHandler([this] { Drive1_Change(); }); });
    // A single tap only highlights a folder; a double tap opens it.
    QObject::connect(Dir1.peek(), &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem* item) {
        // The path is copied out first, because opening the folder clears the list and deletes
        // this item.
        const QString path = FolderOfEntry(item);
        RunHandler([this, path] { OpenFolder(path); });
    });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
}

void FilePicker::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // dirPath_ is already set here, by the OpenFolder call in BuildControls.
    if (!ChoosesFolder()) FillFileList();
}

void FilePicker::Form_Unload() {
    // A picker serves one opening; the next caller names its own box.
    target_ = nullptr;
    caller_ = nullptr;
}

void FilePicker::TranslateCaptions() {
    Label39->setText(Phrase(ChoosesFolder() ? QStringLiteral("S.SelectFolder") : QStringLiteral("S.SelectFile")));
    Label19->setText(Phrase(QStringLiteral("C.Cancel")));
    // Fitted after the new text is set, since the fit depends on the translated words.
    FitCaption(Label39);
    FitCaption(Label19);
}

void FilePicker::Drive1_Change() {
    // An empty or unreadable volume leaves the lists where they were.
    const QFileInfo root(Drive1->currentText());
    if (!root.isDir() || !root.isReadable()) return;
    OpenFolder(root.absoluteFilePath());
}

void FilePicker::OpenFolder(const QString& path) {
    // dirPath_ must be renewed before Dir1_Change, which lists the files of that folder.
    dirPath_ = ListFolder(Dir1, path);
    Dir1_Change();
}

void FilePicker::Dir1_Change() {
    if (!ChoosesFolder()) FillFileList();
}

void FilePicker::FillFileList() { ListFiles(File1, dirPath_, QString::fromLatin1(design_.patterns)); }

// With no file selected the name is empty and the answer is the folder with a closing slash,
// "/data/" for /data.
QString FilePicker::Answer() {
    if (ChoosesFolder()) return dirPath_;
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    return PathInFolder(dirPath_, name);
}

void FilePicker::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Both pointers are copied because Unload runs Form_Unload, which sets the members to null.
    // The answer is written before Unload, while the lists it is read from are still there.
    Ctl<QLineEdit>* target = target_;
    Screen* caller = caller_;
    if (target) (*target)->setText(Answer());
    Unload();
    if (caller) caller->Show();
}

// Cancel leaves the caller's box as it was: a slip of the finger must not
// point the register at another database or wipe a picture path.
void FilePicker::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Screen* caller = caller_;
    Unload();
    if (caller) caller->Show();
}

}  // namespace qv
