// A second register for the tests: changes or deletes an item through the
// item editor, loaded unseen, from its own process on the data folder's file.
//   item_updater DIR ITEM update DESCRIPTION   the item's description changed, Update
//   item_updater DIR ITEM delete               the item deleted
// A message other than the editor's success ends it with status 1.

#include <QApplication>
#include <QLineEdit>

#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "support/helper_program.h"
#include "support/helper_register.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool update = args.size() == 5 && args.at(3) == QLatin1String("update");
    if (!update && !(args.size() == 4 && args.at(3) == QLatin1String("delete"))) return 2;
    qv::helper::StartRegister(args.at(1), QStringLiteral("same"));
    return qv::helper::EndRegister(qv::helper::ReportingDbErrors([&] {
        qv::Form2& f = qv::screen<qv::Form2>();
        f.Load();
        f.Text1->setText(args.at(2));
        f.Text1_LostFocus();
        if (f.ImgCom4->isHidden()) return 3;  // not found
        qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
        qv::ClearRecordedMsgBoxes();
        if (update) {
            f.Text2->setText(args.at(4));
            f.ImgCom4_Click();
        } else {
            f.ImgCom5_Click();
        }
        const auto shown = qv::RecordedMsgBoxes();
        const QString done = update ? QStringLiteral("Database Succesfully updated!")
                                    : QStringLiteral("Data Deleted Succesfully!");
        if (shown.size() == 1 && shown.first().prompt == done) return 0;
        qv::helper::ReportedAMessage();
        return 1;
    }));
}
