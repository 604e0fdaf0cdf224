// A second register for the tests: works on the pages of one sub-menu
// through a menu editor, from its own process on the data folder's files.
//   menu_page_editor DIR quick|order MENU stamp PAGE SLOT CAPTION
//       the slot of that page stamped with CAPTION (no picture)
//   menu_page_editor DIR quick|order MENU add-page
//       a page added after the sub-menu's last one (its last page must have
//       a button named among its first seven)
//   menu_page_editor DIR quick|order MENU delete-last
//       Delete Last Page, answered Yes
// The sub-menu is a tab of the editor's first tab row. A message other than
// the operation's own ends it with status 1.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/yes_no_box.h"
#include "menueditor/menu_editors.h"
#include "support/helper_program.h"
#include "support/helper_register.h"

namespace {

// The sub-menu's tab pressed and its page `page` shown by the next page
// arrow (its last page for 0); false when there is no such page.
bool ShowPage(qv::MenuEditor& editor, const QString& menu, int page) {
    int slot = 1;
    while (slot <= qv::MenuEditor::kTabs &&
           editor.ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(qv::MenuEditor::TabControl(slot)))->text() != menu)
        ++slot;
    if (slot > qv::MenuEditor::kTabs) return false;
    editor.Tab_Click(slot);
    // Past the last page the arrow asks for a new one: nobody answers Yes.
    for (QString before; before != editor.Text5->text() && editor.Text5->text() != QString::number(page);) {
        before = editor.Text5->text();
        editor.ImgCom73_Click();
    }
    return page == 0 || editor.Text5->text() == QString::number(page);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) return 2;
    const QString op = args.at(4);
    if (!((op == "stamp" && args.size() == 8) || (op != "stamp" && args.size() == 5))) return 2;
    qv::helper::StartRegister(args.at(1), QStringLiteral("same"));
    return qv::helper::EndRegister(qv::helper::ReportingDbErrors([&] {
        qv::MenuEditor& editor = args.at(2) == "order" ? static_cast<qv::MenuEditor&>(qv::screen<qv::Form38>())
                                                       : static_cast<qv::MenuEditor&>(qv::screen<qv::Form37>());
        editor.OpenEditor();
        if (!ShowPage(editor, args.at(3), op == "stamp" ? args.at(5).toInt() : 0)) return 3;
        qv::ClearRecordedMsgBoxes();
        const auto yes = [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); };
        QString done;
        if (op == "stamp") {
            editor.Text1->setText(args.at(7));
            editor.Text18->setText(QStringLiteral("none"));
            editor.Slot_Click(args.at(6).toInt());
        } else if (op == "add-page") {
            qv::WhenModal(QStringLiteral("Form44"), yes);
            editor.ImgCom73_Click();
        } else {
            qv::WhenModal(QStringLiteral("Form44"), yes);
            editor.ImgCom67_Click();
            done = QStringLiteral("Data Deleted Succesfully!");
        }
        const auto shown = qv::RecordedMsgBoxes();
        if (done.isEmpty() ? shown.isEmpty() : shown.size() == 1 && shown.first().prompt == done) return 0;
        qv::helper::ReportedAMessage();
        return 1;
    }));
}
