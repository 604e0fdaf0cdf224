// The button half of the editors: stamping a slot, the picture chooser, the
// page arrows and Delete Last Page. They come with the slot work; until then
// each says so.

#include "menueditor/menu_editors.h"

namespace qv {

void MenuEditor::Slot_Click(int slot) {
    Press(slot);
    NotAvailableYet(QStringLiteral("Stamping a button"));
}

void MenuEditor::ImgCom65_Click() {
    Press(65);
    NotAvailableYet(QStringLiteral("The picture chooser"));
}

void MenuEditor::ImgCom66_Click() {
    Press(66);
    NotAvailableYet(QStringLiteral("The picture chooser"));
}

void MenuEditor::ImgCom67_Click() {
    Press(67);
    NotAvailableYet(QStringLiteral("Delete Last Page"));
}

void MenuEditor::ImgCom72_Click() {
    Press(72);
    NotAvailableYet(QStringLiteral("Paging through a sub-menu"));
}

void MenuEditor::ImgCom73_Click() {
    Press(73);
    NotAvailableYet(QStringLiteral("Paging through a sub-menu"));
}

}  // namespace qv
