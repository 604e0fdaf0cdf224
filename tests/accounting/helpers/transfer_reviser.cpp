// A second register for the tests: edits or deletes the transfers of a shared
// file through the register screen, loaded unseen, from its own process and
// its own data folder.
//   transfer_reviser DIR SHARED edit     each transfer of Checking, the
//                                        latest first, given 1000 more
//   transfer_reviser DIR SHARED delete   each transfer of Checking deleted
// It writes one line once the first entry is done.

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <cstdio>

#include "accounting/register_screen.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"
#include "ui/regional.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::InitialiseDataFolder();
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    qv::DatabasePath = QString::fromLocal8Bit(argv[2]);
    const bool deleting = QString::fromLatin1(argv[3]) == QLatin1String("delete");
    qv::Form33& f = qv::screen<qv::Form33>();
    f.Load();
    if (qv::helper::ReportedAMessage()) return 1;
    f.Combo1->setEditText(QStringLiteral("Checking"));
    f.Combo1_Click();
    f.DataGrid1_GotFocus();
    QAbstractItemModel* rows = f.DataGrid1->model();
    for (int n = 0, count = rows->rowCount(); n < count; ++n) {
        // The latest row not yet done: the rows done move down (edited) or go.
        const int row = deleting ? rows->rowCount() - 1 : count - 1 - n;
        f.DataGrid1->setCurrentIndex(rows->index(row, 0));
        if (deleting) {
            qv::WhenModal(QStringLiteral("Form44"),
                          [](qv::Screen& s) { static_cast<qv::Form44&>(s).ImgCom1_Click(); });  // Yes
            f.ImgCom7_Click();
        } else {
            f.ImgCom3_Click();
            const double amount = qv::ParseNumber(f.Text4->text()).value_or(0);
            f.Text4->setText(QString::number(amount + 1000));
            f.ImgCom4_Click();
        }
        if (qv::helper::ReportedAMessage()) return 1;
        if (n == 0) {
            std::printf("done\n");
            std::fflush(stdout);
        }
    }
    qv::ScreenRegistry::DestroyAll();
    return 0;
}
