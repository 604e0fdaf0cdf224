// A second register for the tests: records transfers through the register
// screen, loaded unseen, from its own process and its own data folder, into
// a shared file.
//   transfer_submitter DIR SHARED N TAG   N transfers from Checking to
//                                          Savings, payee TAG n, amount n
// It writes one line once the first transfer is stored.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "accounting/register_screen.h"
#include "db/first_run.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::InitialiseDataFolder();
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    qv::DatabasePath = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLatin1(argv[3]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[4]);
    qv::Form33& f = qv::screen<qv::Form33>();
    f.Load();
    if (qv::helper::ReportedAMessage()) return 1;
    f.ImgUnOpt3_Click();
    f.Combo1->setEditText(QStringLiteral("Checking"));
    for (int n = 1; n <= count; ++n) {
        f.Combo2->setEditText(tag + QLatin1Char(' ') + QString::number(n));
        f.Text4->setText(QString::number(n));
        f.Combo5->setEditText(QStringLiteral("Checking"));
        f.Combo4->setEditText(QStringLiteral("Savings"));
        f.ImgCom4_Click();
        if (qv::helper::ReportedAMessage()) return 1;
        if (n == 1) {
            std::printf("stored\n");
            std::fflush(stdout);
        }
    }
    qv::ScreenRegistry::DestroyAll();
    return 0;
}
