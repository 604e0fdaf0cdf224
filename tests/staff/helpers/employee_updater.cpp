// A second register for the tests: changes or deletes an employee through
// the employee editor, loaded unseen, from its own process on the data
// folder's file.
//   employee_updater DIR NUMBER update PAYRATE   the pay rate changed, Update
//   employee_updater DIR NUMBER delete           the employee deleted
// A message other than the editor's success ends it with status 1.

#include <QApplication>
#include <QLineEdit>

#include "dialogs/yes_no_box.h"
#include "platform/data_folder.h"
#include "staff/employee_editor.h"
#include "support/helper_program.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool update = args.size() == 5 && args.at(3) == QLatin1String("update");
    if (!update && !(args.size() == 4 && args.at(3) == QLatin1String("delete"))) return 2;
    qv::SetDataFolder(args.at(1));
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    return qv::helper::ReportingDbErrors([&] {
        qv::Form17& f = qv::screen<qv::Form17>();
        f.Load();
        f.Text1->setText(args.at(2));
        f.Text1_LostFocus();
        if (f.ImgCom4->isHidden()) return 3;  // not found
        qv::WhenModal(QStringLiteral("Form44"), [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });
        qv::ClearRecordedMsgBoxes();
        if (update) {
            f.Text4->setText(args.at(4));
            f.ImgCom4_Click();
        } else {
            f.ImgCom3_Click();
        }
        const auto shown = qv::RecordedMsgBoxes();
        const QString done = update ? QStringLiteral("Database Succesfully updated!")
                                    : QStringLiteral("Data Deleted Succesfully!");
        const int status = shown.size() == 1 && shown.first().prompt == done ? 0 : 1;
        if (status) qv::helper::ReportedAMessage();
        qv::ScreenRegistry::DestroyAll();
        return status;
    });
}
