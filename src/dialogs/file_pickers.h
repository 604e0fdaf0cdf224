#pragma once
// The file and folder pickers: small touch screens that choose a path with a
// drive list, a folder list and a file list instead of a typed path or the
// desktop's file dialog. Each serves one text box of one calling screen:
//
//   Form34  a picture for the receipt logo        Form35  the shared database file
//   Form47  a workbook to import                  Form62  the backup folder
//   Form66  a customer's picture
//
// They are one family: FilePicker does the work, each picker only brings its
// design (size, places, the names its file list shows).

#include <QStringList>

#include "ui/screen.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace qv {

class ClickLabel;

// The picture files a chooser lists.
inline constexpr const char* kPicturePattern = "*.jpg;*.gif;*.bmp;*.ico;*.tif;*.pif";

// The lists the pickers are made of, for a screen that carries a chooser of
// its own (the menu editors' picture chooser).
//
// The mounted volumes by their root path, the current folder's selected.
void ListDrives(QComboBox* drives);
// The folder `path` opened in the folder list: the folders above it, then
// its sub-folders, the open folder highlighted. Gives the folder's clean
// absolute path.
QString ListFolder(QListWidget* folders, const QString& path);
// The folder a folder list entry stands for.
QString FolderOfEntry(const QListWidgetItem* entry);
// The files of `folder` that match one of the ";"-separated `patterns`,
// whatever their letter case; every file when there is no pattern.
void ListFiles(QListWidget* files, const QString& folder, const QString& patterns);
// A file of a folder: one "/" between them, never two.
QString PathInFolder(const QString& folder, const QString& name);

class FilePicker : public Screen {
public:
    // Loads the picker and shows it, not modal, over `caller`. Select writes
    // its answer into `target`, then the picker unloads and `caller` comes to
    // the front; Cancel leaves `target` as it was.
    void OpenFor(Ctl<QLineEdit>& target, Screen& caller);

    Ctl<QComboBox> Drive1{this};   // the mounted volumes, by their root path
    Ctl<QListWidget> Dir1{this};   // the open folder, the folders above it and its sub-folders
    Ctl<QListWidget> File1{this};  // the open folder's files; none on the folder picker
    Ctl<ClickLabel> ImgCom1{this};
    Ctl<ClickLabel> ClkImgCom1{this};
    Ctl<ClickLabel> ImgCom2{this};
    Ctl<ClickLabel> ClkImgCom2{this};
    Ctl<ClickLabel> Label39{this};  // Select
    Ctl<ClickLabel> Label19{this};  // Cancel

    // The folder the folder list has open (by a double tap, not a highlight).
    QString DirPath() const { return dirPath_; }
    // What Select writes: the open folder and the selected file's name, or
    // the open folder alone on the folder picker.
    QString Answer();

    void Drive1_Change();
    void Dir1_Change();
    void ImgCom1_Click();
    void ImgCom2_Click();

    // A picker's design: everything in which the five differ. Twips.
    struct Design {
        int width, height;
        int driveHeight;
        int listWidth;   // the folder and file lists
        int dirHeight;   // the folder list
        int fileHeight;  // the file list; 0 for the folder picker
        double filePoints;
        int buttonsTop;  // Select and Cancel
        int cancelLeft;
        const char* patterns;  // what the file list shows, ";"-separated; any letter case
    };

protected:
    FilePicker(const char* name, const Design& design);
    void BuildControls() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    bool ChoosesFolder() const { return design_.fileHeight == 0; }
    void TranslateCaptions();
    void OpenFolder(const QString& path);
    void FillFileList();

    const Design& design_;
    QString dirPath_;
    Ctl<QLineEdit>* target_ = nullptr;
    Screen* caller_ = nullptr;
};

class Form34 : public FilePicker {
public:
    Form34();
};
class Form35 : public FilePicker {
public:
    Form35();
};
class Form47 : public FilePicker {
public:
    Form47();
};
class Form62 : public FilePicker {
public:
    Form62();
};
class Form66 : public FilePicker {
public:
    Form66();
};

}  // namespace qv
