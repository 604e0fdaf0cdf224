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

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "coupons/coupon_designer.h"
#include "platform/data_folder.h"
#include "platform/fonts.h"
#include "support/helper_program.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"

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
                Design(d, QStringLiteral("Killed"), a ? QStringLiteral("KA") : QStringLiteral("KB"), a ? 3 : 12);
                qv::ClearRecordedMsgBoxes();
                d.ImgCom5_Click();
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
        } else {
            return 2;
        }
        qv::ScreenRegistry::DestroyAll();
        return 0;
    });
}
