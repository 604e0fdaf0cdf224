// A second register for the tests: adds customers through the customer
// editor, loaded unseen, from its own process.
//   customer_adder DIR N TAG     N customers named TAG 1 .. TAG N
//   customer_adder DIR update FIRST LAST COMMENT
//                                the customer of these names looked up, its
//                                first comment made COMMENT, Update
//   customer_adder DIR delete FIRST LAST
//                                the customer of these names looked up and
//                                deleted

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

#include "customers/customer_editor.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

namespace {

int Update(qv::Form21& editor, const QString& first, const QString& last, const QString& comment) {
    editor.Text1->setText(first);
    editor.Text2->setText(last);
    editor.Text2_LostFocus();
    if (editor.ImgCom2->isHidden()) return 3;  // not found
    editor.Text6->setPlainText(comment);
    editor.ImgCom2_Click();
    return qv::helper::ReportedAMessage() ? 1 : 0;
}

int Delete(qv::Form21& editor, const QString& first, const QString& last) {
    editor.Text1->setText(first);
    editor.Text2->setText(last);
    editor.Text2_LostFocus();
    if (editor.ImgCom2->isHidden()) return 3;  // not found
    qv::ClearRecordedMsgBoxes();
    editor.ImgCom7_Click();
    const auto shown = qv::RecordedMsgBoxes();
    if (shown.size() == 1 && shown.first().prompt == QLatin1String("Data updated successfully!")) return 0;
    qv::helper::ReportedAMessage();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5 && argc != 6) return 2;
    qv::SetDataFolder(QString::fromLocal8Bit(argv[1]));
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    if (argc == 5) {
        if (QString::fromLatin1(argv[2]) != QLatin1String("delete")) return 2;
        qv::Form21& editor = qv::screen<qv::Form21>();
        editor.Load();
        const int status = Delete(editor, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
        qv::ScreenRegistry::DestroyAll();
        return status;
    }
    if (argc == 6) {
        if (QString::fromLatin1(argv[2]) != QLatin1String("update")) return 2;
        qv::Form21& editor = qv::screen<qv::Form21>();
        editor.Load();
        const int status = Update(editor, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                                  QString::fromLocal8Bit(argv[5]));
        qv::ScreenRegistry::DestroyAll();
        return status;
    }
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
