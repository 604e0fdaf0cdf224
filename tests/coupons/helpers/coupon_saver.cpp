// A second register for the tests: saves coupons through the coupon
// designer, loaded unseen, from its own process.
//   coupon_saver DIR alternate N     N saves of the coupon "Killed", in turn
//                                    with 3 lines and code KA, with 12 lines
//                                    and code KB; a line of output after
//                                    the first
//   coupon_saver DIR once NAME PRICE PERCENT SIZE
//                                    one coupon of one line, the boxes
//                                    typed as given (under the locale the
//                                    environment gives)
//   coupon_saver DIR edit NAME       the stored coupon loaded, its first
//                                    line removed, a line "added here"
//                                    added, saved
//   coupon_saver DIR delete NAME     the stored coupon deleted

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>

#include "coupons/coupon_designer.h"
#include "platform/data_folder.h"
#include "platform/fonts.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox_recorder.h"

namespace {

void Design(qv::Form59& d, const QString& name, const QString& code, int lines) {
    d.ImgCom3_Click();
    d.Combo2->setEditText(name);
    d.Text12->setText(code);
    d.Text4->setText(QStringLiteral("1"));
    d.Combo3->setEditText(QStringLiteral("0"));
    for (int n = 1; n <= lines; ++n) {
        d.Text17->setText(QString::number(n));
        d.Text14->setText(QStringLiteral("%1 line %2").arg(code).arg(n));
        d.ImgCom7_Click();
    }
}

// True when the save was refused because another register had just stored
// the coupon: the designer then shows that coupon.
bool RefusedAsChangedElsewhere() {
    const auto shown = qv::RecordedMsgBoxes();
    return shown.size() == 1 && shown.first().prompt.contains(QLatin1String("was changed at another register"));
}

// True when the save's one message was its success; else the messages
// shown go to standard error.
bool SavedAlone() {
    const auto shown = qv::RecordedMsgBoxes();
    if (shown.size() == 1 && shown.first().prompt == QLatin1String("Info updated succesfully!")) return true;
    for (const qv::MsgBoxRecord& m : shown) std::fprintf(stderr, "%s\n", qPrintable(m.prompt));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    qv::SetDataFolder(args.at(1));
    qv::RegisterFonts();
    qv::RecordMsgBoxes(true);
    qv::SetPauseScale(0);
    qv::Form59& d = qv::screen<qv::Form59>();
    d.Load();
    return qv::helper::ReportingDbErrors([&] {
        if (args.at(2) == QLatin1String("alternate") && args.size() == 4) {
            const int saves = args.at(3).toInt();
            for (int n = 0; n < saves; ++n) {
                const bool a = n % 2 == 0;
                // A new coupon the other register has just stored is shown,
                // not overwritten: designed again over it, it is saved.
                for (int tries = 0; tries < 2; ++tries) {
                    Design(d, QStringLiteral("Killed"), a ? QStringLiteral("KA") : QStringLiteral("KB"), a ? 3 : 12);
                    qv::ClearRecordedMsgBoxes();
                    d.ImgCom5_Click();
                    if (!RefusedAsChangedElsewhere()) break;
                }
                if (!SavedAlone()) return 1;
                if (n == 0) {
                    std::printf("saved\n");
                    std::fflush(stdout);
                }
            }
        } else if (args.at(2) == QLatin1String("once") && args.size() == 7) {
            Design(d, args.at(3), QStringLiteral("CODE ") + args.at(3), 1);
            d.Text4->setText(args.at(4));
            d.Text6->setText(args.at(5));
            d.Text5->setText(args.at(6));
            qv::ClearRecordedMsgBoxes();
            d.ImgCom5_Click();
            if (!SavedAlone()) return 1;
        } else if (args.at(2) == QLatin1String("edit") && args.size() == 4) {
            d.Combo2->setEditText(args.at(3));
            d.Combo2_Click();
            if (d.List5->count() == 0) return 3;
            d.List5->setCurrentRow(0);
            d.List5->item(0)->setSelected(true);
            d.ImgCom8_Click();
            d.Text17->setText(QString::number(d.List5->count() + 2));  // after the lines left
            d.Text14->setText(QStringLiteral("added here"));
            d.Combo3->setEditText(QStringLiteral("0"));
            d.ImgCom7_Click();
            qv::ClearRecordedMsgBoxes();
            d.ImgCom5_Click();
            if (!SavedAlone()) return 1;
        } else if (args.at(2) == QLatin1String("delete") && args.size() == 4) {
            d.Combo2->setEditText(args.at(3));
            d.ImgCom2_Click();
        } else {
            return 2;
        }
        qv::ScreenRegistry::DestroyAll();
        return 0;
    });
}
