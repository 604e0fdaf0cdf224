// The value panel: the caption and the picture path that the next touch of a
// slot stamps, the picture chooser that fills the path, and the two boxes
// taking the on-screen keyboard. The lists start at the program's current
// folder and list every file there until the first change of drive or
// folder, or the first tap in the file list, sets the picture pattern.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs/file_pickers.h"
#include "menueditor/menu_editors.h"

namespace qv {

void MenuEditor::StartChooser() {
    filePattern_.clear();
    ListDrives(Drive1);
    folderPath_ = ListFolder(Dir1, QDir::currentPath());
    ListFiles(File1, folderPath_, filePattern_);
}

void MenuEditor::ImgCom65_Click() {
    Press(65);
    Text18->setText(QStringLiteral("none"));
}

void MenuEditor::ImgCom66_Click() {
    Press(66);
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    if (name.size() <= 4) return;
    Text18->setText(PathInFolder(folderPath_, name));
}

void MenuEditor::Drive1_Change() {
    // The chosen volume's root; one that cannot be read leaves the lists as
    // they were, the pattern set all the same.
    const QFileInfo root(Drive1->currentText());
    if (root.isDir() && root.isReadable()) OpenChooserFolder(root.absoluteFilePath());
    filePattern_ = QString::fromLatin1(kPicturePattern);
    ListFiles(File1, folderPath_, filePattern_);
}

void MenuEditor::OpenChooserFolder(const QString& path) {
    folderPath_ = ListFolder(Dir1, path);
    Dir1_Change();
}

void MenuEditor::Dir1_Change() {
    filePattern_ = QString::fromLatin1(kPicturePattern);
    ListFiles(File1, folderPath_, filePattern_);
}

void MenuEditor::File1_Click() {
    if (!filePattern_.isEmpty()) return;
    // The first tap sets the pattern; a tapped picture stays the one chosen.
    const QList<QListWidgetItem*> chosen = File1->selectedItems();
    const QString name = chosen.isEmpty() ? QString() : chosen.first()->text();
    filePattern_ = QString::fromLatin1(kPicturePattern);
    ListFiles(File1, folderPath_, filePattern_);
    const QList<QListWidgetItem*> found = File1->findItems(name, Qt::MatchExactly);
    if (!name.isEmpty() && !found.isEmpty()) File1->setCurrentItem(found.first());
}

}  // namespace qv
