// A second register for the tests: adds customers through the customer
// editor, loaded unseen, from its own process.
//   customer_adder DIR N TAG     N customers named TAG 1 .. TAG N

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "customers/customer_editor.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    const int count = QString::fromLatin1(argv[2]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[3]);
    qv::Form21& editor = qv::screen<qv::Form21>();
    editor.Load();
    for (int n = 1; n <= count; ++n) {
        editor.Text1->setText(tag);
        editor.Text2->setText(QString::number(n));
        editor.ImgCom1_Click();
        if (qv::helper::ReportedAMessage()) return 1;
    }
    qv::ScreenRegistry::DestroyAll();
    return 0;
}
